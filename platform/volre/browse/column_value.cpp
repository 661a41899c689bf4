#include "platform/volre/browse/column_value.h"

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/picture.h"

#include <string>

namespace tv::browse {

Value ColumnToFieldValue(const FieldMeta& field, const Value& column)
{
    if (column.IsNull()) {
        switch (field.type) {
        case FieldType::CString:
        case FieldType::String:
            return Value(std::string());
        case FieldType::Date:
            return Value(Date());
        case FieldType::Time:
            return Value(Time());
        default:
            return Value(std::int64_t { 0 });
        }
    }
    switch (field.type) {
    case FieldType::Decimal:
    case FieldType::PDecimal:
        // Stored as a count of units: read straight into a decimal, without a multiplication on 50 digits.
        if (column.GetKind() == Value::Kind::Integer) {
            return Value(Decimal::FromUnits(column.ToInt(), field.scale));
        }
        return Value(column.ToDecimal() * Decimal::FromUnits(1, field.scale));
    case FieldType::Date:
        return Value(Date::ParseServer(column.ToText()).value_or(Date()));
    case FieldType::Time:
        return Value(Time(static_cast<std::int32_t>(column.ToInt())));
    case FieldType::CString:
    case FieldType::String:
        return Value(column.ToText());
    case FieldType::Real:
        return Value(column.ToDouble());
    default:
        return Value(column.ToInt());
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
