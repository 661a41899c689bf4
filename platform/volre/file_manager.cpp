/*
 * Turns record operations on one table or view into SQL run on the current connection, and moves
 * values between result columns and the record buffer. The reporting and Try forms of an operation
 * share one Do routine, which checks that the table is open, builds its statement from the
 * metadata, runs it through RunQuery and ends in Fail or Succeed, so the last file error is set
 * either way. Reading in key order keeps its place in m_scan, so Set or SetFromBuffer has to come
 * before the first step. SetSql replaces that order with a cursor until the next Set.
 */
#include "platform/volre/file_manager.h"

#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/error_status.h"
#include "platform/volre/table_sql.h"

#include <algorithm>
#include <iostream>

namespace tv {

namespace {

constexpr int kEngineConstraint = 19;

// The rows a table statement answers, each as its column values.
struct QueryResult {
    // The rows and the change count mean something only while this is kErrorNone; message is
    // filled only on failure.
    int code = kErrorNone;
    std::string message;
    std::vector<std::vector<Value>> rows;
    // Taken from the connection once the statement has run to its end. Callers look at it only
    // after an UPDATE or DELETE.
    std::int64_t changes = 0;
};

// Runs one statement to its end on the current connection. max_rows limits what is kept, not what
// is run: stepping goes on past the limit, so a write can pass 0 and still take full effect, and
// an error on a later row is still seen.
QueryResult RunQuery(const std::string& text, std::span<const Value> parameters, std::size_t max_rows)
{
    QueryResult result;
    auto connection = sql::Connection::Current();
    if (!connection) {
        result.code = kErrorFileSystem;
        result.message = connection.Message();
        return result;
    }
    auto prepared = connection.Value()->Prepare(text);
    if (!prepared) {
        result.code = kErrorFileSystem;
        result.message = prepared.Message();
        return result;
    }
    // A reference into prepared, which therefore has to live until the last step is done.
    sql::Statement& statement = prepared.Value();
    if (const auto bound = statement.BindAll(parameters); !bound) {
        result.code = kErrorFileSystem;
        result.message = bound.Message();
        return result;
    }
    for (;;) {
        auto stepped = statement.Step();
        if (!stepped) {
            // An extended engine code carries detail above its low byte, so only that byte is
            // compared: 2067 is 8 * 256 + 19 and still counts as a constraint failure. The message
            // then separates a taken key from other constraints, such as NOT NULL, which become
            // kErrorFileSystem.
            const bool duplicate = (stepped.GetError().engine_code & 0xff) == kEngineConstraint
                && (stepped.Message().find("UNIQUE") != std::string::npos
                    || stepped.Message().find("PRIMARY KEY") != std::string::npos);
            result.code = duplicate ? kErrorDuplicateKey : kErrorFileSystem;
            result.message = stepped.Message();
            // Rows gathered before the failure are dropped, so a failed result never carries part
            // of an answer.
            result.rows.clear();
            return result;
        }
        // A false value marks the end of the rows and is the only way out of the loop that leads
        // to success.
        if (!stepped.Value()) {
            break;
        }
        if (result.rows.size() < max_rows) {
            std::vector<Value> row;
            for (int column = 0; column < statement.ColumnCount(); ++column) {
                row.push_back(statement.ColumnValue(column));
            }
            result.rows.push_back(std::move(row));
        }
    }
    result.changes = connection.Value()->Changes();
    return result;
}

// RunQuery answers kErrorFileSystem for every statement that cannot be prepared, so the engine's
// wording is what tells a missing table from other failures.
bool MissingTable(const std::string& message)
{
    return message.find("no such table") != std::string::npos;
}

} // namespace

// Both arguments are held by reference and have to outlive the manager.
FileManager::FileManager(const TableMeta& meta, Record& buffer)
    : m_meta(meta)
    , m_buffer(buffer)
{
}

FileManager::~FileManager() = default;

// Can answer null when neither manager is set; Fail tests for that and writes to std::cerr
// instead.
ErrorClass* FileManager::Errors() const
{
    return m_errors != nullptr ? m_errors : CurrentErrors.load();
}

// The error status is set whether or not the failure is reported, so the caller of a Try form can
// still ask for the message. The code comes back unchanged, which lets callers return the call
// directly.
int FileManager::Fail(int code, std::string_view operation, const std::string& database_message, bool report)
{
    SetFileError(code, std::string(m_meta.Name()), database_message);
    if (report) {
        if (ErrorClass* errors = Errors()) {
            errors->ThrowFile(code, m_meta.Name(), operation, database_message);
        } else {
            std::cerr << operation << " of " << m_meta.Name() << " failed (" << code << "): " << database_message
                      << '\n';
        }
    }
    return code;
}

// Clears what an earlier failure left behind, so that an old error is not read as the outcome of
// this operation.
int FileManager::Succeed()
{
    ClearFileError();
    return kErrorNone;
}

int FileManager::TryOpen()
{
    // LIMIT 0 fetches no row, but preparing the statement still resolves the table and every
    // listed column. A table that lacks a column thus fails here with kErrorFileSystem rather than
    // at the first read.
    const std::string probe
        = "SELECT " + table_sql::ColumnList(m_meta) + " FROM " + table_sql::Table(m_meta) + " LIMIT 0";
    const QueryResult result = RunQuery(probe, {}, 0);
    if (result.code != kErrorNone) {
        return Fail(
            MissingTable(result.message) ? kErrorFileNotFound : kErrorFileSystem, "Open", result.message, false);
    }
    // Counted only after the probe has succeeded, so a failed open needs no Close.
    ++m_open_count;
    return Succeed();
}

int FileManager::Open()
{
    const int code = TryOpen();
    if (code != kErrorNone) {
        // Copied first, because Fail writes the error status anew from the message it is given.
        // TryOpen has stayed silent, so the failure is reported once.
        const FileErrorStatus status = LastFileError();
        return Fail(code, "Open", status.file_message, true);
    }
    return code;
}

int FileManager::Close()
{
    if (m_open_count == 0) {
        return Fail(kErrorFileNotOpen, "Close", {}, false);
    }
    // Only the last Close drops the reading state. After two opens the first Close takes the count
    // from 2 to 1 and a scan can go on; the second takes it to 0 and clears the scan, the cursor
    // and the remembered row. The buffer keeps its contents.
    if (--m_open_count == 0) {
        m_scan = Scan {};
        m_pass_through = false;
        m_cursor.Reset();
        m_current_rowid.reset();
    }
    return Succeed();
}

int FileManager::UseFile()
{
    return RequireOpen("Use", false);
}

// Success leaves the error status alone; the operation that goes on from here settles it at its
// own end.
int FileManager::RequireOpen(std::string_view operation, bool report)
{
    if (m_open_count > 0) {
        return kErrorNone;
    }
    return Fail(kErrorFileNotOpen, operation, {}, report);
}

// A key without fields is treated like an unknown one, since it would give neither a condition nor
// an order. When the answer is null, Fail has already recorded kErrorInvalidKey, so callers just
// return that code.
const KeyInfo* FileManager::ResolveKey(KeyId key, std::string_view operation, bool report)
{
    const KeyInfo* info = m_meta.FindKey(key.name);
    if (info == nullptr || info->fields.empty()) {
        Fail(kErrorInvalidKey, operation, "no key " + std::string(key.name), report);
    }
    return info != nullptr && !info->fields.empty() ? info : nullptr;
}

// Columns and fields are matched by position alone, and the shorter list ends the loop: a
// pass-through row of three columns fills fields 0 to 2 and leaves the others as they were.
int FileManager::ReadRow(std::span<const Value> columns, ColumnMeaning meaning, std::string_view operation, bool report)
{
    const auto fields = m_meta.Fields();
    std::string misfits;
    for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
        const Value& column = columns[i];
        if (column.IsNull()) {
            // The field is emptied as well as marked null, so no value of the previous row stays
            // beneath the mark.
            fields[i].clear(m_buffer);
            m_buffer.SetNullAt(i, true);
            continue;
        }
        m_buffer.SetNullAt(i, false);
        // A misfit does not stop the loop. The remaining fields are still filled and all misfits
        // are named in one message, so the buffer has already changed when the failure comes back.
        if (!fields[i].from_column(m_buffer, column, meaning)) {
            misfits += misfits.empty() ? "" : ", ";
            misfits += fields[i].name;
        }
    }
    // DoFetch and DoStep select the rowid after the last field, so with five fields it is
    // columns[5]. Plain rows are left out because an extra column of a pass-through can be
    // anything.
    if (meaning == ColumnMeaning::Stored && !m_meta.IsView() && columns.size() > fields.size()) {
        m_current_rowid = columns[fields.size()].ToInt();
    }
    if (!misfits.empty()) {
        return Fail(kErrorFileSystem, operation, "value does not fit field " + misfits, report);
    }
    return Succeed();
}

// Leaves m_scan alone, so a fetch between two Next calls does not lose the reading position,
// although it does replace the buffer.
int FileManager::DoFetch(KeyId key, bool report)
{
    if (const int code = RequireOpen("Fetch", report); code != kErrorNone) {
        return code;
    }
    const KeyInfo* info = ResolveKey(key, "Fetch", report);
    if (info == nullptr) {
        return kErrorInvalidKey;
    }
    std::string text = "SELECT " + table_sql::ColumnList(m_meta) + (m_meta.IsView() ? "" : ", rowid") + " FROM "
        + table_sql::Table(m_meta) + " WHERE " + table_sql::KeyEquals(m_meta, *info) + " LIMIT 1";
    // The key values are taken from the buffer before ReadRow overwrites it with the row found.
    const std::vector<Value> values = table_sql::KeyValues(m_buffer, *info);
    const QueryResult result = RunQuery(text, values, 1);
    if (result.code != kErrorNone) {
        return Fail(result.code, "Fetch", result.message, report);
    }
    if (result.rows.empty()) {
        return Fail(kErrorNoRecord, "Fetch", {}, false);
    }
    return ReadRow(result.rows.front(), ColumnMeaning::Stored, "Fetch", report);
}

int FileManager::Fetch(KeyId key)
{
    return DoFetch(key, true);
}

int FileManager::TryFetch(KeyId key)
{
    return DoFetch(key, false);
}

int FileManager::StartScan(KeyId key, bool from_buffer, bool report)
{
    // The old reading state goes before the checks. After a Set with a bad key the next step
    // therefore answers kErrorNoRecord instead of carrying on in the previous order.
    m_pass_through = false;
    m_cursor.Reset();
    m_scan = Scan {};
    if (const int code = RequireOpen("Set", report); code != kErrorNone) {
        return code;
    }
    const KeyInfo* info = ResolveKey(key, "Set", report);
    if (info == nullptr) {
        return kErrorInvalidKey;
    }
    m_scan.key = info;
    // The start is a copy of the key values, so later changes to the buffer do not move it.
    // Without it position stays empty, and the first step reads from the end of the order that its
    // direction starts at. No query runs until then.
    if (from_buffer) {
        m_scan.position = table_sql::KeyValues(m_buffer, *info);
        m_scan.inclusive = true;
    }
    return Succeed();
}

int FileManager::Set(KeyId key)
{
    return StartScan(key, false, true);
}

int FileManager::SetFromBuffer(KeyId key)
{
    return StartScan(key, true, true);
}

// Each step in key order is a query of its own for one row, built from what m_scan remembers, so
// no statement stays open between calls.
int FileManager::DoStep(bool forward, bool report)
{
    const char* operation = forward ? "Next" : "Previous";
    if (const int code = RequireOpen(operation, report); code != kErrorNone) {
        return code;
    }
    if (m_pass_through) {
        return StepPassThrough(report);
    }
    if (m_scan.key == nullptr) {
        return Fail(kErrorNoRecord, operation, "no reading order set", report);
    }
    if (m_scan.forward != forward && m_scan.rows_read > 0 && m_meta.IsView()) {
        // A view has no row identity to turn round on; reading on in the other direction starts over.
        m_scan.rows_read = 0;
    }
    m_scan.forward = forward;
    // A table goes on from the key values and rowid of the last row, the rowid separating rows
    // with equal keys: after key A with rowid 4 comes key A with rowid 7. A view is selected
    // without a rowid and is counted through with OFFSET instead.
    const bool keyset = !m_meta.IsView();
    const KeyInfo& key = *m_scan.key;
    std::string text
        = "SELECT " + table_sql::ColumnList(m_meta) + (keyset ? ", rowid" : "") + " FROM " + table_sql::Table(m_meta);
    std::vector<Value> values;
    if (m_scan.position) {
        // A view is read by counting rows from where its reading started; a table from the last row read.
        std::vector<Value> position = *m_scan.position;
        bool inclusive = m_scan.inclusive;
        // Missing on the first step after SetFromBuffer, where only the key fields decide the
        // start; from the second step on the rowid is the last value of the position.
        if (keyset && m_scan.rowid) {
            position.emplace_back(*m_scan.rowid);
        }
        if (!keyset) {
            inclusive = true;
        }
        text += " WHERE " + table_sql::KeysetCondition(m_meta, key, forward, inclusive, position, values);
    }
    // Going backwards reverses the whole order, so that the nearest row before the position comes
    // first and LIMIT 1 picks it.
    text += " ORDER BY " + table_sql::KeyOrder(m_meta, key, !forward, keyset) + " LIMIT 1";
    // The bound of a view stays where reading began, so the rows already read are skipped by
    // count: after two rows, OFFSET 2 gives the third.
    if (!keyset) {
        text += " OFFSET " + std::to_string(m_scan.rows_read);
    }
    const QueryResult result = RunQuery(text, values, 1);
    if (result.code != kErrorNone) {
        return Fail(result.code, operation, result.message, report);
    }
    // The position stays on the last row read. In a table with keys 1, 2 and 3, Next after 3
    // answers kErrorNoRecord, and Previous then reads 2.
    if (result.rows.empty()) {
        return Fail(kErrorNoRecord, operation, {}, false);
    }
    const std::vector<Value>& row = result.rows.front();
    ++m_scan.rows_read;
    // The position moves on before ReadRow, so a row with a value that does not fit is passed and
    // not met again by the next step. It comes from the row, not the buffer, which the caller is
    // free to change between steps. Field numbers also index the columns, as ReadRow relies on
    // too.
    if (keyset) {
        std::vector<Value> position;
        for (const std::size_t index : key.fields) {
            position.push_back(row[index]);
        }
        m_scan.position = std::move(position);
        m_scan.rowid = row.back().ToInt();
        m_scan.inclusive = false;
    }
    return ReadRow(row, ColumnMeaning::Stored, operation, report);
}

int FileManager::Next()
{
    return DoStep(true, true);
}

int FileManager::TryNext()
{
    return DoStep(true, false);
}

int FileManager::Previous()
{
    return DoStep(false, true);
}

int FileManager::TryPrevious()
{
    return DoStep(false, false);
}

int FileManager::DoInsert(bool report)
{
    if (const int code = RequireOpen("Insert", report); code != kErrorNone) {
        return code;
    }
    if (m_meta.IsView()) {
        return Fail(kErrorFileSystem, "Insert", "a view cannot be written", report);
    }
    const std::string text = "INSERT INTO " + table_sql::Table(m_meta) + " (" + table_sql::ColumnList(m_meta)
        + ") VALUES (" + table_sql::Placeholders(m_meta.Fields().size()) + ")";
    // These have to stand in the same field order as the column list, since the placeholders are
    // bound by position.
    const std::vector<Value> values = table_sql::AllColumnValues(m_buffer);
    const QueryResult result = RunQuery(text, values, 0);
    if (result.code != kErrorNone) {
        // A duplicate key passes through under its own code, so the caller can tell a taken key
        // from other failures and try another.
        return Fail(result.code, "Insert", result.message, report);
    }
    return Succeed();
}

int FileManager::Insert()
{
    return DoInsert(true);
}

int FileManager::TryInsert()
{
    return DoInsert(false);
}

// The key values come from the buffer as it stands now, not from the row last read. After reading
// key 5 and setting the field to 6, an update or delete is aimed at row 6. False means that there
// is neither a unique key nor a remembered row.
bool FileManager::RowCondition(std::string& condition, std::vector<Value>& values) const
{
    if (const KeyInfo* key = m_meta.RowKey()) {
        condition = table_sql::KeyEquals(m_meta, *key);
        values = table_sql::KeyValues(m_buffer, *key);
        return true;
    }
    // Without a unique key only the row last read can be named.
    if (m_current_rowid) {
        condition = "rowid = ?";
        values = { Value(*m_current_rowid) };
        return true;
    }
    return false;
}

int FileManager::DoUpdate(bool report, std::span<const std::string_view> only, std::span<const std::string_view> kept)
{
    if (const int code = RequireOpen("Update", report); code != kErrorNone) {
        return code;
    }
    if (m_meta.IsView()) {
        return Fail(kErrorFileSystem, "Update", "a view cannot be written", report);
    }
    std::string condition;
    std::vector<Value> key_values;
    if (!RowCondition(condition, key_values)) {
        return Fail(kErrorNoRecord, "Update", "no row has been read", report);
    }
    std::string assignments;
    const std::vector<Value> columns = table_sql::AllColumnValues(m_buffer);
    std::vector<Value> values;
    std::size_t named = 0;
    for (std::size_t at = 0; at < m_meta.Fields().size(); ++at) {
        const FieldMeta& field = m_meta.Fields()[at];
        auto named_in = [&field](std::span<const std::string_view> names) {
            return std::any_of(names.begin(), names.end(),
                [&field](std::string_view name) { return EqualIgnoringCase(name, field.name); });
        };
        // An empty only means every field. Names in kept are not checked, so one the table lacks
        // has no effect.
        if ((!only.empty() && !named_in(only)) || named_in(kept)) {
            continue;
        }
        ++named;
        assignments += assignments.empty() ? "" : ", ";
        assignments += table_sql::Quote(field.name) + " = ?";
        values.push_back(columns[at]);
    }
    // Every requested name has to have matched a field. Two names of which the table has one leave
    // named at 1 against 2, and nothing is written. A name given twice also matches just one field
    // and is refused in the same way.
    if (!only.empty() && named != only.size()) {
        return Fail(kErrorFileSystem, "Update", "a field to write is not in the table", report);
    }
    const std::string text = "UPDATE " + table_sql::Table(m_meta) + " SET " + assignments + " WHERE " + condition;
    // Parameters bind in the order of the text, so the values for SET come first and those for
    // WHERE last.
    values.insert(values.end(), key_values.begin(), key_values.end());
    const QueryResult result = RunQuery(text, values, 0);
    if (result.code != kErrorNone) {
        return Fail(result.code, "Update", result.message, report);
    }
    // An UPDATE that matches no row is no error to the engine; only the change count shows it.
    if (result.changes == 0) {
        return Fail(kErrorNoRecord, "Update", "the row is no longer there", report);
    }
    return Succeed();
}

int FileManager::Update()
{
    return DoUpdate(true);
}

int FileManager::TryUpdate()
{
    return DoUpdate(false);
}

int FileManager::Put()
{
    return DoUpdate(false);
}

int FileManager::TryUpdateExcept(std::span<const std::string_view> kept)
{
    return DoUpdate(false, {}, kept);
}

int FileManager::PutFields(std::initializer_list<std::string_view> names)
{
    // DoUpdate takes an empty list to mean all fields, so without this test a call with no names
    // would write the whole record.
    if (names.size() == 0) {
        return Fail(kErrorFileSystem, "Update", "no field to write", false);
    }
    return DoUpdate(false, std::span<const std::string_view>(names.begin(), names.size()));
}

int FileManager::DoDelete(bool report)
{
    if (const int code = RequireOpen("Delete", report); code != kErrorNone) {
        return code;
    }
    if (m_meta.IsView()) {
        return Fail(kErrorFileSystem, "Delete", "a view cannot be written", report);
    }
    std::string condition;
    std::vector<Value> values;
    if (!RowCondition(condition, values)) {
        return Fail(kErrorNoRecord, "Delete", "no row has been read", report);
    }
    const std::string text = "DELETE FROM " + table_sql::Table(m_meta) + " WHERE " + condition;
    const QueryResult result = RunQuery(text, values, 0);
    if (result.code != kErrorNone) {
        return Fail(result.code, "Delete", result.message, report);
    }
    if (result.changes == 0) {
        return Fail(kErrorNoRecord, "Delete", "the row is no longer there", report);
    }
    // The remembered row is gone and must not be named by a later write. m_scan keeps its own key
    // values and rowid, so in a table Next goes on behind the deleted row.
    m_current_rowid.reset();
    return Succeed();
}

int FileManager::Delete()
{
    return DoDelete(true);
}

int FileManager::TryDelete()
{
    return DoDelete(false);
}

int FileManager::SetSql(std::string_view statement, std::span<const Value> parameters)
{
    m_scan = Scan {};
    // Set before the statement runs, so even after a failure the former key order is gone and
    // steps go to the cursor until Set is called.
    m_pass_through = true;
    const int code = m_cursor.Run(statement, parameters);
    if (code != kErrorNone) {
        return Fail(code, "Pass-through statement", m_cursor.Message(), false);
    }
    return Succeed();
}

int FileManager::SetProperty(int property, std::string_view text)
{
    if (property != kPropSql) {
        return Fail(kErrorFileSystem, "Property", "unknown property " + std::to_string(property), false);
    }
    return SetSql(text);
}

int FileManager::StepPassThrough(bool)
{
    // A statement that gave no rows and one whose rows are used up answer alike, and neither is
    // reported.
    if (!m_cursor.HasRow()) {
        return Fail(kErrorNoRecord, "Next", {}, false);
    }
    // A pass-through result that does not fit is a failed statement, told the way the caller tests it.
    return ReadRow(m_cursor.TakeRow(), ColumnMeaning::Plain, "Next", false);
}

} // namespace tv
