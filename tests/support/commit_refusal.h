#pragma once

#include "platform/sql/connection.h"

#include <sqlite3.h>

namespace tv::testing {

// While it lives, the calling thread's connection refuses every commit, as a database file that can take no
// more would: the engine undoes the transaction and the COMMIT fails.
class CommitRefusal {
public:
    CommitRefusal()
    {
        if (auto connection = sql::Connection::Current(); connection.IsOk()) {
            m_handle = connection.Value()->Handle();
            sqlite3_commit_hook(
                m_handle, [](void*) { return 1; }, nullptr);
        }
    }

    ~CommitRefusal()
    {
        if (m_handle != nullptr) {
            sqlite3_commit_hook(m_handle, nullptr, nullptr);
        }
    }

    CommitRefusal(const CommitRefusal&) = delete;
    CommitRefusal& operator=(const CommitRefusal&) = delete;

    // False when there was no connection to refuse on.
    bool Active() const { return m_handle != nullptr; }

private:
    sqlite3* m_handle = nullptr;
};

} // namespace tv::testing
