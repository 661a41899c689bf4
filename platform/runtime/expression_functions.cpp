/*
 * Implements the built-in functions an expression can call, working on argument values that are
 * already evaluated and returning a Value or an Error. The table near the end ties a function's
 * name to its argument bounds and its body. The parser finds entries through FindFunction and
 * rejects a call with the wrong number of arguments, which is why the bodies index their arguments
 * without checking that they exist. Arguments needed as numbers go through NumberOperand, and
 * lengths and positions also through Count, so bad text comes back as an error instead of a silent
 * zero.
 */
#include "platform/runtime/expression_functions.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

#include <array>

namespace tv::expr {

namespace {

using Args = std::vector<Value>;

// Lengths and positions are kept to what a text field can hold, so a wild argument cannot ask for
// gigabytes of padding.
constexpr std::int64_t kMaxLength = 65535;

// Out-of-range numbers are clamped, not refused: 100000 becomes 65535. Negative results are passed
// on because Sub counts from the end with them, so callers that need a positive number must deal
// with zero and below themselves.
Result<std::int64_t> Count(const Value& value)
{
    Result<Decimal> number = NumberOperand(value);
    if (!number) {
        return Error { number.message() };
    }
    const std::int64_t count = number.value().ToInt();
    return count < -kMaxLength ? -kMaxLength : (count > kMaxLength ? kMaxLength : count);
}

// Cuts or pads on the right. A negative length has to become 0 before the cast, since as a size_t
// it would be enormous and resize would throw.
std::string Fit(std::string text, std::int64_t length)
{
    text.resize(static_cast<std::size_t>(length < 0 ? 0 : length), ' ');
    return text;
}

Result<Value> Clip(const Args& args)
{
    return Value(std::string(TrimRight(args[0].ToText())));
}

// LEFT and RIGHT justify: the blanks move to the other end, and the length stays (or is the one given).
Result<Value> Left(const Args& args)
{
    const std::string text = args[0].ToText();
    std::int64_t length = static_cast<std::int64_t>(text.size());
    if (args.size() > 1) {
        Result<std::int64_t> given = Count(args[1]);
        if (!given) {
            return Error { given.message() };
        }
        length = given.value();
    }
    // Trimming comes before fitting, so the blanks taken from the front reappear at the end: "
    // ab" becomes "ab  ". With a given length of 1 the same text becomes "a".
    return Value(Fit(std::string(TrimLeft(text)), length));
}

Result<Value> Right(const Args& args)
{
    const std::string text = args[0].ToText();
    std::int64_t length = static_cast<std::int64_t>(text.size());
    if (args.size() > 1) {
        Result<std::int64_t> given = Count(args[1]);
        if (!given) {
            return Error { given.message() };
        }
        length = given.value();
    }
    const std::string core(TrimRight(text));
    const auto size = static_cast<std::size_t>(length < 0 ? 0 : length);
    // A text too long for the field loses its beginning, not its end: "abcdef" in 3 gives "def".
    // Returning here also keeps the unsigned subtraction below from wrapping around.
    if (core.size() >= size) {
        return Value(core.substr(core.size() - size));
    }
    return Value(std::string(size - core.size(), ' ') + core);
}

// SUB(text, start, length): start counts from 1, or from the end when negative.
Result<Value> Sub(const Args& args)
{
    const std::string text = args[0].ToText();
    Result<std::int64_t> start = Count(args[1]);
    if (!start) {
        return Error { start.message() };
    }
    // Without a third argument the length is that of the whole text, which reaches the end from
    // any start because substr stops there by itself.
    std::int64_t length = static_cast<std::int64_t>(text.size());
    if (args.size() > 2) {
        Result<std::int64_t> given = Count(args[2]);
        if (!given) {
            return Error { given.message() };
        }
        length = given.value();
    }
    const auto size = static_cast<std::int64_t>(text.size());
    // Turns the start into a 0-based offset. In "abcde", start 2 gives 1 and start -2 gives 5 - 2
    // = 3, the place of "d".
    std::int64_t from = start.value() < 0 ? size + start.value() : start.value() - 1;
    // A start before the text uses up part of the length. For SUB('abc', 0, 2) the offset is -1,
    // so the length drops to 1 and the result is "a".
    if (from < 0) {
        length += from;
        from = 0;
    }
    // Must come before substr, which throws for an offset beyond the end, and would take a
    // negative length, once cast, as a huge one.
    if (from >= size || length <= 0) {
        return Value(std::string());
    }
    return Value(text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(length)));
}

Result<Value> UpperText(const Args& args)
{
    return Value(Upper(args[0].ToText()));
}

Result<Value> LowerText(const Args& args)
{
    return Value(Lower(args[0].ToText()));
}

Result<Value> Len(const Args& args)
{
    return Value(static_cast<std::int64_t>(args[0].ToText().size()));
}

// INSTRING(sought, text [, step [, start]]): the place of the first match, 0 when none.
Result<Value> InString(const Args& args)
{
    const std::string sought = args[0].ToText();
    const std::string text = args[1].ToText();
    std::int64_t step = 1;
    std::int64_t start = 1;
    if (args.size() > 2) {
        Result<std::int64_t> given = Count(args[2]);
        if (!given) {
            return Error { given.message() };
        }
        // A step of 0 would keep the search loop on the same place forever, so zero and negative
        // steps become 1.
        step = given.value() <= 0 ? 1 : given.value();
    }
    if (args.size() > 3) {
        Result<std::int64_t> given = Count(args[3]);
        if (!given) {
            return Error { given.message() };
        }
        start = given.value() <= 0 ? 1 : given.value();
    }
    // An empty text would match at the first place tried; the answer here is 0, not found.
    if (sought.empty()) {
        return Value(0);
    }
    // Only every step-th place is tried. INSTRING('c', 'abcabc', 2) looks at 1 and then 3, and
    // returns 3; with step 3 it looks at 1 and 4 and returns 0. The sizes are compared as signed
    // numbers, so a sought text longer than the searched one simply gives no pass.
    for (std::int64_t at = start - 1;
         at + static_cast<std::int64_t>(sought.size()) <= static_cast<std::int64_t>(text.size()); at += step) {
        if (text.compare(static_cast<std::size_t>(at), sought.size(), sought) == 0) {
            return Value(at + 1);
        }
    }
    return Value(0);
}

Result<Value> FormatValue(const Args& args)
{
    Result<std::string> text = TryFormatPicture(args[0], args[1].ToText());
    if (!text) {
        return Error { text.message() };
    }
    return Value(text.value());
}

Result<Value> DeformatValue(const Args& args)
{
    return DeformatPicture(args[0].ToText(), args[1].ToText());
}

Result<Value> IntValue(const Args& args)
{
    Result<Decimal> number = NumberOperand(args[0]);
    if (!number) {
        return Error { number.message() };
    }
    return Value(number.value().ToInt());
}

Result<Value> RoundValue(const Args& args)
{
    Result<Decimal> number = NumberOperand(args[0]);
    Result<Decimal> unit = NumberOperand(args[1]);
    if (!number || !unit) {
        // When both operands are bad, the error of the first one is reported.
        return Error { number ? unit.message() : number.message() };
    }
    return Value(number.value().Round(unit.value()));
}

Result<Value> AbsValue(const Args& args)
{
    Result<Decimal> number = NumberOperand(args[0]);
    if (!number) {
        return Error { number.message() };
    }
    return Value(number.value().Abs());
}

// INLIST(sought, value, ...): the place of the first equal value, 0 when none.
Result<Value> InList(const Args& args)
{
    const std::string sought = args[0].ToText();
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Values are compared by their text form, numbers included. As args[0] is the sought
        // value, the index is already the 1-based place: INLIST('b', 'a', 'b') returns 2.
        if (EqualIgnoringTrailingBlanks(sought, args[i].ToText())) {
            return Value(static_cast<std::int64_t>(i));
        }
    }
    return Value(0);
}

Result<Value> TodayValue(const Args&)
{
    return Value(Clock::Today());
}

Result<Value> ClockValue(const Args&)
{
    return Value(Clock::Now());
}

// DATE(month, day, year), in the platform's order of arguments.
Result<Value> DateValue(const Args& args)
{
    std::array<std::int64_t, 3> parts {};
    for (std::size_t i = 0; i < 3; ++i) {
        Result<std::int64_t> part = Count(args[i]);
        if (!part) {
            return Error { part.message() };
        }
        parts[i] = part.value();
    }
    // The cast to int loses nothing, because Count has held each part within 65535 either way. The
    // arguments arrive as month, day, year and are reordered here.
    return Value(Date::FromYmd(static_cast<int>(parts[2]), static_cast<int>(parts[0]), static_cast<int>(parts[1])));
}

Result<Value> YearValue(const Args& args)
{
    return Value(args[0].ToDate().Year());
}

Result<Value> MonthValue(const Args& args)
{
    return Value(args[0].ToDate().Month());
}

Result<Value> DayValue(const Args& args)
{
    return Value(args[0].ToDate().Day());
}

// Each row holds name, least and greatest argument count, and body. The bodies rely on these
// bounds: lowering a minimum without changing the body would make it read past the end of its
// arguments. Lookup takes the first matching name, so the order of rows is otherwise free.
constexpr std::array kFunctions = {
    Function { "CLIP", 1, 1, Clip },
    Function { "LEFT", 1, 2, Left },
    Function { "RIGHT", 1, 2, Right },
    Function { "SUB", 2, 3, Sub },
    Function { "UPPER", 1, 1, UpperText },
    Function { "LOWER", 1, 1, LowerText },
    Function { "LEN", 1, 1, Len },
    Function { "INSTRING", 2, 4, InString },
    Function { "FORMAT", 2, 2, FormatValue },
    Function { "DEFORMAT", 2, 2, DeformatValue },
    Function { "INT", 1, 1, IntValue },
    Function { "ROUND", 2, 2, RoundValue },
    Function { "ABS", 1, 1, AbsValue },
    Function { "CHOOSE", 2, kAnyCount, nullptr },
    Function { "INLIST", 2, kAnyCount, InList },
    Function { "TODAY", 0, 0, TodayValue },
    Function { "CLOCK", 0, 0, ClockValue },
    Function { "DATE", 3, 3, DateValue },
    Function { "YEAR", 1, 1, YearValue },
    Function { "MONTH", 1, 1, MonthValue },
    Function { "DAY", 1, 1, DayValue },
};

} // namespace

// Ignores case and returns null for an unknown name. The pointer leads into the constant table, so
// it stays valid while the program runs and must not be deleted.
const Function* FindFunction(std::string_view name)
{
    for (const Function& function : kFunctions) {
        if (EqualIgnoringCase(function.name, name)) {
            return &function;
        }
    }
    return nullptr;
}

// Words the bounds for the parser's message: "1 argument", "2 to 3 arguments", or "at least 2
// arguments" when the maximum is kAnyCount.
std::string ArgumentCountText(const Function& function)
{
    const auto plural = [](std::size_t n) {
        return std::to_string(n) + (n == 1 ? " argument" : " arguments");
    };
    if (function.max_arguments == kAnyCount) {
        return "at least " + plural(function.min_arguments);
    }
    if (function.min_arguments == function.max_arguments) {
        return plural(function.min_arguments);
    }
    return std::to_string(function.min_arguments) + " to " + plural(function.max_arguments);
}

Result<Decimal> NumberOperand(const Value& value)
{
    if (const std::string* text = value.TextIf()) {
        // Blank text is accepted and gives a default Decimal, so an empty field does not stop a
        // calculation with a type error.
        if (Trim(*text).empty()) {
            return Decimal();
        }
        if (const auto number = Decimal::Parse(*text)) {
            return *number;
        }
        return Error { "type error: \"" + *text + "\" is not a number" };
    }
    return value.ToDecimal();
}

} // namespace tv::expr
