#pragma once

#include "platform/runtime/field_types.h"
#include "platform/runtime/value.h"

#include <string>
#include <string_view>

namespace tv {

class Window;

// A product setting: GETCONFIG(key, "G", "G", default), as text.
std::string GetConfig(std::string_view key, const Value& default_value);
// The setting compared as a number with 0.
bool ConfigIsOn(std::string_view key, const Value& default_value);
// The setting compared as text with a one-character code ("4").
bool ConfigIs(std::string_view key, const Value& default_value, std::string_view code);

// Where a preserved value comes from when the user is not limited.
struct PreservedSource {
    std::string_view module; // "IN" or "AP"
    std::string_view ini_file; // ".\in.ini", ".\ap.ini", ".\IN.INI"
};

inline constexpr PreservedSource kInventoryPreserved { "IN", ".\\in.ini" };
inline constexpr PreservedSource kPayablesPreserved { "AP", ".\\ap.ini" };
inline constexpr PreservedSource kLocationRangePreserved { "IN", ".\\IN.INI" };
inline constexpr std::string_view kPreservedSection = "Preserved";
inline constexpr std::string_view kUserLimitedKey = "JUV_UserLimited";

// With JUV_UserLimited not 0: GETPRESERVED(module, login, key, preserved default, "Preserved"); else the INI
// file's section "Preserved", with the INI default.
std::string ReadPreserved(
    const PreservedSource& source, std::string_view key, const Value& preserved_default, std::string_view ini_default);

// GLO:UseFormSet ("IN"), Glo:FromSuppGroup and Glo:ToSuppGroup ("AP"): each one's current value is the
// preserved default and "0" the INI default; the answer is stored in the global as a number.
void ReadPreservedUseFormSet();
void ReadPreservedSupplierGroups();

// A dialog's position and size, kept in CurrentINI under its procedure name.
void RestoreWindowPosition(std::string_view procedure, Window& window);
// False when CurrentINI cannot keep it.
bool SaveWindowPosition(std::string_view procedure, const Window& window);

} // namespace tv
