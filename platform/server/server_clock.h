#pragma once

#include "platform/runtime/date_time.h"
#include "platform/sql/connection.h"
#include "platform/sql/error.h"

#include <string>
#include <string_view>

namespace tv::server {

// The server's date and time come from tv::Clock, which tests fix. Registers on a connection: the functions
// the dialect translates "current date", "current time" and "current timestamp" into, and now(*), today(*)
// and dateformat(value, 'format').
sql::Status RegisterClockFunctions(sql::Connection& connection);

// dateformat's formatting: yyyy, yy, mmm (Jan), mm (month; minutes right after an hour), dd, hh, nn, ss and
// ss.ssssss; letters and symbols other than those stand as they are. Letter case does not matter.
std::string FormatDateTime(Date date, Time time, std::string_view format);

// 'yyyy-mm-dd', 'yyyy-mm-dd hh:nn:ss[.ffffff]' or 'hh:nn:ss'; false when it is none of those.
bool ParseTimestamp(std::string_view text, Date& date, Time& time);

} // namespace tv::server
