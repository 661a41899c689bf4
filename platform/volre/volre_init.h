#pragma once

namespace tv {

class ErrorClass;
class IniClass;

// VOLRE:INIT: acts on its first call only. A given error manager or INI manager becomes the current one;
// the calling thread's table managers are given the current error manager.
void VolreInit(ErrorClass* errors, IniClass* ini);
// VOLRE:KILL: acts on its first call only; the window counts start again.
void VolreKill();

bool VolreInitDone();
bool VolreKillDone();

} // namespace tv

// The exported entries VOLRE:INIT and VOLRE:KILL under names the symbol table can carry.
extern "C" {
void VOLRE_INIT(tv::ErrorClass* errors, tv::IniClass* ini) noexcept;
void VOLRE_KILL() noexcept;
}
