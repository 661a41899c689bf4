/*
 * Shows an SQL query in a list one page at a time, seeking from the sort value and rowid of a row
 * on the page instead of skipping a count of rows. Setup calls collect the view, fields, joins,
 * order and conditions; BuildParts turns them into reusable statement parts, ReadRows runs the
 * seeks and ShowRows stores and displays the page. Fields must be selected before queue fields
 * name them, and the window manager must be set before SetList and SetAlert can act on the window.
 * The highlighted row is copied into the shared record buffers. Failures leave their reason in
 * m_last_error.
 */
#include "platform/volre/browse/nqv_sql1.h"

#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/window.h"
#include "platform/volre/browse/column_value.h"
#include "platform/volre/file_manager.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/record.h"
#include "platform/volre/table_sql.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

namespace tv {

namespace {

// Both parts are views into the name that was split and are valid only as long as it is.
struct FieldName {
    std::string_view prefix;
    std::string_view field;
};

std::optional<FieldName> SplitName(std::string_view name)
{
    const std::size_t colon = name.find(':');
    // Both sides must hold something: "APS4:KEY1" splits, while "KEY1", ":KEY1" and "APS4:" give
    // nothing.
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= name.size()) {
        return std::nullopt;
    }
    return FieldName { name.substr(0, colon), name.substr(colon + 1) };
}

// "APS4:KEY1" and "KEY1" both name the key KEY1.
std::string_view KeyName(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Aliases become part of the statement's text and cannot be bound as values, so they are held to
// letters, digits and underscores with no leading digit: "APS4" passes, "4APS" and "A B" do not.
// The casts are needed because the character tests are undefined for negative char values.
bool PlainIdentifier(std::string_view text)
{
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front())) != 0) {
        return false;
    }
    return std::all_of(
        text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; });
}

} // namespace

void NqvSql1::Init(std::string_view object_name, std::string_view procedure_name)
{
    m_object = object_name;
    m_procedure = procedure_name;
}

void NqvSql1::SetWindowManager(WindowManager& manager)
{
    m_manager = &manager;
    m_window = &manager.GetWindow();
}

void NqvSql1::SetView(FileManager& main_file, std::string_view alias)
{
    m_main = &main_file;
    m_alias = alias.empty() ? std::string(main_file.Meta().Prefix()) : std::string(alias);
    if (!PlainIdentifier(m_alias)) {
        Fail("the alias \"" + m_alias + "\" is not a plain name");
        // Without a main file Usable is false and BuildParts fails, so no statement is made with
        // the refused alias.
        m_main = nullptr;
    }
}

void NqvSql1::SetList(int list_control)
{
    m_list = list_control;
    // The saved widths are found under FormatSection, so Init must have set the procedure and
    // object names before this call.
    if (m_window != nullptr && m_list != 0) {
        RestoreFormat(*m_window, m_list, FormatSection());
    }
}

void NqvSql1::SetAlert(int on)
{
    m_alert = on != 0;
    if (m_alert && m_window != nullptr) {
        for (const int key : { kInsertKey, kChangeKey, kDeleteKey, kPageUpKey, kPageDownKey }) {
            m_window->Alert(key);
        }
    }
}

void NqvSql1::SetRows(int rows)
{
    // At least one row, since the reads ask for a page plus one and the paging steps by this
    // number.
    m_page_rows = std::max(rows, 1);
}

// The prefix in `name` is not compared with the record's; it serves as the alias when none is
// given. The record is kept by pointer and must outlive the list.
bool NqvSql1::AddSelectField(
    int number, std::string_view name, Record& record, std::string_view key_name, std::string_view alias)
{
    const auto parts = SplitName(name);
    const auto index = parts ? record.IndexOf(parts->field) : std::nullopt;
    if (!index) {
        Fail("the select field " + std::string(name) + " is not a field of " + std::string(record.Meta().Name()));
        return false;
    }
    SelectField field;
    field.number = number;
    field.name = name;
    field.record = &record;
    field.field = *index;
    field.meta = &record.Meta().Fields()[*index];
    field.alias = alias.empty() ? std::string(parts->prefix) : std::string(alias);
    field.key = KeyName(key_name);
    if (!PlainIdentifier(field.alias)) {
        Fail("the alias \"" + field.alias + "\" is not a plain name");
        return false;
    }
    field.reference = browse::ColumnReference(field.alias, record.Meta().Fields()[*index].name);
    // The position in m_select is also the position of the column in a read row: m_select[at] goes
    // with row.columns[at]. Fields must therefore not be reordered while rows are held.
    m_select.push_back(std::move(field));
    return true;
}

bool NqvSql1::AddQueueField(int column, std::string_view name)
{
    for (std::size_t at = 0; at < m_select.size(); ++at) {
        if (EqualIgnoringCase(m_select[at].name, name)) {
            // The field is remembered by its index, which stays good when m_select grows. A column
            // of 0 or less is stored as 0, a field that is kept but fills no cell.
            m_queue.push_back(QueueField { std::max(column, 0), at });
            return true;
        }
    }
    Fail("the queue field " + std::string(name) + " is not selected");
    return false;
}

bool NqvSql1::AddRelation(
    std::string_view alias, std::string_view key_name, Record& record, std::string_view joining_fields)
{
    const TableMeta& meta = record.Meta();
    const KeyInfo* key = meta.FindKey(KeyName(key_name));
    if (key == nullptr || !PlainIdentifier(alias)) {
        Fail("the relation " + std::string(alias) + " names no key " + std::string(key_name));
        return false;
    }
    browse::JoinPart join;
    join.table = meta.SqlName();
    join.alias = alias;
    join.inner = m_inner_join;
    std::string_view rest = joining_fields;
    // Joining fields pair with the key's fields by position. With a key of two fields and one
    // joining field, the join is on the first key field alone; joining fields beyond the key's are
    // ignored.
    for (const std::size_t key_field : key->fields) {
        if (rest.empty()) {
            break;
        }
        const std::size_t comma = rest.find(',');
        const std::string_view joining = TrimRight(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        // A selected field of that name is tried first, which lets a relation join to another
        // relation's table. The main table's own field is the second choice and need not be
        // selected.
        std::string equals = GetFieldSqlName(joining);
        if (equals.empty() && m_main != nullptr) {
            const auto parts = SplitName(joining);
            const auto index = parts ? m_main->Meta().FieldIndex(parts->field) : std::nullopt;
            if (index) {
                equals = browse::ColumnReference(m_alias, m_main->Meta().Fields()[*index].name);
            }
        }
        if (equals.empty()) {
            Fail("the relation " + std::string(alias) + " joins on " + std::string(joining) + ", which is unknown");
            return false;
        }
        join.on.push_back({ meta.Fields()[key_field].name, std::move(equals) });
    }
    m_joins.push_back(std::move(join));
    return true;
}

// The number is the one given to AddSelectField, not a position. If no field carries it, the list
// has no sort field. Nothing is read here; the order takes effect at the next read.
void NqvSql1::SetOrder(int select_number)
{
    m_order = select_number;
    m_descending = false;
}

void NqvSql1::SetGlobalFilter(std::string condition, std::vector<Value> values)
{
    m_global_filter = std::move(condition);
    m_global_values = std::move(values);
}

void NqvSql1::SetWhereClause(std::string condition, std::vector<Value> values)
{
    m_where = std::move(condition);
    m_where_values = std::move(values);
}

void NqvSql1::ForceGlobalFilter(std::string condition, std::vector<Value> values)
{
    SetGlobalFilter(std::move(condition), std::move(values));
    ReadTop(1);
}

// Gives an empty string for a name that is not selected, which AddRelation takes as the sign to
// try the main table.
std::string NqvSql1::GetFieldSqlName(std::string_view name) const
{
    const SelectField* field = FindSelect(name);
    return field == nullptr ? std::string() : field->reference;
}

// The manager is kept by pointer and must outlive its use here. Locate cuts the typed text to the
// size kept here, at least one character.
void NqvSql1::InitLocator(int text_size, int locator_control, int clear_control, int prompt_control, int,
    std::string_view date_picture, int, NqvLocManager& manager)
{
    m_locator = &manager;
    m_locator_size = static_cast<std::size_t>(std::max(text_size, 1));
    manager.Init(locator_control, clear_control, prompt_control, date_picture);
}

void NqvSql1::SelectBrowse(int, int)
{
    ReadTop(1);
}

Byte NqvSql1::TakeFieldEvent(int control, int event)
{
    if (control == 0 || control != m_list || m_window == nullptr) {
        return 0;
    }
    if (event == static_cast<int>(Event::NewSelection)) {
        // The buffers are filled before FetchQueue runs, so that it finds the newly highlighted
        // row in them.
        Update();
        FetchQueue();
        return 0;
    }
    if (event == static_cast<int>(Event::AlertKey)) {
        const int key = m_window->Keycode();
        // The paging keys are answered with 1 even when there is no further page to show.
        if (key == kPageDownKey) {
            NextPage();
            return 1;
        }
        if (key == kPageUpKey) {
            PreviousPage();
            return 1;
        }
        if (const Action action = KeyAction(key); action != Action::None) {
            RunAction(action);
            return 1;
        }
    }
    return 0;
}

Byte NqvSql1::TakeAccepted(int control)
{
    // Locator controls that do not exist are stored as 0, so control 0 must be turned away before
    // the comparisons below.
    if (control == 0 || m_window == nullptr) {
        return 0;
    }
    if (m_locator != nullptr && control == m_locator->LocatorControl()) {
        Locate(LocatorText());
        return 1;
    }
    if (m_locator != nullptr && control == m_locator->ClearControl()) {
        const int locator = m_locator->LocatorControl();
        if (locator != 0) {
            // The variable behind the entry is cleared as well as the text on screen. LocatorText
            // reads the variable first and would otherwise find the old value again.
            const std::string& use = m_window->Definition(locator).use;
            if (!use.empty() && m_window->Binding() != nullptr) {
                m_window->Binding()->Set(use, Value(std::string()));
            }
            m_window->SetText(locator, std::string());
        }
        Locate("");
        return 1;
    }
    const Action action = ControlAction(control);
    if (action == Action::None) {
        return 0;
    }
    RunAction(action);
    return 1;
}

Byte NqvSql1::RunAction(Action action)
{
    switch (action) {
    case Action::Insert:
        return Insert();
    case Action::Change:
        return Change();
    case Action::Delete:
        return Delete();
    case Action::Select:
        // Selecting needs a window opened to select and a highlighted row; otherwise the window
        // stays open.
        if (!Selecting() || Selected() == 0 || m_manager == nullptr) {
            return 0;
        }
        // The chosen row goes into the buffers before the response is set, so it is there for
        // whoever acts on that response.
        Update();
        m_manager->SetResponse(ResponseCompleted);
        return 1;
    case Action::Close:
        if (m_manager != nullptr) {
            m_manager->SetResponse(ResponseCancelled);
        }
        return 1;
    case Action::None:
        break;
    }
    return 0;
}

void NqvSql1::Update()
{
    const int row = Selected();
    if (row > 0) {
        RowToBuffers(m_page[static_cast<std::size_t>(row - 1)]);
    }
}

void NqvSql1::Reset(bool force)
{
    if (!Usable()) {
        return;
    }
    if (force) {
        ResetQueue();
        return;
    }
    // The statement is built once: to see whether the conditions' values changed and, if so, to read.
    auto parts = BuildParts();
    if (!parts) {
        return;
    }
    std::vector<Value> values;
    for (const auto& condition : parts->conditions) {
        values.insert(values.end(), condition.values.begin(), condition.values.end());
    }
    // ShowRows recorded the values the page was read with. If a condition on `GLO:SITEID1` was
    // loaded with 3 and the name now gives 4, the lists differ and the page is read again; if it
    // still gives 3, no query is run.
    if (values != m_loaded_with) {
        Reload(*parts, std::max(Selected(), 1));
    }
}

void NqvSql1::UpdateHeaders()
{
    if (m_window != nullptr && m_list != 0) {
        RestoreFormat(*m_window, m_list, FormatSection());
    }
}

void NqvSql1::UpdateFormat()
{
    if (m_window != nullptr && m_list != 0) {
        SaveFormat(*m_window, m_list, FormatSection());
    }
}

bool NqvSql1::ForceHeaderClick(std::string_view name)
{
    const SelectField* field = FindSelect(name);
    if (field == nullptr) {
        Fail("cannot sort by " + std::string(name) + ", which is not selected");
        return false;
    }
    // Asking for the present sort field again turns the direction round; another field starts
    // ascending.
    if (field->number == m_order) {
        m_descending = !m_descending;
    } else {
        m_order = field->number;
        m_descending = false;
    }
    m_order_applied = true;
    // The located text was sought in the former order, so it no longer describes where the list
    // stands.
    if (m_locator != nullptr) {
        m_locator->SetLocated("");
    }
    return ReadTop(1);
}

// Reads nothing. The direction is not part of PartsKey, because BuildParts puts it into the parts
// at each call.
void NqvSql1::SetReverse(bool descending)
{
    m_descending = descending;
}

void NqvSql1::RefreshRowFromTable()
{
    const int selected = Selected();
    if (selected == 0) {
        return;
    }
    auto parts = BuildParts();
    if (!parts) {
        return;
    }
    // Refers into m_page, so it must not be used once ResetQueue has replaced the page.
    BrowseRow& row = m_page[static_cast<std::size_t>(selected - 1)];
    std::vector<BrowseRow> read;
    KeptStatement& statement = Kept(kRowStatementKey, [&] { return browse::RowText(*parts); });
    m_values.clear();
    browse::RowValues(*parts, row.rowid, m_values);
    if (!RunQuery(statement, read)) {
        return;
    }
    if (read.empty()) {
        // The row left the list (deleted, or no longer within the conditions): show what is there now.
        ResetQueue();
        return;
    }
    // After the swap `read` holds the old row, whose storage then goes to the spares.
    std::swap(row, read.front());
    Recycle(read, 0);
    MakeShown(row, ShownColumns());
    ShowPage(selected);
    RowToBuffers(row);
}

void NqvSql1::KeepRowAfterChange(Byte request, Byte response)
{
    if (request == RequestChange && response == ResponseCompleted) {
        // The number is taken before the reload. If the page comes back shorter than that,
        // SelectRow does nothing and the row chosen by the reload stays highlighted.
        const int row = Selected();
        ResetQueue();
        SelectRow(row);
    }
}

void NqvSql1::ResetQueue()
{
    if (!Usable()) {
        return;
    }
    if (auto parts = BuildParts()) {
        Reload(*parts, std::max(Selected(), 1));
    }
}

void NqvSql1::NextPage()
{
    if (!m_more || m_page.empty() || !Usable()) {
        return;
    }
    auto parts = BuildParts();
    if (!parts) {
        return;
    }
    std::vector<BrowseRow> rows;
    // Starts just after the last row and asks for one row more than a page holds. With a page of
    // 10 it asks for 11: an eleventh row is not shown but tells ShowRows that more follow.
    if (ReadRows(*parts, m_descending, PointOf(m_page.back(), false), m_page_rows + 1, rows)) {
        ShowRows(*parts, std::move(rows), false, 1);
        m_offset += m_page_rows;
    }
}

void NqvSql1::PreviousPage()
{
    if (m_at_top || !Usable()) {
        return;
    }
    auto parts = BuildParts();
    if (!parts) {
        return;
    }
    if (m_page.empty()) {
        ReadTop(1);
        return;
    }
    // The rows before the page, read backward from its first row; the page before starts at the farthest.
    std::vector<BrowseRow> before;
    // With a page of 10 that starts at the 21st row, this reads rows 20 back to 11. Row 11 is the
    // farthest, and the second read goes forward from it inclusively.
    if (!ReadRows(*parts, !m_descending, PointOf(m_page.front(), false), m_page_rows, before)) {
        return;
    }
    // Less than a full page lies before this one, so reading from the top gives a full page
    // instead of a short one.
    if (before.size() < static_cast<std::size_t>(m_page_rows)) {
        ReadTop(1);
        return;
    }
    std::vector<BrowseRow> rows;
    if (ReadRows(*parts, m_descending, PointOf(before.back(), true), m_page_rows + 1, rows)) {
        ShowRows(*parts, std::move(rows), false, 1);
        // Locate sets the offset to 0 wherever it lands, so paging back from there could pass
        // below 0 without this limit.
        m_offset = std::max<std::int64_t>(m_offset - m_page_rows, 0);
    }
}

bool NqvSql1::Locate(std::string_view text)
{
    // The text is cut to the locator's size first and trimmed after, so blanks typed alone count
    // as nothing typed.
    const std::string typed(TrimRight(text.substr(0, std::min(text.size(), m_locator_size))));
    if (m_locator != nullptr) {
        m_locator->SetLocated(typed);
    }
    const std::size_t sort = SortIndex();
    if (typed.empty() || sort == kNoSort) {
        return ReadTop(1);
    }
    const SelectField& field = m_select[sort];
    const FieldMeta& meta = field.record->Meta().Fields()[field.field];
    auto located = browse::LocatorToColumn(
        meta, typed, m_locator != nullptr ? std::string_view(m_locator->DatePicture()) : std::string_view("@D6-"));
    if (!located) {
        // A text that does not convert to the sort column's type leaves the page as it is and sets
        // only the error.
        m_last_error = located.message();
        return false;
    }
    if (located.value().IsNull()) {
        return ReadTop(1);
    }
    if (!Usable()) {
        return false;
    }
    auto parts = BuildParts();
    if (!parts) {
        return false;
    }
    // The first row whose sort value reaches the typed one, sought by the sort field's index.
    const ReadPoint reached { browse::SortRun::Values, browse::SeekFrom { located.value(), std::nullopt, true } };
    std::vector<BrowseRow> rows;
    // The point carries no rowid, so the sort value alone decides and a row equal to it counts as
    // reached. In a descending list this is the first row at or below the typed value.
    if (!ReadRows(*parts, m_descending, reached, m_page_rows + 1, rows)) {
        return false;
    }
    if (rows.empty()) {
        // Past the last row the list stays on the last row, where the value would be.
        std::vector<BrowseRow> last;
        // One row read from the other end is the list's last row; the read after it then starts on
        // that row inclusively. An empty list gives none, and `rows` stays empty.
        if (!ReadRows(*parts, !m_descending, std::nullopt, 1, last)) {
            return false;
        }
        if (!last.empty() && !ReadRows(*parts, m_descending, PointOf(last.front(), true), m_page_rows + 1, rows)) {
            return false;
        }
    }
    // A few rows before the located one, read backward from it; fewer than asked for means the list's top.
    const auto wanted_before = static_cast<std::size_t>(std::max(std::min(m_rows_before_located, m_page_rows - 1), 0));
    std::vector<BrowseRow> before;
    // One row more than wanted is asked for, to learn whether the list goes on above them.
    if (wanted_before > 0 && !rows.empty()
        && !ReadRows(*parts, !m_descending, PointOf(rows.front(), false), static_cast<std::int64_t>(wanted_before) + 1,
            before)) {
        return false;
    }
    // If 3 rows are wanted, 4 are asked for. Getting 3 or fewer means the page starts at the top;
    // a fourth is dropped by the resize, and the located row becomes row 4.
    const bool at_top = wanted_before > 0 && !rows.empty() && before.size() <= wanted_before;
    before.resize(std::min(before.size(), wanted_before));
    const int located_row = static_cast<int>(before.size()) + 1;
    // The rows before were read backward, nearest first, so they are inserted in reverse to stand
    // in list order.
    rows.insert(rows.begin(), std::make_move_iterator(before.rbegin()), std::make_move_iterator(before.rend()));
    m_offset = 0;
    ShowRows(*parts, std::move(rows), at_top, located_row);
    return true;
}

// Builds the statements the reads can ask for, without running any. A sorted list gives 6 for each
// direction and the single-row statement, 13 in all; an unsorted one gives 3 for each direction
// and that one, 7. The null and 0 in the seek points merely fill the places of real values.
std::vector<browse::BoundCondition> NqvSql1::PlanStatements()
{
    std::vector<browse::BoundCondition> statements;
    auto parts = BuildParts();
    if (!parts) {
        return statements;
    }
    const std::int64_t limit = m_page_rows + 1;
    const bool sorted = SortIndex() != kNoSort;
    for (const bool descending : { m_descending, !m_descending }) {
        statements.push_back(browse::SeekStatement(*parts, browse::SortRun::Both, descending, std::nullopt, limit));
        for (const browse::SortRun run : { browse::SortRun::Nulls, browse::SortRun::Values }) {
            if (!sorted && run == browse::SortRun::Values) {
                continue;
            }
            // From the top, on from a row, and (in the run of values) from a typed value.
            statements.push_back(browse::SeekStatement(*parts, run, descending, std::nullopt, limit));
            statements.push_back(
                browse::SeekStatement(*parts, run, descending, browse::SeekFrom { Value(), 0, false }, limit));
            if (run == browse::SortRun::Values) {
                statements.push_back(browse::SeekStatement(
                    *parts, run, descending, browse::SeekFrom { Value(), std::nullopt, true }, limit));
            }
        }
    }
    statements.push_back(browse::RowStatement(*parts, 0));
    return statements;
}

void NqvSql1::ObservePages(PageObserver observer)
{
    CurrentPageObserver() = std::move(observer);
}

NqvSql1::PageObserver& NqvSql1::CurrentPageObserver()
{
    // One observer per thread: setting it affects the lists shown on that thread alone.
    thread_local PageObserver observer;
    return observer;
}

// Answers cancelled, so with this version Insert, Change and Delete reload nothing.
Byte NqvSql1::CallUpdate(Byte)
{
    return ResponseCancelled;
}

Byte NqvSql1::Insert()
{
    const Byte response = CallUpdate(RequestInsert);
    if (response == ResponseCompleted) {
        ResetQueue();
    }
    return response;
}

Byte NqvSql1::Change()
{
    const int row = Selected();
    if (row == 0) {
        return ResponseCancelled;
    }
    RowToBuffers(m_page[static_cast<std::size_t>(row - 1)]);
    // The row holds only the selected columns, so the main record's other fields are read from the
    // table before the update is called.
    FetchWholeRecord(m_page[static_cast<std::size_t>(row - 1)].rowid);
    const Byte response = CallUpdate(RequestChange);
    if (response == ResponseCompleted) {
        ResetQueue();
    }
    return response;
}

Byte NqvSql1::Delete()
{
    const int row = Selected();
    if (row == 0) {
        return ResponseCancelled;
    }
    RowToBuffers(m_page[static_cast<std::size_t>(row - 1)]);
    FetchWholeRecord(m_page[static_cast<std::size_t>(row - 1)].rowid);
    const Byte response = CallUpdate(RequestDelete);
    if (response == ResponseCompleted) {
        ResetQueue();
    }
    return response;
}

void NqvSql1::UpdateQueue(BrowseRow&)
{
}

Byte NqvSql1::FetchQueue()
{
    return 0;
}

// Gives 0 unless the window's selection lies on the page, so that callers may index m_page with
// the row less one after testing for 0.
int NqvSql1::Selected() const
{
    if (m_window == nullptr || m_list == 0) {
        return 0;
    }
    const int row = m_window->Selection(m_list);
    return row >= 1 && static_cast<std::size_t>(row) <= m_page.size() ? row : 0;
}

void NqvSql1::SelectRow(int row)
{
    if (m_window == nullptr || m_list == 0 || row < 1 || static_cast<std::size_t>(row) > m_page.size()) {
        return;
    }
    m_window->SetSelection(m_list, row);
    Update();
    FetchQueue();
}

Value NqvSql1::QueueValue(std::string_view name) const
{
    const int row = Selected();
    return row == 0 ? Value() : RowValue(m_page[static_cast<std::size_t>(row - 1)], name);
}

Value NqvSql1::RowValue(const BrowseRow& row, std::string_view name) const
{
    for (std::size_t at = 0; at < m_select.size(); ++at) {
        if (EqualIgnoringCase(m_select[at].name, name) && at < row.columns.size()) {
            return browse::ColumnToFieldValue(*m_select[at].meta, row.columns[at]);
        }
    }
    return Value();
}

// Gives 0 for no order, the list column of the sort field when it is shown, and -1 when the list
// is sorted by something that has no column.
int NqvSql1::SortColumn() const
{
    if (m_order == 0) {
        return 0;
    }
    for (const QueueField& queue : m_queue) {
        if (m_select[queue.select].number == m_order && queue.column > 0) {
            return queue.column;
        }
    }
    return -1;
}

const NqvSql1::SelectField* NqvSql1::FindSelect(std::string_view name) const
{
    for (const SelectField& field : m_select) {
        if (EqualIgnoringCase(field.name, name)) {
            return &field;
        }
    }
    return nullptr;
}

// Fields and joins are only ever appended here, so their counts reveal a change. The values'
// counts matter because ParseCondition checks them; the values themselves are left out, since
// BuildParts takes them anew each time.
NqvSql1::PartsKey NqvSql1::CurrentPartsKey() const
{
    return PartsKey { m_main, m_alias, m_select.size(), m_joins.size(), m_order, m_inner_join, m_global_filter,
        m_global_values.size(), m_where, m_where_values.size() };
}

bool NqvSql1::MadeFromPresent(const PartsKey& key) const
{
    // Compared where they stand, without copying the condition texts on every read.
    return key.main == m_main && key.alias == m_alias && key.selects == m_select.size() && key.joins == m_joins.size()
        && key.order == m_order && key.inner == m_inner_join && key.global_filter == m_global_filter
        && key.global_values == m_global_values.size() && key.where == m_where
        && key.where_values == m_where_values.size();
}

const browse::StatementParts* NqvSql1::BuildParts()
{
    if (m_main == nullptr) {
        Fail("the list has no view");
        return nullptr;
    }
    if (!m_parts_made || !MadeFromPresent(m_parts_key)) {
        // Cleared first, so that a condition that fails to parse is not followed by a call that
        // reuses half-made parts.
        m_parts_made = false;
        // Kept statements are found by their shape alone, so those made from the former parts
        // would be taken for the new ones.
        m_kept.clear();
        m_conditions.clear();
        browse::StatementParts parts;
        parts.table = m_main->Meta().SqlName();
        parts.alias = m_alias;
        parts.joins = m_joins;
        for (browse::JoinPart& join : parts.joins) {
            // Set again here so that a choice made after AddRelation holds for the joins already
            // added.
            join.inner = m_inner_join;
        }
        for (const SelectField& field : m_select) {
            parts.columns.push_back(field.reference);
            if (field.number == m_order) {
                parts.order = field.reference;
            }
        }
        for (const auto& [text, values] :
            { std::pair { &m_global_filter, &m_global_values }, std::pair { &m_where, &m_where_values } }) {
            if (text->empty()) {
                continue;
            }
            auto parsed = browse::ParseCondition(*text, values->size());
            if (!parsed) {
                Fail(parsed.message());
                m_conditions.clear();
                return nullptr;
            }
            // Both lists are pushed together, keeping m_conditions[at] beside parts.conditions[at]
            // even when an empty text is skipped. The values are held by pointer to the member, so
            // replacing them by others of the same number needs no new parse.
            parts.conditions.push_back({ parsed.value().sql, {} });
            m_conditions.push_back({ std::move(parsed.value()), values });
        }
        m_parts = std::move(parts);
        m_parts_key = CurrentPartsKey();
        m_parts_made = true;
    }
    m_parts.descending = m_descending;
    // The values of bound names are taken each time: they may have changed since the last read.
    for (std::size_t at = 0; at < m_conditions.size(); ++at) {
        std::vector<Value>& values = m_parts.conditions[at].values;
        values.clear();
        auto filled = browse::FillCondition(
            m_conditions[at].parsed, *m_conditions[at].values, m_names, ThreadBindings(), values);
        if (!filled) {
            Fail(filled.message());
            return nullptr;
        }
    }
    // Points at a member that the next BuildParts rewrites; the caller neither owns it nor may
    // rely on it after that.
    return &m_parts;
}

std::vector<Value> NqvSql1::ConditionValues()
{
    std::vector<Value> values;
    if (auto parts = BuildParts()) {
        for (const auto& condition : parts->conditions) {
            values.insert(values.end(), condition.values.begin(), condition.values.end());
        }
    }
    return values;
}

// A hidden list is not read unless m_active_invisible allows it.
bool NqvSql1::Usable() const
{
    if (m_window == nullptr || m_list == 0 || m_main == nullptr) {
        return false;
    }
    return m_active_invisible || m_window->IsVisible(m_list);
}

std::size_t NqvSql1::SortIndex() const
{
    for (std::size_t at = 0; at < m_select.size(); ++at) {
        if (m_select[at].number == m_order) {
            return at;
        }
    }
    return kNoSort;
}

// The rowid tells rows with equal sort values apart, so paging neither repeats nor skips them:
// after "Ann" with rowid 7 comes "Ann" with rowid 9. A null sort value places the row in the run
// of nulls, and so does a list without a sort field.
std::optional<NqvSql1::ReadPoint> NqvSql1::PointOf(const BrowseRow& row, bool inclusive) const
{
    const std::size_t sort = SortIndex();
    Value value = sort != kNoSort && sort < row.columns.size() ? row.columns[sort] : Value();
    const browse::SortRun run = value.IsNull() ? browse::SortRun::Nulls : browse::SortRun::Values;
    return ReadPoint { run, browse::SeekFrom { std::move(value), row.rowid, inclusive } };
}

// Appends to `rows` up to `limit` rows in the given direction. Without a point one query covers
// nulls and values; from a point the two runs are read one after the other.
bool NqvSql1::ReadRows(const browse::StatementParts& parts, bool descending, const std::optional<ReadPoint>& point,
    std::int64_t limit, std::vector<BrowseRow>& rows)
{
    const bool sorted = !parts.order.empty();
    if (!point) {
        return RunSeek(parts, browse::SortRun::Both, descending, std::nullopt, limit, rows);
    }
    // The runs in the order a read that way meets them: nulls first going up, last going down.
    const std::array runs = descending ? std::array { browse::SortRun::Values, browse::SortRun::Nulls }
                                       : std::array { browse::SortRun::Nulls, browse::SortRun::Values };
    bool reached = !point;
    for (const browse::SortRun run : runs) {
        // An unsorted list is read in the nulls run alone, matching the run PointOf gives its
        // rows.
        if (!sorted && run == browse::SortRun::Values) {
            continue;
        }
        std::optional<browse::SeekFrom> from;
        if (!reached) {
            // A run that comes before the point's own lies wholly before the point and is passed
            // over; runs after it are read from their start.
            if (run != point->run) {
                continue;
            }
            reached = true;
            from = point->from;
        }
        // The second run is asked only for what is missing. If 11 rows are wanted and the first
        // run gives 4, the next is asked for 7.
        const std::int64_t wanted = limit - static_cast<std::int64_t>(rows.size());
        if (wanted <= 0) {
            break;
        }
        if (!RunSeek(parts, run, descending, from, wanted, rows)) {
            return false;
        }
    }
    return true;
}

bool NqvSql1::ReadTop(int select_row)
{
    if (!Usable()) {
        return false;
    }
    auto parts = BuildParts();
    if (!parts) {
        return false;
    }
    // The rows are gathered apart from m_page, so a failed read leaves the present page on screen.
    std::vector<BrowseRow> rows;
    if (!ReadRows(*parts, m_descending, std::nullopt, m_page_rows + 1, rows)) {
        return false;
    }
    m_offset = 0;
    ShowRows(*parts, std::move(rows), true, select_row);
    return true;
}

bool NqvSql1::Reload(const browse::StatementParts& parts, int select_row)
{
    if (!Usable()) {
        return false;
    }
    // The page read again from its first row; on the top page rows stored before it belong on the page too.
    const std::optional<ReadPoint> point = m_at_top || m_page.empty() ? std::nullopt : PointOf(m_page.front(), true);
    std::vector<BrowseRow> rows;
    if (!ReadRows(parts, m_descending, point, m_page_rows + 1, rows)) {
        return false;
    }
    // Having no point means the read began at the top.
    ShowRows(parts, std::move(rows), !point, select_row);
    return true;
}

void NqvSql1::ShowRows(const browse::StatementParts& parts, std::vector<BrowseRow> rows, bool at_top, int select_row)
{
    m_last_error.clear();
    // Remembered for Reset, which compares them with the conditions' present values.
    m_loaded_with.clear();
    for (const auto& condition : parts.conditions) {
        m_loaded_with.insert(m_loaded_with.end(), condition.values.begin(), condition.values.end());
    }
    // The extra row asked for proves that the list goes on; it is taken off before the page is
    // stored.
    m_more = rows.size() > static_cast<std::size_t>(m_page_rows);
    if (m_more) {
        Recycle(rows, static_cast<std::size_t>(m_page_rows));
    }
    m_at_top = at_top;
    // The old page ends in `rows`, and its rows become spares for the next read.
    std::swap(m_page, rows);
    Recycle(rows, 0);
    const std::size_t columns = ShownColumns();
    for (BrowseRow& row : m_page) {
        MakeShown(row, columns);
    }
    // Keeps the highlight on the page: row 5 asked of a page of 3 becomes 3, and an empty page
    // gives 0.
    const int shown = std::min(select_row, static_cast<int>(m_page.size()));
    ShowPage(shown);
    if (m_page.empty()) {
        BrowseNoRecordsFound();
    } else {
        BrowseRecordsFound();
        Update();
        FetchQueue();
    }
    if (const PageObserver& observer = CurrentPageObserver()) {
        observer(*this);
    }
}

bool NqvSql1::RunSeek(const browse::StatementParts& parts, browse::SortRun run, bool descending,
    const std::optional<browse::SeekFrom>& from, std::int64_t limit, std::vector<BrowseRow>& rows)
{
    const browse::SeekShape shape = browse::SeekShape::Of(run, descending, from);
    // The shape alone decides the text, and the values go in separately, so paging on with other
    // values reuses the same statement.
    KeptStatement& statement = Kept(shape.Key(), [&] { return browse::SeekText(parts, shape); });
    m_values.clear();
    browse::SeekValues(parts, run, from, limit, m_values);
    return RunQuery(statement, rows);
}

// The text is made only when the key is new, so equal keys must stand for equal texts. The
// reference must not be held across a BuildParts, which may clear m_kept.
NqvSql1::KeptStatement& NqvSql1::Kept(int key, const std::function<std::string()>& make_text)
{
    for (KeptStatement& kept : m_kept) {
        if (kept.key == key) {
            return kept;
        }
    }
    KeptStatement made;
    made.key = key;
    made.text = make_text();
    made.translated = sql::TranslateDialect(made.text);
    m_kept.push_back(std::move(made));
    return m_kept.back();
}

bool NqvSql1::RunQuery(KeptStatement& statement, std::vector<BrowseRow>& rows)
{
    m_last_statement = statement.text;
    auto connection = sql::Connection::Current();
    if (!connection) {
        Fail(connection.Message());
        return false;
    }
    // The statement stays prepared between reads on the connection it was prepared on; a routine call (which
    // takes a transaction of its own) is prepared for each read.
    std::optional<sql::Statement> call;
    if (statement.translated.is_routine_call) {
        auto prepared = connection.Value()->PrepareDialect(statement.text);
        if (!prepared) {
            Fail(prepared.Message());
            return false;
        }
        call.emplace(std::move(prepared.Value()));
    } else if (!statement.prepared || &statement.prepared->GetConnection() != connection.Value()) {
        // The statement belongs to another connection or does not exist yet; the old one is
        // released before a new one is prepared.
        statement.prepared.reset();
        auto prepared = connection.Value()->Prepare(statement.translated.sql);
        if (!prepared) {
            Fail(prepared.Message());
            return false;
        }
        statement.prepared.emplace(std::move(prepared.Value()));
    }
    sql::Statement& query = call ? *call : *statement.prepared;
    // A read that stopped on an error may have left the statement midway, so it is reset before
    // new values are bound.
    query.Reset();
    if (const auto bound = query.BindAll(m_values); !bound) {
        Fail(bound.Message());
        return false;
    }
    const std::size_t columns = m_select.size();
    for (;;) {
        auto stepped = query.Step();
        if (!stepped) {
            Fail(stepped.Message());
            // Rows already read stay in `rows`; the callers here give them up when the read fails.
            return false;
        }
        if (!stepped.Value()) {
            query.Reset();
            return true;
        }
        BrowseRow& row = NextRow(rows);
        row.columns.resize(columns);
        query.ColumnsInto(row.columns);
        // The rowid follows the selected columns: with 5 fields at 0 to 4 it is column 5.
        row.rowid = query.ColumnInt(static_cast<int>(columns));
    }
}

// A spare row still carries its former contents, so the caller must overwrite its columns and
// rowid.
BrowseRow& NqvSql1::NextRow(std::vector<BrowseRow>& rows)
{
    if (m_spare_rows.empty()) {
        return rows.emplace_back();
    }
    rows.push_back(std::move(m_spare_rows.back()));
    m_spare_rows.pop_back();
    return rows.back();
}

void NqvSql1::Recycle(std::vector<BrowseRow>& rows, std::size_t from)
{
    // Enough for the rows a page reads; the rest are let go, so that memory stays that of a page or two.
    const std::size_t kept = 2 * static_cast<std::size_t>(m_page_rows) + 2;
    for (std::size_t at = from; at < rows.size() && m_spare_rows.size() < kept; ++at) {
        m_spare_rows.push_back(std::move(rows[at]));
    }
    // Takes out the rows from `from` on, both those moved to the spares and those beyond the
    // limit, which are destroyed here.
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(std::min(from, rows.size())), rows.end());
}

// Must run before MakeShown, which reads m_cell_filled. With fields in columns 1 and 3 of a list
// of 4, the marks are 1, 0, 1, 0.
std::size_t NqvSql1::ShownColumns()
{
    int columns = 0;
    for (const QueueField& queue : m_queue) {
        columns = std::max(columns, queue.column);
    }
    if (m_window != nullptr && m_list != 0) {
        columns = std::max(columns, static_cast<int>(m_window->Columns(m_list).size()));
    }
    m_cell_filled.assign(static_cast<std::size_t>(columns), 0);
    for (const QueueField& queue : m_queue) {
        if (queue.column > 0) {
            m_cell_filled[static_cast<std::size_t>(queue.column - 1)] = 1;
        }
    }
    return static_cast<std::size_t>(columns);
}

void NqvSql1::MakeShown(BrowseRow& row, std::size_t columns)
{
    // The cells are written over in place; those no kept field fills are blank.
    row.shown.cells.resize(columns);
    for (std::size_t at = 0; at < columns; ++at) {
        // A recycled row brings its old cells along, so a cell that no field fills has to be
        // blanked explicitly.
        if (m_cell_filled[at] == 0) {
            row.shown.cells[at].SetNull();
        }
    }
    row.shown.icons.assign(columns, 0);
    row.shown.id = row.rowid;
    for (const QueueField& queue : m_queue) {
        if (queue.column > 0) {
            browse::ColumnToFieldValue(*m_select[queue.select].meta, row.columns[queue.select],
                row.shown.cells[static_cast<std::size_t>(queue.column - 1)]);
        }
    }
    // Runs last, when the row's cells, icons and id are all in place.
    UpdateQueue(row);
}

// Uses m_window unchecked: callers get here through Usable or a nonzero Selected, which both
// require a window and a list.
void NqvSql1::ShowPage(int select_row)
{
    // The rows shown before are filled again, keeping their room.
    std::vector<ListRow>& shown = m_spare_shown;
    shown.resize(m_page.size());
    for (std::size_t at = 0; at < m_page.size(); ++at) {
        // A copy, because m_page keeps its own cells for later reads of the same rows.
        shown[at] = m_page[at].shown;
    }
    m_spare_shown = m_window->ExchangeRows(m_list, std::move(shown));
    m_window->SetSelection(m_list, m_page.empty() ? 0 : std::max(select_row, 1));
    ShowSortDirection();
}

void NqvSql1::SetSortButton(int button_control)
{
    m_sort_button = button_control;
    ShowSortDirection();
}

void NqvSql1::ShowSortDirection()
{
    if (m_window == nullptr || m_sort_button == 0) {
        return;
    }
    // Unsorted, or with another sort chosen, the button keeps the icon its layout gives it.
    const bool shows_order = SortIndex() != kNoSort && (m_sort_choice == 0 || m_sort_choice == m_order);
    const char* icon = !shows_order ? "" : m_descending ? kSortDownIcon : kSortUpIcon;
    m_window->SetProp(m_sort_button, Prop::Icon, Value(icon));
}

// Affects the icon alone and not the order. An empty or unselected name clears the choice, and the
// button follows the present sort again.
void NqvSql1::ShowSortChoice(std::string_view name)
{
    const SelectField* field = name.empty() ? nullptr : FindSelect(name);
    m_sort_choice = field != nullptr ? field->number : 0;
    ShowSortDirection();
}

void NqvSql1::RowToBuffers(const BrowseRow& row)
{
    for (std::size_t at = 0; at < m_select.size() && at < row.columns.size(); ++at) {
        const SelectField& field = m_select[at];
        // Writes into the record of each selected field, so the buffers of joined tables are
        // filled too. The null flag is set after the value so that it ends up matching the column.
        field.meta->from_column(*field.record, row.columns[at], ColumnMeaning::Stored);
        field.record->SetNullAt(field.field, row.columns[at].IsNull());
    }
    if (m_fetch_record) {
        FetchWholeRecord(row.rowid);
    }
}

void NqvSql1::FetchWholeRecord(std::int64_t rowid)
{
    if (m_main == nullptr) {
        return;
    }
    const TableMeta& meta = m_main->Meta();
    const std::string text
        = "SELECT " + table_sql::ColumnList(meta) + " FROM " + table_sql::Table(meta) + " WHERE rowid = ?";
    auto connection = sql::Connection::Current();
    if (!connection) {
        Fail(connection.Message());
        return;
    }
    auto prepared = connection.Value()->Prepare(text);
    // The parts of the test run in order, so Bind is tried only on a statement that was prepared;
    // the message below tells the two failures apart.
    if (!prepared || !prepared.Value().Bind(1, Value(rowid))) {
        Fail(prepared ? "the row could not be bound" : prepared.Message());
        return;
    }
    auto stepped = prepared.Value().Step();
    // On a failed step or a missing row the function leaves before writing, so the buffers keep
    // what they held.
    if (!stepped || !stepped.Value()) {
        Fail(stepped ? "the highlighted row is no longer in " + std::string(meta.Name()) : stepped.Message());
        return;
    }
    Record& record = m_main->Buffer();
    // Columns are taken by position, which relies on ColumnList naming them in the order of
    // meta.Fields().
    for (std::size_t at = 0; at < meta.Fields().size(); ++at) {
        const Value column = prepared.Value().ColumnValue(static_cast<int>(at));
        meta.Fields()[at].from_column(record, column, ColumnMeaning::Stored);
        record.SetNullAt(at, column.IsNull());
    }
}

void NqvSql1::Fail(std::string why)
{
    m_last_error = std::move(why);
}

// The variable bound to the entry is preferred; the text on screen is used when the entry has no
// variable or the variable cannot be read. m_window must be set, as TakeAccepted makes sure.
std::string NqvSql1::LocatorText() const
{
    const int locator = m_locator == nullptr ? 0 : m_locator->LocatorControl();
    if (locator == 0) {
        return {};
    }
    const std::string& use = m_window->Definition(locator).use;
    if (!use.empty() && m_window->Binding() != nullptr) {
        if (auto value = m_window->Binding()->Get(use)) {
            return value->ToText();
        }
    }
    return m_window->Text(locator);
}

std::string NqvSql1::FormatSection() const
{
    return m_procedure + "." + m_object;
}

} // namespace tv
