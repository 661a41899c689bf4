#pragma once

#include "module/document/approval.h"
#include "module/document/document_actions.h"
#include "module/document/print_buttons.h"
#include "module/frame/access_rights.h"
#include "module/frame/errors_procedure_name.h"
#include "platform/runtime/field_types.h"
#include "platform/volre/browse/nqv_loc_manager.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/framework/window_procedure.h"

#include <string>
#include <string_view>

namespace tv {

class DocumentList;

// Where the receipt list and the purchase-return list differ; everything else they share.
struct ListKind {
    std::string_view procedure; // the list's own name: rights, INI format, error manager
    std::string_view resource;
    std::string_view header_form; // the form Insert, Change and Delete open
    ProcedureViews* views = nullptr;
    Short transcode = 1;
    const AccessAreas* areas = nullptr;
    // Area bits the window tests itself, besides its table.
    int print_bit = 4;
    int reprint_bit = 17;
    // Settings: the control total's quantity format and the Other Ref. column.
    std::string_view qty_format_key;
    std::string_view other_ref_key;
    // The receipt offers Create Inv Sch with "UsePF_and_InvSch".
    bool invoice_schedules = false;
    // The receipt logs a completed delete with ZV_EditDeleteLog.
    bool logs_delete = false;
    // Whether the row counts as invoiced and returned by the supplier-invoice and return lines that name it
    // (receipt), or as invoiced by its own invoice number (return, which nothing returns).
    bool invoiced_by_other_documents = false;
    const DocumentKind* actions = nullptr;
    const approval::DocumentKind* approval = nullptr;
    PrintedDocument printed = PrintedDocument::Receipt;
};

// The list controls the shared code handles, found by name in the kind's layout (0 where it has none).
struct ListControls {
    explicit ListControls(const Window& window);

    int list = 0;
    int insert = 0;
    int remove = 0;
    int preview = 0;
    int approve = 0;
    int print_group = 0;
    int print = 0;
    int post = 0;
    int invoice = 0;
    int invoice_schedule_group = 0;
    int create_invoice_schedule = 0;
    int further_prints_group = 0;
    int void_document = 0;
    int change_no = 0;
    int sort_list = 0;
    int sort_button = 0;
};

// What the list knows of its highlighted document besides the header buffer, read on every row change.
struct DocumentRowState {
    bool header_found = false;
    bool type_found = false;
    Short make_invoice = 0;
    Short inv_same_type = 0;
    Short use_project = 0;
    // The type of the invoice a document of this row's type creates; empty when its type makes none.
    std::string invoice_type;
    bool invoiced = false;
    bool returned = false;
    // The login's approval row: its approver number and group, 0 and 0 without one.
    Short approver_no = 0;
    Byte approver_group = 0;
    // What the Post button offers for this row.
    PostOffer post_offer = PostOffer::Either;
};

// The list of a document window: its update buttons open the header form, its rows carry status icons.
class DocumentBrowse final : public NqvSql1 {
public:
    explicit DocumentBrowse(DocumentList& owner)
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
    DocumentList& m_owner;
};

// The window manager of a document list: TReceipt ("Receiving") or TReceiptReturn ("Purchase Return").
class DocumentList final : public WindowManager {
public:
    DocumentList(Window& window, const ListKind& kind);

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
    // The Approve button: the login's approval of the highlighted document.
    void Approve();

    const ListKind& Kind() const { return m_kind; }

    const ListControls& Controls() const { return m_controls; }

    DocumentBrowse& Browse() { return m_browse; }

    const DocumentRowState& RowState() const { return m_row; }

    const AccessRights& Rights() const { return m_rights; }

    bool PrintAllowed() const { return m_print_allowed; }

    bool ReprintAllowed() const { return m_reprint_allowed; }

private:
    void ReadSettings();
    void DisableInClosedPeriod();
    void ApplyPrintRule();
    void ResetRights();
    void SetUpDocumentList();
    void FillSortChoices();
    void SortByChoice();
    // The field of the sort drop list's choice; empty without a choice.
    std::string_view ChosenSortField() const;
    void ApplyRowOffer(const ActionInputs& inputs);
    void ReadRowType();
    void SetApproveButton();

    const ListKind& m_kind;
    ListControls m_controls;
    AccessRights m_rights;
    DocumentBrowse m_browse;
    NqvLocManager m_locator;
    bool m_print_allowed = false;
    bool m_reprint_allowed = false;
    bool m_relations_open = false;
    ErrorsProcedureName m_procedure_name;
    Long m_opening_height = 0;
    bool m_sized_posted = false;
    bool m_use_invoice_schedules = false;
    DocumentRowState m_row;
    DocumentPrintButtons m_print_buttons;
};

// Runs the list window of `kind` as the host calls it.
void RunDocumentList(const ListKind& kind);

// ZV_EditDeleteLog of the header in the buffer, after its delete; a failure shows the routine's name and the
// file-error message and the list goes on.
void LogDocumentDelete();

// The document actions of Post/Unpost, Create Invoice, Create Inv Sch, Void and Change No: the part before
// the framework's handling answers false when the action ended early; the part after it.
bool TakeDocumentActionBefore(DocumentList& list, int control);
void TakeDocumentActionAfter(DocumentList& list, int control);

} // namespace tv
