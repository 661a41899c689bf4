/*
 * Answers the header form's events for transaction type, order, supplier, ship-to and OK, each
 * rule returning GoOn to continue or Stop to halt. The rules talk to one another through global
 * record buffers: INT4 is the header being edited, ZVT the type last read, PST2 the chosen order,
 * APS4 the supplier and APS1 the ship-to. Since a read replaces what a buffer held, several steps
 * read the type or supplier again before going on. The Old values in the form's locals hold the
 * last accepted entries, so a rule can tell a real change from the same value entered again. The
 * order and supplier rules fill dependent fields such as currency, terms and ship-to, and the OK
 * rules check the result, store it where needed and rebuild the approval rows.
 */
#include "module/document_header/header_rules_parties.h"

#include "module/document/approval.h"
#include "module/document_header/header_form_controls.h"
#include "module/document_header/header_rules_support.h"
#include "module/frame/module_variables.h"
#include "module/frame/pass_through_sql.h"
#include "module/frame/settings.h"
#include "module/pickers/month_window.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

#include <array>
#include <utility>
#include <vector>

namespace tv::document_header::rules {

namespace {

// Yields 1 when the supplier's ledger group is linked to at least one entity that the login may
// use. The placeholders are bound in the order supplier, login.
constexpr std::string_view kSupplierOfLogin
    = "select 1 where exists (select 1 from DBA.APSupplier APS4 join DBA.APGLGroupDtl APG2 on APG2.ID = "
      "APS4.GL_GroupID where APS4.SuppID = ? and APG2.EntityID in (select LE.EntityID from DBA.LoginEntities LE "
      "where LE.LoginID = ?))";
// Counts the document's lines with QT of 0 where both sides call for lots: the item has Lot_ 1 or
// 2 and its location has UseLot_ 1. Any count other than 0 stops the OK.
constexpr std::string_view kEmptyLotLines
    = "select count(*) from DBA.INTransDtl DTL join DBA.INItem ITM on ITM.ItemID = DTL.ItemID join DBA.INLocation "
      "LOC on LOC.LocationID = DTL.LocationID where DTL.SiteID = ? and DTL.Sys = ? and DTL.QT = 0 and ITM.Lot_ in "
      "(1, 2) and LOC.UseLot_ = 1";

// Loads the type into the shared ZVT buffer, which callers then read directly. A miss is reported
// only by the false result; the buffer is not cleared here, and ZVT.TrType keeps the key that was
// looked for.
bool ReadType(std::string_view type)
{
    ZVT.TrType = std::string(TrimRight(type));
    return Access::ZVTRTYPE.TryFetch(ZVT.KEY1) == 0;
}

// Works from the type now in ZVT, so ReadType has to come first. InvSameType_ is tested last and
// wins: with MakeInvoice_ 0 and InvSameType_ 1, a type "R1" still gets InvTrType "R1", while
// MakeInvoice stays 0.
void DeriveInvoiceValues(HeaderFormLocals& loc)
{
    loc.MakeInvoice = ZVT.MakeInvoice_;
    loc.InvTrType = loc.MakeInvoice == 1 ? ZVT.InvTrType.str() : std::string();
    if (ZVT.InvSameType_ == 1) {
        loc.InvTrType = ZVT.TrType.str();
    }
}

// The number can be typed in only when the type in ZVT has ManualNo_ "1"; any other value, blank
// included, locks the field.
void EnableTrNoByType(HeaderRuleHost& host)
{
    if (ZVT.ManualNo_.Trimmed() == "1") {
        host.Enable(kTrNo);
    } else {
        host.Disable(kTrNo);
    }
}

// Clears APS4 when the supplier is not found, so that an empty APS4.SuppID afterwards means "no
// supplier"; TypePriceList relies on this.
void ReadSupplier(std::string_view supplier)
{
    APS4.SuppID = std::string(TrimRight(supplier));
    if (Access::APSUPPLIER.TryFetch(APS4.KEY1) != 0) {
        APS4.Clear();
    }
}

// Reads through APSUPPLIER2 into APS1, a buffer apart from APS4, so looking up the ship-to leaves
// the loaded supplier in place.
void ReadShipTo(std::string_view supplier)
{
    APS1.SuppID = std::string(TrimRight(supplier));
    if (Access::APSUPPLIER2.TryFetch(APS1.KEY1) != 0) {
        APS1.Clear();
    }
}

// The old value is emptied together with the field, so a refused ship-to does not remain as the
// last accepted one.
void ClearShipTo(HeaderRuleHost& host)
{
    INT4.SuppShipTo = "";
    host.State().Loc.OldSuppShipTo = "";
    APS1.SuppName = "";
    host.Redisplay();
}

// An entity that cannot be read shows an empty name instead of keeping the previous entity's.
void ReadEntityName(HeaderFormLocals& loc)
{
    ZVE.EntityID = INT4.EntityID.str();
    loc.EntityStr = Access::ZVENTITY.TryFetch(ZVE.KEY1) == 0 ? ZVE.Name_.str() : std::string();
}

// one_order is true when a single order serves the whole document, that is, the type uses orders
// but not per line. Without one, the supplier, terms, currency and tax controls are opened again,
// undoing the locks CopyOrderHeader set for an earlier order.
void ShowOrderControls(HeaderRuleHost& host, bool one_order)
{
    if (!one_order) {
        host.Hide(kOrderNoPrompt, kOrderNoLookup);
        host.Hide(kNoDownload);
        host.SetReadOnly(kSuppId, false);
        for (const int control : { kSuppIdLookup, kTopId, kCurrencyId, kTaxCalc, kProjectIdLookup }) {
            host.Enable(control);
        }
        return;
    }
    host.Show(kOrderNoPrompt, kOrderNoLookup);
    host.Show(kNoDownload);
    host.Disable(kProjectIdLookup);
    // Kinds that wait for a choice keep the order field locked while ChooseCustomerFirst is 1; the
    // Supplier rule unlocks it once a usable supplier is entered.
    if (!host.State().Kind().order_waits_for_choice) {
        return;
    }
    if (GLO.ChooseCustomerFirst.Get() == 1) {
        host.Disable(kOrderNo, kOrderNoLookup);
    } else {
        host.Enable(kOrderNo, kOrderNoLookup);
    }
}

// A return takes, when "IN_OnlyUsePurOrdFrom" is 1, only orders dated within "IN_OnlyUsePurOrdMonth" months
// before the document date, the server counting the months; a setting other than 0 or 1 takes none.
bool WithinOrderWindow(Date order_date)
{
    // The default of 1 means the window applies when the setting is absent; 0 switches it off
    // before the server is asked.
    const auto from = Decimal::Parse(TrimRight(GetConfig("IN_OnlyUsePurOrdFrom", Value(1))));
    if (from && *from == Decimal(0)) {
        return true;
    }
    if (!from || *from != Decimal(1)) {
        return false;
    }
    // Twelve months apply when the setting is absent, but a setting that does not parse counts as
    // 0 months, which is the narrowest window and not the default.
    const auto months = Decimal::Parse(TrimRight(GetConfig("IN_OnlyUsePurOrdMonth", Value(12))));
    const std::string earliest = PassThroughText({ .statement = pickers::kMonthsBackStatement,
        .parameters = { Value(months ? months->ToInt() : 0), Value(INT4.TrDate) },
        .result = ResultField::AsText });
    // The lower end belongs to the window: an order dated exactly on it is accepted, one dated a
    // day earlier is refused.
    const auto lower = Date::ParseServer(TrimRight(earliest));
    // Without the server's answer the window has no lower end.
    return !lower || lower->IsNull() || !(order_date < *lower);
}

// The order of the kind's order view: there, not later than the document, of the user's site when limited.
bool OrderAvailable(const HeaderFormKind& kind, HeaderOrder& order)
{
    // The order is handed back through the reference even when a later test refuses it, so callers
    // must go by the result and not by its fields. An order of the document's own date passes.
    order = kind.find_order(INT4.OrderNo.str());
    if (!order.found || order.date > INT4.TrDate) {
        return false;
    }
    if (kind.order_date_window && !WithinOrderWindow(order.date)) {
        return false;
    }
    // 0 means no site limit and 1 limits to the current site; with any other value the final test
    // fails and the order is refused.
    const Byte limited = GLO.SiteIDLimited.Get();
    if (limited == 0) {
        return true;
    }
    return limited == 1 && EqualIgnoringTrailingBlanks(order.site, GLO.CurrentSiteID.Get().str());
}

// The order's header of the document's entity; a receipt takes no drop-shipment order.
bool OrderOfThisEntity(const HeaderFormKind& kind, const HeaderOrder& order)
{
    // A successful fetch leaves the order's header in PST2, from which OrderNumber and
    // CopyOrderHeader take their values. Nothing may read another header into PST2 in between.
    PST2.SiteID = order.site;
    PST2.Sys = order.sys;
    if (Access::PSTRANSHDR.TryFetch(PST2.KEY1) != 0) {
        return false;
    }
    // This puts the order's type into ZVT in place of the document's own, so OrderNumber reads the
    // document's type again before it ends. If the order's type is not found, the order does not
    // count as a drop shipment.
    const bool found_type = ReadType(PST2.TrType.str());
    const bool drop_shipment = kind.receipt_extras && found_type && ZVT.UseDropShipment != 0;
    return EqualIgnoringTrailingBlanks(PST2.EntityID.str(), INT4.EntityID.str()) && !drop_shipment;
}

// Takes the list from APS4, so the order's supplier must have been read first. A missing list or a
// missing price for the date empties PriceID, whereas a failed lookup resets only the version and
// leaves PriceID alone.
void OrderPriceList(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    const std::string supplier_list = APS4.PriceGroupID.Trimmed();
    if (!PriceListExists(supplier_list)) {
        INT4.PriceID = "";
        state.PriceVersion = 0;
        Warn(host, std::string(kNoPriceId));
        return;
    }
    const PriceVersion version = FindPriceVersion(supplier_list);
    if (version.outcome == PriceOutcome::Failed) {
        state.PriceVersion = 0;
        return;
    }
    if (version.outcome == PriceOutcome::Missing) {
        INT4.PriceID = "";
        state.PriceVersion = 0;
        Warn(host, NoPriceForDate());
        return;
    }
    // A held price list brings a warning but is still taken over below.
    if (version.outcome == PriceOutcome::Held) {
        Warn(host, PriceHeldOnDate(version.price_id));
    }
    if (!EqualIgnoringTrailingBlanks(version.price_id, INT4.PriceID.Trimmed())
        || version.version != state.PriceVersion) {
        INT4.PriceID = version.price_id;
        state.PriceVersion = version.version;
        state.PriceHeld = version.held;
    }
}

// Expects the accepted order in PST2. Supplier, terms, tax calculation and currency are locked
// because they now follow the order, and the matching Old values are set with the fields so that
// the copied entries do not look like changes by the user.
void CopyOrderHeader(HeaderRuleHost& host)
{
    HeaderFormLocals& loc = host.State().Loc;
    host.SetReadOnly(kSuppId, true);
    host.Disable(kSuppIdLookup);
    INT4.TOP_ID = PST2.TOP_ID.str();
    loc.OldTOP_ID = PST2.TOP_ID.str();
    host.Disable(kTopId);
    INT4.TOP_Days = PST2.TOP_Days;
    INT4.TaxCalc = PST2.TaxCalc.str();
    loc.OldTaxCalc = PST2.TaxCalc.str();
    host.Disable(kTaxCalc);
    INT4.DlvMtdID = PST2.DlvMtdID.str();
    INT4.CurrencyID = PST2.CurrencyID.str();
    host.Disable(kCurrencyId);
    INT4.ProjectID = PST2.ProjectID.str();
    ZVP2.ProjectID = PST2.ProjectID.str();
    INT4.String1 = PST2.String1.str();
    INT4.String2 = PST2.String2.str();
    INT4.String3 = PST2.String3.str();
    INT4.String4 = PST2.String4.str();
    INT4.Numeric1 = PST2.Numeric1;
    INT4.Date1 = PST2.Date1;
    INT4.HeaderNote = PST2.HeaderNote.str();
    INT4.FooterNote = PST2.FooterNote.str();
    INT4.Expected_Dlv = PST2.Expected_Dlv;
    INT4.Expected_Arv = PST2.Expected_Arv;
    // Only kinds with receipt extras have a ship-to to copy; posting the field as accepted lets
    // its own rule handle the new value.
    if (host.State().Kind().receipt_extras) {
        INT4.SuppShipTo = PST2.SuppShipTo.str();
        loc.OldSuppShipTo = PST2.SuppShipTo.str();
        host.PostAccepted(kSuppShipTo);
    }
}

// Runs after CopyOrderHeader, because the rates are looked up for the currency just copied from
// the order. A period of 0 is skipped and leaves its rate as it was. A missing commercial rate
// becomes 0 with a warning, a missing tax rate becomes 0 silently.
void RatesOfOrderCurrency(HeaderRuleHost& host)
{
    HeaderFormLocals& loc = host.State().Loc;
    if (INT4.XRPeriod != 0) {
        if (const std::optional<Real> rate = RateOf(INT4.XRPeriod, INT4.CurrencyID.str())) {
            loc.CurrRateCom = *rate;
        } else {
            loc.CurrRateCom = 0.0;
            WarnInfo(host,
                "Commercial Currency Rate for Exchange Rate Period = " + std::to_string(INT4.XRPeriod)
                    + " had not been set");
        }
    }
    if (INT4.XRPeriodTax != 0) {
        loc.CurrRateTax = RateOf(INT4.XRPeriodTax, INT4.CurrencyID.str()).value_or(0.0);
    }
}

// By the time a supplier is refused, SupplierUsable has already loaded it into APS4. Putting the
// field back is therefore not enough: the restored supplier has to be read again so that APS4 and
// INT4 agree.
void RestoreSupplier(HeaderRuleHost& host)
{
    host.RestoreField(kSuppId);
    ReadSupplier(INT4.SuppID.str());
    host.Redisplay();
}

// Steps of the type rule once the type has no lines to protect; false when the price list refused.
bool TypePriceList(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    // state.UsePriceList still holds the previous type's setting here. Work is needed only on a
    // switch from a type without a price list to one with it while a supplier is entered; from 1
    // to 1 the list in use stays.
    if (ZVT.UsePriceList_ != 1 || INT4.SuppID.empty() || state.UsePriceList != 0) {
        return true;
    }
    // Existing lines were entered without a price list, so the old type comes back, and with it
    // everything derived from it: the order flag, the number field and the invoice values.
    if (DocumentHasLines()) {
        Warn(host, "It cannot be change to use PriceList");
        host.RestoreField(kTrTypeDrop);
        (void)ReadType(INT4.TrType.str());
        state.UseOrder = ZVT.UseOrder_;
        EnableTrNoByType(host);
        DeriveInvoiceValues(state.Loc);
        host.ResetWindow(true);
        return false;
    }
    state.UsePriceList = 1;
    if (state.UseOrder == 0) {
        host.Show(kInvDiscChanged);
    } else {
        host.Hide(kInvDiscChanged);
    }
    ReadSupplier(INT4.SuppID.str());
    if (APS4.SuppID.empty()) {
        return true;
    }
    // The key is kept so that the type can be read into ZVT again after the supplier's price list
    // is taken; the caller goes on to use ZVT.TaxCalc and ZVT.UsePriceList_.
    const std::string type = ZVT.TrType.str();
    if (!TakeSupplierPriceList(host)) {
        DisableLines(host);
        host.Disable(kOk);
        return false;
    }
    (void)ReadType(type);
    return true;
}

// The rate periods depend on the document date and stay as they are once there are lines. A
// missing currency rate for the commercial period ends the step before the tax period and the
// completeness check.
void TypeRatePeriods(HeaderRuleHost& host)
{
    if (INT4.TrDate.IsNull() || DocumentHasLines()) {
        return;
    }
    if (FollowCommercialPeriod(host) == PeriodOutcome::CurrencyRateMissing) {
        return;
    }
    (void)FollowTaxPeriod(host);
    CheckHeaderComplete(host);
}

} // namespace

// Leaves the supplier in APS4 even when the answer is false, so a caller that refuses the entry
// must read the former supplier again. The group limits are inclusive: with a range of 10 to 20,
// groups 10 and 20 both pass.
bool SupplierUsable(std::string_view supplier)
{
    APS4.SuppID = std::string(TrimRight(supplier));
    if (Access::APSUPPLIER.TryFetch(APS4.KEY1) != 0 || APS4.BlockAP_ == 1 || APS4.GroupA_ID < Glo.FromSuppGroup.Get()
        || APS4.GroupA_ID > Glo.ToSuppGroup.Get()) {
        return false;
    }
    // An absent setting counts as 0 and lets the supplier through. Text that is not a number
    // refuses it, as does a number other than 0 or 1; with 1 the server decides by the login's
    // entities.
    const std::optional<Decimal> limited = Decimal::Parse(TrimRight(GetConfig("JUV_Supplier_UserLimited", Value(0))));
    if (!limited || *limited == Decimal(0)) {
        return limited.has_value();
    }
    if (*limited != Decimal(1)) {
        return false;
    }
    return PassThroughLong({ kSupplierOfLogin, { Value(APS4.SuppID.str()), Value(GLO.CurrentLogin.Get().Trimmed()) },
               ResultField::AsLong })
        == 1;
}

RuleAnswer TransactionType(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    HeaderFormLocals& loc = state.Loc;
    // With details present the type is fixed: a different one is put back and ZVT read again to
    // match, so that the description shown and the buffer belong to the restored type.
    if (DetailsExist()) {
        if (!EqualIgnoringTrailingBlanks(INT4.TrType.str(), loc.OldTrType.str())) {
            WarnError(host, "Cannot change transaction type because this transaction has detail(s)");
            host.RestoreField(kTrTypeDrop);
            loc.TrType = ReadType(INT4.TrType.str()) ? ZVT.Description.str() : std::string();
            host.SelectControl(kTrTypeDrop);
            return RuleAnswer::Stop;
        }
        // The same type chosen again: the lines were entered under it and its order and project, which stay.
        return RuleAnswer::GoOn;
    }
    // The project is emptied before the new type is looked at, so one chosen under the former type
    // does not carry over.
    loc.OldProjectID = "";
    INT4.ProjectID = "";
    host.Redisplay(kProjectId);
    // loc.TrType holds the description and INT4.TrType the key. An empty description is taken as
    // no type chosen, and nothing is derived.
    if (loc.TrType.empty()) {
        host.Disable(kProjectId, kProjectIdLookup);
        return RuleAnswer::GoOn;
    }
    (void)ReadType(INT4.TrType.str());
    DeriveInvoiceValues(loc);
    // The type's own entity takes precedence; a type without one falls back to the user's current
    // entity. ClearEntity 1 leaves the entity untouched.
    if (loc.ClearEntity != 1) {
        INT4.EntityID = ZVT.EntityID.empty() ? GLO.CurrentEntityID.Get().str() : ZVT.EntityID.str();
        loc.OldEntityID = INT4.EntityID.str();
        ReadEntityName(loc);
    }
    state.UseProject = ZVT.UseProject_;
    if (state.UseProject == 1) {
        host.Show(kProjectIdPrompt, kProjectIdLookup);
    } else {
        host.Hide(kProjectIdPrompt, kProjectIdLookup);
    }
    loc.OldOrderNo = "";
    INT4.OrderNo = "";
    host.Redisplay(kOrderNo);
    state.UseOrder = ZVT.UseOrder_;
    state.OrderPerLine = ZVT.OrderPerLine_;
    // A type with UseOrder 1 and OrderPerLine 1 takes its orders on the lines, so the header's
    // order field is hidden just as for a type without orders.
    ShowOrderControls(host, state.UseOrder == 1 && state.OrderPerLine != 1);
    EnableTrNoByType(host);
    // Must run before state.UsePriceList is set from the new type below, since it compares the new
    // type with the former setting. On refusal the rule ends here, leaving OldTrType and the tax
    // calculation unchanged.
    if (!TypePriceList(host)) {
        return RuleAnswer::GoOn;
    }
    loc.OldTrType = INT4.TrType.str();
    INT4.TaxCalc = ZVT.TaxCalc.str();
    loc.OldTaxCalc = ZVT.TaxCalc.str();
    if (ZVT.UsePriceList_ == 1) {
        state.UsePriceList = 1;
    } else {
        state.UsePriceList = 0;
        state.PriceHeld = 0;
    }
    // The invoice-discount control is shown only for a price list without orders; a type with both
    // hides it.
    if (state.UsePriceList == 1 && state.UseOrder == 0) {
        host.Show(kInvDiscChanged);
    } else {
        host.Hide(kInvDiscChanged);
    }
    TypeRatePeriods(host);
    return RuleAnswer::GoOn;
}

RuleAnswer OrderNumber(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    HeaderFormLocals& loc = state.Loc;
    if (EqualIgnoringTrailingBlanks(INT4.OrderNo.str(), loc.OldOrderNo.str())) {
        return RuleAnswer::GoOn;
    }
    // Lines already entered depend on the current order, so the number is put back and the order's
    // header is not read at all.
    if (DocumentHasLines()) {
        Warn(host, std::string(kCannotBeChanged));
        host.RestoreField(kOrderNo);
        return RuleAnswer::GoOn;
    }
    HeaderOrder order;
    // The sequence matters: OrderAvailable fills in the site and Sys by which OrderOfThisEntity
    // then fetches the header, and the short circuit skips that fetch for an order not available.
    const bool accepted = OrderAvailable(state.Kind(), order) && OrderOfThisEntity(state.Kind(), order);
    if (!accepted) {
        host.RestoreField(kOrderNo);
    } else {
        loc.OldOrderNo = INT4.OrderNo.str();
        INT4.SuppID = PST2.SuppID.Trimmed();
        loc.OldSuppID = PST2.SuppID.Trimmed();
        // From here each step feeds the next: the supplier supplies the price list, the copied
        // header the currency, and the currency the rates.
        ReadSupplier(INT4.SuppID.str());
        if (state.UsePriceList == 1) {
            OrderPriceList(host);
        }
        CopyOrderHeader(host);
        RatesOfOrderCurrency(host);
    }
    (void)ReadType(INT4.TrType.str());
    host.ResetWindow(false);
    CheckHeaderComplete(host);
    return RuleAnswer::GoOn;
}

RuleAnswer Supplier(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    HeaderFormLocals& loc = state.Loc;
    if (EqualIgnoringTrailingBlanks(INT4.SuppID.str(), loc.OldSuppID.str())) {
        return RuleAnswer::GoOn;
    }
    // The refused supplier is still in APS4, hence the second read after the field is restored.
    if (!SupplierUsable(INT4.SuppID.str())) {
        host.RestoreField(kSuppId);
        ReadSupplier(INT4.SuppID.str());
        host.Redisplay();
        host.SelectControl(kSuppId);
        CheckHeaderComplete(host);
        return RuleAnswer::GoOn;
    }
    if (GLO.ChooseCustomerFirst.Get() == 1 && host.State().Kind().order_waits_for_choice) {
        host.Enable(kOrderNo, kOrderNoLookup);
    }
    // Terms, price list and currency are taken from the supplier only while the document has no
    // lines; afterwards they stay, and a new supplier must fit them.
    if (!DocumentHasLines()) {
        ZVTP.TOP_ID = APS4.TOP_ID.str();
        // The supplier's terms are used only if they exist in the terms table; otherwise code and
        // days are both reset, so the former supplier's days do not linger.
        if (!APS4.TOP_ID.empty() && Access::ZVTOPID.TryFetch(ZVTP.ZVTOPID) == 0) {
            INT4.TOP_ID = APS4.TOP_ID.str();
            loc.OldTOP_ID = APS4.TOP_ID.str();
            host.Redisplay();
            host.PostAccepted(kTopId);
        } else {
            INT4.TOP_ID = "";
            loc.OldTOP_ID = "";
            INT4.TOP_Days = 0;
            host.Redisplay();
        }
        // Without a usable price list the supplier is emptied again and both the lines and OK are
        // locked, so the document cannot go on unpriced.
        if (ZVT.UsePriceList_ == 1 && !TakeSupplierPriceList(host)) {
            INT4.SuppID = "";
            loc.OldSuppID = "";
            host.Redisplay();
            DisableLines(host);
            host.Disable(kOk);
            return RuleAnswer::GoOn;
        }
        INT4.CurrencyID = APS4.CurrencyID.str();
        if (!INT4.CurrencyID.empty()) {
            host.PostAccepted(kCurrencyId);
        }
    } else if (state.UseOrder == 1) {
        Warn(host, "Cannot change supplier in use order transaction");
        RestoreSupplier(host);
        return RuleAnswer::GoOn;
    } else if (ZVT.UsePriceList_ == 1) {
        // With lines present, a supplier may be exchanged only for one on the same price list. If
        // the lines were priced from list "A", a supplier on "A" passes and one on "B" is put
        // back.
        const std::string supplier_list = APS4.PriceGroupID.Trimmed();
        if (!PriceListExists(supplier_list)) {
            Warn(host, std::string(kNoPriceId));
            RestoreSupplier(host);
            return RuleAnswer::GoOn;
        }
        if (!EqualIgnoringTrailingBlanks(supplier_list, INT4.PriceID.str())) {
            Warn(host, "Cannot change supplier because it is using different PriceID");
            RestoreSupplier(host);
            return RuleAnswer::GoOn;
        }
    }
    // A delivery method missing from its table is left empty instead of being copied as an unknown
    // code.
    ZVD.DeliveryMtdID = APS4.DeliveryMtdID.str();
    INT4.DlvMtdID = Access::ZVDELIVERYMTD.TryFetch(ZVD.ZVDELIVERYMTD) == 0 ? APS4.DeliveryMtdID.str() : std::string();
    loc.OldSuppID = INT4.SuppID.str();
    if (ZVT.UsePriceList_ != 1) {
        INT4.PriceID = "";
    }
    if (!state.Kind().receipt_extras) {
        host.Redisplay();
        CheckHeaderComplete(host);
        return RuleAnswer::GoOn;
    }
    const Long parent_setting = UseParentSupplier();
    // The supplier is its own ship-to unless parent suppliers are in use and its parent is someone
    // else. With the setting at 1, "S1" with parent "S1" ships to "S1", while "S2" with parent "P"
    // gets an empty ship-to that the user must fill in.
    if (parent_setting != 1 || SameIgnoringCase(APS4.ParentID.str(), APS4.SuppID.str())) {
        INT4.SuppShipTo = INT4.SuppID.str();
        loc.OldSuppShipTo = INT4.SuppID.str();
        ReadShipTo(INT4.SuppShipTo.str());
        host.PostAccepted(kSuppShipTo);
    } else {
        INT4.SuppShipTo = "";
        loc.OldSuppShipTo = "";
        APS1.SuppName = "";
    }
    host.Redisplay();
    if (parent_setting == 1 && INT4.SuppShipTo.empty()) {
        host.SelectControl(kSuppShipTo);
        Warn(host, "Supplier Ship To is not set. Please insert manually.");
    }
    CheckHeaderComplete(host);
    return RuleAnswer::GoOn;
}

RuleAnswer ShipTo(HeaderRuleHost& host)
{
    const Long parent_setting = UseParentSupplier();
    APS1.SuppID = INT4.SuppShipTo.str();
    // Setting 0 accepts any supplier that exists; setting 1 accepts only those whose parent is the
    // header's supplier, compared without regard to case. Any other setting refuses every entry.
    const bool found = !INT4.SuppShipTo.empty() && Access::APSUPPLIER2.TryFetch(APS1.KEY1) == 0;
    const bool acceptable = found
        && (parent_setting == 0 || (parent_setting == 1 && SameIgnoringCase(APS1.ParentID.str(), INT4.SuppID.str())));
    if (!acceptable) {
        ClearShipTo(host);
        host.SelectControl(kSuppShipTo);
        return RuleAnswer::GoOn;
    }
    // A supplier blocked for receiving is cleared like an unknown one, but the focus is not moved
    // back to the field.
    if (APS1.BlockReceive_ == 1) {
        ClearShipTo(host);
        return RuleAnswer::GoOn;
    }
    if (parent_setting == 1) {
        CheckHeaderComplete(host);
    }
    host.State().Loc.OldSuppShipTo = INT4.SuppShipTo.str();
    return RuleAnswer::GoOn;
}

// Runs the checks in sequence and stops at the first that fails, mostly placing the focus on the
// field to correct. The type is read first because other rules may have left a different one in
// ZVT.
RuleAnswer OkBefore(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    const bool inserting = state.HeaderRequest == RequestInsert;
    (void)ReadType(INT4.TrType.str());
    if (inserting && ZVT.ManualNo_.Trimmed() == "1") {
        if (INT4.TrNo.empty()) {
            host.SelectControl(kTrNo);
            return RuleAnswer::Stop;
        }
        // A number starting with ":" does not count as one typed by the user; it is emptied and
        // asked for again.
        if (INT4.TrNo.str().front() == ':') {
            INT4.TrNo = "";
            host.Redisplay(kTrNo);
            host.SelectControl(kTrNo);
            return RuleAnswer::Stop;
        }
    }
    const bool detail_approved = DetailApproved();
    // Required extra fields are not enforced on approved or void documents.
    if (!detail_approved && INT4.Void_ == 0) {
        const std::array<std::pair<std::string, Short>, 4> extras { { { INT4.String1.Trimmed(), ZVS.Lookup1 },
            { INT4.String2.Trimmed(), ZVS.Lookup2 }, { INT4.String3.Trimmed(), ZVS.Lookup3 },
            { INT4.String4.Trimmed(), ZVS.Lookup4 } } };
        for (int n = 1; n <= 4; ++n) {
            const auto& [value, list_only] = extras[static_cast<std::size_t>(n - 1)];
            // Each extra field's controls lie kExtraStride apart, so n = 3 gives kExtraString1
            // plus two strides. The control right after the entry must be visible for the field to
            // be demanded.
            const int entry = kExtraString1 + (n - 1) * kExtraStride;
            if (value.empty() && list_only == 1 && host.GetWindow().IsVisible(entry + 1)) {
                host.SelectControl(entry);
                return RuleAnswer::Stop;
            }
        }
    }
    // Kinds that do not stamp last get the login here, before the remaining checks, so it is set
    // even if one of those refuses the OK.
    const bool stamp_last = state.Kind().ok_stamps_after_checks;
    if (!stamp_last) {
        INT4.Changed_by = GLO.CurrentLogin.Get().Trimmed();
    }
    if (inserting && !INT4.OrderNo.empty()) {
        // The values must follow the placeholders of the kind's statement: order, project, date,
        // entity and, for kinds that bind the document, site and Sys. The order is checked again
        // at this point because date, project or entity may have changed since it was chosen.
        std::vector<Value> order { Value(INT4.OrderNo.Trimmed()), Value(INT4.ProjectID.Trimmed()), Value(INT4.TrDate),
            Value(INT4.EntityID.str()) };
        if (state.Kind().order_valid_binds_document) {
            order.emplace_back(INT4.SiteID.Trimmed());
            order.emplace_back(INT4.Sys);
        }
        const PassThroughAnswer valid
            = PassThroughSql({ state.Kind().order_valid_statement, std::move(order), ResultField::AsDecimal });
        if (valid.value.ToDecimal() != Decimal(1)) {
            Warn(host, "Cannot choose invalid order no!");
            host.SelectControl(kOrderNo);
            return RuleAnswer::Stop;
        }
    }
    const bool receipt = state.Kind().receipt_extras;
    if (receipt && INT4.SuppShipTo.empty()) {
        host.SelectControl(kSuppShipTo);
        return RuleAnswer::Stop;
    }
    if (state.UseOrder == 1) {
        const PassThroughAnswer lots
            = PassThroughSql({ kEmptyLotLines, { Value(INT4.SiteID.str()), Value(INT4.Sys) }, ResultField::AsLong });
        if (lots.value.ToInt() != 0) {
            Warn(host, "There are some details using lots have empty value.|It must be filled.");
            return RuleAnswer::Stop;
        }
        // Unlike the earlier number check, this one is not limited to inserting, so it also covers
        // a receipt being changed.
        if (receipt && ReadType(INT4.TrType.str()) && ZVT.ManualNo_.Trimmed() == "1"
            && (INT4.TrNo.empty() || INT4.TrNo.str().front() == ':')) {
            host.SelectControl(kTrNo);
            return RuleAnswer::Stop;
        }
    }
    const approval::FormHooks hooks = ApprovalHooks(host);
    if (!approval::CheckExtraFieldCostCentre(approval::Path::Form, &hooks, detail_approved)) {
        return RuleAnswer::Stop;
    }
    // A refused OK leaves the header's last changer as it was, for a header a line action stores meanwhile.
    if (stamp_last && (inserting || state.HeaderRequest == RequestChange)) {
        INT4.Changed_by = GLO.CurrentLogin.Get().Trimmed();
    }
    return RuleAnswer::GoOn;
}

// Runs once the checks have passed: writes the screen to the record, then stores and rebuilds
// approval rows if the document is still open to that. Viewing closes the window, but the steps
// below are still gone through.
RuleAnswer OkAfter(HeaderRuleHost& host)
{
    HeaderFormState& state = host.State();
    host.UpdateRecord();
    if (state.HeaderRequest == RequestView) {
        host.CloseWindow();
    }
    ZVP.PeriodID = GLO.CurrentPeriod.Get();
    // A period counts as closed only if it is found with a status other than 0; one that cannot be
    // read does not prevent the rebuild.
    const bool period_closed = Access::ZVPERIOD.TryFetch(ZVP.KEY1) == 0 && ZVP.Status != 0;
    if (INT4.Approved == 1 || period_closed || GETDETAILAPPROVED(INT4.SiteID.str(), INT4.Sys, "IN") != 0
        || INT4.Void_ != 0) {
        return RuleAnswer::GoOn;
    }
    // Compared before storing, because the result decides both whether an existing header is
    // stored now and whether its line summary is read again.
    const bool tax_calc_changed = !EqualIgnoringTrailingBlanks(INT4.TaxCalc.str(), state.Loc.OldTaxCalc.str());
    // The server rebuilds the approval rows of a stored document only, so a new header that neither a line
    // nor an order download has stored yet is stored here; when that fails the form stays open.
    if ((state.IsInsert() || tax_calc_changed) && !host.StoreHeader()) {
        return RuleAnswer::Stop;
    }
    // The summary is read after the store, and cleared if there is none, so that figures of
    // another document do not stay in VSU for the rebuild.
    if (tax_calc_changed) {
        VSU.SiteID = INT4.SiteID.str();
        VSU.Sys = INT4.Sys;
        if (Access::VSUMINTRANSDTL.TryFetch(VSU.PK_) != 0) {
            VSU.Clear();
        }
    }
    (void)approval::RebuildApprovalRows(true, true);
    return RuleAnswer::GoOn;
}

} // namespace tv::document_header::rules
