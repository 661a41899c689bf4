#pragma once

#include "platform/sql/error.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tv::sql {

class Statement;

// One connection to the process database. Each thread has its own, opened on its first use and closed when
// the thread ends (or when the last statement prepared on it goes, whichever is later).
class Connection : public std::enable_shared_from_this<Connection> {
public:
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The calling thread's connection to the database named by Database::Open.
    static Result<Connection*> Current();
    static Result<std::shared_ptr<Connection>> CurrentShared();
    // A connection of its own to `path`, outside the per-thread scheme; no set-ups are applied.
    static Result<std::shared_ptr<Connection>> OpenPrivate(const std::string& path);

    // SQLite text as it stands. Prepared statements are cached per text and reused.
    Result<Statement> Prepare(std::string_view sql);
    // Text in the server's dialect, translated first (see dialect.h).
    Result<Statement> PrepareDialect(std::string_view text);
    // One or more statements without parameters or results (schema scripts, transaction control).
    Status Execute(std::string_view sql);

    bool InTransaction() const;
    std::int64_t Changes() const;
    std::int64_t LastInsertRowId() const;

    const std::string& Path() const { return m_path; }

    sqlite3* Handle() const { return m_db; }

    // The engine's last error as the driver reports it.
    Error LastError(std::string_view context) const;

    // Savepoint names for nested transactions on this connection.
    int EnterSavepoint() { return ++m_savepoint_depth; }

    void LeaveSavepoint() { --m_savepoint_depth; }

    int SavepointDepth() const { return m_savepoint_depth; }

    // True while a statement that writes is running, as when a trigger calls a function: the engine then
    // refuses savepoints, and that statement is itself all or nothing.
    bool WriteStatementRunning() const;
    bool StatementRunning() const;

    // Statements hand their engine statement back here when they are destroyed.
    void Recycle(const std::string& sql, sqlite3_stmt* statement);

private:
    explicit Connection(sqlite3* db, std::string path);

    Result<Statement> PrepareText(std::string text, bool is_routine_call);

    sqlite3_stmt* TakeCached(const std::string& sql);

    static constexpr std::size_t kMaxCachedStatements = 256;

    sqlite3* m_db = nullptr;
    std::string m_path;
    std::uint64_t m_generation = 0;
    std::size_t m_setups_applied = 0;
    int m_savepoint_depth = 0;
    std::size_t m_cached_count = 0;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> m_idle;
};

} // namespace tv::sql
