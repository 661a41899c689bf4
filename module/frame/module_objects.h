#pragma once

#include <string_view>

namespace tv {

class ErrorClass;
class FuzzyClass;
class IniClass;
class TranslatorClass;

// The module's own framework objects, built when the library is loaded and gone when it is unloaded.
TranslatorClass& ModuleTranslator();
FuzzyClass& ModuleFuzzy();
ErrorClass& ModuleErrors();
IniClass& ModuleINI();

inline constexpr std::string_view kModuleIniFile = "talvorenkish.INI";
inline constexpr std::string_view kModuleAppNameDesc = "brelk";
inline constexpr std::string_view kRightsPath = "SEC";
inline constexpr std::string_view kRightsFont = "Ms Sans Serif";

} // namespace tv
