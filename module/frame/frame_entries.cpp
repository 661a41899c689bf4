/*
 * Starts and stops the libraries for the host and hands over the module's translations. The extern
 * "C" entries at the end run the functions of namespace tv inside Guarded, so an exception ends as
 * a line on stderr. The once-only flags are module variables and go back to 0 in
 * ClearModuleVariables.
 */
#include "module/frame/frame_entries.h"

#include "module/frame/module_objects.h"
#include "module/frame/module_tables.h"
#include "module/frame/module_variables.h"
#include "module/frame/translation_table.h"
#include "platform/drask/drask.h"
#include "platform/perdovaske/perdovaske.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/file_manager.h"
#include "platform/volre/table_catalog.h"
#include "platform/volre/translator.h"
#include "platform/volre/volre_init.h"

#include <atomic>
#include <exception>
#include <iostream>

namespace tv {

namespace {

std::atomic<std::size_t> g_last_added { 0 };

// A table name without a manager is skipped. With no current error manager the tables are given
// null.
void GiveTablesTheErrors()
{
    ErrorClass* errors = CurrentErrors.load();
    for (const std::string_view table : ModuleTableNames()) {
        if (FileManager* manager = FindFileManager(table)) {
            manager->SetErrors(errors);
        }
    }
}

template<class Body> void Guarded(const char* entry, Body&& body) noexcept
{
    try {
        body();
    } catch (const std::exception& error) {
        std::cerr << entry << " failed: " << error.what() << '\n';
    } catch (...) {
        std::cerr << entry << " failed\n";
    }
}

} // namespace

void TalvorenkishInit(ErrorClass* errors, IniClass* ini)
{
    // exchange reads and sets the flag in one step, so of two threads calling together just one
    // goes on. The flag is set before the work, so a start that throws halfway is not repeated by
    // a later call.
    if (ModuleInitDone.exchange(1) != 0) {
        return;
    }
    if (errors != nullptr) {
        CurrentErrors = errors;
    }
    if (ini != nullptr) {
        CurrentINI = ini;
    }
    // Has to follow the assignment to CurrentErrors, or the tables would get the manager that was
    // current before.
    GiveTablesTheErrors();
    VolreInit(errors, ini);
    PerdovaskeInit(errors, ini);
    DraskInit(errors, ini);
}

void TalvorenkishKill()
{
    if (ModuleKillDone.exchange(1) != 0) {
        return;
    }
    VolreKill();
    PerdovaskeKill();
    DraskKill();
}

void VorkenTranslator()
{
    const auto group = ModuleTranslationsGroup();
    const Result<std::size_t> added = ModuleTranslator().AddTranslation(group.data(), group.size());
    if (!added) {
        g_last_added = 0;
        if (ErrorClass* errors = CurrentErrors.load()) {
            errors->ThrowMessage(0, "The translation table was refused: " + added.message());
        }
        return;
    }
    g_last_added = added.value();
}

std::size_t LastAddedTranslationCount()
{
    return g_last_added.load();
}

} // namespace tv

extern "C" void TalvorenkishInitEntry(tv::ErrorClass* errors, tv::IniClass* ini)
{
    tv::Guarded("TALVORENKISH:INIT", [&] { tv::TalvorenkishInit(errors, ini); });
}

extern "C" void TalvorenkishKillEntry()
{
    tv::Guarded("TALVORENKISH:KILL", [] { tv::TalvorenkishKill(); });
}

extern "C" void VORKENTRANSLATOR()
{
    tv::Guarded("VORKENTRANSLATOR", [] { tv::VorkenTranslator(); });
}
