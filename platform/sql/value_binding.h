#pragma once

#include "platform/runtime/value.h"

#include <sqlite3.h>

namespace tv::sql {

// Values crossing into and out of functions that SQL calls: null, integer, real and text as the engine holds
// them; a Decimal goes as its text, a Date as 'yyyy-mm-dd' (no date as NULL), a Time as its count.
Value ValueOf(sqlite3_value* value);
void SetResult(sqlite3_context* context, const Value& value);

} // namespace tv::sql
