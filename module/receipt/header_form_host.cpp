/*
 * Carries out on the form what is asked of the receipt header: putting back a field's saved copy,
 * changing controls, resetting the lists, and storing or re-reading the record. The control calls
 * go straight to the window, while the list calls do nothing until ListsReady() holds. The header
 * buffer INT4 is shared, so a restore or a re-read changes what later code sees.
 */
#include "module/frame/read_only.h"
#include "module/receipt/header_form.h"
#include "platform/ui/window.h"
#include "platform/volre/records.h"

#include <vector>

namespace tv {

using namespace receipt_header;

// Changes the buffer only; RestoreField does the redisplay. A control without a saved copy reaches
// the default and leaves INT4 alone.
void RestoreSavedCopy(const HeaderFormLocals& loc, int control)
{
    switch (control) {
    case kTrDate:
        INT4.TrDate = loc.OldTrDate;
        break;
    // Both drop controls stand for the one TrType field, so either restores the same copy; the two
    // XRPeriod controls below work alike.
    case kTrTypeDrop:
    case kTrTypeDrop2:
        INT4.TrType = loc.OldTrType.str();
        break;
    case kEntityId:
        INT4.EntityID = loc.OldEntityID.str();
        break;
    case kCurrencyId:
        INT4.CurrencyID = loc.OldCurrencyID.str();
        break;
    case kTaxCalc:
        INT4.TaxCalc = loc.OldTaxCalc.str();
        break;
    case kSuppId:
        INT4.SuppID = loc.OldSuppID.str();
        break;
    case kOrderNo:
        INT4.OrderNo = loc.OldOrderNo.str();
        break;
    case kProjectId:
        INT4.ProjectID = loc.OldProjectID.str();
        break;
    case kTopId:
        INT4.TOP_ID = loc.OldTOP_ID.str();
        break;
    case kSuppShipTo:
        INT4.SuppShipTo = loc.OldSuppShipTo.str();
        break;
    case kXrPeriod:
    case kXrPeriod2:
        INT4.XRPeriod = loc.OldXRPeriod;
        break;
    case kXrPeriodTax:
        INT4.XRPeriodTax = loc.OldXRPeriodTax;
        break;
    default:
        break;
    }
}

void ReceiptHeaderForm::RestoreField(int control)
{
    // The old value has to be in the buffer before the redisplay, or the control would show the
    // current one again.
    RestoreSavedCopy(m_state.Loc, control);
    Redisplay(control);
}

void ReceiptHeaderForm::SelectControl(int control)
{
    GetWindow().Select(control);
}

void ReceiptHeaderForm::SetControlProp(int control, Prop prop, const Value& value, int index)
{
    GetWindow().SetProp(control, prop, value, index);
}

void ReceiptHeaderForm::Enable(int first, int last)
{
    GetWindow().Enable(first, last);
}

void ReceiptHeaderForm::Disable(int first, int last)
{
    GetWindow().Disable(first, last);
}

void ReceiptHeaderForm::Show(int first, int last)
{
    GetWindow().Unhide(first, last);
}

void ReceiptHeaderForm::Hide(int first, int last)
{
    GetWindow().Hide(first, last);
}

void ReceiptHeaderForm::SetReadOnly(int control, bool on)
{
    SetReadOnlyControl(GetWindow(), control, on);
}

void ReceiptHeaderForm::Redisplay(int control)
{
    GetWindow().Display(control);
}

void ReceiptHeaderForm::ResetList(HeaderList list, bool force)
{
    if (!ListsReady()) {
        return;
    }
    switch (list) {
    case HeaderList::Lines:
        m_lines.Reset(force);
        break;
    case HeaderList::Approvals:
        m_approvals.Reset(force);
        break;
    case HeaderList::Remarks:
        m_remarks.Reset(force);
        break;
    }
}

void ReceiptHeaderForm::ReloadApprovals()
{
    if (!ListsReady()) {
        return;
    }
    m_approvals.ResetQueue();
    // Row 1 is chosen after the reset, so the highlight does not depend on the row selected
    // before.
    m_approvals.SelectRow(1);
}

void ReceiptHeaderForm::ApplyAccessRights()
{
    m_rights.ApplyAccessRights(GetWindow());
}

void ReceiptHeaderForm::RefreshAccessRights()
{
    RefreshRights();
}

bool ReceiptHeaderForm::StoreHeader()
{
    // Store() answers with an error text that is empty on success; Stored() only chooses the word
    // used in the report.
    if (const std::string why = m_file.Store(); !why.empty()) {
        ReportError(m_file.Stored() ? "change" : "add", why);
        return false;
    }
    return true;
}

bool ReceiptHeaderForm::RereadHeader()
{
    // A header not stored yet keeps what the form has in its buffer.
    const std::vector<Value> kept = TakeSnapshot(INT4);
    // The fetch reads into the buffer the form is editing, which is why the snapshot is taken
    // first and put back when the read fails.
    if (Access::INTRANSHDR.TryFetch(INT4.KEY1) != 0) {
        RestoreSnapshot(INT4, kept);
        return false;
    }
    return true;
}

} // namespace tv
