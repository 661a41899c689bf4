/*
 * Prepares the window for a header that already exists in the database. OpenStoredHeader runs the
 * steps in a fixed order: the type's record sets the flags in m_state, the download box and the
 * approval group follow from them, and the lock comes after the fields have been opened or closed
 * one by one. The rates and the opening values are read last. m_header_locked remembers the
 * verdict, so that UnlockStoredHeader can undo it later.
 */
#include "module/document/approval.h"
#include "module/document/current_period.h"
#include "module/document_header/header_form.h"
#include "module/document_header/header_rules_support.h"
#include "module/frame/pass_through_sql.h"
#include "module/frame/settings.h"
#include "platform/perdovaske/numbering/document_numbering.h"
#include "platform/ui/window.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

#include <array>
#include <optional>
#include <string>

namespace tv {

using namespace document_header;

namespace {

// The date is bound twice and both ends of the period count. Where versions 2 and 5 both cover the
// date, 2 is taken; where none does, min still gives one row, holding null.
constexpr const char* kPriceVersion = "select min(VersionNo) from DBA.INPriceMaster where PriceID = ? and "
                                      "FromDate <= ? and ToDate >= ?";

// The controls a locked header keeps from editing; its lines can still be opened.
// Every field an operator can type into or pick for, so that nothing of the header can be changed.
constexpr std::array kLockedControls { kInvDiscChanged, kTrDate, kTrTime, kManualRef, kManualRef2, kCurrencyId,
    kXrPeriod, kXrPeriodLookup, kXrPeriod2, kTrNo, kOrderNo, kOrderNoLookup, kProjectId, kProjectIdLookup, kTopDays,
    kNoDownload, kXrPeriodTax, kXrPeriodTaxLookup, kSuppId, kSuppIdLookup, kTopId, kTaxCalc, kDlvMtdId, kDlvMtdIdLookup,
    kExpectedDlv, kExpectedArv, kShipToNote, kHeaderNote, kFooterNote, kEntityId, kSuppShipTo, kSuppShipToLookup,
    kExtraString1, kExtraString1 + kExtraStride, kExtraString1 + 2 * kExtraStride, kExtraString1 + 3 * kExtraStride,
    kExtraNumeric1, kExtraDate1, kExtraLookup1, kExtraLookup1 + kExtraStride, kExtraLookup1 + 2 * kExtraStride,
    kExtraLookup1 + 3 * kExtraStride };

// Shared by the price lookup and the lock, so both word the notice alike.
std::string HeldText()
{
    return "Price ID " + INT4.PriceID.Trimmed() + " for transaction date " + INT4.TrDate.ToDisplayText()
        + " has been held";
}

} // namespace

void DocumentHeaderForm::OpenStoredHeader()
{
    Window& window = GetWindow();
    const HeaderFormKind& kind = m_state.Kind();
    // A header not yet marked as saved is marked and stored on opening; a void one is left as it
    // is.
    if (INT4.Saved_ == 0 && INT4.Void_ == 0) {
        INT4.Saved_ = 1;
        (void)StoreHeader();
    }
    m_state.Loc.ImmediateApprove = 0;
    window.Disable(kImmediateApprove);
    if (kind.stored_type_list) {
        window.Hide(kTrTypeDrop);
        window.Unhide(kTrTypeDrop2);
        window.Disable(kTrTypeDrop2);
    } else {
        window.Disable(kTrTypeDrop);
    }
    HeaderFormLocals& loc = m_state.Loc;
    // Copied before the steps below, so these keep the values the header was opened with even when
    // the operator edits INT4 later.
    loc.OldTrType = INT4.TrType.str();
    loc.OldTOP_ID = INT4.TOP_ID.str();
    loc.OldOrderNo = INT4.OrderNo.str();
    loc.OldSuppID = INT4.SuppID.str();
    loc.OldProjectID = INT4.ProjectID.str();
    window.Enable(kXrPeriodTax, kXrPeriodTaxLookup);
    // Must come before the next two steps: ShowDownloadBox reads the order flags it sets in
    // m_state, and ShowApprovalCharacteristics reads the approval set from the type record it
    // leaves in ZVT.
    ShowStoredType();
    ShowDownloadBox();
    ShowApprovalCharacteristics();
    if (loc.ClearEntity == 1) {
        window.Enable(kEntityId);
    } else {
        window.Disable(kEntityId);
    }
    // Comes after the tax period and the entity may have been enabled above, since both are among
    // the locked controls and would otherwise be open again on a locked header.
    LockStoredHeader();
    // Approval alone does not close the remarks. A period without a status counts as 0 and leaves
    // them open.
    if (INT4.Posted == 1 || INT4.Void_ == 1 || CurrentPeriodStatus().value_or(0) != 0) {
        window.Disable(kRemarksInsert);
        window.Disable(kRemarksDelete);
    }
    ReadOpeningRates();
    RememberOpeningValues();
    EnableLineButtons();
}

// Turns the type's settings into flags in m_state and into shown, hidden or read-only controls.
// Without a type record it clears ZVT and ends early.
void DocumentHeaderForm::ShowStoredType()
{
    Window& window = GetWindow();
    ZVT.TrType = INT4.TrType.Trimmed();
    const bool order_waits = m_state.Kind().order_waits_for_choice;
    if (Access::ZVTRTYPE.TryFetch(ZVT.KEY1) != 0) {
        ZVT.Clear();
        if (order_waits) {
            window.Disable(kOrderNoLookup);
        }
        return;
    }
    HeaderFormLocals& loc = m_state.Loc;
    loc.TrType = ZVT.Description.str();
    loc.MakeInvoice = ZVT.MakeInvoice_;
    // The same-type setting is applied last and wins. A type "A" that makes an invoice of type "B"
    // gives "B", but "A" when the setting is 1; without either setting the invoice type is empty.
    loc.InvTrType = ZVT.MakeInvoice_ == 1 ? ZVT.InvTrType.str() : std::string();
    if (ZVT.InvSameType_ == 1) {
        loc.InvTrType = INT4.TrType.str();
    }
    m_state.UseOrder = ZVT.UseOrder_;
    m_state.OrderPerLine = ZVT.OrderPerLine_;
    // The order belongs to the header only when there is one for the whole document. It is then
    // shown but fixed; with an order per line, or none, the header's order controls are hidden.
    if (m_state.UseOrder == 1 && m_state.OrderPerLine == 0) {
        window.Unhide(kOrderNoPrompt, kOrderNoLookup);
        window.Unhide(kNoDownload);
        SetReadOnly(kOrderNo, true);
        window.Disable(kOrderNoLookup);
    } else {
        window.Hide(kOrderNoPrompt, kOrderNoLookup);
        window.Hide(kNoDownload);
    }
    // Holds for both sorts of order types, one order or an order per line, so the supplier, terms,
    // currency and tax calculation stay closed in either case.
    if (m_state.UseOrder == 1) {
        SetReadOnly(kSuppId, true);
        for (const int control : { kSuppIdLookup, kTopId, kCurrencyId, kTaxCalc }) {
            window.Disable(control);
        }
    }
    if (order_waits) {
        window.Disable(kOrderNoLookup);
    }
    // Reduced to 0 or 1, since this flag is compared with 1 below and handed to the line form as
    // it is.
    m_state.UsePriceList = ZVT.UsePriceList_ == 1 ? Short { 1 } : Short { 0 };
    if (m_state.UsePriceList == 1) {
        // True means the operator has just been told that the version is held; LockStoredHeader
        // then does not repeat the notice.
        m_price_held_shown = FindPriceVersion();
    }
    if (m_state.UsePriceList == 1 && m_state.UseOrder == 0) {
        window.Unhide(kInvDiscChanged);
    } else {
        window.Hide(kInvDiscChanged);
    }
    m_state.UseProject = ZVT.UseProject_;
    if (m_state.UseProject != 0) {
        window.Unhide(kProjectIdPrompt, kProjectIdLookup);
        SetReadOnly(kProjectId, true);
        window.Disable(kProjectIdLookup);
    } else {
        window.Hide(kProjectIdPrompt, kProjectIdLookup);
    }
}

// Finds the price version for the header's date and leaves its number and held flag in m_state.
// Returns true only for a held version; a missing price ID, a failed query and a missing version
// return false, as does a version that is free to use.
bool DocumentHeaderForm::FindPriceVersion()
{
    INP3.PriceID = INT4.PriceID.Trimmed();
    // A successful fetch is not enough: the price ID read must also equal the header's.
    if (Access::INPRICEMASTER.TryFetch(INP3.FK_PRICEID) != 0 || INP3.PriceID.Trimmed() != INT4.PriceID.Trimmed()) {
        Message(MessageBox::Notice("This transaction has no Price ID", "Warning", Icon::Exclamation));
        return false;
    }
    const Value date(INT4.TrDate.ToServerText());
    const PassThroughAnswer version
        = PassThroughSql({ kPriceVersion, { Value(INT4.PriceID.Trimmed()), date, date }, ResultField::AsLong });
    if (version.failed) {
        m_state.PriceVersion = 0;
        return false;
    }
    INP3.PriceID = INT4.PriceID.Trimmed();
    INP3.VersionNo = static_cast<Long>(version.value.ToInt());
    if (Access::INPRICEMASTER.TryFetch(INP3.KEY1) != 0) {
        Message(MessageBox::Notice(
            "There is no Price ID for transaction date " + INT4.TrDate.ToDisplayText(), "Warning", Icon::Exclamation));
        return false;
    }
    const bool held = INP3.Held_ == 1;
    if (held) {
        Message(MessageBox::Notice(HeldText(), "Warning", Icon::Exclamation));
    }
    // Stored for a held version too, because the line form receives both values.
    m_state.PriceVersion = INP3.VersionNo;
    m_state.PriceHeld = INP3.Held_;
    return held;
}

// The test for existing lines comes first, so a one-order document that has lines keeps its stored
// INT4.CounterCOAID. A bar-code receipt without them has the value set to 1 and the box closed, so
// that the operator cannot change it.
void DocumentHeaderForm::ShowDownloadBox()
{
    Window& window = GetWindow();
    if (m_state.UseOrder == 1 && m_state.OrderPerLine == 0 && INDETAILSEXIST(INT4.SiteID.Trimmed(), INT4.Sys) == 1) {
        window.Disable(kNoDownload);
    } else if (m_state.Kind().receipt_extras && GLO.ReceiptBC.Get() != 0) {
        INT4.CounterCOAID = 1;
        window.Disable(kNoDownload);
    } else {
        window.Enable(kNoDownload);
    }
}

void DocumentHeaderForm::ShowApprovalCharacteristics()
{
    Window& window = GetWindow();
    const approval::Rule rule = approval::ReadRule(approval::Path::Form);
    // A key of 0 means that there is no approval rule to show, and the whole group is hidden.
    if (rule.pk == 0) {
        window.Hide(kApprovalGroup);
        return;
    }
    window.Unhide(kApprovalGroup);
    if (rule.found) {
        window.SetText(kApprovalSequential, approval::SequentialText(rule));
        window.SetText(kApprovalPartial, approval::PartialText(rule));
        m_state.approval_rule = { rule.sequential, rule.group, rule.partial, rule.minimal };
    }
    // Uses the type record ShowStoredType left in ZVT. If the set is not found the description
    // keeps its present text.
    ZVA.ID = ZVT.AppSetID.str();
    if (Access::ZVAPPROVALSET.TryFetch(ZVA.KEY1) == 0) {
        window.SetText(kApprovalDescription, ZVA.Description.str());
    }
}

// Ends in one of three states: fully locked, lines open for change only because the price version
// is held, or lines fully open. Any single condition is enough to lock; a missing period status
// counts as 0 and does not.
void DocumentHeaderForm::LockStoredHeader()
{
    Window& window = GetWindow();
    const Short period_status = CurrentPeriodStatus().value_or(0);
    m_header_locked = INT4.Approved == 1 || INT4.Posted == 1 || period_status == 1 || period_status == 2
        || INT4.Void_ == 1 || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1;
    if (m_header_locked) {
        for (const int control : kLockedControls) {
            window.Disable(control);
        }
        OnlyChangeLines();
        if (INT4.Approved == 1) {
            window.SetText(kTabApproval, "Approved");
        }
        if (GetConfig("PR_ExtraFieldAsCC", Value("0")) != "0") {
            window.Disable(kGroupExtra);
        }
        return;
    }
    // A held price restricts the lines but leaves m_header_locked false, so the header's fields
    // stay as they were and UnlockStoredHeader has nothing to undo.
    if (m_state.UsePriceList == 1 && m_state.PriceHeld == 1) {
        // The price-version lookup has already said so when it found the version held.
        if (!m_price_held_shown) {
            Message(MessageBox::Notice(HeldText(), "Warning", Icon::Exclamation));
        }
        OnlyChangeLines();
        return;
    }
    window.Enable(kLineList, kLineDelete);
}

// Does nothing unless LockStoredHeader really locked the header, so a second call has no effect.
// The rights are applied last because the loop enables controls without asking for them.
void DocumentHeaderForm::UnlockStoredHeader()
{
    if (!m_header_locked) {
        return;
    }
    m_header_locked = false;
    for (const int control : kLockedControls) {
        GetWindow().Enable(control);
    }
    GetWindow().Enable(kGroupExtra);
    GetWindow().Enable(kLineList, kLineDelete);
    // The rights take back what they do not grant.
    ApplyAccessRights();
}

void DocumentHeaderForm::OnlyChangeLines()
{
    // The lines can still be opened, but none inserted or deleted.
    Window& window = GetWindow();
    window.Enable(kLineList);
    window.Enable(kLineChange);
    window.Disable(kLineInsert);
    window.Disable(kLineDelete);
}

// Reads four rates: the standard currency and the document's currency, each for the commercial and
// the tax period. A rate that is not found leaves the local as it was and its control is not
// redrawn.
void DocumentHeaderForm::ReadOpeningRates()
{
    HeaderFormLocals& loc = m_state.Loc;
    loc.OldXRPeriod = INT4.XRPeriod;
    loc.OldXRPeriodTax = INT4.XRPeriodTax;
    auto read = [this](Long period, const std::string& to, Real& rate, int control) {
        if (const std::optional<Real> found = rules::RateOf(period, to)) {
            rate = *found;
            GetWindow().Display(control);
        }
    };
    const std::string standard = GLO.CCY2.Get().str();
    const std::string currency = INT4.CurrencyID.str();
    read(INT4.XRPeriod, standard, loc.StdRateCom, kStdRateCom);
    read(INT4.XRPeriod, currency, loc.CurrRateCom, kCurrRateCom);
    read(INT4.XRPeriodTax, standard, loc.StdRateTax, kStdRateTax);
    read(INT4.XRPeriodTax, currency, loc.CurrRateTax, kCurrRateTax);
}

void DocumentHeaderForm::RememberOpeningValues()
{
    HeaderFormLocals& loc = m_state.Loc;
    loc.OldTrDate = INT4.TrDate;
    loc.OldCurrencyID = INT4.CurrencyID.str();
    loc.OldTaxCalc = INT4.TaxCalc.str();
    ZVE.EntityID = INT4.EntityID.str();
    if (Access::ZVENTITY.TryFetch(ZVE.KEY1) == 0) {
        loc.EntityStr = ZVE.Name_.str();
    }
    loc.OldEntityID = INT4.EntityID.str();
    APS1.SuppID = INT4.SuppShipTo.str();
    // Cleared when the ship-to supplier is not found, so that the window does not show the data of
    // a supplier read earlier.
    if (Access::APSUPPLIER2.TryFetch(APS1.KEY1) != 0) {
        APS1.Clear();
    }
    loc.OldSuppShipTo = INT4.SuppShipTo.str();
    // Comes last, when the locals and the record buffers the window shows have been filled.
    GetWindow().Display();
}

} // namespace tv
