/*
 * Installs the current error and INI managers once per process and records that start and end were
 * called. The exported C entries wrap the two C++ functions and write their exceptions to the
 * error stream.
 */
#include "platform/volre/volre_init.h"

#include "platform/volre/current.h"
#include "platform/volre/table_catalog.h"

#include <atomic>
#include <exception>
#include <iostream>

namespace tv {

namespace {
std::atomic<bool> g_init_done { false };
std::atomic<bool> g_kill_done { false };
} // namespace

void VolreInit(ErrorClass* errors, IniClass* ini)
{
    // The exchange lets exactly one caller see false, even when several threads arrive together.
    if (g_init_done.exchange(true)) {
        return;
    }
    if (errors != nullptr) {
        CurrentErrors.store(errors);
    }
    if (ini != nullptr) {
        CurrentINI.store(ini);
    }
    // Reads the stored manager, not the parameter, so a null argument still hands on the one
    // already current.
    SetErrorsOnThisThread(CurrentErrors.load());
}

void VolreKill()
{
    g_kill_done.exchange(true);
}

bool VolreInitDone()
{
    return g_init_done.load();
}

bool VolreKillDone()
{
    return g_kill_done.load();
}

} // namespace tv

extern "C" void VOLRE_INIT(tv::ErrorClass* errors, tv::IniClass* ini) noexcept
{
    // An exception leaving a noexcept function would end the process, so it is caught and printed
    // here.
    try {
        tv::VolreInit(errors, ini);
    } catch (const std::exception& error) {
        std::cerr << "VOLRE:INIT failed: " << error.what() << '\n';
    }
}

extern "C" void VOLRE_KILL() noexcept
{
    try {
        tv::VolreKill();
    } catch (const std::exception& error) {
        std::cerr << "VOLRE:KILL failed: " << error.what() << '\n';
    }
}
