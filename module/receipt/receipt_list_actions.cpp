/*
 * Connects the buttons of the receipt list to the document actions. A ListActionHost made for each
 * call stands between them and passes requests for updates, resets, messages and row facts on to
 * the list. The work is split around the framework's own handling, and kInvoice is the one control
 * with a step on both sides.
 */
#include "module/document/approval.h"
#include "module/document/document_actions.h"
#include "module/receipt/receipt_list.h"
#include "module/receipt/receipt_list_controls.h"

namespace tv {

using namespace receipt_list;

namespace {

// The list's side of the document actions.
class ListActionHost final : public DocumentActionHost {
public:
    explicit ListActionHost(ReceiptList& list)
        : m_list(list)
    {
    }

    void WindowUpdate() override { m_list.Update(); }

    void WindowReset() override { m_list.Reset(false); }

    void RefreshRow() override { m_list.RefreshRow(); }

    void ReapplyRights() override { m_list.RefreshRights(); }

    std::string InvoiceTypeForRow() const override { return m_list.RowState().invoice_type; }

    Button Message(const MessageBox& box) override { return m_list.Message(box); }

    PostOffer OfferedPost() const override { return m_list.RowState().post_offer; }

private:
    // Held by reference, so a host must not outlive its list; both functions below create theirs
    // on the stack.
    ReceiptList& m_list;
};

} // namespace

bool TakeDocumentActionBefore(ReceiptList& list, int control)
{
    ListActionHost host(list);
    // A control without an action here keeps GoOn, so the answer is true and the framework's
    // handling goes ahead.
    ActionOutcome outcome = ActionOutcome::GoOn;
    switch (control) {
    case kPost:
        outcome = PostOrUnpost(host, kReceiptDocuments);
        break;
    case kInvoice:
        outcome = CreateInvoiceBefore(host, kReceiptDocuments);
        break;
    case kVoid:
        outcome = VoidDocument(host, kReceiptDocuments);
        break;
    default:
        break;
    }
    return outcome == ActionOutcome::GoOn;
}

void TakeDocumentActionAfter(ReceiptList& list, int control)
{
    ListActionHost host(list);
    switch (control) {
    case kInvoice:
        CreateInvoiceAfter(host, kReceiptDocuments);
        break;
    case kCreateInvSch:
        CreateInvoiceSchedules(host);
        break;
    case kChangeTrNo:
        ChangeNumber(host, kReceiptDocuments);
        break;
    default:
        break;
    }
}

void ReceiptList::Approve()
{
    // The approver and the type's invoice facts are those read when the row was highlighted.
    const approval::Approver approver { m_row.approver_no, m_row.approver_group };
    const approval::InvoiceFacts facts { m_row.make_invoice, m_row.invoice_type, m_row.use_project };
    // The row is read again only after something was written; a refused or ended approval leaves
    // the row state as it was.
    if (approval::ApproveFromList(approval::kReceipt, approver, facts) == approval::Outcome::Written) {
        RefreshRow();
    }
}

} // namespace tv
