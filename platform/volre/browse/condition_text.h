#pragma once

#include "platform/runtime/expression.h"
#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv::browse {

// An SQL condition ready to run: its text with `?` for every value and the values in order.
struct BoundCondition {
    std::string sql;
    std::vector<Value> values;
};

// A condition split once into the engine's text and, for each `?` in it, where its value comes from: the
// next of the values given with the text, or a bound name looked up each time the condition is used.
struct ConditionTemplate {
    struct Slot {
        std::size_t given = 0; // index into the given values when `name` is empty
        std::string name;
    };

    std::string sql;
    std::vector<Slot> slots;
};

// Fails on a quote left open or a count of `?` other than `given_values`.
Result<ConditionTemplate> ParseCondition(std::string_view text, std::size_t given_values);

// The template's values now, appended to `into`; fails naming a name that is not bound.
Result<bool> FillCondition(const ConditionTemplate& condition, std::span<const Value> values,
    const ExpressionBindings& names, const ExpressionBindings& fallback, std::vector<Value>& into);

// Turns a condition as the windows write it into one the engine takes. A bound name (`GLO:SITEID1`,
// `Loc:ClearEntity`: a word, a colon, a word, outside quotes) becomes `?` with the name's value now; each
// `?` already in the text takes the next of `values`. Fails naming what is wrong: an unbound name, a
// quote left open, too few or too many values.
Result<BoundCondition> BindCondition(
    std::string_view text, std::span<const Value> values, const ExpressionBindings& names);

// As above, looking names up first in `names` and then in the thread's own bindings.
Result<BoundCondition> BindCondition(std::string_view text, std::span<const Value> values,
    const ExpressionBindings& names, const ExpressionBindings& fallback);

} // namespace tv::browse

namespace tv::browse {

// The bound names (`Glo:CurrentLogin`) a condition or expression uses, outside quotes, once each.
std::vector<std::string> NamesIn(std::string_view text);

} // namespace tv::browse
