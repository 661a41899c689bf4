#pragma once

#include "module/document/approval.h"
#include "module/document_header/header_form_state.h"
#include "platform/runtime/field_types.h"

#include <optional>
#include <string>
#include <string_view>

// What the header's field rules share: their boxes, the document's lines, exchange rates, rate periods and
// the price-list version of the document date.
namespace tv::document_header::rules {

void Warn(HeaderRuleHost& host, std::string text); // "Warning", exclamation icon
void WarnInfo(HeaderRuleHost& host, std::string text); // "Warning", information icon
void WarnError(HeaderRuleHost& host, std::string text); // "Warning", error icon
void Plain(HeaderRuleHost& host, std::string text); // untitled

inline constexpr std::string_view kCannotBeChanged = "It cannot be changed";
inline constexpr std::string_view kRefreshedAfterReopen = "Changes will be refreshed after window is reopened";

// The line list with its Insert, Change and Delete buttons.
void DisableLines(HeaderRuleHost& host);

// A row of INTRANSDTL for the header in the buffer (by FK_INTRANSDTL_REF_INTRANSHDR).
bool DocumentHasLines();
// The sibling library's answer for the header in the buffer.
bool DetailsExist();
// The document counts as approved in detail.
bool DetailApproved();

enum class RateKind { Commercial, Tax };
enum class RateMessages { None, Commercial };

// The rate of (period, GLO:CCY1, currency) in ZVXRATE; nullopt when the row is missing.
std::optional<Real> RateOf(Long period, std::string_view currency);

// Reads the standard and currency rates of the kind's period into the form. With messages, a missing
// standard or currency rate is warned about; answers false when the currency rate was missing (the caller
// then blanks the currency and disables OK).
bool ReadExchangeRates(HeaderRuleHost& host, RateKind kind, RateMessages messages);

// The ZVXRPERIOD row of the type whose dates hold INT4:TrDate; 0 when none. The buffer keeps the last row read.
Long FindExchangeRatePeriod(std::string_view rate_type);

// The commercial period follows the date or the type: searched anew, messages as the date and type rules
// give them. Answers false when a missing currency rate stopped the rule.
enum class PeriodOutcome { Unchanged, Changed, None, CurrencyRateMissing };
PeriodOutcome FollowCommercialPeriod(HeaderRuleHost& host);
// The tax period likewise, without messages; true when a period was found.
bool FollowTaxPeriod(HeaderRuleHost& host);

// The price-list version of the document date.
enum class PriceOutcome { Failed, Missing, Held, Found };

struct PriceVersion {
    PriceOutcome outcome = PriceOutcome::Missing;
    std::string price_id;
    Long version = 0;
    Short held = 0;
};

PriceVersion FindPriceVersion(std::string_view price_id);
// An INPRICEMASTER row exists for the price list.
bool PriceListExists(std::string_view price_id);

std::string NoPriceForDate();
std::string PriceHeldOnDate(std::string_view price_id);
inline constexpr std::string_view kNoPriceId = "This transaction has no Price ID";

// The supplier's price list (APS4:PriceGroupID) for the type rule and the supplier rule: true when accepted.
// A refusal has shown its message; the caller disables the lines and OK.
bool TakeSupplierPriceList(HeaderRuleHost& host);

// Extra text field n (1 to 4) and the description of its value emptied.
void ClearExtraField(int n);

// What an approval of the header form may do to the form: focus or empty an extra field, reset the window.
approval::FormHooks ApprovalHooks(HeaderRuleHost& host);

// "AP_UseParentSupplier" as a number, read each time it is needed.
Long UseParentSupplier();

// Upper-case comparison without trailing blanks.
bool SameIgnoringCase(std::string_view a, std::string_view b);

} // namespace tv::document_header::rules
