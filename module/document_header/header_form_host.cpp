/*
 * Carries out what the header rules ask of the form: putting back a field's saved value, changing
 * controls, reloading lists, and storing or rereading the header. Most calls pass straight on to
 * the window. The list calls do nothing until the lists are ready, and the record calls work on
 * the shared INT4 buffer.
 */
#include "module/document_header/header_form.h"
#include "module/frame/read_only.h"
#include "platform/ui/window.h"
#include "platform/volre/records.h"

#include <vector>

namespace tv {

using namespace document_header;

void RestoreSavedCopy(const HeaderFormLocals& loc, int control)
{
    switch (control) {
    case kTrDate:
        INT4.TrDate = loc.OldTrDate;
        break;
    case kTrTypeDrop:
    // Both type lists edit the same field, so they share one saved copy; the two rate period
    // controls below do the same.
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
    // A control without a saved copy leaves the header unchanged, and RestoreField then merely
    // redraws it.
    default:
        break;
    }
}

void DocumentHeaderForm::RestoreField(int control)
{
    RestoreSavedCopy(m_state.Loc, control);
    Redisplay(control);
}

void DocumentHeaderForm::SelectControl(int control)
{
    GetWindow().Select(control);
}

void DocumentHeaderForm::SetControlProp(int control, Prop prop, const Value& value, int index)
{
    GetWindow().SetProp(control, prop, value, index);
}

void DocumentHeaderForm::Enable(int first, int last)
{
    GetWindow().Enable(first, last);
}

void DocumentHeaderForm::Disable(int first, int last)
{
    GetWindow().Disable(first, last);
}

void DocumentHeaderForm::Show(int first, int last)
{
    GetWindow().Unhide(first, last);
}

void DocumentHeaderForm::Hide(int first, int last)
{
    GetWindow().Hide(first, last);
}

void DocumentHeaderForm::SetReadOnly(int control, bool on)
{
    SetReadOnlyControl(GetWindow(), control, on);
}

void DocumentHeaderForm::Redisplay(int control)
{
    GetWindow().Display(control);
}

void DocumentHeaderForm::ResetList(HeaderList list, bool force)
{
    // Rules can ask for a reload while the form is still being set up, when there is no list to
    // reset yet.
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

void DocumentHeaderForm::ReloadApprovals()
{
    if (!ListsReady()) {
        return;
    }
    m_approvals.ResetQueue();
    // The reload can leave the old selection on another row or on none, so the first row is
    // selected explicitly.
    m_approvals.SelectRow(1);
}

void DocumentHeaderForm::ApplyAccessRights()
{
    m_rights.ApplyAccessRights(GetWindow());
}

void DocumentHeaderForm::RefreshAccessRights()
{
    RefreshRights();
}

bool DocumentHeaderForm::StoreHeader()
{
    if (const std::string why = m_file.Store(); !why.empty()) {
        // Stored() still tells which write failed: a failed insert leaves it false and reads
        // "add", while a failed update leaves it true and reads "change".
        ReportError(m_file.Stored() ? "change" : "add", why);
        return false;
    }
    return true;
}

bool DocumentHeaderForm::RereadHeader()
{
    // A header not stored yet keeps what the form has in its buffer.
    const std::vector<Value> kept = TakeSnapshot(INT4);
    if (Access::INTRANSHDR.TryFetch(INT4.KEY1) != 0) {
        RestoreSnapshot(INT4, kept);
        return false;
    }
    return true;
}

} // namespace tv
