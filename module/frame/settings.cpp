/*
 * Reads settings as text, turns them into flags, codes or numbers, and hands window positions to
 * the shared INI manager. The product settings all go through GetConfig and so share one module
 * and scope. ReadPreserved picks its store by such a setting, and the callers below write its
 * answer back into the globals.
 */
#include "module/frame/settings.h"

#include "module/frame/module_variables.h"
#include "platform/runtime/ini.h"
#include "platform/volre/current.h"
#include "platform/volre/framework/ini_class.h"
#include "platform/volre/globals.h"
#include "platform/volre/volre_functions.h"

namespace tv {

namespace {

constexpr std::string_view kConfigModule = "G";
constexpr std::string_view kConfigScope = "G";
constexpr std::string_view kUseFormSetKey = "Glo:UseFormSet";
constexpr std::string_view kFromSuppGroupKey = "Glo:FromSuppGroup";
constexpr std::string_view kToSuppGroupKey = "Glo:ToSuppGroup";
constexpr std::string_view kGlobalIniDefault = "0";

// Compares by number, not by text, so "0" and "0.00" both count as off.
bool IsNonZero(std::string_view text)
{
    return Value(std::string(text)).ToDecimal() != Decimal(0);
}

template<class Number> Number AsNumber(const std::string& text)
{
    return static_cast<Number>(Value(text).ToInt());
}

} // namespace

std::string GetConfig(std::string_view key, const Value& default_value)
{
    return GETCONFIG(key, kConfigModule, kConfigScope, default_value);
}

bool ConfigIsOn(std::string_view key, const Value& default_value)
{
    return IsNonZero(GetConfig(key, default_value));
}

bool ConfigIs(std::string_view key, const Value& default_value, std::string_view code)
{
    return GetConfig(key, default_value) == code;
}

std::string ReadPreserved(
    const PreservedSource& source, std::string_view key, const Value& preserved_default, std::string_view ini_default)
{
    // Asked again on each call; the default 0 leads to the INI file.
    if (ConfigIsOn(kUserLimitedKey, Value(0))) {
        return GETPRESERVED(source.module, GLO.CurrentLogin.Get().str(), key, preserved_default, kPreservedSection);
    }
    return ReadIni(kPreservedSection, key, ini_default, source.ini_file);
}

void ReadPreservedUseFormSet()
{
    // The global's current value counts only on the preserved path; on the INI path a missing key
    // gives "0" and so resets it.
    const std::string answer
        = ReadPreserved(kInventoryPreserved, kUseFormSetKey, Value(GLO.UseFormSet.Get()), kGlobalIniDefault);
    GLO.UseFormSet = AsNumber<Short>(answer);
}

void ReadPreservedSupplierGroups()
{
    const std::string from
        = ReadPreserved(kPayablesPreserved, kFromSuppGroupKey, Value(Glo.FromSuppGroup.Get()), kGlobalIniDefault);
    Glo.FromSuppGroup = AsNumber<Long>(from);
    const std::string to
        = ReadPreserved(kPayablesPreserved, kToSuppGroupKey, Value(Glo.ToSuppGroup.Get()), kGlobalIniDefault);
    Glo.ToSuppGroup = AsNumber<Long>(to);
}

void RestoreWindowPosition(std::string_view procedure, Window& window)
{
    // One load into a local, so the null test and the call use the same manager; without one the
    // window is left alone.
    if (IniClass* ini = CurrentINI.load()) {
        ini->Fetch(procedure, window);
    }
}

bool SaveWindowPosition(std::string_view procedure, const Window& window)
{
    IniClass* ini = CurrentINI.load();
    // The null test comes first, so a missing manager answers false without a call to Update.
    return ini != nullptr && ini->Update(procedure, window);
}

} // namespace tv
