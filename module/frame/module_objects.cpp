/*
 * Builds the module's framework objects at load and takes them down at unload. The constructor of
 * the static g_lifetime runs LoadModule and its destructor runs UnloadModule. The accessors at the
 * end dereference the pointers in g_objects, so they may be called only between the two.
 */
#include "module/frame/module_objects.h"

#include "module/frame/module_error_status.h"
#include "module/frame/module_variables.h"
#include "platform/m5torv/m5torv.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/fuzzy_class.h"
#include "platform/volre/framework/ini_class.h"
#include "platform/volre/globals.h"
#include "platform/volre/translator.h"

#include <exception>
#include <iostream>
#include <memory>

namespace tv {

namespace {

struct ModuleObjects {
    std::unique_ptr<TranslatorClass> translator;
    std::unique_ptr<FuzzyClass> fuzzy;
    std::unique_ptr<ErrorClass> errors;
    std::unique_ptr<IniClass> ini;
};

// Stands before g_lifetime, so it is destroyed after it and the unload still finds the objects.
ModuleObjects g_objects;

void LoadModule()
{
    ClearModuleVariables();
    g_objects.translator = std::make_unique<TranslatorClass>();
    g_objects.fuzzy = std::make_unique<FuzzyClass>();
    g_objects.errors = std::make_unique<ErrorClass>();
    g_objects.ini = std::make_unique<IniClass>();

    // Each report goes to the error status of the thread it was made on.
    ModuleErrorStatus();
    // The call above also creates the status storage before g_lifetime is complete. Statics are
    // destroyed in reverse order, so a report made during the unload still finds that storage.
    g_objects.errors->SetSink([](const ErrorReport& report) { ModuleErrorStatus().Take(report); });
    g_objects.ini->Init(kModuleIniFile, 0, 0);
    CurrentINI = g_objects.ini.get();
    ErrorClass* none = nullptr;
    // Only a null is replaced, so an error manager that is already current stays. `none` has to be
    // a variable because a failed exchange writes the value it found into it.
    CurrentErrors.compare_exchange_strong(none, g_objects.errors.get());
    g_objects.translator->Init();
    g_objects.fuzzy->Init();
    g_objects.fuzzy->SetOption(FuzzyClass::IgnoreCase, 1);
    g_objects.fuzzy->SetOption(FuzzyClass::WordOnly, 0);

    ds_SetPath(kRightsPath, "", "", 0, 1, 1);
    GLO.AppNameDesc = String<20>(kModuleAppNameDesc);
    ds_SetDefaultFont(kRightsFont, 0, 8, 0, 0, 0, 400, 0);
}

void UnloadModule()
{
    ds_CloseTables();
    g_objects.fuzzy->Kill();
    g_objects.translator->Kill();
    g_objects.ini->Kill();
    // The shared pointers are cleared before the objects are freed, so a later load of them yields
    // null and not a dangling address.
    CurrentINI = nullptr;
    CurrentErrors = nullptr;
    g_objects.ini.reset();
    g_objects.errors.reset();
    g_objects.translator.reset();
    g_objects.fuzzy.reset();
}

// Load and unload of the library: nothing may escape into the loader.
struct ModuleLifetime {
    ModuleLifetime()
    {
        try {
            LoadModule();
        } catch (const std::exception& error) {
            std::cerr << "talvorenkish: loading failed: " << error.what() << '\n';
        }
    }

    ~ModuleLifetime()
    {
        try {
            // The INI object is created last of the four, so when it exists the others do too.
            if (g_objects.ini) {
                UnloadModule();
            }
        } catch (const std::exception& error) {
            std::cerr << "talvorenkish: unloading failed: " << error.what() << '\n';
        }
    }

    ModuleLifetime(const ModuleLifetime&) = delete;
    ModuleLifetime& operator=(const ModuleLifetime&) = delete;
};

const ModuleLifetime g_lifetime;

} // namespace

TranslatorClass& ModuleTranslator()
{
    return *g_objects.translator;
}

FuzzyClass& ModuleFuzzy()
{
    return *g_objects.fuzzy;
}

ErrorClass& ModuleErrors()
{
    return *g_objects.errors;
}

IniClass& ModuleINI()
{
    return *g_objects.ini;
}

} // namespace tv
