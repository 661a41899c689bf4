/*
 * Runs the document actions behind the list's buttons. A control passes through
 * TakeDocumentActionBefore, whose result tells the caller whether to go on, and
 * TakeDocumentActionAfter; both wrap the list in a ListActionHost, through which the shared
 * actions refresh the list and read the row's state. Approve stands apart and works from the
 * approver and invoice facts kept in m_row.
 */
#include "module/document/approval.h"
#include "module/document/document_actions.h"
#include "module/document/document_list.h"

namespace tv {

namespace {

// The list's side of the document actions.
class ListActionHost final : public DocumentActionHost {
public:
    explicit ListActionHost(DocumentList& list)
        : m_list(list)
    {
    }

    void WindowUpdate() override { m_list.Update(); }

    void WindowReset() override { m_list.Reset(false); }

    void RefreshRow() override { m_list.RefreshRow(); }

    void ReapplyRights() override { m_list.RefreshRights(); }

    std::string InvoiceTypeForRow() const override { return m_list.RowState().invoice_type; }

    Button Message(const MessageBox& box) override { return m_list.Message(box); }

    // The offer that ApplyRowOffer stored when the button states were last set; it is not worked
    // out again here.
    PostOffer OfferedPost() const override { return m_list.RowState().post_offer; }

private:
    DocumentList& m_list;
};

} // namespace

bool TakeDocumentActionBefore(DocumentList& list, int control)
{
    ListActionHost host(list);
    const ListControls& controls = list.Controls();
    const DocumentKind& kind = *list.Kind().actions;
    ActionOutcome outcome = ActionOutcome::GoOn;
    // An absent control is held as 0, so a 0 let through would match whichever of the list's
    // controls is absent.
    if (control == 0) {
        return true;
    }
    if (control == controls.post) {
        outcome = PostOrUnpost(host, kind);
    } else if (control == controls.invoice) {
        outcome = CreateInvoiceBefore(host, kind);
    } else if (control == controls.void_document) {
        outcome = VoidDocument(host, kind);
    }
    // A control that matches none of the three keeps GoOn and gives true.
    return outcome == ActionOutcome::GoOn;
}

void TakeDocumentActionAfter(DocumentList& list, int control)
{
    ListActionHost host(list);
    const ListControls& controls = list.Controls();
    const DocumentKind& kind = *list.Kind().actions;
    if (control == 0) {
        return;
    }
    if (control == controls.invoice) {
        CreateInvoiceAfter(host, kind);
    } else if (control == controls.create_invoice_schedule) {
        CreateInvoiceSchedules(host);
    } else if (control == controls.change_no) {
        ChangeNumber(host, kind);
    }
}

void DocumentList::Approve()
{
    // The approver and the type's invoice facts are those read when the row was highlighted.
    const approval::Approver approver { m_row.approver_no, m_row.approver_group };
    const approval::InvoiceFacts facts { m_row.make_invoice, m_row.invoice_type, m_row.use_project };
    if (approval::ApproveFromList(*m_kind.approval, approver, facts) == approval::Outcome::Written) {
        RefreshRow();
    }
}

} // namespace tv
