/*
 * Converts between SQLite's function arguments and results and the program's Value. ValueOf
 * chooses by the storage class SQLite reports, SetResult by the Value's own kind. The trip is not
 * symmetric: a Decimal or Date sent out comes back as text, and a Time as an integer.
 */
#include "platform/sql/value_binding.h"

#include <string>

namespace tv::sql {

Value ValueOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return Value(sqlite3_value_double(value));
    case SQLITE_NULL:
        return Value();
    // Text and blobs both land here and become text.
    default: {
        // The text call must precede the byte count, since it may convert the value and the count
        // has to describe the converted form. Passing the size keeps embedded zero bytes.
        const unsigned char* text = sqlite3_value_text(value);
        const int size = sqlite3_value_bytes(value);
        if (text == nullptr) {
            return Value(std::string());
        }
        return Value(std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)));
    }
    }
}

void SetResult(sqlite3_context* context, const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Null:
        sqlite3_result_null(context);
        return;
    case Value::Kind::Integer:
        sqlite3_result_int64(context, value.ToInt());
        return;
    case Value::Kind::Float:
        sqlite3_result_double(context, value.ToDouble());
        return;
    case Value::Kind::Decimal: {
        const std::string text = value.ToDecimal().ToText();
        // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns; text is a local
        // that dies with this block.
        sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    case Value::Kind::Text: {
        const std::string& text = *value.TextIf();
        sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    case Value::Kind::Date: {
        const Date date = value.ToDate();
        if (date.IsNull()) {
            sqlite3_result_null(context);
            return;
        }
        const std::string text = date.ToServerText();
        sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    case Value::Kind::Time: {
        const Time time = value.ToTime();
        if (time.IsNull()) {
            sqlite3_result_null(context);
            return;
        }
        sqlite3_result_int64(context, time.Count());
        return;
    }
    }
    // Reached only by a kind that no case above handles, so the function still has a defined
    // result.
    sqlite3_result_null(context);
}

} // namespace tv::sql
