#pragma once

#include "platform/runtime/field_types.h"
#include "platform/sql/error.h"

#include <string>

namespace tv {

// The rights of the demo database, on the calling thread's connection, all or nothing: CLERK, APPROVER and
// SUPER hold every area of the governed windows except the "Restrict" areas (which restrict when held);
// GUEST may open them but holds no price area; every login of ZVLOGIN gets its SecurityLevel as its level.
// Seeding again gives the same rights.
sql::Status SeedDemoRights(Long app);

// A new database at `path` with the schema, the demo data and the demo rights of `app`; the file stays open as
// the process's database. Refuses an existing file.
sql::Status CreateDemoDatabase(const std::string& path, Long app);

} // namespace tv
