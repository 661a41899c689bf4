#pragma once

#include "platform/sql/connection.h"
#include "platform/sql/error.h"

namespace tv::server {

// Fills a freshly made database with the demo data set, on `connection`, after the seed scripts have run.
// Defined by platform/server/demo/ (or as doing nothing when that folder has no builder).
sql::Status BuildDemoData(sql::Connection& connection);

} // namespace tv::server
