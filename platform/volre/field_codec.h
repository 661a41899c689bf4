/*
 * Converts record fields to and from generic values and database columns. The member's type picks
 * a FieldCodec at compile time, and MakeFieldMeta wraps its functions in accessors that work on a
 * plain Record, so callers can handle fields without knowing their types. Set and FromColumn
 * return false when a value does not fit. After such a failure Set leaves the field as it was,
 * while FromColumn sets it to zero.
 */
#pragma once

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"
#include "platform/volre/record.h"
#include "platform/volre/table_meta.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

// How each kind of record field converts to and from generic values and database columns. The storage rules:
// texts lose their trailing blanks, integers and times are integers, decimals are integer units of their
// scale, dates are 'yyyy-mm-dd' text (NULL for no date).
namespace tv::codec {

// Declared without a body, so a member whose type has no specialization below fails to compile
// instead of being converted wrongly.
template<class T> struct FieldCodec;

template<class Text> struct TextCodec {
    // Trailing blanks are dropped here, so a padded field and a short one with the same text give
    // equal values.
    static Value Get(const Text& field) { return Value(std::string(TrimRight(field.str()))); }

    static bool Set(Text& field, const Value& value)
    {
        field = value.ToText();
        return true;
    }

    static Value ToColumn(const Text& field) { return Value(std::string(TrimRight(field.str()))); }

    static bool FromColumn(Text& field, const Value& column, ColumnMeaning)
    {
        field = column.ToText();
        return true;
    }

    static void Clear(Text& field) { field.Clear(); }

    static bool IsEmpty(const Text& field) { return field.empty(); }
};

template<std::size_t N> struct FieldCodec<CString<N>> : TextCodec<CString<N>> {
};

template<std::size_t N> struct FieldCodec<String<N>> : TextCodec<String<N>> {
};

// Returns nothing when the value is out of range instead of letting the cast wrap: 300 does not
// fit an 8-bit unsigned field, where a plain cast would give 44.
template<class I> std::optional<I> FitInteger(std::int64_t value)
{
    if (value < static_cast<std::int64_t>(std::numeric_limits<I>::min())
        || value > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
        return std::nullopt;
    }
    return static_cast<I>(value);
}

template<class I> std::optional<I> IntegerOf(const Value& value)
{
    // An integer, as the engine gives most columns, needs no trip through a 50-digit decimal.
    if (value.GetKind() == Value::Kind::Integer) {
        return FitInteger<I>(value.ToInt());
    }
    const Decimal number = value.ToDecimal();
    const Decimal limit_low = Decimal(std::numeric_limits<I>::min());
    const Decimal limit_high = Decimal(std::numeric_limits<I>::max());
    // The limits are tested on the decimal itself, before ToInt, so a huge number or a fraction
    // above the limit is refused: 255.4 does not fit an 8-bit unsigned field.
    if (number < limit_low || number > limit_high) {
        return std::nullopt;
    }
    return FitInteger<I>(value.ToInt());
}

template<class I>
requires std::integral<I>

struct FieldCodec<I> {
    static Value Get(const I& field) { return Value(static_cast<std::int64_t>(field)); }

    static bool Set(I& field, const Value& value)
    {
        const auto fitted = IntegerOf<I>(value);
        if (!fitted) {
            // The field keeps its old value.
            return false;
        }
        field = *fitted;
        return true;
    }

    static Value ToColumn(const I& field) { return Value(static_cast<std::int64_t>(field)); }

    static bool FromColumn(I& field, const Value& column, ColumnMeaning)
    {
        const auto fitted = IntegerOf<I>(column);
        // Unlike Set, this overwrites the field with 0 on failure, so a record being read does not
        // keep a number from the previous row.
        field = fitted.value_or(I {});
        return fitted.has_value();
    }

    static void Clear(I& field) { field = I {}; }

    static bool IsEmpty(const I& field) { return field == I {}; }
};

template<> struct FieldCodec<Real> {
    static Value Get(const Real& field) { return Value(field); }

    static bool Set(Real& field, const Value& value)
    {
        field = value.ToDouble();
        return true;
    }

    static Value ToColumn(const Real& field) { return Value(field); }

    static bool FromColumn(Real& field, const Value& column, ColumnMeaning)
    {
        field = column.ToDouble();
        return true;
    }

    static void Clear(Real& field) { field = 0.0; }

    static bool IsEmpty(const Real& field) { return field == 0.0; }
};

template<int P, int S> struct FieldCodec<Dec<P, S>> {
    static Value Get(const Dec<P, S>& field) { return Value(field.ToDecimal()); }

    static bool Set(Dec<P, S>& field, const Value& value)
    {
        const Decimal number = value.ToDecimal();
        // Tested before assigning, so a number too large for the precision leaves the field
        // untouched.
        if (!Dec<P, S>::Fits(number)) {
            return false;
        }
        field = number;
        return true;
    }

    // Writes the units and not the number: 3.0000 in a field of scale 4 goes out as 30000.
    static Value ToColumn(const Dec<P, S>& field) { return Value(field.Units()); }

    static bool FromColumn(Dec<P, S>& field, const Value& column, ColumnMeaning meaning)
    {
        // Stored units of the field's own scale are the field's units: only the precision is checked.
        if (meaning == ColumnMeaning::Stored && column.GetKind() == Value::Kind::Integer) {
            const std::int64_t units = column.ToInt();
            const std::int64_t limit = detail::DecimalUnitLimit(P);
            // Checked on both sides, as a negative amount has the same number of digits to fit.
            const bool fits = units <= limit && units >= -limit;
            field.SetUnits(fits ? units : 0);
            return fits;
        }
        Decimal number = column.ToDecimal();
        if (meaning == ColumnMeaning::Stored) {
            // A stored column that did not arrive as an integer still holds units, so it is scaled
            // down first: 30000 at scale 4 becomes 3. With another meaning the column already
            // holds the number itself.
            number = number * Decimal::FromUnits(1, S);
        }
        if (!Dec<P, S>::Fits(number)) {
            field.SetUnits(0);
            return false;
        }
        field = number;
        return true;
    }

    static void Clear(Dec<P, S>& field) { field.SetUnits(0); }

    static bool IsEmpty(const Dec<P, S>& field) { return field.Units() == 0; }
};

template<> struct FieldCodec<Date> {
    static Value Get(const Date& field) { return Value(field); }

    static bool Set(Date& field, const Value& value)
    {
        field = value.ToDate();
        return true;
    }

    // An empty date has no text form, so it is written as NULL, and FromColumn turns NULL back
    // into an empty date.
    static Value ToColumn(const Date& field) { return field.IsNull() ? Value() : Value(field.ToServerText()); }

    static bool FromColumn(Date& field, const Value& column, ColumnMeaning)
    {
        if (column.IsNull()) {
            field = Date();
            return true;
        }
        field = column.ToDate();
        return true;
    }

    static void Clear(Date& field) { field = Date(); }

    static bool IsEmpty(const Date& field) { return field.IsNull(); }
};

template<> struct FieldCodec<Time> {
    static Value Get(const Time& field) { return Value(field); }

    static bool Set(Time& field, const Value& value)
    {
        field = value.ToTime();
        return true;
    }

    static Value ToColumn(const Time& field)
    {
        // An empty time becomes NULL rather than a count, so it stays distinct from a real time of
        // day.
        return field.IsNull() ? Value() : Value(std::int64_t { field.Count() });
    }

    static bool FromColumn(Time& field, const Value& column, ColumnMeaning)
    {
        field = column.IsNull() ? Time() : column.ToTime();
        return true;
    }

    static void Clear(Time& field) { field = Time(); }

    static bool IsEmpty(const Time& field) { return field.IsNull(); }
};

// Strips the reference and const from the member's type, since the FieldCodec specializations are
// written for the bare types.
template<class R, auto Member> using MemberType = std::remove_cvref_t<decltype(std::declval<R&>().*Member)>;

} // namespace tv::codec

namespace tv {

// The metadata of one field of record R, with accessors bound to the member.
template<class R, auto Member>
FieldMeta MakeFieldMeta(const char* name, FieldType type, int size, int scale, bool nullable)
{
    using Codec = codec::FieldCodec<codec::MemberType<R, Member>>;
    // The initializers are positional and must keep the order of FieldMeta's members. The
    // accessors for Get and ToColumn have the same signature, so swapping them would compile and
    // write display values to the database. The casts are unchecked: each accessor must be given a
    // record that really is an R. The last one returns the member's address inside that record,
    // valid only as long as the record lives.
    return FieldMeta {
        name,
        type,
        size,
        scale,
        nullable,
        [](const Record& record) -> Value { return Codec::Get(static_cast<const R&>(record).*Member); },
        [](Record& record, const Value& value) -> bool { return Codec::Set(static_cast<R&>(record).*Member, value); },
        [](const Record& record) -> Value { return Codec::ToColumn(static_cast<const R&>(record).*Member); },
        [](Record& record, const Value& column, ColumnMeaning meaning) -> bool {
            return Codec::FromColumn(static_cast<R&>(record).*Member, column, meaning);
        },
        [](Record& record) { Codec::Clear(static_cast<R&>(record).*Member); },
        [](const Record& record) -> bool { return Codec::IsEmpty(static_cast<const R&>(record).*Member); },
        [](const Record& record) -> const void* { return &(static_cast<const R&>(record).*Member); },
    };
}

} // namespace tv
