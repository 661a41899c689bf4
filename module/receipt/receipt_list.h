#pragma once

#include "module/document/document_actions.h"
#include "module/document/print_buttons.h"
#include "module/frame/access_rights.h"
#include "platform/runtime/field_types.h"
#include "platform/volre/browse/nqv_loc_manager.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/framework/window_manager.h"

#include <string>

namespace tv {

class ReceiptList;

// What the list knows of its highlighted receipt besides the header buffer, read on every row change.
struct ReceiptRowState {
    bool header_found = false;
    bool type_found = false;
    Short make_invoice = 0;
    Short inv_same_type = 0;
    Short use_project = 0;
    // The type of the invoice a receipt of this row's type creates; empty when its type makes none.
    std::string invoice_type;
    bool invoiced = false;
    bool returned = false;
    // The login's approval row: its approver number and group, 0 and 0 without one.
    Short approver_no = 0;
    Byte approver_group = 0;
    // What the Post button offers for this row.
    PostOffer post_offer = PostOffer::Either;
};

// The list of the receipt window: its update buttons open the header form, its rows carry status icons.
class ReceiptBrowse final : public NqvSql1 {
public:
    explicit ReceiptBrowse(ReceiptList& owner)
        : m_owner(owner)
    {
    }

    Byte CallUpdate(Byte request) override;
    Byte Delete() override;
    void UpdateQueue(BrowseRow& row) override;
    // Whatever highlights another row (a click, a sort, a locate, a reload, a page) sets the row's buttons.
    Byte FetchQueue() override;
    void BrowseNoRecordsFound() override;

private:
    ReceiptList& m_owner;
};

// The window manager of TReceipt, the list "Receiving".
class ReceiptList final : public WindowManager {
public:
    explicit ReceiptList(Window& window);

    Byte Init() override;
    Byte Kill() override;
    using WindowManager::Open;
    void Open() override;
    void Reset(bool force = false) override;
    void SetAlerts() override;
    Byte TakeAccepted() override;
    Byte TakeEvent() override;
    Byte TakeFieldEvent() override;
    Byte TakeWindowEvent() override;
    void Update() override;

    // The insert, change and delete road through the header form.
    Byte CallUpdate(Byte request);
    // Button states for the highlighted row.
    void SetButtonStates();
    // Read, take back and apply the rights, then the print rule.
    void RefreshRights();
    // Re-read the highlighted row and have the button states set again.
    void RefreshRow();
    // The Approve button: the login's approval of the highlighted receipt.
    void Approve();

    ReceiptBrowse& Browse() { return m_browse; }

    const ReceiptRowState& RowState() const { return m_row; }

    const AccessRights& Rights() const { return m_rights; }

    bool PrintAllowed() const { return m_print_allowed; }

    bool ReprintAllowed() const { return m_reprint_allowed; }

private:
    void ReadSettings();
    void DisableInClosedPeriod();
    void ApplyPrintRule();
    void ResetRights();
    void SetUpReceiptList();
    void FillSortChoices();
    void SortByChoice();
    void ApplyRowOffer(const ActionInputs& inputs);
    void ReadRowType();
    void SetApproveButton();

    AccessRights m_rights;
    ReceiptBrowse m_browse;
    NqvLocManager m_locator;
    bool m_print_allowed = false;
    bool m_reprint_allowed = false;
    bool m_relations_open = false;
    bool m_name_pushed = false;
    Long m_opening_height = 0;
    bool m_sized_posted = false;
    bool m_use_invoice_schedules = false;
    ReceiptRowState m_row;
    DocumentPrintButtons m_print_buttons { PrintedDocument::Receipt };
};

// ZV_EditDeleteLog of the header in the buffer, after its delete; a failure shows the routine's name and the
// file-error message and the list goes on.
void LogReceiptDelete();

// The document actions of Post/Unpost, Create Invoice, Create Inv Sch, Void and Change No: the part before
// the framework's handling answers false when the action ended early; the part after it.
bool TakeDocumentActionBefore(ReceiptList& list, int control);
void TakeDocumentActionAfter(ReceiptList& list, int control);

} // namespace tv
