#pragma once

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

namespace tv {

// A text as a number the platform's way: a text that is not a number (after blanks are cut) is 0.
Decimal TextToNumber(std::string_view text);

// One field value for generic code (expressions, pictures, bound parameters).
class Value {
public:
    // Float rather than Real: the enumerator would shadow the tv::Real alias.
    enum class Kind { Null, Integer, Float, Decimal, Text, Date, Time };

    Value() = default;

    template<std::integral I>

    requires(!std::same_as<I, bool> && !std::same_as<I, char>) Value(I value) // NOLINT(google-explicit-constructor)
        : m_data(static_cast<std::int64_t>(value))
    {
    }

    Value(bool value) // NOLINT(google-explicit-constructor)
        : m_data(static_cast<std::int64_t>(value ? 1 : 0))
    {
    }

    Value(double value) // NOLINT(google-explicit-constructor)
        : m_data(value)
    {
    }

    Value(const Decimal& value) // NOLINT(google-explicit-constructor)
        : m_data(value)
    {
    }

    template<int P, int S>
    Value(const Dec<P, S>& value) // NOLINT(google-explicit-constructor)
        : m_data(static_cast<Decimal>(value))
    {
    }

    Value(std::string value) // NOLINT(google-explicit-constructor)
        : m_data(std::move(value))
    {
    }

    Value(std::string_view value) // NOLINT(google-explicit-constructor)
        : m_data(std::string(value))
    {
    }

    Value(const char* value) // NOLINT(google-explicit-constructor)
        : m_data(std::string(value == nullptr ? "" : value))
    {
    }

    Value(Date value) // NOLINT(google-explicit-constructor)
        : m_data(value)
    {
    }

    Value(Time value) // NOLINT(google-explicit-constructor)
        : m_data(value)
    {
    }

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }

    bool IsNull() const { return GetKind() == Kind::Null; }

    bool IsText() const { return GetKind() == Kind::Text; }

    // Integer, float or decimal.
    bool IsNumber() const;

    // Numbers in their shortest text, dates "dd-mm-yyyy", times "hh:nn:ss", null as "".
    std::string ToText() const;
    // Dates count as their day number, times as their hundredths count, null as 0.
    Decimal ToDecimal() const;
    // Toward zero.
    std::int64_t ToInt() const;
    double ToDouble() const;
    // A number is a day count; a text is read as "yyyy-mm-dd" or "dd-mm-yyyy"; anything else is no date.
    Date ToDate() const;
    // A number is a hundredths count; a text is read as "hh:nn:ss"; anything else is no time.
    Time ToTime() const;
    // A number is true when not zero, a text when not blank, a date or time when set.
    bool IsTrue() const;

    const std::string* TextIf() const { return std::get_if<std::string>(&m_data); }

    // Overwrite the value in place: a text kept in a value that already holds one reuses its room, so that
    // rows read again and again into the same values allocate nothing.
    void SetText(std::string_view text)
    {
        if (std::string* held = std::get_if<std::string>(&m_data)) {
            held->assign(text);
        } else {
            m_data.emplace<std::string>(text);
        }
    }

    void SetInt(std::int64_t value) { m_data = value; }

    void SetReal(double value) { m_data = value; }

    void SetDecimal(const Decimal& value) { m_data = value; }

    void SetDate(Date value) { m_data = value; }

    void SetTime(Time value) { m_data = value; }

    void SetNull() { m_data.emplace<std::monostate>(); }

    // Same kind and same value; texts ignore trailing blanks.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, std::int64_t, double, Decimal, std::string, Date, Time> m_data;
};

std::string_view KindName(Value::Kind kind);

// Kind and text, e.g. text "AB" or decimal 10.5.
std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace tv
