#pragma once

#include "platform/perdovaske/sibling_library.h"

namespace tv {

class ErrorClass;
class IniClass;

// PERDOVASKE:INIT and PERDOVASKE:KILL for C++ callers; the same entries are exported under those names.
void PerdovaskeInit(ErrorClass* errors, IniClass* ini);
void PerdovaskeKill();

// The library's start-up state: the managers it reports through once a host has initialised it.
const SiblingLibrary& PerdovaskeState();

} // namespace tv

// The exported entry names carry a ':' that C cannot spell; the assembler name gives them as they stand.
extern "C" {
void PerdovaskeInitEntry(tv::ErrorClass* errors, tv::IniClass* ini) __asm__("\"PERDOVASKE:INIT\"");
void PerdovaskeKillEntry() __asm__("\"PERDOVASKE:KILL\"");
}
