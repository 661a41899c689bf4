/*
 * Converts values between the form a table column stores and the form a field or operator uses.
 * ColumnToFieldValue turns a column into the field's value, and LocatorToColumn turns typed text
 * into something comparable with the column. The two must agree on the stored forms: decimals as
 * whole units of the field's scale, dates as server text, times as a count.
 */
#include "platform/volre/browse/column_value.h"

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/picture.h"

#include <string>

namespace tv::browse {

Value ColumnToFieldValue(const FieldMeta& field, const Value& column)
{
    Value value;
    ColumnToFieldValue(field, column, value);
    return value;
}

void ColumnToFieldValue(const FieldMeta& field, const Value& column, Value& into)
{
    // A null column becomes the empty value of the field's type, so callers get no null from here.
    // Decimals and reals fall under the default and become integer 0.
    if (column.IsNull()) {
        switch (field.type) {
        case FieldType::CString:
        case FieldType::String:
            into.SetText({});
            return;
        case FieldType::Date:
            into.SetDate(Date());
            return;
        case FieldType::Time:
            into.SetTime(Time());
            return;
        default:
            into.SetInt(0);
            return;
        }
    }
    const std::string* text = column.TextIf();
    switch (field.type) {
    case FieldType::Decimal:
    case FieldType::PDecimal:
        // Stored as a count of units: read straight into a decimal, without a multiplication on 50 digits.
        if (column.GetKind() == Value::Kind::Integer) {
            // With scale 2, a stored 12345 becomes 123.45.
            into.SetDecimal(Decimal::FromUnits(column.ToInt(), field.scale));
        } else {
            // A column that is not an integer still holds units, so it is multiplied by the size
            // of one unit, 0.01 for scale 2.
            into.SetDecimal(column.ToDecimal() * Decimal::FromUnits(1, field.scale));
        }
        return;
    case FieldType::Date:
        if (text != nullptr) {
            // Text that cannot be read as a date gives the same empty date as a null column
            // instead of an error.
            into.SetDate(Date::ParseServer(*text).value_or(Date()));
        } else {
            into.SetDate(Date::ParseServer(column.ToText()).value_or(Date()));
        }
        return;
    case FieldType::Time:
        into.SetTime(Time(static_cast<std::int32_t>(column.ToInt())));
        return;
    case FieldType::CString:
    case FieldType::String:
        if (text != nullptr) {
            into.SetText(*text);
        } else {
            into.SetText(column.ToText());
        }
        return;
    case FieldType::Real:
        into.SetReal(column.ToDouble());
        return;
    default:
        into.SetInt(column.ToInt());
        return;
    }
}

Result<Value> LocatorToColumn(const FieldMeta& field, std::string_view text, std::string_view date_picture)
{
    switch (field.type) {
    case FieldType::CString:
    case FieldType::String:
        return Value(std::string(text));
    case FieldType::Date: {
        auto read = DeformatPicture(text, date_picture);
        // A picture may yield another kind of value or an empty date; both are refused, so the
        // locator does not search for a date the operator never gave.
        if (!read || read.value().GetKind() != Value::Kind::Date || read.value().ToDate().IsNull()) {
            return Result<Value>::Fail("\"" + std::string(text) + "\" is not a date");
        }
        return Value(read.value().ToDate().ToServerText());
    }
    case FieldType::Time: {
        const auto time = Time::Parse(text);
        if (!time) {
            return Result<Value>::Fail("\"" + std::string(text) + "\" is not a time");
        }
        return Value(std::int64_t { time->Count() });
    }
    default: {
        // All remaining types are read as a decimal first and then brought to the column's form.
        // "12.5" in a decimal field of scale 2 becomes 1250 units, the reverse of the reading
        // above.
        const auto number = Decimal::Parse(text);
        if (!number) {
            return Result<Value>::Fail("\"" + std::string(text) + "\" is not a number");
        }
        if (field.type == FieldType::Decimal || field.type == FieldType::PDecimal) {
            return Value(number->ToUnits(field.scale));
        }
        if (field.type == FieldType::Real) {
            return Value(number->ToDouble());
        }
        return Value(number->ToInt());
    }
    }
}

} // namespace tv::browse
