/*
 * Turns a lookup number of a header form into the picker it opens. The number selects a name in
 * the kind's lookup table, and that name is sought first among the neighbouring libraries'
 * pickers, then among the module's own entries.
 */
#include "module/document_header/header_form_calls.h"

#include "module/document_header/header_form_kind.h"
#include "module/frame/entry_table.h"
#include "module/frame/not_built_yet.h"
#include "platform/perdovaske/numbering/value_pickers.h"
#include "platform/volre/lookups/volre_lookups.h"
#include "platform/volre/records.h"

#include <array>
#include <string>
#include <string_view>

namespace tv {

namespace {

// The neighbouring libraries' pickers are called directly; the module's own through its entries, so that a
// picker not built yet says so instead of opening nothing.
struct DirectLookup {
    std::string_view name;
    void (*open)();
};

// Wrapped because the table holds functions without arguments, while this picker takes the
// header's current rate period.
void OpenExchangeRatePeriods()
{
    SELECTVIEWXRRATE(INT4.XRPeriod);
}

constexpr std::array<DirectLookup, 8> kDirectLookups { { { "SELECTVIEWXRRATE", OpenExchangeRatePeriods },
    { "SELECTZVPROJECTS_SHIP", SELECTZVPROJECTS_SHIP }, { "SELECTZVXRPERIODTAX", SELECTZVXRPERIODTAX },
    { "TZVDELIVERYMTD", TZVDELIVERYMTD }, { "TZVHEADER1", TZVHEADER1 }, { "TZVHEADER2", TZVHEADER2 },
    { "TZVHEADER3", TZVHEADER3 }, { "TZVHEADER4", TZVHEADER4 } } };

} // namespace

void OpenHeaderLookup(const HeaderFormKind& kind, unsigned short number)
{
    // Numbers count from 1 and the table from 0: number 8 reads lookups[7]. Zero must be ruled out
    // before the subtraction, which would wrap round.
    if (number < 1 || number > kind.lookups.size() || kind.lookups[number - 1U].empty()) {
        return;
    }
    const std::string_view name = kind.lookups[number - 1U];
    for (const DirectLookup& lookup : kDirectLookups) {
        if (lookup.name == name) {
            lookup.open();
            return;
        }
    }
    // A string_view need not end in a terminator, so the name is copied before it is passed as a C
    // string.
    const std::string entry_name(name);
    const TalvorenkishEntry* entry = FindModuleEntry(entry_name.c_str());
    if (entry != nullptr && entry->function != nullptr) {
        entry->function();
        return;
    }
    NotBuiltYet(name);
}

} // namespace tv
