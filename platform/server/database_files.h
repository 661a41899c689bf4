#pragma once

#include "platform/server/schema_builder.h"
#include "platform/sql/error.h"

#include <string>

namespace tv::server {

struct CreateOptions {
    // The demo seed scripts and the demo data builder run after the schema.
    bool with_demo_data = true;
};

// Makes a new database at `path` (an existing file is refused and left as it is) and opens it as the
// process's database. On failure the half-made file is removed.
sql::Status CreateDatabase(const std::string& path, const CreateOptions& options = {});
sql::Status CreateDatabase(const std::string& path, const SchemaSource& source, const CreateOptions& options);

// Opens an existing database of ours as the process's database; any other file is refused with a clear error.
sql::Status OpenDatabase(const std::string& path);

// The mark a database of ours carries in its header.
inline constexpr int kApplicationId = 0x54564B48;
inline constexpr int kSchemaVersion = 1;

} // namespace tv::server
