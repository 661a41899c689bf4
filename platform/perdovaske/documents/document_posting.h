#pragma once

#include "platform/runtime/field_types.h"
#include "platform/sql/error.h"

#include <string_view>

namespace tv::perdovaske {

// Posts the stored document (site, sys) in one transaction: one stock movement per stock line (signed
// quantity in the inventory unit, +receipt / -return, valued at the line's amount after discounts in the
// entity's base currency), the journal GLTrHdr/GLJournal under the document's own site, system number and
// number (receipt: inventory debit, accrued purchases credit; a return the other way round), and the posted
// flag with the login that posted. A refusal (missing, void, not approved, already posted, closed period,
// an item without ledger group, no exchange rate) or a failed statement leaves nothing written.
sql::Status PostInventoryDocument(std::string_view site, Long sys, std::string_view login);

} // namespace tv::perdovaske
