#pragma once

#include "platform/runtime/field_types.h"
#include "platform/runtime/text.h"
#include "platform/volre/globals.h"

#include <atomic>

namespace tv {

// The module's own process-wide variables. Windows on several threads write them, so each one locks.
struct ModuleGlo {
    // Lowest and highest supplier group A the user works with; the list opened last sets them.
    SharedGlobal<Long> FromSuppGroup;
    SharedGlobal<Long> ToSuppGroup;
};

extern ModuleGlo Glo;

// Location of the last saved receipt line, one for all threads.
extern SharedGlobal<CString<11>> LastLineLocation;
// Location of the last saved purchase return line, kept apart from the receipt's.
extern SharedGlobal<CString<11>> LastReturnLineLocation;

// Set by the first TALVORENKISH:INIT and the first TALVORENKISH:KILL.
extern std::atomic<Byte> ModuleInitDone;
extern std::atomic<Byte> ModuleKillDone;

// Back to the values the library starts with, as a load does.
void ClearModuleVariables();

} // namespace tv
