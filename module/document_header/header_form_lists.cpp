/*
 * Feeds the header form's three browse lists, the document's lines, its approval rows and its
 * remarks, and guards what the operator may do in them. The set-up functions describe the fields,
 * columns and buttons of a list and give it a filter written in names such as INT4:Sys, which are
 * bound to the header being edited. Insert, Change and Delete test the rights first and then pass
 * on to the base list. CallUpdate opens the line or remarks form, with the request going in
 * through GlobalRequest and the answer coming back through GlobalResponse. After the line form the
 * header is read again, because work on the lines can change it.
 */
#include "module/document_header/header_form_lists.h"

#include "module/document/approval.h"
#include "module/document/current_period.h"
#include "module/document/stored_header.h"
#include "module/document_header/header_form_state.h"
#include "module/frame/entry_table.h"
#include "module/frame/list_setup.h"
#include "module/frame/not_built_yet.h"
#include "module/frame/pass_through_sql.h"
#include "platform/perdovaske/numbering/add_remarks.h"
#include "platform/ui/window.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

#include <array>
#include <string>

namespace tv {

using namespace document_header;

namespace {

// The three question marks take site, Sys and line number in that order, which is HeaderKey with
// the line number added at its end.
constexpr const char* kLineChangedBy
    = "select Changed_by from DBA.INTransDtl where SiteID = ? and Sys = ? and LineNo = ?";
// The login comes before the three key values, so the same parameter list serves both to stamp and
// to restore once its first element is replaced.
constexpr const char* kStampLine
    = "update DBA.INTransDtl set Changed_by = ? where SiteID = ? and Sys = ? and LineNo = ?";
// Gives one row holding 1 when the document has a line and no row otherwise, so the caller
// compares the answer with 1.
constexpr const char* kDocumentHasLine
    = "select 1 where exists (select 1 from DBA.INTransDtl where SiteID = ? and Sys = ?)";

// The names on the right of each comparison are not columns: BindHeaderNames must have bound them
// before the list can resolve its filter.
constexpr std::string_view kLineFilter = "INT2.\"SiteID\" = INT4:SiteID AND INT2.\"Sys\" = INT4:Sys";
constexpr std::string_view kApprovalFilter = "INT6.\"SiteID\" = INT4:SiteID AND INT6.\"Sys\" = INT4:Sys";
constexpr std::string_view kRemarksFilter
    = "ZVAR.\"SiteID\" = INT4:SiteID AND ZVAR.\"Sys\" = INT4:Sys AND ZVAR.\"App\" = GLO:APP";

// The order, site then Sys, has to match the question marks of the statements above.
std::vector<Value> HeaderKey()
{
    return { Value(INT4.SiteID.Trimmed()), Value(INT4.Sys) };
}

// The header being edited, for the lists' fixed conditions; read each time a list reads.
void BindHeaderNames(NqvSql1& list)
{
    list.Bind("INT4:SiteID", ExpressionBindings::Getter([] { return Value(INT4.SiteID.Trimmed()); }));
    list.Bind("INT4:Sys", ExpressionBindings::Getter([] { return Value(INT4.Sys); }));
    // Bound for all three lists, though just the remarks filter names it.
    list.Bind("GLO:APP", ExpressionBindings::Getter([] { return Value(GLO.App.Get().Trimmed()); }));
}

// The line form through the module's entry, so that a line form not built yet answers for itself.
void OpenLineForm(const HeaderFormState& state)
{
    // The kind holds a string_view, which need not end in a null character, so a string is made
    // for the c_str call.
    const std::string procedure(state.Kind().line_procedure);
    const TalvorenkishEntry* entry = FindModuleEntry(procedure.c_str());
    if (entry == nullptr || entry->function == nullptr) {
        NotBuiltYet(procedure);
        return;
    }
    using LineForm = void (*)(Short, Short, Short, Short, Short, Short, Long);
    // The table keeps every entry as void(*)(); this one was stored from the line form's own type.
    const auto form = reinterpret_cast<LineForm>(entry->function);
    // The order of the arguments is a contract the compiler cannot check after the cast: six
    // Shorts and a Long, exactly as the line form declares them. A change on either side must be
    // made on both.
    form(state.HeaderRequest, state.UsePriceList, state.PriceHeld, state.UseOrder, state.OrderPerLine, state.UseProject,
        state.PriceVersion);
}

// The refusal is told twice, as a cancelled GlobalResponse and as the returned value, which the
// list methods hand back without entering the base class.
Byte Refused()
{
    GlobalResponse = ResponseCancelled;
    return 5;
}

// Judges the header in memory, while RefusedByStoredHeader asks for the stored state. A period
// that is not open locks as well, and the approval of the lines is asked last, when nothing before
// it has settled the answer.
bool DocumentLocked()
{
    const std::optional<Short> status = CurrentPeriodStatus();
    return INT4.Approved == 1 || !IsOpenPeriod(status) || INT4.Void_ != 0
        || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") != 0;
}

} // namespace

// Tells the operator why and returns true when the stored header forbids the action. Approved is
// tested before void, so a header that is both gets the approved text. Insert also counts an
// approval on the lines; Delete leaves that question out.
bool HeaderLineList::RefusedByStoredHeader(
    std::string_view approved_text, std::string_view void_text, bool ask_detail_approved)
{
    const bool approved = StoredHeaderApproved()
        || (ask_detail_approved && GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1);
    if (approved) {
        m_form.Message(MessageBox::Notice(std::string(approved_text), "", Icon::None));
        return true;
    }
    if (StoredHeaderVoid()) {
        m_form.Message(MessageBox::Notice(std::string(void_text), "", Icon::None));
        return true;
    }
    return false;
}

// The test matters most for Change, which has no refusal for a void document and would otherwise
// write the void header on the way to its line.
void HeaderLineList::StoreUnlessVoid()
{
    if (INT4.Void_ == 0) {
        (void)m_form.StoreHeader();
    }
}

Byte HeaderLineList::Insert()
{
    if (!m_form.Granted(kBitInsert)) {
        return Refused();
    }
    const HeaderLineTexts& texts = m_form.State().Kind().line_texts;
    if (RefusedByStoredHeader(texts.insert_approved, texts.insert_void, true)) {
        return Refused();
    }
    StoreUnlessVoid();
    // Loads the type's record for the line form and for the manual-number test in AfterLineForm.
    // If the type is not found the buffer is cleared, so that settings of a type read earlier are
    // not taken for this one.
    ZVT.TrType = INT4.TrType.Trimmed();
    if (Access::ZVTRTYPE.TryFetch(ZVT.KEY1) != 0) {
        ZVT.Clear();
    }
    return NqvSql1::Insert();
}

// Approved and void documents are not refused here, so their lines can still be opened, in keeping
// with the change button that OnlyChangeLines leaves enabled.
Byte HeaderLineList::Change()
{
    if (!m_form.Granted(kBitChange)) {
        return Refused();
    }
    StoreUnlessVoid();
    return NqvSql1::Change();
}

Byte HeaderLineList::Delete()
{
    if (!m_form.Granted(kBitDelete)) {
        return Refused();
    }
    const HeaderLineTexts& texts = m_form.State().Kind().line_texts;
    if (RefusedByStoredHeader(texts.delete_approved, texts.delete_void, false)) {
        return Refused();
    }
    const Value line = QueueValue("INT2:LineNo");
    std::vector<Value> key = HeaderKey();
    key.emplace_back(line.ToInt());
    // The stamp is taken back when the line is not deleted after all (the line form refused, the operator
    // declined), so that a line that stays keeps the login of its last real change.
    const PassThroughAnswer previous = PassThroughSql({ kLineChangedBy, key, ResultField::AsText });
    // With that key the stamp list is login, site, 120, 3. It is written before the deletion,
    // while the row still exists to take it.
    std::vector<Value> stamp { Value(GLO.CurrentLogin.Get().Trimmed()) };
    stamp.insert(stamp.end(), key.begin(), key.end());
    const bool stamped = !PassThroughSql({ kStampLine, stamp }).failed;
    StoreUnlessVoid();
    const Byte response = NqvSql1::Delete();
    // The old login goes back only if the stamp was really written and the old value was really
    // read; after a failed read there would be nothing true to restore.
    if (response != ResponseCompleted && stamped && !previous.failed) {
        stamp.front() = Value(previous.value.ToText());
        (void)PassThroughSql({ kStampLine, stamp });
    }
    // Set once more after the restoring statement, so that the global and the returned value both
    // carry the answer of the deletion.
    GlobalResponse = response;
    return response;
}

// The response is saved as soon as the line form closes, since the steps of AfterLineForm may open
// messages or run code that sets the global, and it is put back at the end.
Byte HeaderLineList::CallUpdate(Byte request)
{
    GlobalRequest = request;
    OpenLineForm(m_form.State());
    const Byte response = GlobalResponse;
    AfterLineForm(request, response);
    GlobalResponse = response;
    return response;
}

// Runs after every request, a cancelled one included. The row is kept in any case; a locked
// document stops there, so its header and approval rows are not touched.
void HeaderLineList::AfterLineForm(Byte request, Byte response)
{
    KeepRowAfterChange(request, response);
    if (DocumentLocked()) {
        return;
    }
    const HeaderFormState& state = m_form.State();
    // Applies to a header with one order for the whole document and an order number entered. The
    // download box closes as soon as the document has a line and opens again when the last one is
    // deleted, except in a bar-code receipt, where it stays closed.
    if (state.UseOrder == 1 && state.OrderPerLine == 0 && !INT4.OrderNo.Trimmed().empty()) {
        const bool bar_code_receipt = state.Kind().receipt_extras && GLO.ReceiptBC != 0;
        if (PassThroughLong({ kDocumentHasLine, HeaderKey(), ResultField::AsLong }) == 1 || bar_code_receipt) {
            m_form.Disable(kNoDownload);
        } else {
            m_form.Enable(kNoDownload);
        }
    }
    (void)m_form.RereadHeader();
    // Follows the reread so that it works on the number just read. With a manually numbered type,
    // a number such as ":15" is emptied for the operator to fill in, while "A15" stays.
    if (ZVT.ManualNo_.Trimmed() == "1" && INT4.TrNo.str().starts_with(':')) {
        INT4.TrNo = "";
    }
    // Changed lines can alter which approvals the document needs, so the rows are rebuilt first
    // and the approval list is loaded from them afterwards.
    if (state.HeaderRequest == RequestChange) {
        (void)approval::RebuildApprovalRows(true);
        m_form.ReloadApprovals();
    }
    m_form.PostEvent(Event::NewSelection, kCurrentTab);
    m_form.Redisplay();
}

// Index 0 is the first column, which SetUpApprovalList gives to INT6:Approved; 0 stands for no
// icon. The icon is set before the base class handles the row, and a row without icon places is
// passed on as it is.
void HeaderApprovalList::UpdateQueue(BrowseRow& row)
{
    if (!row.shown.icons.empty()) {
        row.shown.icons[0] = RowValue(row, "INT6:Approved").ToInt() != 0 ? kApprovedIcon : 0;
    }
    NqvSql1::UpdateQueue(row);
}

// Only the right is tested here. For a posted or void document OpenStoredHeader disables the
// insert and delete buttons instead.
Byte HeaderRemarksList::Insert()
{
    return m_form.Granted(m_form.State().Kind().bits.insert_remarks) ? NqvSql1::Insert() : Refused();
}

Byte HeaderRemarksList::Change()
{
    return m_form.Granted(m_form.State().Kind().bits.change_remarks) ? NqvSql1::Change() : Refused();
}

Byte HeaderRemarksList::Delete()
{
    return m_form.Granted(m_form.State().Kind().bits.delete_remarks) ? NqvSql1::Delete() : Refused();
}

// Unlike the line list, this one does nothing to the header afterwards: it keeps the row and
// returns the form's answer.
Byte HeaderRemarksList::CallUpdate(Byte request)
{
    GlobalRequest = request;
    FINADDREMARKS();
    const Byte response = GlobalResponse;
    KeepRowAfterChange(request, response);
    return response;
}

// The select fields and the queue columns are numbered separately, so a column can move without
// touching the select order. Queue fields numbered 0 are key parts carried with the row but given
// no column.
void SetUpLineList(HeaderLineList& list, WindowManager& manager)
{
    const std::array fields {
        ListSelectField { 1, "INT2:SiteID", &INT2, "INT2:KEY1" },
        ListSelectField { 2, "INT2:Sys", &INT2 },
        ListSelectField { 3, "INT2:LineNo", &INT2 },
        ListSelectField { 4, "INT2:ItemID", &INT2, "INT2:KEY_ITEMID" },
        ListSelectField { 5, "INT2:Description", &INT2 },
        ListSelectField { 6, "INT2:UnitPrice", &INT2 },
        ListSelectField { 7, "INT2:GrossAmt", &INT2 },
        ListSelectField { 8, "INT2:DiscAmt", &INT2 },
        ListSelectField { 9, "INT2:ShippingUnit", &INT2 },
        ListSelectField { 10, "INT2:ShippingQty", &INT2 },
        ListSelectField { 11, "vINDQC:QtyCalc", &VINDQC, {}, "vINDQC" },
        ListSelectField { 12, "vINDQC:UnitCalc", &VINDQC, {}, "vINDQC" },
    };
    const std::array columns {
        ListQueueField { 1, "INT2:LineNo" },
        ListQueueField { 2, "INT2:ItemID" },
        ListQueueField { 3, "INT2:Description" },
        ListQueueField { 4, "vINDQC:QtyCalc" },
        ListQueueField { 5, "vINDQC:UnitCalc" },
        ListQueueField { 6, "INT2:ShippingQty" },
        ListQueueField { 7, "INT2:ShippingUnit" },
        ListQueueField { 8, "INT2:UnitPrice" },
        ListQueueField { 9, "INT2:GrossAmt" },
        ListQueueField { 10, "INT2:DiscAmt" },
        ListQueueField { 0, "INT2:SiteID" },
        ListQueueField { 0, "INT2:Sys" },
    };
    // The view supplies the calculated quantity and unit. All three key parts are needed, as line
    // numbers repeat from document to document.
    const std::array relations {
        ListRelation { "vINDQC", "VINDQC:PK", &VINDQC, "INT2:SiteID,INT2:Sys,INT2:LineNo" },
    };
    ListSetup setup;
    setup.object_name = "SQL6";
    setup.main_file = &Access::INTRANSDTL;
    setup.alias = "INT2";
    setup.fields = fields;
    setup.columns = columns;
    setup.relations = relations;
    setup.global_filter = std::string(kLineFilter);
    // In each of the three lists this number is that of the select field that numbers the rows,
    // here 3 for INT2:LineNo.
    setup.order = 3;
    setup.insert = "?INSERT";
    setup.change = "?CHANGE";
    setup.remove = "?DELETE";
    list.SetActiveInvisible(1);
    BindHeaderNames(list);
    SetUpList(list, manager, setup);
}

void SetUpApprovalList(HeaderApprovalList& list, WindowManager& manager)
{
    const std::array fields {
        ListSelectField { 1, "INT6:SiteID", &INT6, "INT6:KEY1" },
        ListSelectField { 2, "INT6:Sys", &INT6 },
        ListSelectField { 3, "INT6:ApproverNo", &INT6 },
        ListSelectField { 4, "INT6:ApproverID", &INT6 },
        ListSelectField { 5, "INT6:Approved", &INT6 },
        ListSelectField { 6, "INT6:GroupNo", &INT6 },
        ListSelectField { 7, "INT6:ApprovedDate", &INT6 },
    };
    const std::array columns {
        ListQueueField { 1, "INT6:Approved" },
        ListQueueField { 2, "INT6:GroupNo" },
        ListQueueField { 3, "INT6:ApproverNo" },
        ListQueueField { 4, "INT6:ApproverID" },
        ListQueueField { 5, "INT6:ApprovedDate" },
        ListQueueField { 0, "INT6:SiteID" },
        ListQueueField { 0, "INT6:Sys" },
    };
    // No insert, change or remove button is named, which keeps the approval list read-only.
    ListSetup setup;
    setup.object_name = "SQL16";
    setup.main_file = &Access::INTRANSHDRAPPROVAL;
    setup.alias = "INT6";
    setup.list_control = "?LIST:2";
    setup.fields = fields;
    setup.columns = columns;
    setup.global_filter = std::string(kApprovalFilter);
    setup.order = 3;
    list.SetActiveInvisible(1);
    BindHeaderNames(list);
    SetUpList(list, manager, setup);
}

void SetUpRemarksList(HeaderRemarksList& list, WindowManager& manager)
{
    // The remarks filter reads GLO:APP on each read of the list, so it must hold this module's
    // value before the first one; remarks of another App under the same site and Sys then stay
    // out.
    GLO.App = "IN";
    const std::array fields {
        ListSelectField { 1, "ZVAR:SiteID", &ZVAR, "ZVAR:ZV_AdditionalRemarks" },
        ListSelectField { 2, "ZVAR:Sys", &ZVAR },
        ListSelectField { 3, "ZVAR:App", &ZVAR },
        ListSelectField { 4, "ZVAR:Number", &ZVAR },
        ListSelectField { 5, "ZVAR:Remarks", &ZVAR },
    };
    const std::array columns {
        ListQueueField { 1, "ZVAR:Number" },
        ListQueueField { 2, "ZVAR:Remarks" },
        ListQueueField { 0, "ZVAR:SiteID" },
        ListQueueField { 0, "ZVAR:Sys" },
        ListQueueField { 0, "ZVAR:App" },
    };
    ListSetup setup;
    setup.object_name = "SQL13";
    setup.main_file = &Access::ZVADDITIONALREMARKS;
    setup.alias = "ZVAR";
    setup.list_control = "?LIST:3";
    setup.fields = fields;
    setup.columns = columns;
    setup.global_filter = std::string(kRemarksFilter);
    setup.order = 4;
    setup.insert = "?INSERT:2";
    setup.change = "?CHANGE:2";
    setup.remove = "?DELETE:2";
    list.SetActiveInvisible(1);
    BindHeaderNames(list);
    SetUpList(list, manager, setup);
}

} // namespace tv
