/*
 * Makes C++ callables available as SQL functions. RegisterRoutine files each one in a process-wide
 * map and gives the database layer a set-up that defines it on a connection. SQLite then calls
 * CallRoutine with the map entry as user data; it converts the arguments, lets Invoke run the
 * routine, and turns the answer or the failure into the function's result. SQLite holds the entry
 * and not the routine itself, so a replacement takes effect on connections where the function is
 * already defined.
 */
#include "platform/server/routines.h"

#include "platform/server/server_clock.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/transaction.h"
#include "platform/sql/value_binding.h"

#include <cctype>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <sqlite3.h>

namespace tv::server {

namespace {

// SQLite and the connection set-ups keep this object's address, so an entry must neither move nor
// be erased. The name is set before the entry is handed out and is then read without the lock;
// kind and routine may change later and need the mutex.
struct RoutineEntry {
    std::string name;
    std::mutex mutex;
    RoutineKind kind = RoutineKind::Reading;
    Routine routine;

    // Copies the pair under the lock, so kind and routine match. The lock is released before the
    // routine runs: its SQL may call the same routine again, and locking this mutex twice on one
    // thread would deadlock.
    std::pair<RoutineKind, Routine> Get()
    {
        std::lock_guard lock(mutex);
        return { kind, routine };
    }
};

// The registry's mutex guards the map, an entry's mutex its contents. Where both are needed, the
// registry's is taken first.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<RoutineEntry>> entries;
};

// Built on first use, because static RoutineRegistration objects in other source files may
// register before this file's own statics are initialised.
Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

// Folds case for lookup: "DateAdd" and "DATEADD" both give "dateadd". The cast to unsigned char is
// needed because tolower is undefined for negative char values.
std::string Key(const std::string& name)
{
    std::string key = name;
    for (char& c : key) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

sql::Result<Value> Invoke(RoutineKind kind, const Routine& routine, std::span<const Value> arguments)
{
    if (kind == RoutineKind::Reading) {
        return routine(arguments);
    }
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    sql::Transaction transaction(*connection.Value());
    if (!transaction.Begun().IsOk()) {
        return transaction.Begun().GetError();
    }
    sql::Result<Value> answer = routine(arguments);
    if (!answer.IsOk()) {
        // The rollback's own status is dropped so that the caller sees the routine's error, which
        // is the cause.
        static_cast<void>(transaction.Rollback());
        return answer;
    }
    // A failed commit turns a successful answer into an error, since the writes did not last.
    if (sql::Status committed = transaction.Commit(); !committed.IsOk()) {
        return committed.GetError();
    }
    return answer;
}

// The engine calls this; nothing may be thrown back across it.
void CallRoutine(sqlite3_context* context, int argc, sqlite3_value** argv) noexcept
{
    auto* entry = static_cast<RoutineEntry*>(sqlite3_user_data(context));
    try {
        std::vector<Value> arguments;
        arguments.reserve(static_cast<std::size_t>(argc));
        for (int i = 0; i < argc; ++i) {
            arguments.push_back(sql::ValueOf(argv[i]));
        }
        auto [kind, routine] = entry->Get();
        if (!routine) {
            sqlite3_result_error(context, (entry->name + ": the routine has no body").c_str(), -1);
            return;
        }
        sql::Result<Value> answer = Invoke(kind, routine, arguments);
        if (!answer.IsOk()) {
            const std::string message = entry->name + ": " + answer.Message();
            sqlite3_result_error(context, message.c_str(), -1);
            return;
        }
        sql::SetResult(context, answer.Value());
    } catch (const std::exception& failure) {
        const std::string message = entry->name + ": " + failure.what();
        sqlite3_result_error(context, message.c_str(), -1);
    } catch (...) {
        sqlite3_result_error(context, (entry->name + ": the routine failed").c_str(), -1);
    }
}

sql::Status DefineOn(sql::Connection& connection, RoutineEntry* entry)
{
    // The -1 accepts any number of arguments, so each routine must check its own count. No destroy
    // callback is given, because the registry owns the entry.
    const int rc = sqlite3_create_function_v2(
        connection.Handle(), entry->name.c_str(), -1, SQLITE_UTF8, entry, CallRoutine, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return connection.LastError("Cannot register the routine " + entry->name);
    }
    return sql::Status::Ok();
}

sql::Status DefineEntryOn(sql::Connection& connection, const void* entry)
{
    return DefineOn(connection, static_cast<RoutineEntry*>(const_cast<void*>(entry)));
}

// Marks this library's set-ups, and takes them back from the driver when the library is unloaded, so that
// the driver keeps nothing that points into code that is gone.
const char kSetupOwner = 0;

struct SetupsTakenBackOnUnload {
    ~SetupsTakenBackOnUnload() { sql::Database::RemoveConnectionSetups(&kSetupOwner); }
} g_setups_taken_back;

} // namespace

void RegisterRoutine(const std::string& name, RoutineKind kind, Routine routine)
{
    Registry& registry = GetRegistry();
    RoutineEntry* entry = nullptr;
    {
        std::lock_guard lock(registry.mutex);
        auto& slot = registry.entries[Key(name)];
        // A known name only gets new contents; its set-up already exists and its first spelling
        // stays in messages.
        if (slot) {
            std::lock_guard entry_lock(slot->mutex);
            slot->kind = kind;
            slot->routine = std::move(routine);
            return;
        }
        slot = std::make_unique<RoutineEntry>();
        slot->name = name;
        slot->kind = kind;
        slot->routine = std::move(routine);
        // Only a new name gets this far. The pointer leaves the block so that the set-up is added
        // with the registry's mutex released.
        entry = slot.get();
    }
    // Entries live as long as this library, which takes its set-ups back when it is unloaded.
    sql::Database::AddConnectionSetup({ DefineEntryOn, entry, &kSetupOwner });
}

bool IsRoutineRegistered(const std::string& name)
{
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.entries.count(Key(name)) != 0;
}

std::vector<std::string> RegisteredRoutineNames()
{
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<std::string> names;
    for (const auto& [key, entry] : registry.entries) {
        // Names come out in the order of their lower-case keys, spelled as first registered.
        names.push_back(entry->name);
    }
    return names;
}

void InstallServerFunctions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sql::Database::AddConnectionSetup(
            { [](sql::Connection& connection, const void*) { return RegisterClockFunctions(connection); }, nullptr,
                &kSetupOwner });
    });
}

} // namespace tv::server
