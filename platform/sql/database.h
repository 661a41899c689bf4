#pragma once

#include "platform/sql/error.h"

#include <cstdint>
#include <string>

namespace tv::sql {

class Connection;

// Work done on each thread's connection before its first statement, such as registering functions. A plain
// function and its data, so that keeping a set-up runs no code of the library that gave it: that library may
// be unloaded before the driver is.
struct ConnectionSetup {
    Status (*apply)(Connection& connection, const void* data) = nullptr;
    const void* data = nullptr;
    // The library the set-up belongs to (any address of its own), for RemoveConnectionSetups.
    const void* owner = nullptr;
};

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
    // A library that is being unloaded takes its set-ups back: no connection runs them again.
    static void RemoveConnectionSetups(const void* owner);
    static std::size_t SetupCount();
    // Applies the set-ups from `first` on; returns how many were applied in all.
    static Result<std::size_t> ApplySetups(Connection& connection, std::size_t first);

    // The login the program acts as once its user has logged in: every connection, open now or later, acts
    // as it, so that the server's routines know who does what. Empty before a login.
    static void SetLogin(std::string login);
    static std::string Login();

    // How long a connection waits for another writer before it gives up.
    static constexpr int kBusyTimeoutMs = 5000;
    // The schema name under which the file is attached, so that owner-qualified names resolve.
    static constexpr const char* kSchemaName = "DBA";
};

} // namespace tv::sql
