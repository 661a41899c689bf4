#pragma once

#include "platform/runtime/result.h"
#include "platform/runtime/value.h"
#include "platform/volre/table_meta.h"

#include <string_view>

namespace tv::browse {

// A stored column read back as the field's own value (decimal units as the amount, 'yyyy-mm-dd' as a
// date), without going through a record buffer.
Value ColumnToFieldValue(const FieldMeta& field, const Value& column);
// The same written over `into`, whose text room is reused when it already holds one.
void ColumnToFieldValue(const FieldMeta& field, const Value& column, Value& into);

// What the operator typed into the locator, as the column stores it; `date_picture` reads dates.
// Fails when the text is not a value of the field's kind.
Result<Value> LocatorToColumn(const FieldMeta& field, std::string_view text, std::string_view date_picture);

} // namespace tv::browse
