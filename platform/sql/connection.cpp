/*
 * Opens SQLite connections, keeps one per thread and prepares statements on them. CurrentShared
 * compares the thread's connection with the database generation, reopens through OpenPrivate when
 * they differ, and then applies the set-ups still due. Prepare and PrepareDialect meet in
 * PrepareText, which takes an idle engine statement of the same text or compiles a new one, and
 * Recycle puts it back for later use.
 */
#include "platform/sql/connection.h"

#include "platform/sql/database.h"
#include "platform/sql/dialect.h"
#include "platform/sql/statement.h"

#include <sqlite3.h>

namespace tv::sql {

namespace {

// Joins the context and the engine's text as "context: text", or gives the text alone when the
// context is empty. Without a handle only the general text for the code is available.
Error EngineError(sqlite3* db, int rc, std::string_view context)
{
    std::string message(context);
    if (!message.empty()) {
        message += ": ";
    }
    message += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Error { ErrorCode::StatementFailed, std::move(message), rc };
}

// The thread's connection; released at thread end, closed once no statement holds it.
struct ThreadConnection {
    std::shared_ptr<Connection> connection;
};

thread_local ThreadConnection t_thread_connection;

} // namespace

Connection::Connection(sqlite3* db, std::string path)
    : m_db(db)
    , m_path(std::move(path))
{
}

// Only idle statements are left to finalize here, since one in use holds a shared pointer to the
// connection and would have kept it alive.
Connection::~Connection()
{
    for (auto& [sql, statements] : m_idle) {
        for (sqlite3_stmt* statement : statements) {
            sqlite3_finalize(statement);
        }
    }
    m_idle.clear();
    sqlite3_close_v2(m_db);
}

Result<std::shared_ptr<Connection>> Connection::OpenPrivate(const std::string& path)
{
    sqlite3* db = nullptr;
    // The main schema is an empty memory database; the file itself is attached under the owner's name.
    int rc
        = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails; its message has to be read before
        // the handle is closed.
        Error error = EngineError(db, rc, "Cannot open a connection");
        sqlite3_close_v2(db);
        return error;
    }
    std::shared_ptr<Connection> connection(new Connection(db, path));
    // Set before the first statement, so that attaching and switching to WAL also wait for a lock
    // instead of failing at once.
    sqlite3_busy_timeout(db, Database::kBusyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);

    // The path is bound as a parameter, so quotes in a file name cannot change the statement.
    auto attach = connection->Prepare(std::string("ATTACH DATABASE ?1 AS ") + Database::kSchemaName);
    if (!attach.IsOk()) {
        return attach.GetError();
    }
    if (Status bound = attach.Value().BindText(1, path); !bound.IsOk()) {
        return bound.GetError();
    }
    if (Status attached = attach.Value().Run(); !attached.IsOk()) {
        return Error { ErrorCode::StatementFailed, "Cannot open the database file " + path + ": " + attached.Message(),
            attached.GetError().engine_code };
    }
    // Reading the header proves the file is a database; WAL lets readers and one writer work at once.
    auto wal = connection->Prepare(std::string("PRAGMA ") + Database::kSchemaName + ".journal_mode=WAL");
    if (!wal.IsOk()) {
        return Error { ErrorCode::StatementFailed, "The file " + path + " is not a database: " + wal.Message(),
            wal.GetError().engine_code };
    }
    if (Status set = wal.Value().Run(); !set.IsOk()) {
        return Error { ErrorCode::StatementFailed, "The file " + path + " is not a database: " + set.Message(),
            set.GetError().engine_code };
    }
    return connection;
}

Result<std::shared_ptr<Connection>> Connection::CurrentShared()
{
    std::shared_ptr<Connection>& current = t_thread_connection.connection;
    // Read once, before any opening. If the database changes while this thread connects, the
    // connection carries the older number and is replaced at a later call.
    const std::uint64_t generation = Database::Generation();
    // A statement still running here (a routine called from SQL) keeps its connection until it ends.
    if (current && current->m_generation != generation && !current->StatementRunning()) {
        // Drops only the thread's share; a Statement that still holds the connection keeps it open
        // until it goes.
        current.reset();
    }
    if (!current) {
        if (!Database::IsOpen()) {
            return Error { ErrorCode::StatementFailed, "No database is open.", 0 };
        }
        auto opened = OpenPrivate(Database::Path());
        if (!opened.IsOk()) {
            return opened.GetError();
        }
        current = std::move(opened).Value();
        current->m_generation = generation;
    }
    // Only the set-ups added since the last call run: with 2 applied and 3 known, just the third.
    // After a failure the count stays as it was, so the next call starts from the same set-up
    // again.
    if (current->m_setups_applied < Database::SetupCount()) {
        auto applied = Database::ApplySetups(*current, current->m_setups_applied);
        if (!applied.IsOk()) {
            return applied.GetError();
        }
        current->m_setups_applied = applied.Value();
    }
    return current;
}

// The bare pointer is kept alive by the thread's own share, so it must not be stored beyond a
// change of database or handed to another thread.
Result<Connection*> Connection::Current()
{
    auto shared = CurrentShared();
    if (!shared.IsOk()) {
        return shared.GetError();
    }
    return shared.Value().get();
}

// Takes the statement out of the idle list, so that two users of the same text at one time get
// separate engine statements.
sqlite3_stmt* Connection::TakeCached(const std::string& sql)
{
    auto found = m_idle.find(sql);
    if (found == m_idle.end() || found->second.empty()) {
        return nullptr;
    }
    sqlite3_stmt* statement = found->second.back();
    found->second.pop_back();
    --m_cached_count;
    return statement;
}

void Connection::Recycle(const std::string& sql, sqlite3_stmt* statement)
{
    if (statement == nullptr) {
        return;
    }
    // A reset ends the run but leaves the bound values in place; clearing them keeps the next user
    // of this text from running with old parameters.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // The limit counts idle statements over all texts together, not per text and not those in use.
    if (m_cached_count >= kMaxCachedStatements) {
        sqlite3_finalize(statement);
        return;
    }
    m_idle[sql].push_back(statement);
    ++m_cached_count;
}

Result<Statement> Connection::Prepare(std::string_view sql)
{
    return PrepareText(std::string(sql), false);
}

Result<Statement> Connection::PrepareText(std::string text, bool is_routine_call)
{
    sqlite3_stmt* statement = TakeCached(text);
    // A cached statement skips the checks below, because its text passed them when it was first
    // compiled.
    if (statement == nullptr) {
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(m_db, text.c_str(), static_cast<int>(text.size()), &statement, &tail);
        if (rc != SQLITE_OK) {
            return EngineError(m_db, rc, "Cannot prepare \"" + text + "\"");
        }
        // Blank text or a lone comment compiles without an error but yields no statement.
        if (statement == nullptr) {
            return Error { ErrorCode::StatementFailed, "The statement \"" + text + "\" is empty.", 0 };
        }
        // A second statement after the first would silently not run, nor would anything after a NUL byte, where
        // the engine stops reading; refuse them instead.
        const char* end = text.data() + text.size();
        // "SELECT 1; " passes, as only blanks and semicolons follow, while "SELECT 1; SELECT 2" is
        // refused at the second S. A comment after the semicolon is refused too.
        for (const char* rest = tail; rest != nullptr && rest < end; ++rest) {
            if (*rest != ' ' && *rest != '\t' && *rest != '\n' && *rest != '\r' && *rest != ';') {
                sqlite3_finalize(statement);
                return Error { ErrorCode::StatementFailed, "Only one statement may be given: \"" + text + "\"", 0 };
            }
        }
    }
    // shared_from_this works only on a connection already owned by a shared pointer, which
    // OpenPrivate sets up before its first Prepare.
    return Statement(shared_from_this(), std::move(text), statement, is_routine_call);
}

Result<Statement> Connection::PrepareDialect(std::string_view text)
{
    Translation translation = TranslateDialect(text);
    // A routine call runs as one write transaction of its own unless the caller already holds one.
    auto prepared = PrepareText(std::move(translation.sql), translation.is_routine_call);
    // Set after preparing, since the cache is keyed by the translated text and knows nothing about
    // arguments.
    if (prepared.IsOk()) {
        prepared.Value().SetRoutineArguments(std::move(translation.routine_arguments));
    }
    return prepared;
}

Status Connection::Execute(std::string_view sql)
{
    std::string text(sql);
    char* message = nullptr;
    // Runs the statements in turn and stops at the first error; what ran before it stays done
    // unless a transaction around it is rolled back.
    int rc = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // The engine's message has to be copied before it is freed.
        std::string detail = message != nullptr ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return Error { ErrorCode::StatementFailed, detail, rc };
    }
    return Status::Ok();
}

bool Connection::InTransaction() const
{
    // Autocommit is switched off from BEGIN until the transaction ends, so 0 means that one is
    // open.
    return sqlite3_get_autocommit(m_db) == 0;
}

std::int64_t Connection::Changes() const
{
    return sqlite3_changes64(m_db);
}

std::int64_t Connection::LastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

Error Connection::LastError(std::string_view context) const
{
    return EngineError(m_db, sqlite3_extended_errcode(m_db), context);
}

// Walks every engine statement of this connection, idle ones included. Busy means stepped but
// neither finished nor reset, which is why recycled statements do not count.
bool Connection::StatementRunning() const
{
    for (sqlite3_stmt* statement = sqlite3_next_stmt(m_db, nullptr); statement != nullptr;
         statement = sqlite3_next_stmt(m_db, statement)) {
        if (sqlite3_stmt_busy(statement) != 0) {
            return true;
        }
    }
    return false;
}

bool Connection::WriteStatementRunning() const
{
    for (sqlite3_stmt* statement = sqlite3_next_stmt(m_db, nullptr); statement != nullptr;
         statement = sqlite3_next_stmt(m_db, statement)) {
        if (sqlite3_stmt_busy(statement) != 0 && sqlite3_stmt_readonly(statement) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace tv::sql
