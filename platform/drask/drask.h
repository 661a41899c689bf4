#pragma once

#include "platform/perdovaske/sibling_library.h"

namespace tv {

class ErrorClass;
class IniClass;

// DRASK:INIT and DRASK:KILL for C++ callers; the same entries are exported under those names.
void DraskInit(ErrorClass* errors, IniClass* ini);
void DraskKill();

const SiblingLibrary& DraskState();

} // namespace tv

extern "C" {
void DraskInitEntry(tv::ErrorClass* errors, tv::IniClass* ini) __asm__("\"DRASK:INIT\"");
void DraskKillEntry() __asm__("\"DRASK:KILL\"");
}
