#pragma once

#include "platform/sql/error.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tv::sql {

class Connection;

// Work done on each thread's connection before its first statement, such as registering functions.
using ConnectionSetup = std::function<Status(Connection&)>;

enum class OpenMode {
    ExistingFile,
    CreateIfMissing,
};

// The one database file of the process. Each thread reaches it through its own Connection.
class Database {
public:
    // Names the file every thread connects to and checks that it opens as a database now.
    static Status Open(const std::string& path, OpenMode mode = OpenMode::ExistingFile);
    // Threads keep no connection to a closed database; their next use reports that none is open.
    static void Close();
    static bool IsOpen();
    static std::string Path();
    // Changes whenever another file is opened or the database is closed, so that threads reconnect.
    static std::uint64_t Generation();

    // Runs on every connection, those open now (at their next use) and those opened later.
    static void AddConnectionSetup(ConnectionSetup setup);
    static std::size_t SetupCount();
    // Applies the set-ups from `first` on; returns how many were applied in all.
    static Result<std::size_t> ApplySetups(Connection& connection, std::size_t first);

    // How long a connection waits for another writer before it gives up.
    static constexpr int kBusyTimeoutMs = 5000;
    // The schema name under which the file is attached, so that owner-qualified names resolve.
    static constexpr const char* kSchemaName = "DBA";
};

} // namespace tv::sql
