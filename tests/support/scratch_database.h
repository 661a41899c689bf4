#pragma once

#include "platform/runtime/date_time.h"
#include "platform/server/schema_builder.h"
#include "platform/sql/error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tv::testing {

struct ScratchDatabaseOptions {
    // The demo seed scripts and the demo data builder run after the schema.
    bool demo_data = true;
    // The product's schema unless a test brings one of its own.
    std::optional<server::SchemaSource> schema;
    // Today and now for the whole test; the system clock when unset.
    std::optional<Date> today;
    Time now = Time::FromHms(10, 0, 0);
};

// A new database in a directory of the test's own, open as the process's database while it lives. Removing it
// closes the database, gives the clock back to the system if it was fixed here, and deletes the directory.
// A new folder under the system's temporary folder, named "tv_<tag>_XXXXXX", that no other test process holds,
// even when a process id comes round again; empty when it cannot be made.
std::filesystem::path UniqueScratchFolder(std::string_view tag);

class ScratchDatabase {
public:
    ScratchDatabase() = default;
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    // `tag` names the directory, so that a leftover one tells which tests made it.
    sql::Status Create(std::string_view tag, const ScratchDatabaseOptions& options = {});
    void Remove();

    const std::filesystem::path& Dir() const { return m_dir; }

    std::string Path() const { return (m_dir / "test.db").string(); }

private:
    std::filesystem::path m_dir;
    bool m_clock_fixed = false;
};

} // namespace tv::testing
