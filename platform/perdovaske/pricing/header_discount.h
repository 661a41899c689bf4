#pragma once

#include "platform/perdovaske/pricing/discount_arithmetic.h"
#include "platform/runtime/field_types.h"
#include "platform/sql/error.h"

#include <string_view>

namespace tv::pricing {

// A header's invoice discount: five cascading percentages (flag 1) or one amount.
struct InvoiceDiscount {
    Short percentage_flag = 0;
    DiscountPercentages percentages {};
    Decimal amount;
};

// What the header holds after a re-pricing.
struct RepricedHeader {
    Decimal discount; // the amount spread over the lines
    Decimal net_amount; // the sum of the lines' net amounts
    Short changed = 0; // InvDiscChanged as stored
};

// Stores the invoice discount of the open document (site, sys) and re-prices its lines in one transaction:
// each line's share in proportion to its gross less line discount, then its taxable, tax rows and net
// amounts by the header's tax mode, then the header's net amount. Percentages must lie within 0..100 and
// an amount within 0 and the lines' total; a document that is approved, approved by an approver, posted,
// void or in a closed period is refused. A refusal or a failed statement writes nothing.
sql::Result<RepricedHeader> StoreInvoiceDiscount(std::string_view site, Long sys, const InvoiceDiscount& discount);

} // namespace tv::pricing
