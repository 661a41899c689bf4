/*
 * Runs any member of the picker family in one window class, driven by the member's table. Init
 * opens the tables and the window, prepares the optional parts, binds the names and sets up the
 * browse; the event methods then share the work between the browse, the window manager and the
 * optional rights and supplier panel. Kill undoes what Init did, guided by flags that record which
 * tables were opened. RunPicker is the way in and supplies the bindings the window needs.
 */
#include "module/pickers/picker_window.h"

#include "module/frame/list_setup.h"
#include "module/frame/module_objects.h"
#include "module/frame/settings.h"
#include "module/pickers/picker_conditions.h"
#include "platform/runtime/text.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/window.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/form_file.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <string>

namespace tv {

using namespace pickers;

namespace {

constexpr Byte kSpreadControls = 2;
constexpr std::string_view kFourPlaces = "@n-25.4";

// "APS4:SuppID" gives "APS4". A name without a colon comes back whole, as substr takes everything
// when find reports npos.
std::string_view PrefixOf(std::string_view name)
{
    return name.substr(0, name.find(':'));
}

std::string_view FieldOf(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(colon + 1);
}

// The buffer a condition name ("vSO:TransCode", "INT2:ItemID") stands for in this member.
Record* RecordNamed(const PickerMember& member, std::string_view name)
{
    // The member's own fields are searched first; INT2 and INT4 are only a fallback for conditions
    // that refer to the document or its line.
    for (const PickerField& field : member.fields) {
        if (EqualIgnoringCase(PrefixOf(field.name), PrefixOf(name))) {
            return &field.record();
        }
    }
    if (EqualIgnoringCase(PrefixOf(name), "INT2")) {
        return &INT2;
    }
    if (EqualIgnoringCase(PrefixOf(name), "INT4")) {
        return &INT4;
    }
    return nullptr;
}

} // namespace

PickerWindow::PickerWindow(Window& window, const PickerMember& member)
    : PickerWindow(window, member, std::make_unique<NqvSql1>())
{
}

PickerWindow::PickerWindow(Window& window, const PickerMember& member, std::unique_ptr<NqvSql1> browse)
    : WindowManager(window)
    , m_member(member)
    , m_browse(std::move(browse))
{
    // Both parts are optional, and from here on their presence is the test: the other methods ask
    // whether `m_rights` or `m_panel` is there and don't look at the member's `extra` again.
    if (member.extra == PickerExtra::OrderBatchRights && member.rights != nullptr) {
        m_rights.emplace(*member.rights);
    }
    if (member.extra == PickerExtra::SupplierPanel) {
        m_panel.emplace();
    }
}

Byte PickerWindow::Init()
{
    m_procedure_name.Enter(m_member.procedure);
    // Checked before the base Init and before any table is opened, so a refusal leaves no table to
    // close and the request global untouched.
    if (m_rights && m_rights->RefusedAtInit()) {
        return LevelCancel;
    }
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    Window& window = GetWindow();
    SetFirstField(1);
    AddItem(m_toolbar);
    GlobalRequest = 0;
    GlobalResponse = 0;
    AddItem(ModuleTranslator());
    OpenTables();
    WindowManager::Open(window, nullptr);
    if (m_panel) {
        SupplierPanel::PrimeLocator(*this, m_member.primed_supplier, m_member.controls.locator);
        SupplierPanel::ShowGroupAHeading(window, m_member.controls.list);
        SupplierPanel::ShowGroupCaptions(window);
    }
    if (m_member.fetch_transaction_type) {
        FetchTransactionType();
    }
    // The snapshots have to be taken before the browse is set up on the joined buffers, or they
    // would no longer hold what the caller had there.
    KeepJoinedBuffers();
    AfterOpen();
    ApplyQuantityPictures();
    if (m_rights) {
        m_rights->Apply(window);
    }
    // The height is noted before a saved position is restored. If that changes it, say from 200 to
    // 260, Open sees the difference and posts a Sized event.
    m_remembered_state = static_cast<Long>(window.GetProp(0, Prop::Height).ToInt());
    if (m_member.resizer) {
        m_resizer.Init(kSpreadControls, false, false);
        m_resizer.SetParentDefaults();
        AddItem(m_resizer);
    }
    if (m_member.keep_position) {
        // The resizer must already know the default layout when the saved size comes back, so its
        // Init precedes this and the controls are then fitted to the new size.
        RestoreWindowPosition(m_member.procedure, window);
        if (m_member.resizer) {
            m_resizer.Resize();
        }
    }
    BindConditionNames();
    TellFileManagers();
    SetUpBrowse();
    SetAlerts();
    // Comes last, when the joined files are open and AppendConditions has completed the filter.
    m_browse->SelectBrowse(1, 0);
    return LevelGoOn;
}

void PickerWindow::OpenTables()
{
    for (const RelationOf relation : m_member.relations) {
        relation().Open();
    }
    if (m_panel) {
        // The first row of the installation's captions, in the table's own order; none found is no fault.
        APT.Clear();
        if (Access::APTABLENAMES.Set(KeyId { "KEY1" }) == 0) {
            (void)Access::APTABLENAMES.TryNext();
        }
    }
    m_relations_open = true;
    SetTablesOpened(true);
}

// The two flags let each group be closed only if it was opened, and only once, so a call after an
// Init that stopped early closes nothing. The joined files, opened last, are closed first.
void PickerWindow::CloseTables()
{
    if (m_joined_open) {
        for (const RelationOf relation : m_member.joined_relations) {
            relation().Close();
        }
        m_joined_open = false;
    }
    if (m_relations_open) {
        for (const RelationOf relation : m_member.relations) {
            relation().Close();
        }
        m_relations_open = false;
    }
    SetTablesOpened(false);
}

void PickerWindow::FetchTransactionType()
{
    // A type that is not found is not reported: the buffer stays as the fetch left it.
    ZVT.TrType = std::string_view(INT4.TrType.Trimmed());
    (void)Access::ZVTRTYPE.TryFetch(KeyId { "KEY1" });
}

void PickerWindow::ApplyQuantityPictures()
{
    if (m_member.quantity_setting.empty()) {
        return;
    }
    // The setting defaults to "2". Only "4" selects the four-place picture; every other value gets
    // the member's own two-place picture.
    const bool four_places = ConfigIs(m_member.quantity_setting, Value("2"), "4");
    for (const int column : m_member.quantity_columns) {
        GetWindow().SetProp(m_member.controls.list, Prop::ColumnPicture,
            Value(four_places ? kFourPlaces : m_member.quantity_two_places), column);
    }
}

void PickerWindow::BindConditionNames()
{
    for (const std::string_view name : m_member.bound_names) {
        Record* record = RecordNamed(m_member, name);
        // "APS4:City" is split into the buffer APS4 and its field "City". The getter captures the
        // pointer and the index by value and reads the buffer on each evaluation, so a condition
        // sees the present contents and not those at binding time.
        const auto index = record != nullptr ? record->IndexOf(FieldOf(name)) : std::nullopt;
        if (index) {
            m_browse->Bind(name, ExpressionBindings::Getter([record, at = *index] { return record->Get(at); }));
        }
    }
}

void PickerWindow::TellFileManagers()
{
    (void)m_member.view().UseFile();
    // Kept apart from OpenTables because these files are opened only after the window; the flag is
    // set at the end so that CloseTables closes them.
    for (const RelationOf relation : m_member.joined_relations) {
        relation().Open();
        (void)relation().File().UseFile();
    }
    m_joined_open = true;
}

void PickerWindow::SetUpBrowse()
{
    Window& window = GetWindow();
    const PickerControls& controls = m_member.controls;
    std::vector<ListSelectField> fields;
    int number = 0;
    for (const PickerField& field : m_member.fields) {
        fields.push_back({ ++number, field.name, &field.record(), field.key });
    }
    std::vector<ListQueueField> columns;
    for (const PickerColumn& column : m_member.columns) {
        columns.push_back({ column.column, column.name });
    }
    std::vector<ListRelation> relations;
    for (const PickerJoin& join : m_member.joins) {
        relations.push_back({ join.alias, join.key, &join.record(), join.joining });
    }
    ListSetup setup { .object_name = "SQL1",
        .main_file = &m_member.view(),
        .alias = m_member.alias,
        .list_control = window.Name(controls.list),
        .fields = fields,
        .columns = columns,
        .relations = relations };
    // A member may have no builder, or one that answers nothing; either way the setup keeps its
    // empty filter. The where clause is handed over separately, and appended conditions extend
    // only the global filter.
    if (const auto fixed = m_member.fixed_condition ? m_member.fixed_condition() : std::nullopt) {
        setup.global_filter = fixed->text;
        setup.global_values = fixed->values;
    }
    if (const auto where = m_member.where_clause ? m_member.where_clause() : std::nullopt) {
        setup.where_clause = where->text;
        setup.where_values = where->values;
    }
    setup.order = m_member.initial_order;
    // Control 0 means that the window lacks the control, and it becomes an empty name. Select,
    // close and the locator controls are named without this test, so every member must give their
    // numbers.
    const auto name_of = [&window](int control) {
        return control != 0 ? window.Name(control) : std::string_view();
    };
    setup.insert = name_of(controls.insert);
    setup.change = name_of(controls.change);
    setup.remove = name_of(controls.remove);
    setup.select = window.Name(controls.select);
    setup.close = window.Name(controls.close);
    setup.sort_button = name_of(controls.sort_button);
    setup.locator = ListLocator { .entry = window.Name(controls.locator),
        .clear = window.Name(controls.locator_clear),
        .prompt = window.Name(controls.search_prompt),
        .manager = &m_locator };
    setup.load = false;
    (void)SetUpList(*m_browse, *this, setup);
    m_browse->SaveBrowseFormat(m_member.save_format ? 1 : 0);
    m_browse->SetFetchRecord(m_member.fetch_record ? 1 : 0);
    // Init made control 1 the first field; the list takes its place when this property asks for
    // it.
    if (window.GetProp(controls.list, Prop::FirstFieldRequest).ToInt() == 1) {
        SetFirstField(controls.list);
    }
    AppendConditions();
}

void PickerWindow::AppendConditions()
{
    for (const ConditionBuilder build : m_member.appended) {
        if (const auto more = build()) {
            // The filter is read back and extended on each pass, so the conditions accumulate in
            // the order of the table. When there was no filter yet, And returns the new condition
            // alone.
            const Condition extended
                = And(Condition { m_browse->GetGlobalFilter(), m_browse->GetGlobalFilterValues() }, *more);
            m_browse->SetGlobalFilter(extended.text, extended.values);
        }
    }
}

void PickerWindow::KeepJoinedBuffers()
{
    if (!m_member.restore_joined_buffers) {
        return;
    }
    // One snapshot per join, in the order of the joins; GiveBackJoinedBuffers pairs the two by
    // index.
    for (const PickerJoin& join : m_member.joins) {
        m_joined_buffers.push_back(TakeSnapshot(join.record()));
    }
}

void PickerWindow::GiveBackJoinedBuffers()
{
    for (std::size_t at = 0; at < m_joined_buffers.size() && at < m_member.joins.size(); ++at) {
        RestoreSnapshot(m_member.joins[at].record(), m_joined_buffers[at]);
    }
    // Emptied so that a second call restores nothing over newer contents.
    m_joined_buffers.clear();
}

Byte PickerWindow::Kill()
{
    // If the base class does not go on, the cleanup below is skipped and its answer is returned.
    if (const Byte answer = WindowManager::Kill(); answer != LevelGoOn) {
        return answer;
    }
    GiveBackJoinedBuffers();
    // Noted beforehand because CloseTables resets it, and the position is saved only for a window
    // whose tables had been opened.
    const bool had_tables = TablesOpened();
    CloseTables();
    if (had_tables && Opened() && m_member.keep_position) {
        (void)SaveWindowPosition(m_member.procedure, GetWindow());
    }
    m_procedure_name.Leave();
    return LevelGoOn;
}

void PickerWindow::Open()
{
    WindowManager::Open();
    m_browse->UpdateHeaders();
    const auto state = static_cast<Long>(GetWindow().GetProp(0, Prop::Height).ToInt());
    // The second flag limits this to one posted event, however often the window is opened again.
    if (state != m_remembered_state && !m_state_posted) {
        m_state_posted = true;
        Post(Event::Sized);
    }
}

void PickerWindow::Reset(bool force)
{
    // Forced resets are counted even while all fields are being accepted, when the reset itself is
    // skipped.
    m_forced_resets += force ? 1 : 0;
    if (InAcceptAll()) {
        return;
    }
    m_browse->Reset(force);
    WindowManager::Reset(force);
}

void PickerWindow::Update()
{
    m_browse->Update();
    WindowManager::Update();
}

void PickerWindow::SetAlerts()
{
    WindowManager::SetAlerts();
    if (m_rights) {
        OrderBatchRights::SetAlerts(GetWindow());
    }
}

Byte PickerWindow::TakeEvent()
{
    if (m_rights) {
        // The base handling is passed in as a function so that the rights can act on both sides of
        // it: drop an event beforehand, apply the mask afterwards.
        return m_rights->TakeEvent(*this, [this] { return WindowManager::TakeEvent(); });
    }
    return WindowManager::TakeEvent();
}

Byte PickerWindow::TakeAccepted()
{
    const int control = Field();
    // The browse gets the first look at the control, and a nonzero answer means that it has dealt
    // with it, so the base class and the sort controls are passed over. While all fields are being
    // accepted the browse isn't asked.
    if (!InAcceptAll() && m_browse->TakeAccepted(control) != 0) {
        return LevelGoOn;
    }
    const Byte answer = WindowManager::TakeAccepted();
    if (control == m_member.controls.sort_button) {
        SortByChoice();
    } else if (control == m_member.controls.sort_list) {
        m_browse->ShowSortChoice(ChosenSortField());
    } else if (m_panel) {
        (void)SupplierPanel::TakeButton(*this, control);
    }
    return answer;
}

std::string_view PickerWindow::ChosenSortField() const
{
    const int choice = GetWindow().Selection(m_member.controls.sort_list);
    // The choice counts from 1 and the table from 0: choice 2 gives the second sort. No selection,
    // or one past the end, gives an empty name. Testing for at least 1 first keeps a negative
    // choice from becoming a huge unsigned number.
    if (choice >= 1 && static_cast<std::size_t>(choice) <= m_member.sorts.size()) {
        return m_member.sorts[static_cast<std::size_t>(choice - 1)].field;
    }
    return {};
}

void PickerWindow::SortByChoice()
{
    Update();
    // Without a valid choice the sort order stays, but the list is still reset and redrawn.
    if (const std::string_view field = ChosenSortField(); !field.empty()) {
        m_browse->ForceHeaderClick(field);
    }
    Update();
    Reset(true);
    GetWindow().Display();
}

Byte PickerWindow::TakeFieldEvent()
{
    const int control = Field();
    if (control == m_member.controls.list) {
        // The sort colour is set whatever the browse answers. The panel follows the highlighted
        // row only when the browse has not claimed the event.
        const Byte answer = m_browse->TakeFieldEvent(control, static_cast<int>(EventNumber()));
        m_browse->SetSortColor(0, 1);
        if (answer != 0) {
            return LevelGoOn;
        }
        if (m_panel) {
            m_panel->Follow(GetWindow());
        }
    }
    return WindowManager::TakeFieldEvent();
}

Byte PickerWindow::TakeWindowEvent()
{
    // The base class handles the event first, and its answer is returned whichever case below
    // runs.
    const Byte answer = WindowManager::TakeWindowEvent();
    switch (EventNumber()) {
    case Event::Reload:
        m_browse->Reset(true);
        break;
    case Event::OpenWindow:
        // Only a picker opened to select puts the cursor in the locator.
        if (m_panel && Request() == RequestSelect) {
            GetWindow().Select(m_member.controls.locator);
        }
        FillSortList();
        break;
    case Event::GainFocus:
        if (m_rights && m_member.reset_rights_on_focus) {
            m_rights->ReadResetAndApply(GetWindow());
        } else if (m_rights) {
            m_rights->ReadAndApply(GetWindow());
        }
        break;
    case Event::CloseWindow:
        m_browse->UpdateFormat();
        break;
    default:
        break;
    }
    return answer;
}

void PickerWindow::FillSortList()
{
    std::vector<ListRow> rows;
    // The rows must keep the order of `sorts`, because ChosenSortField turns the selected row
    // number straight into an index.
    for (const PickerSort& sort : m_member.sorts) {
        ListRow row;
        row.cells.push_back(Value(std::string(sort.caption)));
        rows.push_back(std::move(row));
    }
    GetWindow().SetRows(m_member.controls.sort_list, std::move(rows));
}

namespace pickers {

PickerBinding::PickerBinding()
{
    m_locals.Define("LOC:Locator", Value(std::string()));
    m_locals.Define("LOC:SortText", Value(std::string()));
    // The currency is read once here, so a later change of the global does not reach a window
    // already running.
    m_locals.Define("GLO:CCY1", Value(GLO.CCY1.Get().Trimmed()));
    // The casts give the list one element type; with pointers to different record classes the loop
    // could not deduce it.
    for (Record* record : { static_cast<Record*>(&APS4), static_cast<Record*>(&ZVC2), static_cast<Record*>(&APS2),
             static_cast<Record*>(&APS3), static_cast<Record*>(&APG) }) {
        m_binding.AddRecord(*record);
    }
    // The binding is given a pointer to the neighbouring member, so the two have to live and stay
    // in place together.
    m_binding.SetLocals(&m_locals);
}

void RunPicker(const PickerMember& member)
{
    // Declared before the call and passed by address, so it outlives the window that uses it.
    PickerBinding binding;
    RunWindowProcedure<PickerWindow>(member.procedure, nullptr, member.resource, &binding.Binding(), member);
}

} // namespace pickers

} // namespace tv
