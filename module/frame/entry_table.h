#pragma once

#include <cstddef>

// The module's exported entry points by name. Names such as "FRECEIPT@Fs" cannot be symbols of a shared
// library, so the host looks every entry up here. `function` has the procedure's own type (the frame entries:
// void(ErrorClass*, IniClass*) and void(); window procedures and dispatchers: their declaration in
// module/frame/procedures.h); cast it back to that type before calling. Nothing thrown inside an entry
// crosses it.
extern "C" {

enum TalvorenkishEntryKind { TalvorenkishFrameEntry = 0, TalvorenkishWindowEntry = 1, TalvorenkishDispatcherEntry = 2 };

struct TalvorenkishEntry {
    const char* name; // as exported: "TALVORENKISH:INIT", "FRECEIPT@Fs"
    const char* procedure; // as the procedure is named: "fReceipt"
    const char* arguments; // argument code of the exported name: s SHORT, l LONG, d REAL, sb STRING
    enum TalvorenkishEntryKind kind;
    void (*function)(void);
    int built; // 0 while the procedure only says that it is not built yet
};

// Every entry, in a fixed order; `count` receives their number.
const struct TalvorenkishEntry* talvorenkish_entry_table(std::size_t* count);
}

namespace tv {

inline constexpr std::size_t kModuleEntryCount = 46;

// By exported or procedure name (exact); null when there is none.
const TalvorenkishEntry* FindModuleEntry(const char* name);

} // namespace tv
