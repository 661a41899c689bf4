#include "platform/server/demo_data.h"

namespace tv::server {

// This build has no demo data builder; the seed scripts, if any, are the whole demo data set.
sql::Status BuildDemoData(sql::Connection& /*connection*/)
{
    return sql::Status::Ok();
}

} // namespace tv::server
