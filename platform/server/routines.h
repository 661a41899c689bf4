#pragma once

#include "platform/runtime/value.h"
#include "platform/sql/error.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tv::server {

enum class RoutineKind {
    // Answers from the data and changes nothing.
    Reading,
    // Changes data: runs in a transaction (a savepoint inside the caller's) and is all or nothing.
    Writing,
};

// A server routine: its arguments and its answer (null for a routine without result). A failure makes the
// calling statement fail with error 90 and, for a writing routine, undoes what it wrote.
using Routine = std::function<sql::Result<Value>(std::span<const Value> arguments)>;

// Makes the routine callable by name (case-insensitive) from SQL on every connection: "DBA".Name(...),
// DBA.Name(...), and from triggers. Registering a name again replaces the routine.
void RegisterRoutine(const std::string& name, RoutineKind kind, Routine routine);
bool IsRoutineRegistered(const std::string& name);
std::vector<std::string> RegisteredRoutineNames();

// Registers the server clock and the routine calls on every connection; done by CreateDatabase and
// OpenDatabase, and safe to call again.
void InstallServerFunctions();

// Registers a routine while the library loads: one static object beside each routine's definition.
struct RoutineRegistration {
    RoutineRegistration(const std::string& name, RoutineKind kind, Routine routine)
    {
        RegisterRoutine(name, kind, std::move(routine));
    }
};

} // namespace tv::server
