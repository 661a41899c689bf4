/*
 * Evaluates text expressions against a set of named getters. Evaluate parses the text into a tree,
 * and an evaluator walks it recursively, asking the bindings for names and the function table for
 * calls. Errors travel upward as results, normally marked with the position of the node that
 * raised them, and exceptions are turned into errors at the outer call. The same key normalisation
 * serves binding, removal and lookup, so names match regardless of case and surrounding blanks.
 */
#include "platform/runtime/expression.h"

#include "platform/runtime/expression_functions.h"
#include "platform/runtime/expression_parser.h"
#include "platform/runtime/per_thread.h"

#include <exception>

namespace tv {

namespace {

using expr::Node;
using expr::NodeKind;

// Every access to m_names by name must go through this; an entry stored under a raw name could not
// be found again.
std::string Key(std::string_view name)
{
    return Upper(Trim(name));
}

bool IsNumberLike(const Value& value)
{
    return !value.IsText() && !value.IsNull();
}

// Compares as numbers when both sides are numbers, dates or times, or when one is and the other is
// a numeric or blank text; otherwise as texts ignoring trailing blanks.
int Compare(const Value& left, const Value& right)
{
    // Null counts as numeric here but is not number-like, so a null against a number compares as
    // numbers, while two nulls compare as texts.
    const auto numeric_text = [](const Value& v) {
        return v.IsNull() || Trim(v.ToText()).empty() || Decimal::Parse(v.ToText());
    };
    // At least one side must be a real number: 10 against '10.0' is equal, but '10' against '10.0'
    // is a text comparison, and 5 against 'abc' is one too.
    const bool numeric = (IsNumberLike(left) && (IsNumberLike(right) || numeric_text(right)))
        || (IsNumberLike(right) && numeric_text(left));
    if (numeric) {
        const auto order = left.ToDecimal() <=> right.ToDecimal();
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    return CompareIgnoringTrailingBlanks(left.ToText(), right.ToText());
}

// Called only for errors raised at the node itself. Errors coming up from an operand are returned
// unchanged, so a message carries the innermost position once.
Result<Value> Fail(const Node& node, const std::string& what)
{
    return Error { what + " at position " + std::to_string(node.position) };
}

// Walks the tree for one evaluation. It keeps only a reference to the bindings, which must outlive
// it.
class Evaluator {
public:
    explicit Evaluator(const ExpressionBindings& bindings)
        : m_bindings(bindings)
    {
    }

    Result<Value> Run(const Node& node)
    {
        switch (node.kind) {
        case NodeKind::Literal:
            return node.literal;
        case NodeKind::Name: {
            Result<Value> bound = m_bindings.Lookup(node.name);
            return bound ? bound : Fail(node, bound.message());
        }
        case NodeKind::Call:
            return Call(node);
        case NodeKind::Negate: {
            Result<Value> operand = Run(*node.operands[0]);
            if (!operand) {
                return operand;
            }
            Result<Decimal> number = expr::NumberOperand(operand.value());
            // Minus needs a number, so a text that NumberOperand refuses becomes an error at this
            // node; NOT below takes the truth value of whatever its operand yields.
            return number ? Result<Value>(Value(-number.value())) : Fail(node, number.message());
        }
        case NodeKind::Not: {
            Result<Value> operand = Run(*node.operands[0]);
            return operand ? Result<Value>(Value(!operand.value().IsTrue())) : operand;
        }
        case NodeKind::And:
        case NodeKind::Or:
            return Logical(node);
        default:
            return Binary(node);
        }
    }

private:
    Result<Value> Logical(const Node& node)
    {
        Result<Value> left = Run(*node.operands[0]);
        if (!left) {
            return left;
        }
        const bool is_and = node.kind == NodeKind::And;
        // The right side is not evaluated when the left decides, as a filter over unset names expects.
        if (left.value().IsTrue() != is_and) {
            return Value(!is_and);
        }
        Result<Value> right = Run(*node.operands[1]);
        return right ? Result<Value>(Value(right.value().IsTrue())) : right;
    }

    Result<Value> Binary(const Node& node)
    {
        // Both sides are evaluated, left first, so when both would fail the left error is the one
        // reported.
        Result<Value> left = Run(*node.operands[0]);
        if (!left) {
            return left;
        }
        Result<Value> right = Run(*node.operands[1]);
        if (!right) {
            return right;
        }
        const Value& a = left.value();
        const Value& b = right.value();
        // Joining and comparing accept texts, so they are settled before the operands are required
        // to be numbers below.
        switch (node.kind) {
        case NodeKind::Concat:
            return Value(a.ToText() + b.ToText());
        case NodeKind::Equal:
            return Value(Compare(a, b) == 0);
        case NodeKind::NotEqual:
            return Value(Compare(a, b) != 0);
        case NodeKind::Less:
            return Value(Compare(a, b) < 0);
        case NodeKind::Greater:
            return Value(Compare(a, b) > 0);
        case NodeKind::LessOrEqual:
            return Value(Compare(a, b) <= 0);
        case NodeKind::GreaterOrEqual:
            return Value(Compare(a, b) >= 0);
        default:
            break;
        }
        Result<Decimal> x = expr::NumberOperand(a);
        if (!x) {
            return Fail(node, x.message());
        }
        Result<Decimal> y = expr::NumberOperand(b);
        if (!y) {
            return Fail(node, y.message());
        }
        switch (node.kind) {
        case NodeKind::Add:
            return Value(x.value() + y.value());
        case NodeKind::Subtract:
            return Value(x.value() - y.value());
        case NodeKind::Multiply:
            return Value(x.value() * y.value());
        case NodeKind::Divide:
            return Value(x.value() / y.value());
        case NodeKind::Modulo: {
            // Needs its own test: division by zero yields 0, so the formula below would return x
            // instead of 0.
            if (y.value().IsZero()) {
                return Value(Decimal());
            }
            // The quotient is cut toward zero, so the result takes the sign of the dividend: -7 %
            // 3 has whole = -2 and gives -7 + 6 = -1.
            const Decimal whole = Decimal(((x.value() / y.value()).ToInt()));
            return Value(x.value() - whole * y.value());
        }
        default:
            return Fail(node, "unknown operation");
        }
    }

    Result<Value> Call(const Node& node)
    {
        const expr::Function* function = expr::FindFunction(node.name);
        if (function == nullptr) {
            return Fail(node, "unknown function " + node.name);
        }
        // A function without a body is handled by Choose, which needs the unevaluated operands;
        // ordinary functions receive all arguments already computed.
        if (function->body == nullptr) {
            return Choose(node);
        }
        std::vector<Value> arguments;
        arguments.reserve(node.operands.size());
        for (const auto& operand : node.operands) {
            Result<Value> argument = Run(*operand);
            if (!argument) {
                return argument;
            }
            arguments.push_back(argument.value());
        }
        Result<Value> result = function->body(arguments);
        return result ? result : Fail(node, node.name + ": " + result.message());
    }

    // CHOOSE(condition, a, b) with a comparison or logical condition picks a when true, b when false;
    // otherwise CHOOSE(n, v1, v2, ...) picks the n-th value, the last one when n is out of range.
    Result<Value> Choose(const Node& node)
    {
        Result<Value> selector = Run(*node.operands[0]);
        if (!selector) {
            return selector;
        }
        const std::size_t values = node.operands.size() - 1;
        // Operand 0 is the selector, so the n-th value is operand n and the default is the last
        // one. CHOOSE(2,'a','b','c') gives 'b'; with 0 or 9 as selector it gives 'c'.
        std::size_t pick = values;
        // The form of the condition decides, not its value: CHOOSE(1=2,'a','b') takes the logical
        // path to 'b', while CHOOSE(1,'a','b') picks by number.
        if (values == 2 && expr::IsLogical(*node.operands[0])) {
            pick = selector.value().IsTrue() ? 1 : 2;
        } else {
            Result<Decimal> number = expr::NumberOperand(selector.value());
            if (!number) {
                return Fail(node, "CHOOSE: " + number.message());
            }
            const std::int64_t n = number.value().ToInt();
            if (n >= 1 && static_cast<std::uint64_t>(n) <= values) {
                pick = static_cast<std::size_t>(n);
            }
        }
        return Run(*node.operands[pick]);
    }

    const ExpressionBindings& m_bindings;
};

} // namespace

void ExpressionBindings::Bind(std::string_view name, Getter getter)
{
    // An empty getter would throw when called during lookup, so binding one removes the name
    // instead. Binding an existing name replaces its getter.
    if (!getter) {
        Unbind(name);
        return;
    }
    m_names[Key(name)] = std::move(getter);
}

void ExpressionBindings::Bind(std::string_view name, Value fixed)
{
    // The getter owns the value and returns a copy at each lookup, so the caller's object need not
    // stay alive.
    m_names[Key(name)] = [fixed = std::move(fixed)] {
        return fixed;
    };
}

void ExpressionBindings::Unbind(std::string_view name)
{
    m_names.erase(Key(name));
}

void ExpressionBindings::UnbindAll()
{
    m_names.clear();
}

bool ExpressionBindings::IsBound(std::string_view name) const
{
    return m_names.count(Key(name)) != 0;
}

Result<Value> ExpressionBindings::Lookup(std::string_view name) const
{
    const auto it = m_names.find(Key(name));
    if (it == m_names.end()) {
        return Error { "unknown name " + std::string(name) };
    }
    // Runs the getter at each lookup without caching, so a name used twice in an expression is
    // read twice.
    return it->second();
}

Result<Value> ExpressionBindings::Evaluate(std::string_view expression) const
{
    // Getters and function bodies may throw; catching here lets callers handle every such failure
    // through the result. The tree is owned by this scope and so outlives the evaluator that
    // refers to its nodes.
    try {
        Result<std::unique_ptr<expr::Node>> tree = expr::Parse(expression);
        if (!tree) {
            return Error { tree.message() };
        }
        return Evaluator(*this).Run(*tree.value());
    } catch (const std::exception& error) {
        return Error { std::string("evaluation failed: ") + error.what() };
    } catch (...) {
        return Error { "evaluation failed" };
    }
}

ExpressionBindings& ThreadBindings()
{
    // The static holder is created on the first call and shared by all callers; Get then selects
    // the set to return.
    static PerThread<ExpressionBindings> bindings;
    return bindings.Get();
}

} // namespace tv
