#pragma once

#include <cstddef>

namespace tv {

class ErrorClass;
class IniClass;

// The host's start-up call: acts on its first call only. Managers given (not null) become the current ones;
// every table manager of the module gets the current error manager; the data library and the two sibling
// libraries are started with the arguments exactly as received.
void TalvorenkishInit(ErrorClass* errors, IniClass* ini);
// The host's shut-down call: acts on its first call only and shuts the three libraries down.
void TalvorenkishKill();
// Adds the module's translation table to ModuleTranslator; windows opened after it show the translations.
void VorkenTranslator();

// The number of pairs the last VORKENTRANSLATOR added, 0 when the translator refused the table.
std::size_t LastAddedTranslationCount();

} // namespace tv

// The three frame entries under their exported names. Nothing thrown inside crosses them.
extern "C" {
void TalvorenkishInitEntry(tv::ErrorClass* errors, tv::IniClass* ini) __asm__("\"TALVORENKISH:INIT\"");
void TalvorenkishKillEntry() __asm__("\"TALVORENKISH:KILL\"");
void VORKENTRANSLATOR();
}
