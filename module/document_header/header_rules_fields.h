#pragma once

#include "module/document_header/header_rules.h"

// The rules of the header's own fields, lookup buttons and invoice-discount button; the type, order,
// supplier, ship-to and OK rules are in header_rules_parties.h.
namespace tv::document_header::rules {

RuleAnswer DocumentNumber(HeaderRuleHost& host);
RuleAnswer TaxCalculation(HeaderRuleHost& host);
RuleAnswer Currency(HeaderRuleHost& host);
RuleAnswer NoDownload(HeaderRuleHost& host);
RuleAnswer InvoiceDiscountFlag(HeaderRuleHost& host);
RuleAnswer Entity(HeaderRuleHost& host);

RuleAnswer DocumentDate(HeaderRuleHost& host);
RuleAnswer CommercialPeriod(HeaderRuleHost& host);
RuleAnswer TaxPeriod(HeaderRuleHost& host);
RuleAnswer Project(HeaderRuleHost& host);
RuleAnswer TermsOfPayment(HeaderRuleHost& host);
RuleAnswer DeliveryMethod(HeaderRuleHost& host);
// Extra text field n (1 to 4).
RuleAnswer ExtraField(HeaderRuleHost& host, int n);
// A lookup button; false when the control is none.
bool IsLookupButton(int control);
RuleAnswer LookupButton(HeaderRuleHost& host, int control);
RuleAnswer InvoiceDiscountButton(HeaderRuleHost& host);
// "From Receipt": the selected return line's links to the receipt lines it gives back.
RuleAnswer ReturnLinksButton(HeaderRuleHost& host);

} // namespace tv::document_header::rules
