#include "platform/runtime/value.h"

#include "platform/runtime/text.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace tv {

Decimal TextToNumber(std::string_view text)
{
    // The whole trimmed text has to parse: "12abc" gives 0, not 12.
    return Decimal::Parse(Trim(text)).value_or(Decimal());
}

bool Value::IsNumber() const
{
    const Kind kind = GetKind();
    return kind == Kind::Integer || kind == Kind::Float || kind == Kind::Decimal;
}

std::string Value::ToText() const
{
    switch (GetKind()) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return std::to_string(std::get<std::int64_t>(m_data));
    case Kind::Float:
        return NumberToText(std::get<double>(m_data));
    case Kind::Decimal:
        return std::get<Decimal>(m_data).ToText();
    case Kind::Text:
        return std::get<std::string>(m_data);
    case Kind::Date:
        return std::get<Date>(m_data).ToDisplayText();
    case Kind::Time:
        return std::get<Time>(m_data).ToText();
    }
    return {};
}

Decimal Value::ToDecimal() const
{
    switch (GetKind()) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return Decimal(std::get<std::int64_t>(m_data));
    case Kind::Float:
        return Decimal::FromDouble(std::get<double>(m_data));
    case Kind::Decimal:
        return std::get<Decimal>(m_data);
    case Kind::Text:
        return TextToNumber(std::get<std::string>(m_data));
    case Kind::Date:
        return Decimal(std::get<Date>(m_data).Days());
    case Kind::Time:
        return Decimal(std::get<Time>(m_data).Count());
    }
    return {};
}

std::int64_t Value::ToInt() const
{
    switch (GetKind()) {
    case Kind::Integer:
        return std::get<std::int64_t>(m_data);
    case Kind::Float: {
        const double real = std::get<double>(m_data);
        // Casting a NaN, an infinity or an out-of-range double to an integer is undefined
        // behaviour, so these cases are settled before the cast below.
        if (!std::isfinite(real)) {
            return 0;
        }
        // The 64-bit limit is about 9.223e18; the bound sits slightly inside it, so a value from
        // 9.2e18 up already gives the maximum.
        if (real >= 9.2e18) {
            return std::numeric_limits<std::int64_t>::max();
        }
        if (real <= -9.2e18) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return static_cast<std::int64_t>(real);
    }
    // Other kinds go through the decimal: the text " 12.5 " becomes 12.5 and then 12, and null
    // becomes 0.
    default:
        return ToDecimal().ToInt();
    }
}

double Value::ToDouble() const
{
    switch (GetKind()) {
    case Kind::Integer:
        return static_cast<double>(std::get<std::int64_t>(m_data));
    case Kind::Float:
        return std::get<double>(m_data);
    default:
        return ToDecimal().ToDouble();
    }
}

Date Value::ToDate() const
{
    switch (GetKind()) {
    case Kind::Date:
        return std::get<Date>(m_data);
    case Kind::Text: {
        const std::string& text = std::get<std::string>(m_data);
        // The year-first form is tried before the day-first one; if neither fits, the date is
        // null.
        if (const auto server = Date::ParseServer(text)) {
            return *server;
        }
        return Date::ParseDisplay(text).value_or(Date());
    }
    case Kind::Null:
    // A time is listed here because the default branch would read its hundredths count as a day
    // number.
    case Kind::Time:
        return Date();
    default: {
        const std::int64_t days = ToInt();
        // The range is tested before narrowing to 32 bits, where a large count could otherwise
        // turn into a different valid day. For example, 4.9 becomes 4, which is 1 January 1801,
        // while 0 and -5 give the null date.
        return days > 0 && days <= std::numeric_limits<std::int32_t>::max() ? Date(static_cast<std::int32_t>(days))
                                                                            : Date();
    }
    }
}

Time Value::ToTime() const
{
    switch (GetKind()) {
    case Kind::Time:
        return std::get<Time>(m_data);
    case Kind::Text:
        return Time::Parse(std::get<std::string>(m_data)).value_or(Time());
    case Kind::Null:
    case Kind::Date:
        return Time();
    default: {
        const std::int64_t count = ToInt();
        // The upper bound is included because counts start at 1 for midnight: the last hundredth
        // of the day has the count kHundredthsPerDay itself.
        return count > 0 && count <= Time::kHundredthsPerDay ? Time(static_cast<std::int32_t>(count)) : Time();
    }
    }
}

bool Value::IsTrue() const
{
    switch (GetKind()) {
    case Kind::Null:
        return false;
    case Kind::Text:
        // Truth of a text depends on blankness, not on its number, so "0" is true although the
        // number 0 is false.
        return !TrimRight(std::get<std::string>(m_data)).empty();
    case Kind::Date:
        return !std::get<Date>(m_data).IsNull();
    case Kind::Time:
        return !std::get<Time>(m_data).IsNull();
    default:
        return !ToDecimal().IsZero();
    }
}

bool operator==(const Value& a, const Value& b)
{
    // No conversion between kinds takes place: the integer 1 equals neither the text "1" nor the
    // decimal 1.
    if (a.GetKind() != b.GetKind()) {
        return false;
    }
    // Texts need their own branch, since comparing the variants directly would make "AB" and "AB
    // " different.
    if (const std::string* a_text = a.TextIf()) {
        const std::string* b_text = b.TextIf();
        return b_text != nullptr && EqualIgnoringTrailingBlanks(*a_text, *b_text);
    }
    if (a.GetKind() == Value::Kind::Float) {
        // Ordinary double comparison applies, so a NaN is not equal even to itself.
        return a.ToDouble() == b.ToDouble();
    }
    return a.m_data == b.m_data;
}

std::string_view KindName(Value::Kind kind)
{
    switch (kind) {
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Integer:
        return "integer";
    case Value::Kind::Float:
        return "real";
    case Value::Kind::Decimal:
        return "decimal";
    case Value::Kind::Text:
        return "text";
    case Value::Kind::Date:
        return "date";
    case Value::Kind::Time:
        return "time";
    }
    return "unknown";
}

// The quotes make trailing blanks in a text visible, and GoogleTest uses this operator to print
// values in failed expectations.
std::ostream& operator<<(std::ostream& out, const Value& value)
{
    out << KindName(value.GetKind());
    if (value.IsText()) {
        return out << " \"" << value.ToText() << "\"";
    }
    return value.IsNull() ? out : out << " " << value.ToText();
}

} // namespace tv
