#include "module/receipt/header_form_calls.h"

#include "module/frame/entry_table.h"
#include "module/frame/not_built_yet.h"

#include <array>

namespace tv {

namespace {

// The lookups by number; those of the module are called through its entries, the others belong to the data
// library and the sibling inventory library.
constexpr std::array<const char*, 11> kLookups { "SELECTVIEWXRRATE", "SELECT_POBATCH", "SELECTZVPROJECTS_SHIP",
    "SelectSuppID2", "SELECTZVXRPERIODTAX", "TZVDELIVERYMTD", "SelectSuppShipTo", "TZVHEADER1", "TZVHEADER2",
    "TZVHEADER3", "TZVHEADER4" };

} // namespace

void OpenHeaderLookup(unsigned short number)
{
    if (number < 1 || number > kLookups.size()) {
        return;
    }
    const char* name = kLookups[number - 1U];
    const TalvorenkishEntry* entry = FindModuleEntry(name);
    if (entry != nullptr && entry->function != nullptr) {
        entry->function();
        return;
    }
    NotBuiltYet(name);
}

} // namespace tv
