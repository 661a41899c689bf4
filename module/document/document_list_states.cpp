/*
 * Sets the list's buttons for the highlighted row. SetButtonStates clears m_row, gathers
 * ActionInputs from the period and the INTRANSHDR buffer, and lets ApplyRowOffer turn them into
 * enabled, hidden and captioned controls. An empty list or a period that is not open ends there;
 * otherwise ReadRowType and SetApproveButton also fill m_row, which the list's actions read later.
 * The steps share the INT4 and ZVT buffers, so the header must be fetched before the type is read.
 */
#include "module/document/approval.h"
#include "module/document/current_period.h"
#include "module/document/document_actions.h"
#include "module/document/document_list.h"
#include "platform/runtime/text.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

namespace tv {

namespace {

void SetEnabled(Window& window, int control, bool on)
{
    if (control == 0) {
        return;
    }
    if (on) {
        window.Enable(control);
    } else {
        window.Disable(control);
    }
}

void DisableAll(Window& window, std::initializer_list<int> controls)
{
    for (const int control : controls) {
        if (control != 0) {
            window.Disable(control);
        }
    }
}

void Apply(Window& window, int control, const ButtonOffer& offer)
{
    // An offer not marked changed leaves the control as it was.
    if (offer.changed && control != 0) {
        SetEnabled(window, control, offer.enabled);
    }
}

// The document actions decide what they offer; the list only puts it on its controls.
void ApplyOffer(Window& window, const ListControls& controls, const OfferedActions& offer)
{
    Apply(window, controls.post, offer.post);
    if (!offer.post_caption.empty()) {
        window.SetText(controls.post, offer.post_caption);
    }
    Apply(window, controls.invoice, offer.invoice);
    Apply(window, controls.void_document, offer.void_document);
    Apply(window, controls.change_no, offer.change_no);
    Apply(window, controls.create_invoice_schedule, offer.create_invoice_schedule);
    if (controls.invoice_schedule_group == 0) {
        return;
    }
    if (offer.invoice_schedule_shown) {
        window.Unhide(controls.invoice_schedule_group);
    } else {
        window.Hide(controls.invoice_schedule_group);
    }
}

} // namespace

void DocumentList::SetButtonStates()
{
    Window& window = GetWindow();
    // Cleared first because the early returns below skip the type and the approver, which would
    // otherwise stay those of the previous row.
    m_row = DocumentRowState {};
    const ListControls& c = m_controls;
    ActionInputs inputs;
    inputs.use_invoice_schedules = m_use_invoice_schedules;
    inputs.list_empty = m_browse.IsEmpty();
    if (inputs.list_empty) {
        DisableAll(window, { c.print, c.preview, c.approve, c.further_prints_group });
        ApplyRowOffer(inputs);
        return;
    }
    window.Enable(c.preview);
    const bool use_form_set = GLO.UseFormSet.Get() == 1;
    inputs.period_status = CurrentPeriodStatus();
    if (!IsOpenPeriod(inputs.period_status)) {
        window.Disable(c.approve);
        window.Enable(c.print);
        m_print_buttons.ShowPrintButton(window, INT4.Printed, m_print_allowed, m_reprint_allowed, c.print_group);
        SetEnabled(window, c.further_prints_group, use_form_set && INT4.Void_ != 1);
        ApplyRowOffer(inputs);
        return;
    }
    // TryFetch gives 0 when the row is found; a header that is gone still goes through the offer,
    // the type and the approve button below.
    m_row.header_found = Access::INTRANSHDR.TryFetch(INT4.KEY1) == 0;
    inputs.header_found = m_row.header_found;
    if (!m_row.header_found) {
        DisableAll(window, { c.print, c.preview, c.further_prints_group });
    } else {
        SetEnabled(window, c.further_prints_group, use_form_set && INT4.Void_ != 1);
        window.Enable(c.print);
        m_print_buttons.ShowPrintButton(window, INT4.Printed, m_print_allowed, m_reprint_allowed, c.print_group);
        inputs.approved = INT4.Approved;
        inputs.posted = INT4.Posted;
        inputs.void_flag = INT4.Void_;
        inputs.invoice_no_empty = INT4.InvoiceNo.empty();
        inputs.detail_approved = GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1;
        // An open document that is void has nothing left to print.
        if (INT4.Approved != 1 && !inputs.detail_approved && INT4.Void_ == 1) {
            // Must follow the Enable above, which it overrides: Approved 0, no approved detail and
            // Void_ 1 turn Print off, while Approved 1 with Void_ 1 leaves it on.
            window.Disable(c.print);
        }
    }
    ApplyRowOffer(inputs);
    ReadRowType();
    if (m_kind.invoiced_by_other_documents) {
        m_row.invoiced = approval::IsInvoiced(approval::Path::List);
        m_row.returned = approval::IsReturned(approval::Path::List);
    } else {
        m_row.invoiced = !INT4.InvoiceNo.empty();
    }
    // Comes last because it takes the invoiced and returned flags set just above.
    SetApproveButton();
}

void DocumentList::ApplyRowOffer(const ActionInputs& inputs)
{
    const OfferedActions offer = OfferActions(inputs);
    ApplyOffer(GetWindow(), m_controls, offer);
    // Kept for ListActionHost::OfferedPost, so that posting acts on the offer the button shows.
    m_row.post_offer = offer.post_offer;
}

void DocumentList::ReadRowType()
{
    ZVT.TrType = INT4.TrType.Trimmed();
    m_row.type_found = Access::ZVTRTYPE.TryFetch(ZVT.KEY1) == 0;
    // Without a type the fields below keep the values SetButtonStates reset them to.
    if (!m_row.type_found) {
        return;
    }
    m_row.make_invoice = ZVT.MakeInvoice_;
    m_row.inv_same_type = ZVT.InvSameType_;
    m_row.use_project = ZVT.UseProject_;
    m_row.invoice_type = ZVT.MakeInvoice_ == 1 ? ZVT.InvTrType.Trimmed() : std::string();
    // The same-type flag wins: with MakeInvoice_ 1, InvTrType "B" and TrType "A", an InvSameType_
    // of 1 gives "A"; it does so even when MakeInvoice_ is not 1.
    if (ZVT.InvSameType_ == 1) {
        m_row.invoice_type = INT4.TrType.Trimmed();
    }
}

void DocumentList::SetApproveButton()
{
    const approval::ListButton button = approval::ListApproveButton(
        !m_browse.IsEmpty(), IsOpenPeriod(CurrentPeriodStatus()), m_row.invoiced, m_row.returned);
    m_row.approver_no = button.approver.number;
    m_row.approver_group = button.approver.group;
    SetEnabled(GetWindow(), m_controls.approve, button.enabled);
}

} // namespace tv
