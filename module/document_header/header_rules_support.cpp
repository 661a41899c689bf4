/*
 * Works mostly through global record buffers: a function puts its key into a buffer, fetches, and
 * leaves the row there, so a later call can overwrite what an earlier one read. The two Follow
 * functions search the period for the header's date, compare it with the one remembered in the
 * form state and, when it differs, reread the rates through ReadExchangeRates and RateOf.
 * TakeSupplierPriceList does the same for price lists, first asking whether the list exists and
 * then which version fits the date. Most refusals are shown here, while the return value tells the
 * calling rule how to go on.
 */
#include "module/document_header/header_rules_support.h"

#include "module/document_header/header_form_controls.h"
#include "module/frame/pass_through_sql.h"
#include "module/frame/settings.h"
#include "platform/perdovaske/numbering/document_numbering.h"
#include "platform/runtime/text.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

namespace tv::document_header::rules {

namespace {

void Box(HeaderRuleHost& host, std::string text, std::string title, Icon icon)
{
    (void)host.Message(MessageBox::Notice(std::move(text), std::move(title), icon));
}

std::string PeriodText(Long period)
{
    return std::to_string(period);
}

// The document date is bound twice, once for each end of the range, and both ends count as inside.
// Where ranges overlap, the lowest version number wins.
constexpr std::string_view kPriceVersion
    = "select min(VersionNo) from DBA.INPriceMaster where PriceID = ? and FromDate <= ? and ToDate >= ?";

} // namespace

void Warn(HeaderRuleHost& host, std::string text)
{
    Box(host, std::move(text), "Warning", Icon::Exclamation);
}

void WarnInfo(HeaderRuleHost& host, std::string text)
{
    Box(host, std::move(text), "Warning", Icon::Information);
}

void WarnError(HeaderRuleHost& host, std::string text)
{
    Box(host, std::move(text), "Warning", Icon::Stop);
}

void Plain(HeaderRuleHost& host, std::string text)
{
    Box(host, std::move(text), "", Icon::None);
}

void DisableLines(HeaderRuleHost& host)
{
    host.Disable(kLineList, kLineDelete);
}

// The search goes through INT2, so a line held in that buffer does not outlast this call. TryFetch
// answers 0 when a row was found.
bool DocumentHasLines()
{
    INT2.SiteID = INT4.SiteID.str();
    INT2.Sys = INT4.Sys;
    return Access::INTRANSDTL.TryFetch(INT2.FK_INTRANSDTL_REF_INTRANSHDR) == 0;
}

bool DetailsExist()
{
    return INDETAILSEXIST(INT4.SiteID.str(), INT4.Sys) == 1;
}

bool DetailApproved()
{
    return GETDETAILAPPROVED(INT4.SiteID.str(), INT4.Sys, "IN") == 1;
}

// ZVX4 serves as key and result, so a second call replaces the row of the first. The empty answer
// keeps a missing row apart from a stored rate of 0.
std::optional<Real> RateOf(Long period, std::string_view currency)
{
    ZVX4.PeriodID = period;
    ZVX4.CurrencyID = GLO.CCY1.Get().str();
    ZVX4.CurrencyID2 = std::string(currency);
    if (Access::ZVXRATE.TryFetch(ZVX4.KEY1) != 0) {
        return std::nullopt;
    }
    return ZVX4.Rate;
}

// The kind picks the period and, by reference, the two form-state fields, so the assignments below
// land in the form directly. A missing rate is stored as 0.0. A missing standard rate is warned
// about but does not make the answer false.
bool ReadExchangeRates(HeaderRuleHost& host, RateKind kind, RateMessages messages)
{
    HeaderFormLocals& loc = host.State().Loc;
    const bool commercial = kind == RateKind::Commercial;
    const Long period = commercial ? Long { INT4.XRPeriod } : Long { INT4.XRPeriodTax };
    Real& standard = commercial ? loc.StdRateCom : loc.StdRateTax;
    Real& current = commercial ? loc.CurrRateCom : loc.CurrRateTax;
    // Governs the false answer as well as the boxes: with RateMessages::None the function returns
    // true even when the currency has no rate.
    const bool warn = messages == RateMessages::Commercial;

    const std::optional<Real> standard_rate = RateOf(period, GLO.CCY2.Get().str());
    standard = standard_rate.value_or(0.0);
    if (!standard_rate && warn) {
        WarnInfo(
            host, "Commercial Standard Rate for Exchange Rate Period = " + PeriodText(period) + " had not been set");
    }
    // Without a currency there is no second rate to look up, and the current rate keeps its
    // earlier value.
    if (INT4.CurrencyID.empty()) {
        host.Redisplay();
        return true;
    }
    const std::optional<Real> currency_rate = RateOf(period, INT4.CurrencyID.str());
    current = currency_rate.value_or(0.0);
    // Comes before the warning, so the form already has the new rates when the box appears.
    host.Redisplay();
    if (!currency_rate && warn) {
        WarnInfo(
            host, "Commercial Currency Rate for Exchange Rate Period = " + PeriodText(period) + " had not been set");
        return false;
    }
    return true;
}

// Sets the read position by type and then walks the rows one by one. With rows for 1 to 31 January
// and 1 to 28 February, a date of 10 February passes over the first and returns the second row's
// PeriodID.
Long FindExchangeRatePeriod(std::string_view rate_type)
{
    const std::string wanted(TrimRight(rate_type));
    ZVX3.XRTYPE = wanted;
    if (Access::ZVXRPERIOD.SetFromBuffer(ZVX3.FK_ZVXRPERIOD_REF_ZVXRTYPE) != 0) {
        return 0;
    }
    while (Access::ZVXRPERIOD.TryNext() == 0) {
        // The first row of another type ends the search; without this test a period of a foreign
        // type could match the date.
        if (!EqualIgnoringCase(ZVX3.XRTYPE.Trimmed(), wanted)) {
            return 0;
        }
        // Both end dates belong to the period, and the first matching row is taken.
        if (ZVX3.DATE1 <= INT4.TrDate && INT4.TrDate <= ZVX3.DATE2) {
            return ZVX3.PeriodID;
        }
    }
    return 0;
}

// Compares the period found with the one remembered in OldXRPeriod, not with the header field.
// With 7 remembered, finding 7 changes nothing, while finding 8 stores 8 in both places and
// rereads the rates.
PeriodOutcome FollowCommercialPeriod(HeaderRuleHost& host)
{
    HeaderFormLocals& loc = host.State().Loc;
    host.Enable(kXrPeriodTax, kXrPeriodTaxLookup);
    const Long period = FindExchangeRatePeriod(ZVT.XRType.Trimmed());
    if (period == 0) {
        // Forgetting the old period makes the next one found count as a change, so its rates are
        // read again.
        loc.OldXRPeriod = 0;
        INT4.XRPeriod = 0;
        loc.StdRateCom = 0.0;
        DisableLines(host);
        WarnInfo(host, "There is no appropriate Exchange Rate ID for this type.");
        return PeriodOutcome::None;
    }
    if (period == loc.OldXRPeriod) {
        return PeriodOutcome::Unchanged;
    }
    loc.OldXRPeriod = period;
    // Must be set before the rates are read, because ReadExchangeRates takes its period from this
    // field.
    INT4.XRPeriod = period;
    // False here means that the currency has no rate in the new period. The period stays, but the
    // currency is blanked and OK disabled.
    if (!ReadExchangeRates(host, RateKind::Commercial, RateMessages::Commercial)) {
        INT4.CurrencyID = "";
        host.Disable(kOk);
        host.Redisplay();
        return PeriodOutcome::CurrencyRateMissing;
    }
    return PeriodOutcome::Changed;
}

bool FollowTaxPeriod(HeaderRuleHost& host)
{
    HeaderFormLocals& loc = host.State().Loc;
    const Long period = FindExchangeRatePeriod(ZVT.XRTypeTax.Trimmed());
    if (period == 0) {
        loc.OldXRPeriodTax = 0;
        INT4.XRPeriodTax = 0;
        loc.StdRateTax = 0.0;
        return false;
    }
    if (period != loc.OldXRPeriodTax) {
        loc.OldXRPeriodTax = period;
        INT4.XRPeriodTax = period;
        (void)ReadExchangeRates(host, RateKind::Tax, RateMessages::None);
    }
    // The tax period's own row, so that the next date change tests against its dates.
    PTAX.PeriodID = period;
    // Done for an unchanged period too. A failed fetch clears the buffer, so no dates of an
    // earlier period remain in it.
    if (Access::ZVXRPERIODTAX.TryFetch(PTAX.KEY1) != 0) {
        PTAX.Clear();
    }
    return true;
}

// Works in two steps: the query gives the version number, then the fetch by list and version
// brings the whole row into INP3.
PriceVersion FindPriceVersion(std::string_view price_id)
{
    const std::string id(TrimRight(price_id));
    const PassThroughAnswer answer
        = PassThroughSql({ kPriceVersion, { Value(id), Value(INT4.TrDate), Value(INT4.TrDate) }, ResultField::AsLong });
    if (answer.failed) {
        return { PriceOutcome::Failed, id, 0, 0 };
    }
    INP3.PriceID = id;
    INP3.VersionNo = static_cast<Long>(answer.value.ToInt());
    // An aggregate query gives a row even when nothing matched, so it is this fetch that decides
    // whether a version exists.
    if (Access::INPRICEMASTER.TryFetch(INP3.KEY1) != 0) {
        return { PriceOutcome::Missing, id, 0, 0 };
    }
    PriceVersion found { PriceOutcome::Found, INP3.PriceID.Trimmed(), INP3.VersionNo, INP3.Held_ };
    if (INP3.Held_ == 1) {
        found.outcome = PriceOutcome::Held;
    }
    return found;
}

// Looks at neither dates nor versions: a list whose versions have all run out exists here, yet has
// no version for the document date. The call overwrites INP3.
bool PriceListExists(std::string_view price_id)
{
    INP3.PriceID = std::string(TrimRight(price_id));
    return Access::INPRICEMASTER.TryFetch(INP3.FK_PRICEID) == 0;
}

std::string NoPriceForDate()
{
    return "There is no Price ID for transaction date " + INT4.TrDate.ToDisplayText();
}

std::string PriceHeldOnDate(std::string_view price_id)
{
    return "Price ID " + std::string(TrimRight(price_id)) + " for transaction date " + INT4.TrDate.ToDisplayText()
        + " has been held";
}

// APS4 must already hold the supplier's row. Existence is tested before the version so that an
// unknown list and a list without a version for the date get different messages.
bool TakeSupplierPriceList(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    const std::string supplier_list = APS4.PriceGroupID.Trimmed();
    if (!PriceListExists(supplier_list)) {
        INT4.PriceID = "";
        state.PriceVersion = 0;
        Warn(host, std::string(kNoPriceId));
        return false;
    }
    const PriceVersion version = FindPriceVersion(supplier_list);
    switch (version.outcome) {
    // A failed query is not treated as a refusal: the header keeps its PriceID and only the
    // version drops to 0.
    case PriceOutcome::Failed:
        state.PriceVersion = 0;
        return true;
    case PriceOutcome::Missing:
        INT4.PriceID = "";
        state.PriceVersion = 0;
        Warn(host, NoPriceForDate());
        return false;
    // Unlike a missing version, a held one leaves the header's PriceID and the remembered version
    // as they were.
    case PriceOutcome::Held:
        Warn(host, PriceHeldOnDate(version.price_id));
        return false;
    case PriceOutcome::Found:
        // The version is compared as well as the list, since another date can move the same list
        // from version 2 to version 3.
        if (!EqualIgnoringTrailingBlanks(version.price_id, INT4.PriceID.Trimmed())
            || version.version != state.PriceVersion) {
            INT4.PriceID = version.price_id;
            state.PriceVersion = version.version;
            state.PriceHeld = version.held;
        }
        return true;
    }
    return true;
}

void ClearExtraField(int n)
{
    switch (n) {
    case 1:
        INT4.String1 = "";
        ZVH.DESCRIPTION = "";
        break;
    case 2:
        INT4.String2 = "";
        ZVH2.DESCRIPTION = "";
        break;
    case 3:
        INT4.String3 = "";
        ZVH3.DESCRIPTION = "";
        break;
    default:
        INT4.String4 = "";
        ZVH4.DESCRIPTION = "";
        break;
    }
}

// A setting that cannot be read as a number counts as 0.
Long UseParentSupplier()
{
    const std::optional<Decimal> value = Decimal::Parse(TrimRight(GetConfig("AP_UseParentSupplier", Value(1))));
    return value ? static_cast<Long>(value->ToInt()) : Long { 0 };
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return Upper(TrimRight(a)) == Upper(TrimRight(b));
}

// The hooks capture the host by reference, so they must not be used after it is gone.
approval::FormHooks ApprovalHooks(HeaderRuleHost& host)
{
    approval::FormHooks hooks;
    hooks.lookup_visible = [&host](int k) {
        // k counts from 1: k = 1 gives the first lookup itself, k = 3 the control two strides
        // further on.
        return host.GetWindow().IsVisible(kExtraLookup1 + (k - 1) * kExtraStride);
    };
    hooks.focus_extra_field = [&host](int k) {
        host.SelectControl(kExtraString1 + (k - 1) * kExtraStride);
    };
    hooks.clear_extra_field = [&host](int k) {
        ClearExtraField(k);
        host.Redisplay();
    };
    hooks.reset = [&host] {
        host.ResetWindow(true);
    };
    return hooks;
}

} // namespace tv::document_header::rules
