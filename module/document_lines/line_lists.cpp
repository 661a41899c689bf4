/*
 * Runs the four lists under a document line: lots, lot details, FIFO rows and remarks. SetUp ties
 * each to its table, controls and filter, and LineLists then passes window events to them in a
 * fixed order. Highlighting a lot sets the filter of the detail list, and after the lot form
 * closes the line's quantity is brought in step with the stored lots. Inserts and deletes of lots
 * and details are refused on closed documents, while remarks depend on granted rights. Forms get
 * their request in GlobalRequest and answer in GlobalResponse, so the code saves that answer
 * before doing anything else.
 */
#include "module/document_lines/line_lists.h"

#include "module/document/stored_header.h"
#include "module/document_lines/line_quantity.h"
#include "module/frame/list_setup.h"
#include "module/frame/not_built_yet.h"
#include "platform/perdovaske/lots/lot_forms.h"
#include "platform/perdovaske/numbering/add_remarks.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

#include <array>
#include <string>
#include <vector>

namespace tv {

using namespace line_areas;

namespace {

// The names on the right are not columns: BindLineNames ties them to the line's buffer, so a list
// with this filter needs that call before it is set up.
constexpr std::string_view kLotFilter = "INTL.\"SiteID\" = INT2:SiteID AND INTL.\"Sys\" = INT2:Sys AND "
                                        "INTL.\"LineNo\" = INT2:LineNo";
constexpr std::string_view kFifoFilter = "INT8.\"SiteID\" = INT2:SiteID AND INT8.\"Sys\" = INT2:Sys AND "
                                         "INT8.\"LineNo\" = INT2:LineNo";
constexpr std::string_view kRemarksFilter = "ZVAD.\"SiteID\" = INT2:SiteID AND ZVAD.\"Sys\" = INT2:Sys AND "
                                            "ZVAD.\"LineNo\" = INT2:LineNo AND ZVAD.\"App\" = GLO:APP";
// The detail list shows nothing until a lot is highlighted.
constexpr std::string_view kNoLot = "1 = 2";

// Sets the global answer as well as the returned one, so a caller sees the cancel whichever of the
// two it reads.
Byte Refused()
{
    GlobalResponse = ResponseCancelled;
    return ResponseCancelled;
}

// Approved (or approved in detail) and void documents take no lots and lose none.
bool RefusedByDocument(WindowManager& manager, const char* approved_text, const char* void_text)
{
    // Approval is asked first, so a document that is both approved and void gets the approved
    // message.
    if (StoredHeaderApproved() || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1) {
        (void)manager.Message(MessageBox::Notice(approved_text, "", Icon::None));
        return true;
    }
    if (StoredHeaderVoid()) {
        (void)manager.Message(MessageBox::Notice(void_text, "", Icon::None));
        return true;
    }
    return false;
}

// The stored header neither approved, approved in detail nor void; a question that fails counts as closed.
bool StoredDocumentOpen()
{
    return !StoredHeaderApproved() && GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") != 1
        && !StoredHeaderVoid();
}

// A change of a closed document's row opens its form for viewing: the lots of an approved or void document
// stay as they are. The mark lasts while the list's Change runs.
class ShowingScope {
public:
    // Holds a reference to the list's own mark, so the list must outlive the scope.
    explicit ShowingScope(bool& showing)
        : m_showing(showing)
    {
        m_showing = !StoredDocumentOpen();
    }

    // A copy would clear the mark when it ended, while the original scope was still running.
    ShowingScope(const ShowingScope&) = delete;
    ShowingScope& operator=(const ShowingScope&) = delete;

    // Clears the mark on every way out of Change, so a later CallUpdate does not open for viewing
    // by mistake.
    ~ShowingScope() { m_showing = false; }

private:
    bool& m_showing;
};

// Only a change is turned into a view; an insert or a delete keeps its request even while the mark
// is set.
Byte RequestShown(Byte request, bool showing)
{
    return showing && request == RequestChange ? RequestView : request;
}

// Judges approval and void by the header buffer INT4, where StoredDocumentOpen asks for the stored
// header.
bool DocumentOpen()
{
    return INT4.Approved != 1 && INT4.Void_ != 1 && GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") != 1;
}

// The line the lists belong to; read each time a list reads, so a form that primes the next line needs no
// new conditions.
void BindLineNames(NqvSql1& list)
{
    list.Bind("INT2:SiteID", ExpressionBindings::Getter([] { return Value(INT2.SiteID.Trimmed()); }));
    list.Bind("INT2:Sys", ExpressionBindings::Getter([] { return Value(INT2.Sys); }));
    list.Bind("INT2:LineNo", ExpressionBindings::Getter([] { return Value(INT2.LineNo); }));
    list.Bind("GLO:APP", ExpressionBindings::Getter([] { return Value(GLO.App.Get().Trimmed()); }));
}

// Callers treat 0 as a control this window does not have and skip the step that needs it.
int ControlOf(WindowManager& manager, std::string_view name)
{
    return manager.GetWindow().Find(name);
}

} // namespace

// --- lots ---

Byte LotList::Insert()
{
    // While the window is completing all its fields, the insert goes straight to the base list,
    // without the document check and without storing the line.
    if (m_host.InAcceptAll()) {
        return NqvSql1::Insert();
    }
    if (RefusedByDocument(m_host.Manager(), "Cannot insert lot to approved transaction detail",
            "Cannot insert lot to voided transaction detail")) {
        return Refused();
    }
    // A lot refers to its line's row.
    if (!m_host.StoreLine()) {
        return Refused();
    }
    return NqvSql1::Insert();
}

Byte LotList::Change()
{
    // The scope must surround the base Change, because CallUpdate, which reads the mark, has to
    // run while it is set.
    const ShowingScope scope(m_showing);
    return NqvSql1::Change();
}

Byte LotList::Delete()
{
    // The check comes before the reset, so a refused delete leaves the list as it stands.
    if (RefusedByDocument(m_host.Manager(), "Cannot delete lot from approved transaction detail",
            "Cannot delete lot from voided transaction detail")) {
        return Refused();
    }
    Reset(false);
    return NqvSql1::Delete();
}

Byte LotList::CallUpdate(Byte request)
{
    // The form sees the request after the change-to-view step, while KeepRowAfterChange below
    // still gets the one the list asked for.
    GlobalRequest = RequestShown(request, m_showing);
    const LineListValues& values = m_host.ListValues();
    if (m_kind.lot_form != nullptr) {
        m_kind.lot_form(values.UsePriceList, values.PriceHeld, values.UseOrder, values.LotLimit.ToDouble());
    } else {
        NotBuiltYet("the lot form");
    }
    // Kept aside because the calls that follow may run code that sets GlobalResponse; it is put
    // back before returning so that the list sees the form's own answer.
    const Byte response = GlobalResponse;
    KeepRowAfterChange(request, response);
    if (!m_host.InAcceptAll()) {
        // Whatever the lot form answered: the line always ends with the quantity of its stored lots.
        FollowLots();
    }
    GlobalResponse = response;
    return response;
}

// Takes the line's present quantities as the starting point, so the quantity event is posted only
// if following the lots moves them. The other form lets a caller compare with quantities noted
// earlier.
void LotList::FollowLots()
{
    FollowLots(Decimal(INT2.QT), Decimal(INT2.Qty));
}

void LotList::FollowLots(const Decimal& qt_before, const Decimal& qty_before)
{
    WindowManager& manager = m_host.Manager();
    Window& window = manager.GetWindow();
    const int detail_group = ControlOf(manager, "?GROUPLOTDTL");
    const int quantity = ControlOf(manager, "?INT2:QT");
    const LineListValues& values = m_host.ListValues();
    const auto followed = FollowStoredLots(values.UnitSetID, values.QtyUnitText);
    // On a failure the error is reported and the controls stay as they were.
    if (!followed.IsOk()) {
        manager.ReportError("the line's quantity", followed.Message());
        return;
    }
    if (detail_group != 0) {
        // A false result closes the detail group. On a true one the group opens only if the
        // setting is not 0; with 0 it is left in its present state.
        if (!followed.Value()) {
            window.Disable(detail_group);
        } else if (GETCONFIG("IN_INTransLotDtl", "G", "G", Value("0")) != "0") {
            window.Enable(detail_group);
        }
    }
    // Posting Accepted lets the quantity field's own rules run on the new value. If the line went
    // from 10 to 12 the event is posted; if it is still 10 nothing happens, which also avoids
    // needless repeats.
    if ((Decimal(INT2.QT) != qt_before || Decimal(INT2.Qty) != qty_before) && quantity != 0) {
        window.Display(quantity);
        manager.Post(Event::Accepted, quantity);
    }
    // A line still being inserted keeps its Cancel button as it is.
    if (m_host.Request() != RequestInsert) {
        // The stored lots have moved: the line must be completed, not abandoned, while its document is open.
        if (const int cancel = ControlOf(manager, "?CANCEL"); cancel != 0) {
            if (DocumentOpen()) {
                window.Disable(cancel);
            } else {
                window.Enable(cancel);
            }
        }
    }
}

// Keeps the detail list on the highlighted lot. The four values come from the lot list's queue, so
// SetUp must keep site, system and line number there even though they have no visible column.
Byte LotList::FetchQueue()
{
    if (Selected() == 0) {
        m_details.ShowNoLot();
    } else {
        m_details.ShowLot(
            QueueValue("INTL:SiteID"), QueueValue("INTL:Sys"), QueueValue("INTL:LineNo"), QueueValue("INTL:LotID"));
    }
    return 1;
}

// With no lots there is no row to fetch, so the detail list is emptied here and its group
// disabled; otherwise it could go on showing the details of a lot that has gone.
void LotList::BrowseNoRecordsFound()
{
    if (const int detail_group = ControlOf(m_host.Manager(), "?GROUPLOTDTL"); detail_group != 0) {
        m_host.Manager().GetWindow().Disable(detail_group);
    }
    m_details.ShowNoLot();
    NqvSql1::BrowseNoRecordsFound();
}

// --- lot details ---

Byte LotDetailList::Insert()
{
    if (RefusedByDocument(m_host.Manager(), "Cannot insert lot detail to approved transaction detail",
            "Cannot insert lot detail to voided transaction detail")) {
        return Refused();
    }
    return NqvSql1::Insert();
}

Byte LotDetailList::Change()
{
    const ShowingScope scope(m_showing);
    return NqvSql1::Change();
}

Byte LotDetailList::Delete()
{
    if (RefusedByDocument(m_host.Manager(), "Cannot delete lot detail from approved transaction detail",
            "Cannot delete lot detail from voided transaction detail")) {
        return Refused();
    }
    return NqvSql1::Delete();
}

Byte LotDetailList::CallUpdate(Byte request)
{
    GlobalRequest = RequestShown(request, m_showing);
    // Passes the inventory quantity of the lot in the INTL buffer, which is why the lot list
    // fetches its whole record. INTL must therefore hold the lot these details belong to.
    FINTRANSLOTDTL(Decimal(INTL.Qty).ToDouble(), m_host.ListValues().QtyUnitText, INI26.Unit2.Trimmed());
    // Saved and restored around KeepRowAfterChange as in the lot list, but the line's quantity is
    // not followed here.
    const Byte response = GlobalResponse;
    KeepRowAfterChange(request, response);
    GlobalResponse = response;
    return response;
}

void LotDetailList::ShowLot(const Value& site, const Value& sys, const Value& line, const Value& lot)
{
    std::string condition;
    // Builds four tests joined by AND, each with a question mark. The values below must stay in
    // the order of these field names, or a lot would be looked up under the wrong key.
    for (const std::string_view field : { "INTLD:SiteID", "INTLD:Sys", "INTLD:LineNo", "INTLD:LotID" }) {
        condition += (condition.empty() ? "" : " AND ") + GetFieldSqlName(field) + " = ?";
    }
    ForceGlobalFilter(std::move(condition), { site, sys, line, lot });
}

void LotDetailList::ShowNoLot()
{
    ForceGlobalFilter(std::string(kNoLot));
}

// --- remarks ---

Byte LineRemarksList::Insert()
{
    // Remarks are guarded by a right from the list kind, not by the state of the document; without
    // the right the call answers as cancelled.
    return m_host.Granted(m_kind.insert_remarks_bit) ? NqvSql1::Insert() : Refused();
}

Byte LineRemarksList::Change()
{
    return m_host.Granted(m_kind.change_remarks_bit) ? NqvSql1::Change() : Refused();
}

Byte LineRemarksList::Delete()
{
    return m_host.Granted(m_kind.delete_remarks_bit) ? NqvSql1::Delete() : Refused();
}

Byte LineRemarksList::CallUpdate(Byte request)
{
    // The request goes to the form unchanged: remarks have no showing mark, so a change stays a
    // change on a closed document too.
    GlobalRequest = request;
    FINADDREMARKSDTL();
    const Byte response = GlobalResponse;
    KeepRowAfterChange(request, response);
    GlobalResponse = response;
    return response;
}

// --- the four together ---

LineLists::LineLists(LineListHost& host, const LineListKind& kind)
    : m_host(host)
    , m_kind(kind)
    , m_remarks(host, kind)
    , m_details(host)
    , m_lots(host, kind, m_details)
{
}

// Sets up FIFO rows, remarks, details and lots in that order. The details come before the lots
// because fetching a lot row sets the detail list's filter.
void LineLists::SetUp()
{
    WindowManager& manager = m_host.Manager();
    // The remarks filter compares with GLO:APP, so the value has to be in place before that list
    // is set up.
    GLO.App = "IN";
    {
        const std::array fields {
            ListSelectField { 1, "INT8:SiteID", &INT8, "INT8:INTRANSFIFODTL" },
            ListSelectField { 2, "INT8:Sys", &INT8 },
            ListSelectField { 3, "INT8:LineNo", &INT8 },
            ListSelectField { 4, "INT8:FIFO_ID", &INT8 },
            ListSelectField { 5, "INF:FIFO_Date", &INF, {}, "INF" },
            ListSelectField { 6, "INT8:QT", &INT8 },
            ListSelectField { 7, "INT8:COGSUnit", &INT8 },
            ListSelectField { 8, "INT8:COGSUnit2", &INT8 },
        };
        const std::array columns {
            ListQueueField { 1, "INT8:FIFO_ID" },
            ListQueueField { 2, "INF:FIFO_Date" },
            ListQueueField { 3, "INT8:QT" },
            ListQueueField { 4, "INT8:COGSUnit" },
            ListQueueField { 5, "INT8:COGSUnit2" },
        };
        // The FIFO date is in another table, so each row is joined to it by item, period, location
        // and FIFO number.
        const std::array relations {
            ListRelation { "INF", "INF:KEY1", &INF, "INT8:ItemID,INT8:PeriodID,INT8:LocationID,INT8:FIFO_ID" },
        };
        ListSetup setup;
        setup.object_name = "SQL6";
        setup.main_file = &Access::INTRANSFIFODTL;
        setup.alias = "INT8";
        setup.list_control = "?LIST:2";
        setup.fields = fields;
        setup.columns = columns;
        setup.relations = relations;
        setup.global_filter = std::string(kFifoFilter);
        // Counted in the fields above, 4 is INT8:FIFO_ID. No insert, change or remove control is
        // named, so this setup gives the list no editing buttons.
        setup.order = 4;
        m_fifo.SetActiveInvisible(1);
        BindLineNames(m_fifo);
        SetUpList(m_fifo, manager, setup);
    }
    {
        const std::array fields {
            ListSelectField { 1, "ZVAD:SiteID", &ZVAD, "ZVAD:ZV_AdditionalRemarksDetail" },
            ListSelectField { 2, "ZVAD:Sys", &ZVAD },
            ListSelectField { 3, "ZVAD:LineNo", &ZVAD },
            ListSelectField { 4, "ZVAD:App", &ZVAD },
            ListSelectField { 5, "ZVAD:Number", &ZVAD },
            ListSelectField { 6, "ZVAD:Remarks", &ZVAD },
        };
        // Entries numbered 0 carry the row's key values in the queue without giving them a column
        // in the list.
        const std::array columns {
            ListQueueField { 1, "ZVAD:Number" },
            ListQueueField { 2, "ZVAD:Remarks" },
            ListQueueField { 0, "ZVAD:SiteID" },
            ListQueueField { 0, "ZVAD:Sys" },
            ListQueueField { 0, "ZVAD:LineNo" },
            ListQueueField { 0, "ZVAD:App" },
        };
        ListSetup setup;
        setup.object_name = m_kind.remarks_object;
        setup.main_file = &Access::ZVADDITIONALREMARKSDETAIL;
        setup.alias = "ZVAD";
        setup.list_control = "?LIST:3";
        setup.fields = fields;
        setup.columns = columns;
        setup.global_filter = std::string(kRemarksFilter);
        setup.order = 5;
        setup.insert = "?INSERT:2";
        setup.change = "?CHANGE:2";
        setup.remove = "?DELETE:2";
        m_remarks.SetActiveInvisible(1);
        BindLineNames(m_remarks);
        SetUpList(m_remarks, manager, setup);
    }
    {
        const std::array fields {
            ListSelectField { 1, "INTLD:SiteID", &INTLD, "INTLD:INTRANSLOTDTL" },
            ListSelectField { 2, "INTLD:Sys", &INTLD },
            ListSelectField { 3, "INTLD:LineNo", &INTLD },
            ListSelectField { 4, "INTLD:LotID", &INTLD },
            ListSelectField { 5, "INTLD:DtlID", &INTLD },
            ListSelectField { 6, "INTLD:Qty", &INTLD },
        };
        const std::array columns {
            ListQueueField { 1, "INTLD:DtlID" },
            ListQueueField { 2, "INTLD:Qty" },
            ListQueueField { 0, "INTLD:SiteID" },
            ListQueueField { 0, "INTLD:Sys" },
            ListQueueField { 0, "INTLD:LineNo" },
            ListQueueField { 0, "INTLD:LotID" },
        };
        ListSetup setup;
        setup.object_name = "SQL15";
        setup.main_file = &Access::INTRANSLOTDTL;
        setup.alias = "INTLD";
        setup.list_control = "?LIST:4";
        setup.fields = fields;
        setup.columns = columns;
        // Starts on the filter that matches nothing and without loading. ShowLot later puts in a
        // condition with its own values, so this list needs no BindLineNames.
        setup.global_filter = std::string(kNoLot);
        setup.order = 5;
        setup.insert = "?INSERT:3";
        setup.change = "?CHANGE:3";
        setup.remove = "?DELETE:3";
        setup.load = false;
        m_details.SetActiveInvisible(1);
        SetUpList(m_details, manager, setup);
    }
    {
        const std::array fields {
            ListSelectField { 1, "INTL:SiteID", &INTL, "INTL:INTRANSLOT" },
            ListSelectField { 2, "INTL:Sys", &INTL },
            ListSelectField { 3, "INTL:LineNo", &INTL },
            ListSelectField { 4, "INTL:LotID", &INTL },
            ListSelectField { 5, "INTL:ManualRef", &INTL },
            ListSelectField { 6, "INTL:QT", &INTL },
            ListSelectField { 7, "INTL:UnitID", &INTL },
            ListSelectField { 8, "INTL:Qty", &INTL },
            ListSelectField { 9, "INTL:Expired", &INTL },
            ListSelectField { 10, "INTL:Remarks", &INTL },
        };
        // The columns numbered 0, together with INTL:LotID, are what FetchQueue reads to pick the
        // details. Moving QT or Qty to another column also means changing SetQuantityPictures.
        const std::array columns {
            ListQueueField { 1, "INTL:LotID" },
            ListQueueField { 2, "INTL:ManualRef" },
            ListQueueField { 3, "INTL:QT" },
            ListQueueField { 4, "INTL:UnitID" },
            ListQueueField { 5, "INTL:Qty" },
            ListQueueField { 6, "INTL:Expired" },
            ListQueueField { 7, "INTL:Remarks" },
            ListQueueField { 0, "INTL:SiteID" },
            ListQueueField { 0, "INTL:Sys" },
            ListQueueField { 0, "INTL:LineNo" },
        };
        ListSetup setup;
        setup.object_name = "SQL10";
        setup.main_file = &Access::INTRANSLOT;
        setup.alias = "INTL";
        setup.list_control = "?LIST";
        setup.fields = fields;
        setup.columns = columns;
        setup.global_filter = std::string(kLotFilter);
        setup.order = 4;
        setup.insert = "?INSERT";
        setup.change = "?CHANGE";
        setup.remove = "?DELETE";
        m_lots.SetActiveInvisible(1);
        // The whole lot goes into its buffer: the detail form reads its inventory quantity.
        m_lots.SetFetchRecord(1);
        BindLineNames(m_lots);
        SetUpList(m_lots, manager, setup);
    }
}

void LineLists::SetQuantityPictures(bool four_decimals)
{
    Window& window = m_host.Manager().GetWindow();
    const Value picture(std::string(four_decimals ? "@n-25.4" : "@n-25.2"));
    // Pairs of list control and column number, which must agree with the columns in SetUp: QT and
    // Qty of the lots, Qty of the details and QT of the FIFO rows.
    const std::array<std::pair<std::string_view, int>, 4> columns { { { "?LIST", 3 }, { "?LIST", 5 }, { "?LIST:4", 2 },
        { "?LIST:2", 3 } } };
    for (const auto& [list, column] : columns) {
        // A list this window does not have is passed over.
        if (const int control = window.Find(list); control != 0) {
            window.SetProp(control, Prop::ColumnPicture, picture, column);
        }
    }
}

Byte LineLists::TakeFieldEvent(int control, int event)
{
    // The first list that answers with something other than zero ends the search, so the lots come
    // before the others. Zero means that none of the four took the event.
    for (NqvSql1* list : std::array<NqvSql1*, 4> { &m_lots, &m_fifo, &m_details, &m_remarks }) {
        if (const Byte answer = list->TakeFieldEvent(control, event); answer != 0) {
            list->SetSortColor();
            return answer;
        }
    }
    return 0;
}

Byte LineLists::TakeAccepted(int control)
{
    // Same order and same stop at the first answer as TakeFieldEvent, but without refreshing the
    // sort colour.
    for (NqvSql1* list : std::array<NqvSql1*, 4> { &m_lots, &m_fifo, &m_details, &m_remarks }) {
        if (const Byte answer = list->TakeAccepted(control); answer != 0) {
            return answer;
        }
    }
    return 0;
}

void LineLists::ResetAll(bool force)
{
    // Every list is reset, with no early stop. The lots go before the details, so a detail filter
    // set by a lot row is already in place when the detail list has its turn.
    for (NqvSql1* list : std::array<NqvSql1*, 4> { &m_lots, &m_fifo, &m_details, &m_remarks }) {
        list->Reset(force);
    }
}

} // namespace tv
