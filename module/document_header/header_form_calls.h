#pragma once

namespace tv {

struct HeaderFormKind;

// Opens the lookup `number` of the kind's header form (1 to 11); a number the kind has no lookup for opens
// nothing.
void OpenHeaderLookup(const HeaderFormKind& kind, unsigned short number);

} // namespace tv
