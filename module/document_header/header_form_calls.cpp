#include "module/document_header/header_form_calls.h"

#include "module/frame/entry_table.h"
#include "module/frame/not_built_yet.h"
#include "platform/perdovaske/numbering/value_pickers.h"
#include "platform/volre/lookups/volre_lookups.h"
#include "platform/volre/records.h"

#include <array>

namespace tv {

namespace {

// The lookups by number. The neighbouring libraries' pickers are called directly; the module's own through
// its entries, so that a picker not built yet says so instead of opening nothing.
struct HeaderLookup {
    const char* name;
    void (*open)();
};

void OpenExchangeRatePeriods()
{
    SELECTVIEWXRRATE(INT4.XRPeriod);
}

constexpr std::array<HeaderLookup, 11> kLookups { { { "SELECTVIEWXRRATE", OpenExchangeRatePeriods },
    { "SELECT_POBATCH", nullptr }, { "SELECTZVPROJECTS_SHIP", SELECTZVPROJECTS_SHIP }, { "SelectSuppID2", nullptr },
    { "SELECTZVXRPERIODTAX", SELECTZVXRPERIODTAX }, { "TZVDELIVERYMTD", TZVDELIVERYMTD },
    { "SelectSuppShipTo", nullptr }, { "TZVHEADER1", TZVHEADER1 }, { "TZVHEADER2", TZVHEADER2 },
    { "TZVHEADER3", TZVHEADER3 }, { "TZVHEADER4", TZVHEADER4 } } };

} // namespace

void OpenHeaderLookup(unsigned short number)
{
    if (number < 1 || number > kLookups.size()) {
        return;
    }
    const HeaderLookup& lookup = kLookups[number - 1U];
    if (lookup.open != nullptr) {
        lookup.open();
        return;
    }
    const TalvorenkishEntry* entry = FindModuleEntry(lookup.name);
    if (entry != nullptr && entry->function != nullptr) {
        entry->function();
        return;
    }
    NotBuiltYet(lookup.name);
}

} // namespace tv
