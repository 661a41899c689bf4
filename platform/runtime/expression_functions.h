#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tv::expr {

using FunctionBody = Result<Value> (*)(const std::vector<Value>& arguments);

struct Function {
    std::string_view name;
    std::size_t min_arguments;
    std::size_t max_arguments;
    // Null for CHOOSE, which the evaluator runs itself because it evaluates only the chosen value.
    FunctionBody body;
};

constexpr std::size_t kAnyCount = 255;

const Function* FindFunction(std::string_view name);
std::string ArgumentCountText(const Function& function);

// A number from an operand; a text that is neither blank nor a number is an error naming it.
Result<Decimal> NumberOperand(const Value& value);

} // namespace tv::expr
