#pragma once

#include "platform/runtime/expression.h"
#include "platform/runtime/field_types.h"
#include "platform/runtime/value.h"
#include "platform/sql/dialect.h"
#include "platform/sql/statement.h"
#include "platform/ui/list_row.h"
#include "platform/volre/browse/browse_statement.h"
#include "platform/volre/browse/nqv_buttons.h"
#include "platform/volre/browse/nqv_loc_manager.h"
#include "platform/volre/browse/nqv_sizes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tv {

class FileManager;
struct FieldMeta;
class Record;
class Window;
class WindowManager;

// One row of the list's page as the browse keeps it: the selected columns as stored, the main table's
// rowid to read the row again, and what the list shows of it.
struct BrowseRow {
    std::vector<Value> columns;
    std::int64_t rowid = 0;
    ListRow shown;
};

// The icons of a sort button for a list in ascending and in descending order.
inline constexpr const char* kSortUpIcon = "~SortUp.ico";
inline constexpr const char* kSortDownIcon = "~SortDown.ico";

// The SQL browse list: a select over a view's main table and its joined tables, filtered by conditions
// whose values are always bound, in the order of one of its fields, read one page at a time into the
// list control. The highlighted row goes into the record buffers; the update buttons call CallUpdate.
class NqvSql1
    : public NqvSizes
    , public NqvButtons {
public:
    NqvSql1() = default;
    NqvSql1(const NqvSql1&) = delete;
    NqvSql1& operator=(const NqvSql1&) = delete;
    ~NqvSql1() override = default;

    // Set-up, in the order the windows call it.
    void Init(std::string_view object_name, std::string_view procedure_name);
    void SetWindowManager(WindowManager& manager);

    void SetActiveInvisible(int active) { m_active_invisible = active != 0; }

    // The main table's manager and the alias the conditions call it by.
    void SetView(FileManager& main_file, std::string_view alias);

    void SetQueue() { }

    void SetList(int list_control);
    // The button that applies a sort: it shows the direction of the list's order whenever a page is shown.
    void SetSortButton(int button_control);
    // The field the operator chose to sort by: while it is not the list's order, the sort button shows its
    // layout's icon (a press applies the choice) instead of the direction (a press reverses it).
    void ShowSortChoice(std::string_view name);

    // Rows read before a located row, so that the list shows where it stands; the located row stays highlighted.
    void SetRowsBeforeLocated(int rows) { m_rows_before_located = std::max(rows, 0); }

    void SetAlert(int on);

    void ResetRows() { m_page.clear(); }

    void SetFillForward() { m_fill_forward = true; }

    // Rows read per page.
    void SetRows(int rows);
    // `name` is "PREFIX:Field"; a key name marks the field as leading that key.
    bool AddSelectField(
        int number, std::string_view name, Record& record, std::string_view key_name = {}, std::string_view alias = {});
    // Column from 1 of the list, or 0 to keep the field in the row without showing it.
    bool AddQueueField(int column, std::string_view name);
    // Joins `record`'s table under `alias`: the fields of `key` equal the given fields ("INT4:SuppID").
    bool AddRelation(
        std::string_view alias, std::string_view key_name, Record& record, std::string_view joining_fields);

    void SetFilterScope(int, int = 0, int = 0) { }

    // 1 inner join, anything else (3) keeps main rows without a joined row.
    void SetJoinType(int type) { m_inner_join = type == 1; }

    void SetOrder(int select_number);

    void ApplyOrder(int) { m_order_applied = true; }

    // With 1, the highlighted row's whole main record is read into its buffer.
    void SetFetchRecord(int fetch) { m_fetch_record = fetch != 0; }

    void SetColumnMessage(int on) { NqvSizes::SetColumnMessage(on); }

    // Conditions: SQL over `alias."Column"` with `?` for each value given, or bound names such as
    // GLO:SITEID1, whose values are taken each time the list reads. Never values in the text.
    void SetGlobalFilter(std::string condition, std::vector<Value> values = {});

    const std::string& GetGlobalFilter() const { return m_global_filter; }

    const std::vector<Value>& GetGlobalFilterValues() const { return m_global_values; }

    void SetWhereClause(std::string condition, std::vector<Value> values = {});
    // Replaces the global filter and reloads at once.
    void ForceGlobalFilter(std::string condition, std::vector<Value> values = {});
    // `INTLD."LotID"` for "INTLD:LotID"; empty when the field is not selected.
    std::string GetFieldSqlName(std::string_view name) const;

    // Names the conditions may use; the list's own come before the thread's.
    void Bind(std::string_view name, ExpressionBindings::Getter getter) { m_names.Bind(name, std::move(getter)); }

    void Bind(std::string_view name, Value fixed) { m_names.Bind(name, std::move(fixed)); }

    void AddToolbarTarget() { m_toolbar_target = true; }

    void InitLocator(int text_size, int locator_control, int clear_control, int prompt_control, int,
        std::string_view date_picture, int, NqvLocManager& manager);

    // Loads the first page.
    void SelectBrowse(int = 1, int = 0);

    // Run time.
    Byte TakeFieldEvent(int control, int event);

    void SetSortColor(int = 0, int = 1) { m_sort_column_marked = SortColumn(); }

    Byte TakeAccepted(int control);
    // The highlighted row into the record buffers.
    void Update();
    // Reloads the page when forced or when the conditions' values changed.
    void Reset(bool force);
    void UpdateHeaders();
    void UpdateFormat();
    // Sorts by the field's column; the same field again reverses.
    bool ForceHeaderClick(std::string_view name);
    void SetReverse(bool descending);
    // Reads the highlighted row again from the table.
    void RefreshRowFromTable();
    // Reads the page again, keeping the highlighted row number.
    void ResetQueue();
    // After a form answered `response` to `request`: a completed change reads the page again and stays on the row
    // that was changed.
    void KeepRowAfterChange(Byte request, Byte response);
    void NextPage();
    void PreviousPage();
    // Locates the first row whose sort field reaches `text`; false (nothing changed) when it is not a value.
    bool Locate(std::string_view text);

    // Every statement shape the list may read its rows with in its present order and conditions (from the top,
    // on from a row either way, from a typed value, one row again), for checking how the engine runs them.
    std::vector<browse::BoundCondition> PlanStatements();

    // Called on this thread after each page a list shows; empty to stop.
    using PageObserver = std::function<void(NqvSql1&)>;
    static void ObservePages(PageObserver observer);

    // Overridable.
    virtual Byte CallUpdate(Byte request);
    virtual Byte Insert();
    virtual Byte Change();
    virtual Byte Delete();
    // Icons and anything else of a row before it is shown.
    virtual void UpdateQueue(BrowseRow& row);
    // The highlighted row changed; the row is in the buffers.
    virtual Byte FetchQueue();

    virtual void BrowseRecordsFound() { m_empty = false; }

    virtual void BrowseNoRecordsFound() { m_empty = true; }

    // State.
    const std::string& ObjectName() const { return m_object; }

    const std::string& ProcedureName() const { return m_procedure; }

    bool IsEmpty() const { return m_empty; }

    const std::vector<BrowseRow>& Page() const { return m_page; }

    // How many rows the page lies past where the list last started reading (its top or the located row).
    std::int64_t PageOffset() const { return m_offset; }

    bool HasMoreRows() const { return m_more; }

    // The highlighted row from 1, 0 = none.
    int Selected() const;
    void SelectRow(int row);
    // A kept field of the highlighted row by name; null when none.
    Value QueueValue(std::string_view name) const;
    // A kept field of any row of the page by name; null when the field is not selected.
    Value RowValue(const BrowseRow& row, std::string_view name) const;
    // 0 when unsorted, else the list column shown for the sort field (or -1 when it has none).
    int SortColumn() const;

    bool Descending() const { return m_descending; }

    // Why the last read failed; empty when it worked.
    const std::string& LastError() const { return m_last_error; }

    // The statement the last page was read with, for diagnosis.
    const std::string& LastStatement() const { return m_last_statement; }

protected:
    Window* GetWindow() const { return m_window; }

    WindowManager* Manager() const { return m_manager; }

private:
    struct SelectField {
        int number = 0;
        std::string name;
        Record* record = nullptr;
        std::size_t field = 0;
        const FieldMeta* meta = nullptr;
        std::string alias;
        std::string key;
        std::string reference;
    };

    struct QueueField {
        int column = 0;
        std::size_t select = 0;
    };

    // Where a read starts: a run of the order and the row (or typed value) within it.
    struct ReadPoint {
        browse::SortRun run;
        browse::SeekFrom from;
    };

    // What the statements' texts are made from; while it stays the same, so do the texts.
    struct PartsKey {
        const FileManager* main = nullptr;
        std::string alias;
        std::size_t selects = 0;
        std::size_t joins = 0;
        int order = 0;
        bool inner = false;
        std::string global_filter;
        std::size_t global_values = 0;
        std::string where;
        std::size_t where_values = 0;
    };

    // One statement shape the list reads with: its text, as the engine runs it, prepared on the connection.
    struct KeptStatement {
        int key = 0;
        std::string text;
        sql::Translation translated;
        std::optional<sql::Statement> prepared;
    };

    static constexpr std::size_t kNoSort = static_cast<std::size_t>(-1);
    static constexpr int kRowStatementKey = -1;

    const SelectField* FindSelect(std::string_view name) const;
    // The parts of the present order, joins and conditions, the conditions' values taken now; null on failure.
    // The texts are made again only when what they are made from changed.
    const browse::StatementParts* BuildParts();
    PartsKey CurrentPartsKey() const;
    bool MadeFromPresent(const PartsKey& key) const;
    // The select index of the sort field, kNoSort when unsorted.
    std::size_t SortIndex() const;
    std::optional<ReadPoint> PointOf(const BrowseRow& row, bool inclusive) const;
    // Up to `limit` rows in the list's order (or against it), from `point` or from the start; appended to `rows`.
    bool ReadRows(const browse::StatementParts& parts, bool descending, const std::optional<ReadPoint>& point,
        std::int64_t limit, std::vector<BrowseRow>& rows);
    bool ReadTop(int select_row);
    bool Reload(const browse::StatementParts& parts, int select_row);
    void ShowRows(const browse::StatementParts& parts, std::vector<BrowseRow> rows, bool at_top, int select_row);
    static PageObserver& CurrentPageObserver();
    bool RunSeek(const browse::StatementParts& parts, browse::SortRun run, bool descending,
        const std::optional<browse::SeekFrom>& from, std::int64_t limit, std::vector<BrowseRow>& rows);
    bool RunQuery(KeptStatement& statement, std::vector<BrowseRow>& rows);
    KeptStatement& Kept(int key, const std::function<std::string()>& make_text);
    // A row to read into: one of the rows read before when there is one, so that its values keep their room.
    BrowseRow& NextRow(std::vector<BrowseRow>& rows);
    // Rows from `from` on go back to be read into again.
    void Recycle(std::vector<BrowseRow>& rows, std::size_t from);
    // The cells a shown row has, noting which of them a kept field fills; before MakeShown.
    std::size_t ShownColumns();
    void MakeShown(BrowseRow& row, std::size_t columns);
    void ShowPage(int select_row);
    void ShowSortDirection();
    void RowToBuffers(const BrowseRow& row);
    void FetchWholeRecord(std::int64_t rowid);
    bool Usable() const;
    void Fail(std::string why);
    Byte RunAction(Action action);
    std::string LocatorText() const;
    std::string FormatSection() const;
    std::vector<Value> ConditionValues();

    std::string m_object;
    std::string m_procedure;
    WindowManager* m_manager = nullptr;
    Window* m_window = nullptr;
    FileManager* m_main = nullptr;
    std::string m_alias;
    int m_list = 0;
    int m_sort_button = 0;
    int m_sort_choice = 0; // select number of the chosen sort, 0 = none
    int m_rows_before_located = 0;
    int m_page_rows = 20;
    std::vector<SelectField> m_select;
    std::vector<QueueField> m_queue;
    std::vector<browse::JoinPart> m_joins;
    std::string m_global_filter;
    std::vector<Value> m_global_values;
    std::string m_where;
    std::vector<Value> m_where_values;
    ExpressionBindings m_names;
    int m_order = 0; // select number, 0 = none
    bool m_descending = false;
    bool m_inner_join = false;
    bool m_active_invisible = false;
    bool m_fill_forward = false;
    bool m_fetch_record = false;
    bool m_toolbar_target = false;
    bool m_order_applied = false;
    bool m_alert = false;
    bool m_empty = true;
    bool m_more = false;
    bool m_at_top = true;
    int m_sort_column_marked = 0;
    NqvLocManager* m_locator = nullptr;
    std::size_t m_locator_size = 200;
    std::int64_t m_offset = 0;
    std::vector<BrowseRow> m_page;
    std::vector<Value> m_loaded_with; // condition values of the last read, to tell a change
    std::string m_last_error;
    std::string m_last_statement;
    PartsKey m_parts_key;
    bool m_parts_made = false;
    browse::StatementParts m_parts;

    struct KeptCondition {
        browse::ConditionTemplate parsed;
        const std::vector<Value>* values = nullptr;
    };

    std::vector<KeptCondition> m_conditions; // the global filter's, then the where clause's
    // The statements a list reads page after page with, made for the present parts.
    std::vector<KeptStatement> m_kept;
    std::vector<Value> m_values; // of the statement being run
    std::vector<BrowseRow> m_spare_rows;
    std::vector<ListRow> m_spare_shown;
    std::vector<char> m_cell_filled; // per shown column: a kept field fills it
};

} // namespace tv
