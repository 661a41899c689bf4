/*
 * Builds the table in which a host looks up this module's procedures by name to call them. One
 * macro list is expanded into weak declarations, thunks, a count and table rows, so the four stay
 * in step. A row from that list points at a thunk, which checks that the procedure is linked in,
 * runs it and turns an exception into a cancelled response. The table is built on first use and
 * handed out by address.
 */
#include "module/frame/entry_table.h"

#include "module/frame/frame_entries.h"
#include "module/frame/not_built_yet.h"
#include "module/frame/procedures.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/request_globals.h"

#include <array>
#include <cstring>
#include <exception>
#include <iostream>

namespace tv {

// A procedure that no subsystem defines yet leaves its address null, and its entry says so.
#define TV_WEAK_PROCEDURE(kind, name, exported, code, parameters, arguments) [[gnu::weak]] void name parameters;
TV_MODULE_PROCEDURES(TV_WEAK_PROCEDURE)
#undef TV_WEAK_PROCEDURE

namespace {

// A procedure that fails unexpectedly is reported and answers ResponseCancelled; the host never sees it.
template<class Body> void RunEntry(const char* procedure, Body&& body) noexcept
{
    try {
        // Success returns at once and leaves the response as the procedure set it. The failure
        // paths go on to the assignment at the end.
        body();
        return;
    } catch (const std::exception& error) {
        // Reporting can throw as well, for instance when the text cannot be allocated. Leaving a
        // noexcept function that way would end the program, so the inner catch falls back to a
        // plain line.
        try {
            if (ErrorClass* errors = CurrentErrors.load()) {
                errors->ThrowMessage(0, std::string(procedure) + " failed: " + error.what());
            } else {
                std::cerr << procedure << " failed: " << error.what() << '\n';
            }
        } catch (...) {
            std::cerr << procedure << " failed\n";
        }
    } catch (...) {
        std::cerr << procedure << " failed\n";
    }
    framework::ResponseGlobal() = ResponseCancelled;
}

} // namespace

namespace entries {

// ::tv::name is written in full because the bare name would find the thunk itself and call it
// without end. Capturing by reference holds because RunEntry runs the body before the thunk
// returns.
#define TV_ENTRY_THUNK(kind, name, exported, code, parameters, arguments)                                              \
    void name parameters noexcept                                                                                      \
    {                                                                                                                  \
        RunEntry(#name, [&] {                                                                                          \
            if (&::tv::name != nullptr) {                                                                              \
                ::tv::name arguments;                                                                                  \
            } else {                                                                                                   \
                NotBuiltYet(#name);                                                                                    \
            }                                                                                                          \
        });                                                                                                            \
    }
TV_MODULE_PROCEDURES(TV_ENTRY_THUNK)
#undef TV_ENTRY_THUNK

} // namespace entries

namespace {

using Function = void (*)();

#define TV_COUNT_PROCEDURE(kind, name, exported, code, parameters, arguments) +1
// The rows that BuildTable writes by hand; adding one means raising this number and
// kModuleEntryCount.
constexpr std::size_t kFrameEntryCount = 3;
// Each procedure adds +1, so two of them would give 3 + 2 = 5. BuildTable fills the array without
// a bounds check, so a wrong count has to stop the build.
static_assert(kFrameEntryCount + (0 TV_MODULE_PROCEDURES(TV_COUNT_PROCEDURE)) == kModuleEntryCount);
#undef TV_COUNT_PROCEDURE

// Drops the signature so that all rows share one pointer type. A caller must cast back to the real
// signature before calling.
template<class F> Function AsEntryFunction(F* function)
{
    return reinterpret_cast<Function>(function);
}

std::array<TalvorenkishEntry, kModuleEntryCount> BuildTable()
{
    std::array<TalvorenkishEntry, kModuleEntryCount> table {};
    std::size_t at = 0;
    table[at++] = { "TALVORENKISH:INIT", "TALVORENKISH:INIT", "", TalvorenkishFrameEntry,
        AsEntryFunction(&TalvorenkishInitEntry), 1 };
    table[at++] = { "TALVORENKISH:KILL", "TALVORENKISH:KILL", "", TalvorenkishFrameEntry,
        AsEntryFunction(&TalvorenkishKillEntry), 1 };
    table[at++]
        = { "VORKENTRANSLATOR", "VORKENTRANSLATOR", "", TalvorenkishFrameEntry, AsEntryFunction(&VORKENTRANSLATOR), 1 };
// The last value is 1 when the procedure is linked in and 0 when not. The thunk's address is set
// either way, and calling it for a missing procedure ends in NotBuiltYet.
#define TV_ENTRY_ROW(kind, name, exported, code, parameters, arguments)                                                \
    table[at++] = { exported, #name, code, Talvorenkish##kind##Entry, AsEntryFunction(&entries::name),                 \
        &::tv::name != nullptr ? 1 : 0 };
    TV_MODULE_PROCEDURES(TV_ENTRY_ROW)
#undef TV_ENTRY_ROW
    return table;
}

const std::array<TalvorenkishEntry, kModuleEntryCount>& Table()
{
    // Built once, at the first call, even with several threads. It then stays in place, so row
    // pointers handed out remain valid.
    static const std::array<TalvorenkishEntry, kModuleEntryCount> table = BuildTable();
    return table;
}

} // namespace

const TalvorenkishEntry* FindModuleEntry(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    // Either name will do, and case matters. The first match in table order is returned, with the
    // three frame rows ahead of the others.
    for (const TalvorenkishEntry& entry : Table()) {
        if (std::strcmp(entry.name, name) == 0 || std::strcmp(entry.procedure, name) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace tv

extern "C" const TalvorenkishEntry* talvorenkish_entry_table(std::size_t* count)
{
    if (count != nullptr) {
        *count = tv::kModuleEntryCount;
    }
    // No exception may cross the C interface. On failure the count goes back to 0, so that it
    // agrees with the null table.
    try {
        return tv::Table().data();
    } catch (...) {
        if (count != nullptr) {
            *count = 0;
        }
        return nullptr;
    }
}
