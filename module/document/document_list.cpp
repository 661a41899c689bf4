/*
 * Runs the window of a document list, receipts or purchase returns, from opening to closing, with
 * a ListKind supplying what differs between the two. RunDocumentList binds the records and starts
 * the window; Init then opens the tables, reads settings and rights and builds the list.
 * Afterwards TakeEvent wraps the framework's event loop and hands presses to TakeAccepted, list
 * events to TakeFieldEvent and window events to TakeWindowEvent. Rights, the closed period and the
 * print rule all act on the same controls, so the order in which they are applied matters
 * throughout. Kill closes what Init opened.
 */
#include "module/document/document_list.h"

#include "module/document/current_period.h"
#include "module/document/document_list_columns.h"
#include "module/frame/governed_events.h"
#include "module/frame/list_setup.h"
#include "module/frame/module_objects.h"
#include "module/frame/procedures.h"
#include "module/frame/settings.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/expression.h"
#include "platform/ui/field_binding.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

#include <array>
#include <functional>

namespace tv {

using namespace document_list;

namespace {

// The tables the list and its actions read, opened with the window and closed with it. The transaction types
// are among them: the row's invoice type is read from them on every row change.
std::array<RelationManager*, 18> ListRelations()
{
    // The array size has to follow this list: with fewer than 18 entries the remaining slots would
    // be null, and Init and Kill dereference each slot.
    return { &Relate::DUMMYTOTALS, &Relate::FA_TRANS, &Relate::GLCOA, &Relate::GLCOSTCENTER, &Relate::GLTRHDR,
        &Relate::INTRANSDTL, &Relate::INTRANSHDR, &Relate::INTRANSHDRAPPROVAL, &Relate::ZVCONFIG, &Relate::ZVENTITY,
        &Relate::ZVFORM, &Relate::ZVPERIOD, &Relate::ZVSETUP, &Relate::ZVXRPERIOD, &Relate::ZV_PRINTBUTTONPARAMETER,
        &Relate::RPTRANSHDR, &Relate::APSUPPLIER, &Relate::ZVTRTYPE };
}

// Text that does not parse as a number gives 0, not the default its caller handed to GetConfig.
Long NumberOf(const std::string& text)
{
    const auto parsed = Decimal::Parse(TrimRight(text));
    return parsed ? static_cast<Long>(parsed->ToInt()) : 0;
}

// Everything without the "APS4:" prefix is taken as a header field, so a field of a third table
// would silently get the INT4 record unless a branch is added here.
Record& RecordOf(std::string_view field_name)
{
    if (field_name.starts_with("APS4:")) {
        return APS4;
    }
    return INT4;
}

// The names the list's condition and the filter expressions use.
void BindFilterNames(NqvSql1& list)
{
    // These getters read the globals when they are called, not now, so a later change of site,
    // entity or period reaches the condition without binding again.
    list.Bind("GLO:SITEID1", ExpressionBindings::Getter([] { return Value(GLO.SiteID1.Get().Trimmed()); }));
    list.Bind("GLO:SITEID2", ExpressionBindings::Getter([] { return Value(GLO.SiteID2.Get().Trimmed()); }));
    list.Bind("GLO:ENTITY1", ExpressionBindings::Getter([] { return Value(GLO.Entity1.Get().Trimmed()); }));
    list.Bind("GLO:ENTITY2", ExpressionBindings::Getter([] { return Value(GLO.Entity2.Get().Trimmed()); }));
    list.Bind("GLO:CURRENTPERIOD", ExpressionBindings::Getter([] { return Value(GLO.CurrentPeriod.Get()); }));
    list.Bind("GLO:CURRENTLOGIN", ExpressionBindings::Getter([] { return Value(GLO.CurrentLogin.Get().Trimmed()); }));

    // The record fields go into the thread's bindings, not into the list's own as the globals
    // above do.
    ExpressionBindings& names = ThreadBindings();
    names.BindField("INT4:SiteID", INT4.SiteID);
    names.BindField("INT4:Sys", INT4.Sys);
    names.BindField("INT4:EntityID", INT4.EntityID);
    names.BindField("INT4:InvoiceNo", INT4.InvoiceNo);
    names.BindField("INT4:TrType", INT4.TrType);
    names.BindField("INT4:SuppID", INT4.SuppID);
    names.BindField("INT4:String1", INT4.String1);
    names.BindField("INT4:String2", INT4.String2);
    names.BindField("INT4:String3", INT4.String3);
    names.BindField("INT4:String4", INT4.String4);
}

} // namespace

ListControls::ListControls(const Window& window)
    : list(window.Find("?LIST"))
    , insert(window.Find("?INSERT"))
    , remove(window.Find("?DELETE"))
    , preview(window.Find("?PREVIEW"))
    , approve(window.Find("?APPROVE"))
    , print_group(window.Find("?GROUP1"))
    , print(window.Find("?PRINT"))
    , post(window.Find("?POST"))
    , invoice(window.Find("?INVOICE"))
    , invoice_schedule_group(window.Find("?GROUPINVSCH"))
    , create_invoice_schedule(window.Find("?CREATEINVSCH"))
    , further_prints_group(window.Find("?GROUP3"))
    , void_document(window.Find("?VOID"))
    , change_no(window.Find("?CHANGETRNO"))
    , sort_list(window.Find("?SORTLIST"))
    , sort_button(window.Find("?SORTBUTTON"))
{
}

// The list keeps a reference to the kind, so the kind must outlive it, and its areas pointer must
// not be null because it is dereferenced here.
DocumentList::DocumentList(Window& window, const ListKind& kind)
    : WindowManager(window)
    , m_kind(kind)
    , m_controls(window)
    , m_rights(*kind.areas)
    , m_browse(*this)
    , m_print_buttons(kind.printed)
{
}

Byte DocumentList::Init()
{
    m_procedure_name.Enter(m_kind.procedure);
    // A refusal ends Init before any table or the window is opened; m_relations_open is then still
    // false and Kill has no tables to close.
    if (m_rights.RefusedAtInit()) {
        return LevelCancel;
    }
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    SetFirstField(m_controls.list);
    GlobalRequest = 0;
    GlobalResponse = 0;
    AddItem(ModuleTranslator());
    for (RelationManager* relation : ListRelations()) {
        relation->Open();
    }
    // Set once the whole set is open; Kill relies on this flag to close the tables exactly once.
    m_relations_open = true;
    SetTablesOpened(true);
    WindowManager::Open(GetWindow(), nullptr);
    // Height as first opened, kept so that Open() can tell whether the window has a different size
    // by then.
    m_opening_height = static_cast<Long>(GetWindow().GetProp(0, Prop::Height).ToInt());

    ReadSettings();
    DisableInClosedPeriod();
    m_print_buttons.ReadCaptions(GetWindow());
    ResetRights();
    m_rights.ApplyAccessRights(GetWindow());
    ApplyPrintRule();
    std::vector<std::string> icons(kIconFiles.begin(), kIconFiles.end());
    GetWindow().SetIconList(m_controls.list, std::move(icons));
    SetUpDocumentList();
    SetAlerts();
    SetButtonStates();
    return LevelGoOn;
}

void DocumentList::ReadSettings()
{
    Window& window = GetWindow();
    // An answer of "4" shows the control total with four decimals; any other, such as "2", shows
    // two.
    const bool four_places = ConfigIs(m_kind.qty_format_key, Value("2"), "4");
    window.SetProp(
        m_controls.list, Prop::ColumnPicture, Value(four_places ? "@n-25.4" : "@n-25.2"), kControlTotalColumn);
    // Width 0 makes the column vanish while it stays in the format, so the numbers of the columns
    // after it do not shift.
    const bool other_ref = ConfigIsOn(m_kind.other_ref_key, Value(0));
    window.SetProp(m_controls.list, Prop::ColumnWidth, Value(other_ref ? 70 : 0), kOtherRefColumn);
    // The group of Create Inv Sch is shown with the row's offers.
    m_use_invoice_schedules = m_kind.invoice_schedules && GetConfig("UsePF_and_InvSch", Value("0")) == "1";
    ReadPreservedUseFormSet();
    ReadPreservedSupplierGroups();
    GLO.PicturePrice = static_cast<Short>(NumberOf(GetConfig("Glo:PicturePrice", Value("2"))));
    GLO.LocationID_Is_ProjectID = static_cast<Short>(NumberOf(GetConfig("IN_LocationID_Is_ProjectID", Value("0"))));
}

// This disables but never enables: in an open period it leaves the buttons as other rules set
// them.
void DocumentList::DisableInClosedPeriod()
{
    if (IsClosedPeriod(CurrentPeriodStatus())) {
        for (const int control : { m_controls.insert, m_controls.remove, m_controls.post, m_controls.invoice,
                 m_controls.create_invoice_schedule }) {
            // 0 marks a control the layout does not have, and elsewhere in this class 0 addresses
            // the window itself.
            if (control != 0) {
                GetWindow().Disable(control);
            }
        }
    }
}

// Both callers apply the access mask right after this, so the list is made visible before the mask
// is put on, not after.
void DocumentList::ResetRights()
{
    m_rights.ResetAccessRights(GetWindow());
    GetWindow().Unhide(m_controls.list);
}

// One of the two rights is enough to show the group. With bits 4 and 17, a login holding just 17
// sees the group, but PrintAllowed() answers false and ReprintAllowed() true; a supervisor gets
// both.
void DocumentList::ApplyPrintRule()
{
    const bool supervisor = IsSupervisor(m_rights.Level());
    m_print_allowed = m_rights.Granted(m_kind.print_bit) || supervisor;
    m_reprint_allowed = m_rights.Granted(m_kind.reprint_bit) || supervisor;
    if (m_print_allowed || m_reprint_allowed) {
        GetWindow().Unhide(m_controls.print_group);
    } else {
        GetWindow().Hide(m_controls.print_group);
    }
}

void DocumentList::RefreshRights()
{
    // The mask is read first so that the reset and the new restrictions work from the current
    // rights.
    m_rights.ReadAccessRights();
    ResetRights();
    m_rights.ApplyAccessRights(GetWindow());
    ApplyPrintRule();
}

void DocumentList::SetUpDocumentList()
{
    std::vector<ListSelectField> fields;
    std::vector<ListQueueField> columns;
    for (std::size_t at = 0; at < kListFields.size(); ++at) {
        const ListField& field = kListFields[at];
        // Field numbers start at 1, so the entry at index 0 becomes field 1. Every field is
        // selected, but just those marked as kept also get a column in the list's queue.
        fields.push_back({ static_cast<int>(at) + 1, field.name, &RecordOf(field.name), field.key });
        if (field.kept) {
            columns.push_back({ field.column, field.name });
        }
    }
    const std::array relations { ListRelation { "APS4", "APS4:KEY1", &APS4, "INT4:SuppID" } };
    ListSetup setup;
    setup.object_name = "SQL1";
    setup.main_file = &Access::INTRANSHDR;
    setup.alias = "INT4";
    setup.fields = fields;
    setup.columns = columns;
    setup.relations = relations;
    setup.global_filter = std::string(kDocumentFilter);
    // The filter text is common to both kinds; this transaction code is the value that narrows it
    // to receipts or to returns.
    setup.global_values = { Value(m_kind.transcode) };
    setup.order = kInitialOrder;
    setup.insert = "?INSERT";
    setup.change = "?CHANGE";
    setup.remove = "?DELETE";
    setup.select = "?SELECT";
    setup.close = "?EXIT";
    setup.sort_button = "?SORTBUTTON";
    setup.locator = ListLocator { "?LOCATOR", "?BUTTONLOCATORCLEAR", "?SEARCHPROMPT", &m_locator };
    // The names are bound before the list is set up, as its condition refers to them.
    BindFilterNames(m_browse);
    SetUpList(m_browse, *this, setup);
}

// When the base class does not answer LevelGoOn, the tables stay open and the procedure name stays
// entered, so a later call can still finish the work.
Byte DocumentList::Kill()
{
    if (const Byte answer = WindowManager::Kill(); answer != LevelGoOn) {
        return answer;
    }
    if (m_relations_open) {
        for (RelationManager* relation : ListRelations()) {
            relation->Close();
        }
        m_relations_open = false;
        SetTablesOpened(false);
    }
    m_procedure_name.Leave();
    return LevelGoOn;
}

void DocumentList::Open()
{
    WindowManager::Open();
    m_browse.UpdateHeaders();
    const auto height = static_cast<Long>(GetWindow().GetProp(0, Prop::Height).ToInt());
    // Posts one Sized event at most. If Init saw a height of 200 and it is now 260, the event lets
    // the layout catch up; the flag keeps a further Open() from posting it again.
    if (height != m_opening_height && !m_sized_posted) {
        m_sized_posted = true;
        Post(Event::Sized);
    }
}

void DocumentList::Reset(bool force)
{
    // While the window runs through accepting all its controls, neither the list nor the window is
    // reset.
    if (InAcceptAll()) {
        return;
    }
    m_browse.Reset(force);
    WindowManager::Reset(force);
}

void DocumentList::Update()
{
    m_browse.Update();
    WindowManager::Update();
}

void DocumentList::SetAlerts()
{
    WindowManager::SetAlerts();
    AlertAccessRightsKey(GetWindow());
}

Byte DocumentList::TakeEvent()
{
    RegisterOnAccessRightsKey(*this, m_rights);
    // Repeated on each event and ahead of the check below, so that a press is judged by the
    // buttons as the current period leaves them.
    DisableInClosedPeriod();
    if (RefuseDisabledAccepted(*this) != LevelGoOn) {
        return LevelConsumed;
    }
    const Byte answer = WindowManager::TakeEvent();
    // The mask goes on again after the event because handling it may have changed control states,
    // for example when another row was highlighted.
    m_rights.ApplyAccessRights(GetWindow());
    if (!GetWindow().IsClosed()) {
        ApplyPrintRule();
    }
    return answer;
}

// A press passes through the list, the document action's before-part, approval or printing, the
// framework, and the action's after-part. Each stage can end the chain: a before-part that answers
// false skips the framework too, and a framework answer other than LevelGoOn skips the after-part.
Byte DocumentList::TakeAccepted()
{
    const int control = Field();
    if (const Byte answer = m_browse.TakeAccepted(control); answer != 0) {
        return LevelGoOn;
    }
    if (!TakeDocumentActionBefore(*this, control)) {
        return LevelGoOn;
    }
    if (control == m_controls.approve) {
        Approve();
    } else {
        // Gets every control but Approve, not just print buttons; the callback lets it have the
        // current row read again.
        m_print_buttons.Pressed(GetWindow(), control, [this] { RefreshRow(); });
    }
    if (const Byte answer = WindowManager::TakeAccepted(); answer != LevelGoOn) {
        return answer;
    }
    TakeDocumentActionAfter(*this, control);
    if (control == m_controls.sort_button) {
        SortByChoice();
    } else if (control == m_controls.sort_list) {
        m_browse.ShowSortChoice(ChosenSortField());
    }
    return LevelGoOn;
}

std::string_view DocumentList::ChosenSortField() const
{
    const int choice = GetWindow().Selection(m_controls.sort_list);
    // Selections count from 1, so choice 1 is kSortChoices[0]. Choice 0 or one past the end falls
    // through to the empty field name.
    if (choice >= 1 && choice <= static_cast<int>(kSortChoices.size())) {
        return kSortChoices[static_cast<std::size_t>(choice - 1)].field;
    }
    return {};
}

void DocumentList::SortByChoice()
{
    Update();
    if (const std::string_view field = ChosenSortField(); !field.empty()) {
        // Sorting goes through the same path as a click on the column header. Without a choice
        // this is skipped, yet the list is still reloaded below.
        m_browse.ForceHeaderClick(field);
    }
    Update();
    Reset(true);
    GetWindow().Display();
}

Byte DocumentList::TakeFieldEvent()
{
    const int control = Field();
    const Byte answer = m_browse.TakeFieldEvent(control, static_cast<int>(EventNumber()));
    // The sort colour is set whether or not the list took the event, hence before the early
    // return.
    m_browse.SetSortColor();
    if (answer != 0) {
        return LevelGoOn;
    }
    // The list's own handling has set the buttons of a newly highlighted row (see DocumentBrowse::FetchQueue).
    return WindowManager::TakeFieldEvent();
}

Byte DocumentList::TakeWindowEvent()
{
    const Event event = EventNumber();
    if (event == Event::OpenWindow) {
        SETCOUNTWINDOW(1);
        MYACCESSECURITY(1, CurrentErrors.load() != nullptr ? CurrentErrors.load()->GetProcedureName() : "");
    } else if (event == Event::CloseWindow) {
        SETCOUNTWINDOW(0);
        MYACCESSECURITY(2, CurrentErrors.load() != nullptr ? CurrentErrors.load()->GetProcedureName() : "");
    }
    // Set on each window event and before the framework's handling, so the global carries this
    // list's code even if something else changed it in between.
    GLO.TransCode = m_kind.transcode;
    if (const Byte answer = WindowManager::TakeWindowEvent(); answer != LevelGoOn) {
        return answer;
    }
    switch (event) {
    case Event::Reload:
        m_browse.Reset(true);
        break;
    case Event::GainFocus:
        // Rights may have changed while another window had the focus. The closed period comes
        // second because RefreshRights first takes back the restrictions on the window.
        RefreshRights();
        DisableInClosedPeriod();
        break;
    case Event::OpenWindow:
        FillSortChoices();
        break;
    default:
        break;
    }
    return LevelGoOn;
}

void DocumentList::FillSortChoices()
{
    std::vector<ListRow> rows;
    // Rows must keep the order of kSortChoices, since ChosenSortField turns the selected row
    // number straight into an index of that table.
    for (const SortChoice& choice : kSortChoices) {
        ListRow row;
        row.cells.push_back(Value(std::string(choice.text)));
        rows.push_back(std::move(row));
    }
    GetWindow().SetRows(m_controls.sort_list, std::move(rows));
}

void DocumentList::RefreshRow()
{
    m_browse.RefreshRowFromTable();
    // The event is posted, not handled here, so the button states follow once the current handling
    // has returned to the event loop.
    Post(Event::NewSelection, m_controls.list);
}

void RunDocumentList(const ListKind& kind)
{
    // Declared before the binding, which holds a pointer to it, so the locals are destroyed after
    // the binding.
    ValueMap locals;
    locals.Define("LOC:Locator", Value(std::string()));
    locals.Define("LOC:SortText", Value(std::string()));
    RecordBinding binding;
    binding.AddRecord(INT4);
    binding.AddRecord(APS4);
    binding.SetLocals(&locals);
    RunWindowProcedure<DocumentList>(kind.procedure, kind.views, kind.resource, &binding, kind);
}

} // namespace tv
