#pragma once

#include "platform/sql/error.h"

namespace tv::sql {
class Connection;
}

namespace tv::m5torv_detail {

// Creates the library's own tables when the database lacks them; checked once per opened database.
sql::Status EnsureRightsTables(sql::Connection& connection);
// The next use checks the tables again (after ds_CloseTables, or when another database was opened).
void ForgetRightsTables();

} // namespace tv::m5torv_detail
