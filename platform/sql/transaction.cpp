/*
 * Turns the life of a guard into BEGIN or SAVEPOINT and the matching closing statements. Both
 * constructors lead to Begin, which leaves the chosen mode in m_passive and m_savepoint. Commit,
 * Rollback and the destructor go through Finish, which reads that mode back and balances the
 * connection's savepoint depth.
 */
#include "platform/sql/transaction.h"

#include "platform/sql/connection.h"

namespace tv::sql {

Transaction::Transaction()
{
    auto current = Connection::Current();
    if (!current.IsOk()) {
        // The guard stays inactive with a null m_connection, so Finish must test m_active before
        // touching the connection.
        m_begun = current.ToStatus();
        return;
    }
    m_connection = current.Value();
    Begin();
}

Transaction::Transaction(Connection& connection)
    : m_connection(&connection)
{
    Begin();
}

void Transaction::Begin()
{
    if (m_connection->WriteStatementRunning()) {
        // Inside a running write (a trigger calling a function) the statement itself is all or nothing, and the
        // engine allows no savepoint; the guard stands aside and a failure must fail that statement.
        m_passive = true;
        m_active = true;
        return;
    }
    const int depth = m_connection->EnterSavepoint();
    // At depth 1 a transaction may already be open without a guard; SQLite refuses a nested BEGIN,
    // so that case takes a savepoint too.
    if (depth == 1 && !m_connection->InTransaction()) {
        m_begun = m_connection->Execute("BEGIN IMMEDIATE");
    } else {
        m_savepoint = "tv_savepoint_" + std::to_string(depth);
        m_begun = m_connection->Execute("SAVEPOINT " + m_savepoint);
    }
    if (!m_begun.IsOk()) {
        m_connection->LeaveSavepoint();
        return;
    }
    m_active = true;
}

Transaction::~Transaction()
{
    if (m_active) {
        static_cast<void>(Finish(false));
    }
}

Status Transaction::Commit()
{
    return Finish(true);
}

Status Transaction::Rollback()
{
    return Finish(false);
}

Status Transaction::Finish(bool commit)
{
    if (!m_active) {
        return m_begun.IsOk() ? Status::Failure("The transaction has already ended.") : m_begun;
    }
    // Cleared before any SQL runs, so the destructor does not end the guard again even when a
    // closing statement fails.
    m_active = false;
    if (m_passive) {
        return Status::Ok();
    }
    m_connection->LeaveSavepoint();
    if (m_savepoint.empty()) {
        if (commit) {
            Status committed = m_connection->Execute("COMMIT");
            if (committed.IsOk()) {
                return committed;
            }
            // A failed COMMIT can leave the transaction open; the caller still gets the commit's
            // error, not the rollback's result.
            static_cast<void>(m_connection->Execute("ROLLBACK"));
            return committed;
        }
        return m_connection->Execute("ROLLBACK");
    }
    if (commit) {
        return m_connection->Execute("RELEASE " + m_savepoint);
    }
    // ROLLBACK TO undoes the work but keeps the savepoint on SQLite's stack, so RELEASE must
    // follow.
    Status rolled_back = m_connection->Execute("ROLLBACK TO " + m_savepoint);
    Status released = m_connection->Execute("RELEASE " + m_savepoint);
    return rolled_back.IsOk() ? released : rolled_back;
}

} // namespace tv::sql
