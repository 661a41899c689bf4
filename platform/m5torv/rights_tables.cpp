#include "platform/m5torv/rights_tables.h"

#include "platform/sql/connection.h"
#include "platform/sql/database.h"

#include <cstdint>
#include <mutex>
#include <optional>

namespace tv::m5torv_detail {

namespace {
constexpr const char* kRightsSchema = R"(
CREATE TABLE IF NOT EXISTS DBA.SecWindowAreas (
    AppNo INTEGER NOT NULL,
    WindowName TEXT NOT NULL,
    AreaList TEXT NOT NULL,
    PRIMARY KEY (AppNo, WindowName));
CREATE TABLE IF NOT EXISTS DBA.SecRights (
    AppNo INTEGER NOT NULL,
    WindowName TEXT NOT NULL,
    GranteeKind TEXT NOT NULL CHECK (GranteeKind IN ('U', 'G')),
    Grantee TEXT NOT NULL,
    Mask INTEGER NOT NULL,
    PRIMARY KEY (AppNo, WindowName, GranteeKind, Grantee));
CREATE TABLE IF NOT EXISTS DBA.SecUserLevel (
    AppNo INTEGER NOT NULL,
    Login TEXT NOT NULL,
    Level INTEGER NOT NULL,
    PRIMARY KEY (AppNo, Login));
)";

std::mutex g_mutex;
std::optional<std::uint64_t> g_ready_generation;
} // namespace

sql::Status EnsureRightsTables(sql::Connection& connection)
{
    const std::uint64_t generation = sql::Database::Generation();
    {
        const std::lock_guard lock(g_mutex);
        if (g_ready_generation == generation) {
            return sql::Status::Ok();
        }
    }
    // Made outside the lock: the statement may wait for another thread's write transaction, and that thread
    // may be on its way here. Two threads making the tables at once is harmless.
    sql::Status created = connection.Execute(kRightsSchema);
    // Inside a caller's transaction the tables exist only once it commits, so they are checked again later.
    if (created && !connection.InTransaction()) {
        const std::lock_guard lock(g_mutex);
        g_ready_generation = generation;
    }
    return created;
}

void ForgetRightsTables()
{
    const std::lock_guard lock(g_mutex);
    g_ready_generation.reset();
}

} // namespace tv::m5torv_detail
