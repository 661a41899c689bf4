#pragma once

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

#include <concepts>
#include <limits>

namespace tv {

namespace detail {
template<class T> struct IsDec : std::false_type {
};

template<int P, int S> struct IsDec<Dec<P, S>> : std::true_type {
};
} // namespace detail

// Stores a value into a record field with the platform's conversions: numbers into texts as their
// shortest text (cut to the field), texts into numbers as their number (0 when not one), decimals into
// integer fields toward zero and held within the field's range, and dates and times by their counts.
template<class Field> void AssignValue(Field& field, const Value& value)
{
    if constexpr (FieldText<Field>) {
        field = value.ToText();
    } else if constexpr (detail::IsDec<Field>::value) {
        field = value.ToDecimal();
    } else if constexpr (std::same_as<Field, Date>) {
        field = value.ToDate();
    } else if constexpr (std::same_as<Field, Time>) {
        field = value.ToTime();
    } else if constexpr (std::floating_point<Field>) {
        field = static_cast<Field>(value.ToDouble());
    } else if constexpr (std::integral<Field>) {
        const std::int64_t whole = value.ToInt();
        constexpr auto low = static_cast<std::int64_t>(std::numeric_limits<Field>::min());
        constexpr auto high = static_cast<std::int64_t>(std::numeric_limits<Field>::max());
        field = static_cast<Field>(whole < low ? low : (whole > high ? high : whole));
    } else {
        static_assert(sizeof(Field) == 0, "not a record field type");
    }
}

// The field as a Value; STRING fields keep their padding, as the platform hands them on.
template<class Field> Value FieldToValue(const Field& field)
{
    if constexpr (FieldText<Field>) {
        return Value(field.str());
    } else {
        return Value(field);
    }
}

} // namespace tv
