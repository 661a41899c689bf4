/*
 * Passes start-up and shut-down on to one shared library state, for C++ callers and the exported
 * entries alike.
 */
#include "platform/perdovaske/perdovaske.h"

namespace tv {

namespace {
SiblingLibrary& State()
{
    // Built on the first call and shared by every later one.
    static SiblingLibrary state("PERDOVASKE");
    return state;
}
} // namespace

void PerdovaskeInit(ErrorClass* errors, IniClass* ini)
{
    State().Init(errors, ini);
}

void PerdovaskeKill()
{
    State().Kill();
}

const SiblingLibrary& PerdovaskeState()
{
    return State();
}

} // namespace tv

extern "C" void PerdovaskeInitEntry(tv::ErrorClass* errors, tv::IniClass* ini)
{
    tv::PerdovaskeInit(errors, ini);
}

extern "C" void PerdovaskeKillEntry()
{
    tv::PerdovaskeKill();
}
