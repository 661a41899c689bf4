#include "fuzz/targets.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/text.h"

namespace tv::fuzz {

// An expression that evaluates gives the same value again, and the same value in parentheses.
int Expression(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = AsText(data, size);
    const ExpressionBindings bindings;
    const Result<Value> first = bindings.Evaluate(text);
    // The clock moves between two evaluations.
    if (!first.ok() || Lower(text).find("clock") != std::string::npos) {
        return 0;
    }
    const Result<Value> again = bindings.Evaluate(text);
    Require(again.ok() && again.value() == first.value(), "an expression gives the same value each time");
    const Result<Value> wrapped = bindings.Evaluate("(" + std::string(text) + ")");
    Require(wrapped.ok() && wrapped.value() == first.value(),
        "an expression in parentheses gives its own value: " + first.value().ToText());
    return 0;
}

} // namespace tv::fuzz
