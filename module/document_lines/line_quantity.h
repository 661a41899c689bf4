#pragma once

#include "platform/sql/error.h"

#include <string_view>

namespace tv {

// The line in the INTRANSDTL buffer takes the total of its stored lots: INT2:Qty the total (in the unit the
// lots' inventory quantity is in), INT2:QT the total restated in the line unit of `unit_set`, both 0 when
// the line has no lots; the stored line's two quantities are written too, nothing else of it. Answers
// whether the line had lots, or the failure.
sql::Result<bool> FollowStoredLots(std::string_view unit_set, std::string_view lot_unit);

} // namespace tv
