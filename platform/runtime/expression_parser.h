#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tv::expr {

enum class NodeKind {
    Literal,
    Name,
    Call,
    Negate,
    Not,
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Concat,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    And,
    Or,
};

struct Node {
    NodeKind kind = NodeKind::Literal;
    // 1-based place in the expression text, for messages.
    std::size_t position = 0;
    Value literal;
    // The bound name, or the function name in upper case.
    std::string name;
    std::vector<std::unique_ptr<Node>> operands;
};

bool IsLogical(const Node& node);

Result<std::unique_ptr<Node>> Parse(std::string_view expression);

} // namespace tv::expr
