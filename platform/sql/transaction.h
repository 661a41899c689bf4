#pragma once

#include "platform/sql/error.h"

#include <string>

namespace tv::sql {

class Connection;

// All or nothing on the calling thread's connection. The outermost guard is a write transaction (taken at
// once, so that it waits for other writers instead of failing later); guards inside it are savepoints.
// A guard that is not committed rolls back when it goes out of scope.
class Transaction {
public:
    // On the calling thread's connection.
    Transaction();
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // Whether the guard is in force; a guard that failed to begin holds the error.
    const Status& Begun() const { return m_begun; }

    Status Commit();
    Status Rollback();

    // Standing aside inside a running write statement: a rollback then undoes nothing by itself, and the caller
    // must make that statement fail.
    bool IsPassive() const { return m_passive; }

private:
    void Begin();
    Status Finish(bool commit);

    Connection* m_connection = nullptr;
    Status m_begun;
    std::string m_savepoint;
    bool m_active = false;
    bool m_passive = false;
};

} // namespace tv::sql
