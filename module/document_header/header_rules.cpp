/*
 * Routes the accepted event of a control to its field rule, once before the framework's own
 * handling and once after it. Both functions only choose; the rules do the work through the host
 * and answer whether the event goes on. The place of the accept-all test in each function matters:
 * cases above it also run while the window completes, cases below it do not.
 */
#include "module/document_header/header_rules.h"

#include "module/document_header/header_form_controls.h"
#include "module/document_header/header_rules_fields.h"
#include "module/document_header/header_rules_parties.h"

namespace tv::document_header {

namespace {

// Extra text field n (1 to 4) of an entry control, else 0.
int ExtraFieldOf(int control)
{
    // Inverts the control layout of the extra fields: kExtraString1 + 2 * kExtraStride gives 3.
    for (int n = 1; n <= 4; ++n) {
        if (control == kExtraString1 + (n - 1) * kExtraStride) {
            return n;
        }
    }
    return 0;
}

} // namespace

RuleAnswer TakeRuleBefore(HeaderRuleHost& host, int control)
{
    // Tested ahead of the accept-all check, so the OK rule is reached during completion as well.
    if (control == kOk) {
        return rules::OkBefore(host);
    }
    // Rules reacting to a changed value stay out of the completion's accept-all pass.
    if (host.InAcceptAll()) {
        return RuleAnswer::GoOn;
    }
    switch (control) {
    case kTrNo:
        return rules::DocumentNumber(host);
    case kTaxCalc:
        return rules::TaxCalculation(host);
    case kCurrencyId:
        return rules::Currency(host);
    case kNoDownload:
        return rules::NoDownload(host);
    case kInvDiscChanged:
        return rules::InvoiceDiscountFlag(host);
    case kEntityId:
        return rules::Entity(host);
    default:
        return RuleAnswer::GoOn;
    }
}

RuleAnswer TakeRuleAfter(HeaderRuleHost& host, int control)
{
    // Lookup buttons come before the accept-all test; LookupButton checks for that pass itself.
    if (rules::IsLookupButton(control)) {
        return rules::LookupButton(host, control);
    }
    switch (control) {
    case kInvDisc:
        return rules::InvoiceDiscountButton(host);
    case kReturnLinks:
        return host.InAcceptAll() ? RuleAnswer::GoOn : rules::ReturnLinksButton(host);
    case kOk:
        return rules::OkAfter(host);
    // Must stay above the accept-all test: CommercialPeriod uses that pass to refuse completion
    // when the period has no row.
    case kXrPeriod:
        return rules::CommercialPeriod(host);
    default:
        break;
    }
    if (host.InAcceptAll()) {
        return RuleAnswer::GoOn;
    }
    if (const int extra = ExtraFieldOf(control); extra != 0) {
        return rules::ExtraField(host, extra);
    }
    switch (control) {
    case kTrDate:
        return rules::DocumentDate(host);
    case kXrPeriodTax:
        return rules::TaxPeriod(host);
    case kProjectId:
        return rules::Project(host);
    case kTopId:
        return rules::TermsOfPayment(host);
    case kDlvMtdId:
        return rules::DeliveryMethod(host);
    case kTrTypeDrop:
    case kTrTypeDrop2:
        return rules::TransactionType(host);
    case kOrderNo:
        return rules::OrderNumber(host);
    case kSuppId:
        return rules::Supplier(host);
    case kSuppShipTo:
        return rules::ShipTo(host);
    default:
        return RuleAnswer::GoOn;
    }
}

} // namespace tv::document_header
