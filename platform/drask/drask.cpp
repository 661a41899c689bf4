/*
 * Forwards both the C++ calls and the exported entries to one SiblingLibrary object, so either
 * kind of caller sees the same state.
 */
#include "platform/drask/drask.h"

namespace tv {

namespace {
SiblingLibrary& State()
{
    static SiblingLibrary state("DRASK");
    return state;
}
} // namespace

void DraskInit(ErrorClass* errors, IniClass* ini)
{
    State().Init(errors, ini);
}

void DraskKill()
{
    State().Kill();
}

const SiblingLibrary& DraskState()
{
    return State();
}

} // namespace tv

extern "C" void DraskInitEntry(tv::ErrorClass* errors, tv::IniClass* ini)
{
    tv::DraskInit(errors, ini);
}

extern "C" void DraskKillEntry()
{
    tv::DraskKill();
}
