/*
 * Holds the process-wide database path, the login and the list of connection set-ups, all behind
 * one mutex. It keeps no connection itself: Open tries the file with a temporary one and raises
 * the generation, and threads compare that number at their next use to see whether to reconnect.
 * The set-up list never shrinks, so a connection need only remember how many entries it has
 * applied and ask ApplySetups for the rest.
 */
#include "platform/sql/database.h"

#include "platform/sql/connection.h"

#include <filesystem>
#include <mutex>
#include <vector>

namespace tv::sql {

namespace {

struct DatabaseState {
    std::mutex mutex;
    std::string path;
    bool open = false;
    std::uint64_t generation = 1;
    std::vector<ConnectionSetup> setups;
    std::string login;
};

// Never destroyed: libraries that end after the driver's own statics may still take their set-ups back.
DatabaseState& State()
{
    static DatabaseState* const state = new DatabaseState;
    return *state;
}

} // namespace

Status Database::Open(const std::string& path, OpenMode mode)
{
    if (path.empty()) {
        return Status::Failure("No database file was named.");
    }
    std::error_code ignored;
    // Without this check the attach in OpenPrivate would create the missing file. An error during
    // the lookup counts as a missing file.
    if (mode == OpenMode::ExistingFile && !std::filesystem::exists(path, ignored)) {
        return Status::Failure("The database file " + path + " does not exist.");
    }
    // Prove the file opens before every thread starts relying on it.
    auto probe = Connection::OpenPrivate(path);
    // On failure the state is untouched, so a database opened earlier stays the current one.
    if (!probe.IsOk()) {
        return probe.ToStatus();
    }
    DatabaseState& state = State();
    std::lock_guard lock(state.mutex);
    state.path = path;
    state.open = true;
    // Raised even when the same path is opened again, so threads reconnect in that case too.
    ++state.generation;
    return Status::Ok();
}

void Database::Close()
{
    DatabaseState& state = State();
    std::lock_guard lock(state.mutex);
    // The login and the set-ups are left alone and still hold for a database opened later.
    state.path.clear();
    state.open = false;
    ++state.generation;
}

bool Database::IsOpen()
{
    DatabaseState& state = State();
    std::lock_guard lock(state.mutex);
    return state.open;
}

std::string Database::Path()
{
    DatabaseState& state = State();
    std::lock_guard lock(state.mutex);
    return state.path;
}

std::uint64_t Database::Generation()
{
    DatabaseState& state = State();
    std::lock_guard lock(state.mutex);
    return state.generation;
}

void Database::SetLogin(std::string login)
{
    DatabaseState& state = State();
    std::lock_guard lock(state.mutex);
    state.login = std::move(login);
}

std::string Database::Login()
{
    DatabaseState& state = State();
    std::lock_guard lock(state.mutex);
    return state.login;
}

void Database::AddConnectionSetup(ConnectionSetup setup)
{
    DatabaseState& state = State();
    std::lock_guard lock(state.mutex);
    // Open connections notice the new entry because SetupCount now exceeds the number they have
    // applied.
    state.setups.push_back(setup);
}

void Database::RemoveConnectionSetups(const void* owner)
{
    DatabaseState& state = State();
    std::lock_guard lock(state.mutex);
    // The slots stay, so that what each connection has applied keeps counting the same set-ups.
    for (ConnectionSetup& setup : state.setups) {
        if (setup.owner == owner) {
            setup = ConnectionSetup {};
        }
    }
}

std::size_t Database::SetupCount()
{
    DatabaseState& state = State();
    std::lock_guard lock(state.mutex);
    return state.setups.size();
}

Result<std::size_t> Database::ApplySetups(Connection& connection, std::size_t first)
{
    // Copied under the lock, so an entry added while these run is not counted here and waits for
    // the connection's next use.
    std::vector<ConnectionSetup> pending;
    {
        DatabaseState& state = State();
        std::lock_guard lock(state.mutex);
        for (std::size_t i = first; i < state.setups.size(); ++i) {
            pending.push_back(state.setups[i]);
        }
    }
    // Run outside the lock: a set-up may itself ask the database for its path.
    for (const ConnectionSetup& setup : pending) {
        // An entry taken back by its owner; it is skipped but still counted.
        if (setup.apply == nullptr) {
            continue;
        }
        Status status = setup.apply(connection, setup.data);
        if (!status.IsOk()) {
            return status.GetError();
        }
    }
    // Counts slots, not calls: with first 2 and 5 slots the result is 5, even if one of the three
    // was blank.
    return first + pending.size();
}

} // namespace tv::sql
