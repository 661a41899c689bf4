/*
 * Holds the rules that run when a single header field or button is accepted. A typical rule
 * compares the INT4 buffer with the saved copy in Loc, refuses by restoring that copy, or accepts
 * by updating it and calling CheckHeaderComplete. Where lines already exist, a change of tax
 * calculation, currency or commercial period must first be carried into them, and the field goes
 * back if that fails. The rate period rows in ZVX3 and PTAX are shared between rules, so a refusal
 * also reloads the row that belongs to the restored period.
 */
#include "module/document_header/header_rules_fields.h"

#include "module/document_header/header_form_controls.h"
#include "module/document_header/header_rules_refresh.h"
#include "module/document_header/header_rules_support.h"
#include "module/frame/pass_through_sql.h"
#include "module/frame/procedures.h"
#include "platform/runtime/text.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <array>
#include <functional>

namespace tv::document_header::rules {

namespace {

// The condition on SiteID and Sys leaves the document itself out, so accepting its own number
// again is no duplicate.
constexpr std::string_view kNumberTaken
    = "select 1 where exists (select 1 from DBA.INTransHdr where TrNo = ? and (SiteID <> ? or Sys <> ?))";
constexpr std::string_view kTaxedLine
    = "select 1 where exists (select 1 from DBA.INTransDtl DTL join DBA.INItem ITM on ITM.ItemID = DTL.ItemID join "
      "DBA.INGLGroup GRP on GRP.ID = ITM.GL_GroupID join DBA.INTaxDetail TAX on TAX.ID = ITM.Tax_GroupID where "
      "DTL.SiteID = ? and DTL.Sys = ? and GRP.X = 1 and TAX.Rate <> 0)";
constexpr std::string_view kHasDetail
    = "select 1 where exists (select 1 from DBA.INTransDtl where SiteID = ? and Sys = ?)";
constexpr std::string_view kLatestLineOrderDate
    = "select max(PST.TRDate) from DBA.PSTransHdr PST where PST.TRNo in (select DTL.OrderNo from DBA.INTransDtl "
      "DTL where DTL.SiteID = ? and DTL.Sys = ? and not (coalesce(DTL.OrderNo, '') = '' and DTL.OrderLineNo = 0))";

// Site first, then Sys: statements using this key must have their two markers in that order.
std::vector<Value> DocumentKey()
{
    return { Value(INT4.SiteID.str()), Value(INT4.Sys) };
}

// Everything an operator could change on a header that is approved in detail.
void LockHeader(HeaderRuleHost& host)
{
    for (const int control : { kInvDiscChanged, kTrDate, kTrTime, kManualRef, kManualRef2, kCurrencyId, kXrPeriodTax,
             kXrPeriodTaxLookup, kSuppId, kSuppIdLookup, kTopId, kTaxCalc, kDlvMtdId, kDlvMtdIdLookup, kExpectedDlv,
             kExpectedArv, kShipToNote, kHeaderNote, kFooterNote, kEntityId, kSuppShipTo, kSuppShipToLookup, kOk }) {
        host.Disable(control);
    }
    host.Disable(kLineList, kLineDelete);
    host.Disable(kApprovalList, kApprove);
}

// Restoring works because the saved copy is rewritten only on acceptance, so it still holds the
// last accepted value. The caller chooses the answer to return.
void Refuse(HeaderRuleHost& host, int control, std::string_view text)
{
    Warn(host, std::string(text));
    host.RestoreField(control);
}

// The value lists of the extra fields, field n from 1.
struct ExtraList {
    // 1 means the text must match an unblocked row of the list; with another value ExtraField
    // accepts free text.
    Short list_only;
    std::function<int()> fetch; // 0 when the value has a row
    std::function<Byte()> blocked;
    // seed copies the header's value into the list's record before a lookup, and take copies the
    // record's ID back after it.
    std::function<void()> seed;
    std::function<void()> take;
};

// The functions capture nothing and work on the thread's buffers, while list_only is copied at the
// time of the call, so ZVS must already hold the setup row. The value of blocked means something
// only after fetch has returned 0.
ExtraList ExtraOf(int n)
{
    switch (n) {
    case 1:
        return { ZVS.Lookup1,
            [] {
                ZVH.ID = INT4.String1.str();
                return Access::ZVHEADER1.TryFetch(ZVH.KEY1);
            },
            [] { return ZVH.Blocked; }, [] { ZVH.ID = INT4.String1.str(); },
            [] {
                INT4.String1 = ZVH.ID.str();
            } };
    case 2:
        return { ZVS.Lookup2,
            [] {
                ZVH2.ID = INT4.String2.str();
                return Access::ZVHEADER2.TryFetch(ZVH2.KEY1);
            },
            [] { return ZVH2.Blocked; }, [] { ZVH2.ID = INT4.String2.str(); },
            [] {
                INT4.String2 = ZVH2.ID.str();
            } };
    case 3:
        return { ZVS.Lookup3,
            [] {
                ZVH3.ID = INT4.String3.str();
                return Access::ZVHEADER3.TryFetch(ZVH3.KEY1);
            },
            [] { return ZVH3.Blocked; }, [] { ZVH3.ID = INT4.String3.str(); },
            [] {
                INT4.String3 = ZVH3.ID.str();
            } };
    default:
        return { ZVS.Lookup4,
            [] {
                ZVH4.ID = INT4.String4.str();
                return Access::ZVHEADER4.TryFetch(ZVH4.KEY1);
            },
            [] { return ZVH4.Blocked; }, [] { ZVH4.ID = INT4.String4.str(); },
            [] {
                INT4.String4 = ZVH4.ID.str();
            } };
    }
}

void ClearExtra(HeaderRuleHost& host, int n)
{
    ClearExtraField(n);
    host.Redisplay();
}

// What a lookup button seeds, copies back and raises.
struct Lookup {
    int button;
    UShort number;
    void (*seed)();
    void (*take)();
    int raises; // 0: none
    bool raise_first = false;
    int extra = 0; // the extra field of the button, 1 to 4
};

// The order button has no seed or take here because LookupButton uses the document kind's
// functions for it. The extra fields raise no event; their 1 to 4 in the last member selects the
// list instead.
const std::array<Lookup, 11> kLookups { {
    { kXrPeriodLookup, 1, [] { ZVX3.PeriodID = INT4.XRPeriod; }, [] { INT4.XRPeriod = ZVX3.PeriodID; }, kXrPeriod },
    { kOrderNoLookup, 2, nullptr, nullptr, kOrderNo },
    { kProjectIdLookup, 3, [] { ZVP2.ProjectID = INT4.ProjectID.str(); }, [] { INT4.ProjectID = ZVP2.ProjectID.str(); },
        kProjectId },
    { kSuppIdLookup, 4, [] { APS4.SuppID = INT4.SuppID.str(); }, [] { INT4.SuppID = APS4.SuppID.str(); }, kSuppId },
    { kXrPeriodTaxLookup, 5, [] { PTAX.PeriodID = INT4.XRPeriodTax; }, [] { INT4.XRPeriodTax = PTAX.PeriodID; },
        kXrPeriodTax },
    { kDlvMtdIdLookup, 6, [] { ZVD.DeliveryMtdID = INT4.DlvMtdID.str(); },
        [] { INT4.DlvMtdID = ZVD.DeliveryMtdID.str(); }, kDlvMtdId },
    { kSuppShipToLookup, 7, [] { APS4.SuppID = INT4.SuppShipTo.str(); }, [] { INT4.SuppShipTo = APS4.SuppID.str(); },
        kSuppShipTo, true },
    { kExtraLookup1, 8, [] { ExtraOf(1).seed(); }, [] { ExtraOf(1).take(); }, 0, false, 1 },
    { kExtraLookup1 + kExtraStride, 9, [] { ExtraOf(2).seed(); }, [] { ExtraOf(2).take(); }, 0, false, 2 },
    { kExtraLookup1 + 2 * kExtraStride, 10, [] { ExtraOf(3).seed(); }, [] { ExtraOf(3).take(); }, 0, false, 3 },
    { kExtraLookup1 + 3 * kExtraStride, 11, [] { ExtraOf(4).seed(); }, [] { ExtraOf(4).take(); }, 0, false, 4 },
} };

// The pointer refers to the constant table and stays valid; nullptr tells IsLookupButton that the
// control is not a lookup button.
const Lookup* FindLookup(int control)
{
    for (const Lookup& lookup : kLookups) {
        if (lookup.button == control) {
            return &lookup;
        }
    }
    return nullptr;
}

// Both ends belong to the range: for 1 to 31 March, 31 March is inside and 1 April is outside.
bool DateOutside(Date date, Date first, Date last)
{
    return date < first || date > last;
}

// Returns Stop so that a rule can end with it directly; DatePriceVersion drops the answer and
// reports false instead.
RuleAnswer RefuseDate(HeaderRuleHost& host, std::string text)
{
    Warn(host, std::move(text));
    host.RestoreField(kTrDate);
    host.Redisplay();
    host.SelectControl(kTrDate);
    return RuleAnswer::Stop;
}

// The price-list version of the new date; false when the date is refused.
bool DatePriceVersion(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    // Without a price list or a supplier there is no price version that the date could change.
    if (state.UsePriceList != 1 || INT4.SuppID.empty()) {
        return true;
    }
    if (INT4.PriceID.empty()) {
        (void)RefuseDate(host, std::string(kNoPriceId));
        return false;
    }
    const PriceVersion version = FindPriceVersion(INT4.PriceID.str());
    switch (version.outcome) {
    case PriceOutcome::Failed:
        state.PriceVersion = 0;
        return true;
    case PriceOutcome::Missing:
        (void)RefuseDate(host, NoPriceForDate());
        return false;
    case PriceOutcome::Held:
        (void)RefuseDate(host, PriceHeldOnDate(version.price_id));
        return false;
    case PriceOutcome::Found:
        break;
    }
    // The same price list and version needs no change, even with lines. Going from version 3 to 4
    // gets past this point, and is then refused if lines exist, because they use version 3.
    if (EqualIgnoringTrailingBlanks(version.price_id, INT4.PriceID.Trimmed())
        && version.version == state.PriceVersion) {
        return true;
    }
    if (DocumentHasLines()) {
        (void)RefuseDate(host,
            "Cannot change transaction date because this transaction has detail(s) that uses different version of "
            "Price ID.");
        return false;
    }
    INT4.PriceID = version.price_id;
    state.PriceVersion = version.version;
    state.PriceHeld = version.held;
    return true;
}

// Keeps each rate period while the new date still falls inside it. This relies on ZVX3 and PTAX
// holding the rows of the header's current periods, which is why refused period changes reload
// them.
void FollowRatePeriodsOfDate(HeaderRuleHost& host)
{
    bool commercial_changed = false;
    if (DateOutside(INT4.TrDate, ZVX3.DATE1, ZVX3.DATE2)) {
        const PeriodOutcome outcome = FollowCommercialPeriod(host);
        // Ends before the tax period and the completeness check, since the currency has no rate in
        // the period that fits the date.
        if (outcome == PeriodOutcome::CurrencyRateMissing) {
            return;
        }
        commercial_changed = outcome == PeriodOutcome::Changed;
    }
    if (DateOutside(INT4.TrDate, PTAX.DATE1, PTAX.DATE2)) {
        (void)FollowTaxPeriod(host);
    }
    // Only a changed commercial period makes the lines follow. That path returns without
    // CheckHeaderComplete, which would enable the line list again just after it was disabled.
    if (commercial_changed && DocumentHasLines()) {
        DisableLines(host);
        // The date stays; a failed refresh has said why the lines could not follow it.
        if (RefreshLinesWithHeader(host, INT4.CurrencyID.str())) {
            Plain(host, std::string(kRefreshedAfterReopen));
        }
        return;
    }
    CheckHeaderComplete(host);
}

// The header table's own rule for its rate period: a period the server holds.
bool CommercialPeriodValid()
{
    const Long period = INT4.XRPeriod;
    ZVX3.PeriodID = period;
    // Period 0 is refused without a fetch.
    return period != 0 && Access::ZVXRPERIOD.TryFetch(ZVX3.KEY1) == 0;
}

// Brings ZVX3 back in step with the header after a period is restored. A missing row is cleared,
// so the dates of the refused period do not linger.
void FetchPeriodRow(Long period)
{
    ZVX3.PeriodID = period;
    if (Access::ZVXRPERIOD.TryFetch(ZVX3.KEY1) != 0) {
        ZVX3.Clear();
    }
}

void FetchTaxPeriodRow(Long period)
{
    PTAX.PeriodID = period;
    if (Access::ZVXRPERIODTAX.TryFetch(PTAX.KEY1) != 0) {
        PTAX.Clear();
    }
}

void FetchProjectRow()
{
    ZVP2.ProjectID = INT4.ProjectID.str();
    if (Access::ZVPROJECTS.TryFetch(ZVP2.KEY1) != 0) {
        ZVP2.Clear();
    }
}

} // namespace

RuleAnswer DocumentNumber(HeaderRuleHost& host)
{
    ZVT.TrType = INT4.TrType.Trimmed();
    // Only a type with manual numbering and a number actually typed need the query.
    if (ZVT.ManualNo_.Trimmed() != "1" || INT4.TrNo.empty()) {
        return RuleAnswer::GoOn;
    }
    const PassThroughAnswer taken = PassThroughSql({ kNumberTaken,
        { Value(INT4.TrNo.Trimmed()), Value(INT4.SiteID.str()), Value(INT4.Sys) }, ResultField::AsDecimal });
    // Nothing else keeps two documents from sharing a typed number: one that could not be checked (the
    // file-error box has told why) is not kept either.
    if (taken.failed || taken.value.ToDecimal() == Decimal(1)) {
        if (!taken.failed) {
            Warn(host, "Transaction No already exists");
        }
        INT4.TrNo = "";
        host.Redisplay(kTrNo);
        host.SelectControl(kTrNo);
    }
    return RuleAnswer::GoOn;
}

RuleAnswer TaxCalculation(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    // Comparing with the saved copy lets a field that was merely passed through go on without
    // queries or messages.
    if (EqualIgnoringTrailingBlanks(INT4.TaxCalc.str(), state.Loc.OldTaxCalc.str())) {
        return RuleAnswer::GoOn;
    }
    // An approved detail blocks the change and also locks the rest of the header, so the user
    // cannot go on to other fields.
    if (DetailApproved()) {
        Refuse(host, kTaxCalc, kCannotBeChanged);
        LockHeader(host);
        return RuleAnswer::Stop;
    }
    if (!DocumentHasLines()) {
        CheckHeaderComplete(host);
        state.Loc.OldTaxCalc = INT4.TaxCalc.str();
        return RuleAnswer::GoOn;
    }
    // Lines that come from an order keep their tax calculation; only documents without orders get
    // as far as the refresh below.
    if (state.UseOrder == 1) {
        Refuse(host, kTaxCalc, kCannotBeChanged);
        host.ResetWindow(true);
        return RuleAnswer::Stop;
    }
    const bool receipt = state.Kind().receipt_extras;
    // The query is needed only when a receipt goes from some tax calculation to "N". Other changes
    // cannot leave a taxed advance line in a document without tax.
    if (receipt && state.Loc.OldTaxCalc.Trimmed() != "N" && INT4.TaxCalc.Trimmed() == "N") {
        const PassThroughAnswer taxed
            = PassThroughSql({ kTaxedLine, DocumentKey(), ResultField::AsLong, FailureVariant::PlainBoxAfterSetting });
        if (taxed.value.ToInt() == 1) {
            Refuse(host, kTaxCalc,
                "Cannot change tax calculation into No Tax Calculation.|This transaction has one or more advance "
                "details that have tax rate.");
            return RuleAnswer::Stop;
        }
    }
    // On failure OldTaxCalc is still the former value, so the field goes back to it and the same
    // change can be tried again.
    if (!RefreshLinesWithHeader(host, INT4.CurrencyID.str())) {
        host.RestoreField(kTaxCalc);
        return RuleAnswer::Stop;
    }
    if (receipt) {
        (void)host.Message(MessageBox::Notice(std::string(kRefreshedAfterReopen), "Information", Icon::Information));
    } else {
        Plain(host, std::string(kRefreshedAfterReopen));
    }
    // The lines were rewritten by the refresh, so their list and the approvals are closed after
    // the user has been told.
    DisableLines(host);
    host.Disable(kApprovalList, kApprove);
    state.Loc.OldTaxCalc = INT4.TaxCalc.str();
    return RuleAnswer::GoOn;
}

RuleAnswer Currency(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    const bool has_lines = DocumentHasLines();
    if (has_lines && state.UseOrder == 1) {
        Refuse(host, kCurrencyId, "Cannot change currency in use order transaction");
        return RuleAnswer::Stop;
    }
    if (INT4.XRPeriod != 0) {
        // The new currency's rate is stored before the lines are refreshed. Without a rate,
        // CurrRateCom becomes 0.0, the old currency returns to the field and OK is disabled.
        if (const std::optional<Real> rate = RateOf(INT4.XRPeriod, INT4.CurrencyID.str())) {
            state.Loc.CurrRateCom = *rate;
        } else {
            state.Loc.CurrRateCom = 0.0;
            WarnInfo(host,
                "Commercial Currency Rate for Exchange Rate Period = " + std::to_string(INT4.XRPeriod)
                    + " had not been set");
            host.RestoreField(kCurrencyId);
            host.Redisplay();
            host.Disable(kOk);
            return RuleAnswer::Stop;
        }
    }
    if (INT4.XRPeriodTax != 0) {
        // A missing tax rate becomes 0.0 and does not refuse the currency; IsComplete looks only
        // at the commercial rates.
        state.Loc.CurrRateTax = RateOf(INT4.XRPeriodTax, INT4.CurrencyID.str()).value_or(0.0);
    }
    const bool changed = !EqualIgnoringTrailingBlanks(INT4.CurrencyID.str(), state.Loc.OldCurrencyID.str());
    if (!changed || !DetailsExist()) {
        CheckHeaderComplete(host);
        state.Loc.OldCurrencyID = INT4.CurrencyID.str();
        return RuleAnswer::GoOn;
    }
    // Hands over the old currency because the existing line prices are still stated in it. The
    // other rules pass the header's own currency, which they do not change.
    if (!RefreshLinesWithHeader(host, state.Loc.OldCurrencyID.str())) {
        // The rates were already replaced by those of the refused currency, so they are read again
        // after the old currency is back in the buffer.
        host.RestoreField(kCurrencyId);
        (void)ReadExchangeRates(host, RateKind::Commercial, RateMessages::None);
        (void)ReadExchangeRates(host, RateKind::Tax, RateMessages::None);
        host.Redisplay();
        return RuleAnswer::Stop;
    }
    DisableLines(host);
    Plain(host, std::string(kRefreshedAfterReopen));
    host.Enable(kOk);
    // The lines' prices now stand in the new currency: a further change restates them from it.
    state.Loc.OldCurrencyID = INT4.CurrencyID.str();
    return RuleAnswer::Stop;
}

RuleAnswer NoDownload(HeaderRuleHost& host)
{
    // The check can do more than switch controls: for a complete one-order header without lines it
    // also starts the order download.
    CheckHeaderComplete(host);
    return RuleAnswer::GoOn;
}

RuleAnswer InvoiceDiscountFlag(HeaderRuleHost& host)
{
    // Only clearing the flag on a live document with lines would overwrite discounts, so only that
    // case asks the user.
    if (INT4.InvDiscChanged != 0 || INT4.Void_ != 0 || !DocumentHasLines()) {
        return RuleAnswer::GoOn;
    }
    const Button answer = host.Message(MessageBox::Question(
        "Invoice Discount will be returned to default.|All previous discount will be overwritten.|Do you want to "
        "continue?",
        "Question"));
    if (answer != Button::Yes) {
        // Any answer but Yes sets the flag back to 1, undoing the click.
        INT4.InvDiscChanged = 1;
        host.Redisplay();
        return RuleAnswer::Stop;
    }
    (void)host.StoreHeader();
    (void)host.RereadHeader();
    // The event is queued, so the tab is handled after this rule has finished and the header has
    // been read again.
    host.PostEvent(Event::NewSelection, kCurrentTab);
    return RuleAnswer::GoOn;
}

RuleAnswer Entity(HeaderRuleHost& host)
{
    HeaderFormLocals& loc = host.State().Loc;
    if (!EqualIgnoringTrailingBlanks(INT4.EntityID.str(), loc.OldEntityID.str())) {
        const PassThroughAnswer lines = PassThroughSql({ kHasDetail, DocumentKey(), ResultField::AsDecimal });
        // A failed read cannot show that the document is without lines: the entity stays (the file-error box
        // has told why).
        if (lines.failed || lines.value.ToDecimal() == Decimal(1)) {
            host.RestoreField(kEntityId);
            if (!lines.failed) {
                Warn(host, "Cannot change entity. This transaction has detail(s)");
            }
            return RuleAnswer::Stop;
        }
        loc.OldEntityID = INT4.EntityID.str();
    }
    // Runs for an unchanged entity too, so the name shown is read again each time; an unknown
    // entity shows an empty name.
    ZVE.EntityID = INT4.EntityID.str();
    loc.EntityStr = Access::ZVENTITY.TryFetch(ZVE.KEY1) == 0 ? ZVE.Name_.str() : std::string();
    host.Redisplay();
    return RuleAnswer::GoOn;
}

RuleAnswer DocumentDate(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    // The tests run in order: current period, orders on the lines, the header's order, then the
    // price version. The date is saved only after all that apply have passed, so a refusal can
    // still restore the former one.
    ZVP.PeriodID = GLO.CurrentPeriod.Get();
    if (Access::ZVPERIOD.TryFetch(ZVP.KEY1) == 0) {
        if (DateOutside(INT4.TrDate, ZVP.StartDate, ZVP.EndDate)) {
            Warn(host,
                "Transaction Date must be between " + ZVP.StartDate.ToDisplayText() + " and "
                    + ZVP.EndDate.ToDisplayText() + " for this period");
            host.RestoreField(kTrDate);
            host.SelectControl(kTrDate);
            return RuleAnswer::Stop;
        }
        // With orders on the lines, the latest order date is the limit: for orders of 3 and 10
        // March, 9 March is refused and 10 March is accepted.
        if (state.UseOrder == 1 && state.OrderPerLine != 0) {
            const PassThroughAnswer latest
                = PassThroughSql({ kLatestLineOrderDate, DocumentKey(), ResultField::AsDate });
            const Date order_date = latest.failed ? Date() : latest.value.ToDate();
            if (!order_date.IsNull() && INT4.TrDate < order_date) {
                Warn(host, std::string(state.Kind().before_line_order_text) + order_date.ToDisplayText() + ")");
                host.RestoreField(kTrDate);
                return RuleAnswer::Stop;
            }
        }
        if (state.UseOrder == 1 && state.OrderPerLine == 0) {
            PST2.TRNo = INT4.OrderNo.str();
            // The document may carry the order's own date; only an earlier one is refused.
            if (Access::PSTRANSHDR.TryFetch(PST2.TRNO_) == 0 && INT4.TrDate < PST2.TRDate) {
                Warn(host, std::string(state.Kind().before_order_text) + PST2.TRDate.ToDisplayText() + ")");
                host.RestoreField(kTrDate);
                return RuleAnswer::Stop;
            }
        }
        if (!DatePriceVersion(host)) {
            return RuleAnswer::Stop;
        }
        // Without the current period's row the date is neither checked nor taken for the expected dates.
        state.Loc.OldTrDate = INT4.TrDate;
        INT4.Expected_Dlv = INT4.TrDate;
        INT4.Expected_Arv = INT4.TrDate;
    }
    // Rate periods follow the date only once a valid type is chosen, for only then is the
    // description filled.
    if (!state.Loc.TrType.empty()) {
        FollowRatePeriodsOfDate(host);
    }
    return RuleAnswer::GoOn;
}

RuleAnswer CommercialPeriod(HeaderRuleHost& host)
{
    HeaderFormLocals& loc = host.State().Loc;
    if (INT4.XRPeriod != loc.OldXRPeriod && !host.InAcceptAll()) {
        // Kept because OldXRPeriod is overwritten before the refresh, which can still fail and
        // then needs the former period.
        const Long previous_period = loc.OldXRPeriod;
        ZVX3.PeriodID = INT4.XRPeriod;
        if (Access::ZVXRPERIOD.TryFetch(ZVX3.KEY1) != 0 || DateOutside(INT4.TrDate, ZVX3.DATE1, ZVX3.DATE2)) {
            host.RestoreField(kXrPeriod);
            // RestoreField has put the old period back into INT4 by now, so this loads the old
            // period's row over the refused one.
            FetchPeriodRow(INT4.XRPeriod);
            host.SelectControl(kXrPeriod);
            return RuleAnswer::GoOn;
        }
        loc.OldXRPeriod = INT4.XRPeriod;
        if (!ReadExchangeRates(host, RateKind::Commercial, RateMessages::Commercial)) {
            // The period stays accepted, but the emptied currency keeps the header incomplete
            // until one with a rate is chosen.
            INT4.CurrencyID = "";
            host.Disable(kOk);
            host.Redisplay();
            return RuleAnswer::Stop;
        }
        if (DocumentHasLines()) {
            if (!RefreshLinesWithHeader(host, INT4.CurrencyID.str())) {
                // Field, saved copy, period row and rates go back together; leaving one out would
                // make later date checks or comparisons use the refused period.
                INT4.XRPeriod = previous_period;
                loc.OldXRPeriod = previous_period;
                FetchPeriodRow(previous_period);
                (void)ReadExchangeRates(host, RateKind::Commercial, RateMessages::None);
                host.Redisplay();
                return RuleAnswer::Stop;
            }
            DisableLines(host);
            Plain(host, std::string(kRefreshedAfterReopen));
            return RuleAnswer::GoOn;
        }
        CheckHeaderComplete(host);
    }
    // The completion pass checks only that the period is not 0 and has a row; the date range was
    // tested when the period was changed.
    if (host.InAcceptAll() && !CommercialPeriodValid()) {
        host.SelectControl(kXrPeriod);
        host.RefuseCompletion();
        return RuleAnswer::Stop;
    }
    return RuleAnswer::GoOn;
}

RuleAnswer TaxPeriod(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    if (INT4.XRPeriodTax == state.Loc.OldXRPeriodTax) {
        return RuleAnswer::GoOn;
    }
    PTAX.PeriodID = INT4.XRPeriodTax;
    if (Access::ZVXRPERIODTAX.TryFetch(PTAX.KEY1) != 0 || DateOutside(INT4.TrDate, PTAX.DATE1, PTAX.DATE2)) {
        host.RestoreField(kXrPeriodTax);
        // As with the commercial period, the restored value is used, so that PTAX matches the
        // header again for later date checks.
        FetchTaxPeriodRow(INT4.XRPeriodTax);
        host.SelectControl(kXrPeriodTax);
        return RuleAnswer::GoOn;
    }
    state.Loc.OldXRPeriodTax = INT4.XRPeriodTax;
    // A missing rate leaves the shown one as it was.
    for (auto [currency, rate] : { std::pair { GLO.CCY2.Get().str(), &state.Loc.StdRateTax },
             std::pair { INT4.CurrencyID.str(), &state.Loc.CurrRateTax } }) {
        // The document's currency may not have been chosen yet; its rate is then left alone.
        if (currency.empty()) {
            continue;
        }
        if (const std::optional<Real> found = RateOf(INT4.XRPeriodTax, currency)) {
            *rate = *found;
        }
    }
    host.Redisplay();
    CheckHeaderComplete(host);
    return RuleAnswer::GoOn;
}

RuleAnswer Project(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    if (EqualIgnoringTrailingBlanks(INT4.ProjectID.str(), state.Loc.OldProjectID.str())) {
        return RuleAnswer::GoOn;
    }
    // Existing details fix the project. The row is fetched again after the restore so that ZVP2
    // describes the project kept.
    if (DetailsExist()) {
        Refuse(host, kProjectId, kCannotBeChanged);
        FetchProjectRow();
        return RuleAnswer::GoOn;
    }
    ZVP2.ProjectID = INT4.ProjectID.str();
    // A project must exist and have Status 0; otherwise the old one returns without a message.
    if (Access::ZVPROJECTS.TryFetch(ZVP2.KEY1) != 0 || ZVP2.Status != 0) {
        host.RestoreField(kProjectId);
        FetchProjectRow();
        return RuleAnswer::GoOn;
    }
    state.Loc.OldProjectID = INT4.ProjectID.str();
    CheckHeaderComplete(host);
    // Completes what PrimeType began: for a kind whose order waits for the project, the order
    // entry was disabled until now.
    if (state.UseProject == 1 && state.UseOrder == 1 && state.OrderPerLine == 0 && !INT4.ProjectID.empty()) {
        host.Enable(kOrderNo);
        host.Enable(kOrderNoLookup);
    }
    return RuleAnswer::GoOn;
}

RuleAnswer TermsOfPayment(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    if ((state.UsePriceList == 1 || state.UseOrder == 1) && DocumentHasLines()) {
        Refuse(host, kTopId, kCannotBeChanged);
        return RuleAnswer::GoOn;
    }
    state.Loc.OldTOP_ID = INT4.TOP_ID.str();
    ZVTP.TOP_ID = INT4.TOP_ID.str();
    // The days follow the chosen terms; terms without a row leave TOP_Days unchanged.
    if (Access::ZVTOPID.TryFetch(ZVTP.ZVTOPID) == 0) {
        INT4.TOP_Days = ZVTP.Days;
        host.Redisplay(kTopDays);
    }
    CheckHeaderComplete(host);
    return RuleAnswer::GoOn;
}

RuleAnswer DeliveryMethod(HeaderRuleHost& host)
{
    ZVD.DeliveryMtdID = INT4.DlvMtdID.str();
    // An empty or unknown method is cleared and the focus returns to the field, yet the event goes
    // on.
    if (INT4.DlvMtdID.empty() || Access::ZVDELIVERYMTD.TryFetch(ZVD.ZVDELIVERYMTD) != 0) {
        INT4.DlvMtdID = "";
        host.Redisplay();
        host.SelectControl(kDlvMtdId);
    }
    return RuleAnswer::GoOn;
}

RuleAnswer ExtraField(HeaderRuleHost& host, int n)
{
    ExtraList list = ExtraOf(n);
    if (list.list_only != 1) {
        return RuleAnswer::GoOn;
    }
    // fetch must come first, because blocked reads the row that it loads.
    if (list.fetch() != 0 || list.blocked() == 1) {
        ClearExtra(host, n);
        return RuleAnswer::Stop;
    }
    return RuleAnswer::GoOn;
}

bool IsLookupButton(int control)
{
    return FindLookup(control) != nullptr;
}

RuleAnswer LookupButton(HeaderRuleHost& host, int control)
{
    const Lookup* lookup = FindLookup(control);
    if (lookup == nullptr) {
        return RuleAnswer::GoOn;
    }
    // A view opens no lookup, so nothing changed that a field's rule could check.
    if (host.Request() == RequestView) {
        (void)host.RunLookup(lookup->number, RequestSelect);
        return RuleAnswer::GoOn;
    }
    const HeaderFormKind& kind = host.State().Kind();
    const bool accept_all = host.InAcceptAll();
    // Moves what is on the screen into the buffer first, so that seeding uses the text just typed
    // and not an older value.
    host.UpdateRecord();
    // The order's lookup and the extra fields' lookup numbers are the kind's.
    const bool order = lookup->number == kLookupOrder;
    if (order) {
        kind.seed_order_lookup();
    } else {
        lookup->seed();
    }
    // Such a button posts its field's accepted event before the lookup opens, and the others post
    // it afterwards, so it is posted once either way. The accept-all pass posts none.
    if (lookup->raise_first && !accept_all) {
        host.PostAccepted(lookup->raises);
    }
    // The kind numbers its four extra lookups in a row: with extra_lookup_first at 8, the third
    // field opens lookup 10.
    const auto number
        = lookup->extra != 0 ? static_cast<UShort>(kind.extra_lookup_first + lookup->extra - 1) : lookup->number;
    // Only a completed lookup copies its choice back; a cancelled one leaves the header's value
    // alone.
    if (host.RunLookup(number, RequestSelect) == ResponseCompleted) {
        if (order) {
            kind.take_order_lookup();
        } else {
            lookup->take();
        }
    }
    host.ResetWindow(true);
    if (accept_all) {
        return RuleAnswer::GoOn;
    }
    // No event is raised for an extra field, so the chosen value is checked against its list here.
    if (lookup->extra != 0) {
        ExtraList list = ExtraOf(lookup->extra);
        if (list.list_only == 1 && list.fetch() != 0) {
            ClearExtra(host, lookup->extra);
            return RuleAnswer::Stop;
        }
        return RuleAnswer::GoOn;
    }
    if (!lookup->raise_first) {
        host.PostAccepted(lookup->raises);
    }
    return RuleAnswer::GoOn;
}

RuleAnswer InvoiceDiscountButton(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    // The screen's values go into the buffer before the discount procedure is called; the window
    // and the approvals are brought up to date when it returns.
    host.UpdateRecord();
    framework::RequestGlobal() = RequestChange;
    fINInvDiscRcv(state.UsePriceList, state.PriceHeld, state.UseOrder, state.HeaderRequest);
    host.ResetWindow(false);
    host.ReloadApprovals();
    return RuleAnswer::GoOn;
}

RuleAnswer ReturnLinksButton(HeaderRuleHost& host)
{
    // The same frame as the discount button, without the approvals: update the buffer, run the
    // browse, then reset the window unforced.
    host.UpdateRecord();
    Browse_ReceiptRetDtl();
    host.ResetWindow(false);
    return RuleAnswer::GoOn;
}

} // namespace tv::document_header::rules
