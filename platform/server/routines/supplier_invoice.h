#pragma once

#include "platform/sql/error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tv::server::documents {

// Creates the supplier invoice (RPTransHdr with one RPTransDtl per document line) of an approved, not void
// inventory document that has no invoice yet, numbered from the series of `invoice_type`, and names it in
// the document's InvoiceNo. A receipt gives an invoice of transaction code 1, a purchase return one of 2.
// Answers the invoice number. All or nothing: a refusal or failure leaves no row of it behind.
sql::Result<std::string> CreateSupplierInvoice(
    std::string_view site, std::int64_t sys, std::string_view invoice_type, std::string_view login);

} // namespace tv::server::documents
