/*
 * Carries one prepared SQLite statement through binding, stepping and reading columns, then hands
 * it back to its connection for reuse. Values are bound first, Step or Run executes, and the
 * column methods read the row that Step last reached; a statement stopped on a row must be reset
 * before it is bound again. A routine call made outside a transaction gets one of its own, which
 * Step opens and settles before it returns. Failures carry the statement's text, while reading a
 * column out of range gives a null, zero or empty value. The shared pointer keeps the connection
 * alive as long as the statement needs it.
 */
#include "platform/sql/statement.h"

#include "platform/sql/connection.h"

#include <algorithm>
#include <sqlite3.h>

namespace tv::sql {

Statement::Statement(
    std::shared_ptr<Connection> connection, std::string sql, sqlite3_stmt* statement, bool is_routine_call)
    : m_connection(std::move(connection))
    , m_sql(std::move(sql))
    , m_statement(statement)
    , m_is_routine_call(is_routine_call)
{
}

Statement::Statement(Statement&& other) noexcept
    : m_connection(std::move(other.m_connection))
    , m_sql(std::move(other.m_sql))
    , m_statement(other.m_statement)
    , m_is_routine_call(other.m_is_routine_call)
    , m_owns_call_transaction(other.m_owns_call_transaction)
    , m_routine_arguments(std::move(other.m_routine_arguments))
{
    // Ownership of both the handle and any open call transaction moves over, so the source's
    // destructor finds nothing to recycle or roll back.
    other.m_statement = nullptr;
    other.m_owns_call_transaction = false;
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The statement held so far goes back first, while m_connection and m_sql still describe
        // it; after the assignments below it could no longer be returned.
        ReturnToCache();
        m_connection = std::move(other.m_connection);
        m_sql = std::move(other.m_sql);
        m_statement = other.m_statement;
        m_is_routine_call = other.m_is_routine_call;
        m_owns_call_transaction = other.m_owns_call_transaction;
        m_routine_arguments = std::move(other.m_routine_arguments);
        other.m_statement = nullptr;
        other.m_owns_call_transaction = false;
    }
    return *this;
}

Statement::~Statement()
{
    ReturnToCache();
}

void Statement::ReturnToCache()
{
    if (m_statement == nullptr || !m_connection) {
        return;
    }
    // The reset ends any running execution before the rollback and before the handle is given up.
    // Clearing m_statement afterwards makes a second call do nothing, so the handle is recycled
    // once.
    sqlite3_reset(m_statement);
    // Only Step commits a call, where its outcome reaches the caller; nothing left open here was reported done.
    static_cast<void>(FinishCallTransaction(false));
    m_connection->Recycle(m_sql, m_statement);
    m_statement = nullptr;
}

// The code rc only decides between success and failure; the details come from the connection's
// last error. Call this directly after the SQLite call it judges, before another call replaces
// that error.
Status Statement::Check(int rc, std::string_view context) const
{
    if (rc == SQLITE_OK) {
        return Status::Ok();
    }
    return m_connection->LastError(std::string(context) + " in \"" + m_sql + "\"");
}

int Statement::ParameterCount() const
{
    return sqlite3_bind_parameter_count(m_statement);
}

// A name without a prefix is looked up with a colon, so id finds :id but not @id. The result
// counts from 1, and 0 means there is no such parameter.
int Statement::ParameterIndex(std::string_view name) const
{
    std::string key(name);
    if (key.empty()) {
        return 0;
    }
    if (key.front() != ':' && key.front() != '@' && key.front() != '$') {
        key.insert(key.begin(), ':');
    }
    return sqlite3_bind_parameter_index(m_statement, key.c_str());
}

// Chooses the storage form by the value's kind. SQLite refuses to bind while a statement is
// part-way through its rows, so Reset must come first then.
Status Statement::Bind(int index, const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return BindNull(index);
    case Value::Kind::Integer:
        return BindInt(index, value.ToInt());
    case Value::Kind::Float:
        return BindReal(index, value.ToDouble());
    case Value::Kind::Decimal:
        // The same amount takes two forms: 12.5 is bound as text when the parameter is a routine's
        // argument, and as the integer 125000 when it meets a stored column. Both index and the
        // list count from 1.
        if (std::find(m_routine_arguments.begin(), m_routine_arguments.end(), index) != m_routine_arguments.end()) {
            // A routine takes the amount itself.
            return BindDecimalText(index, value.ToDecimal());
        }
        // Every DECIMAL column of the server holds units of 10^-4, so a bound amount compares with them.
        return BindDecimalUnits(index, value.ToDecimal(), kServerDecimalScale);
    case Value::Kind::Text:
        return BindText(index, *value.TextIf());
    case Value::Kind::Date:
        return BindDate(index, value.ToDate());
    case Value::Kind::Time:
        return BindTime(index, value.ToTime());
    }
    return BindNull(index);
}

Status Statement::Bind(std::string_view name, const Value& value)
{
    const int index = ParameterIndex(name);
    if (index == 0) {
        return Status::Failure("The statement \"" + m_sql + "\" has no parameter " + std::string(name) + ".");
    }
    return Bind(index, value);
}

Status Statement::BindAll(std::span<const Value> values)
{
    // Too many values fail before anything is bound. Fewer are accepted: the remaining parameters
    // keep their earlier binding, or NULL if they never had one.
    if (static_cast<int>(values.size()) > ParameterCount()) {
        return Status::Failure("The statement \"" + m_sql + "\" takes " + std::to_string(ParameterCount())
            + " parameters, not " + std::to_string(values.size()) + ".");
    }
    int index = 1;
    for (const Value& value : values) {
        if (Status bound = Bind(index, value); !bound.IsOk()) {
            return bound;
        }
        ++index;
    }
    return Status::Ok();
}

Status Statement::BindNull(int index)
{
    return Check(sqlite3_bind_null(m_statement, index), "Cannot bind");
}

Status Statement::BindInt(int index, std::int64_t value)
{
    return Check(sqlite3_bind_int64(m_statement, index, value), "Cannot bind");
}

Status Statement::BindReal(int index, double value)
{
    return Check(sqlite3_bind_double(m_statement, index, value), "Cannot bind");
}

Status Statement::BindText(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's buffer, or the
    // temporary text that BindDecimalText and BindDate pass, may go away afterwards.
    return Check(sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        "Cannot bind");
}

Status Statement::BindDecimalUnits(int index, const Decimal& value, int scale)
{
    return BindInt(index, value.ToUnits(scale));
}

Status Statement::BindDecimalText(int index, const Decimal& value)
{
    return BindText(index, value.ToText());
}

Status Statement::BindDate(int index, Date value)
{
    if (value.IsNull()) {
        return BindNull(index);
    }
    return BindText(index, value.ToServerText());
}

// Stored as an integer count, the form ColumnTime reads back when the column does not hold text.
Status Statement::BindTime(int index, Time value)
{
    if (value.IsNull()) {
        return BindNull(index);
    }
    return BindInt(index, value.Count());
}

// Moves to the next row and tells whether there is one. A routine call opens a transaction only
// when the connection has none; inside a caller's transaction it joins in, and committing stays
// with the caller. sqlite3_stmt_busy is nonzero while a run is stopped on a row, which keeps later
// steps from opening another transaction.
Result<bool> Statement::Step()
{
    // A call's transaction spans its first step only: later steps read what it already committed.
    if (m_is_routine_call && !m_owns_call_transaction && !m_connection->InTransaction()
        && sqlite3_stmt_busy(m_statement) == 0) {
        // Taken at once so that a routine waits for other writers rather than failing half-way.
        if (Status begun = m_connection->Execute("BEGIN IMMEDIATE"); !begun.IsOk()) {
            return Error { ErrorCode::StatementFailed, "Cannot begin the call \"" + m_sql + "\": " + begun.Message(),
                begun.GetError().engine_code };
        }
        m_owns_call_transaction = true;
    }
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        // The routine has done its work once its row exists; keep no write lock while the caller reads.
        if (Status committed = FinishCallTransaction(true); !committed.IsOk()) {
            // The call's work was undone, so its row must not be read; the reset drops it.
            sqlite3_reset(m_statement);
            return committed.GetError();
        }
        return rc == SQLITE_ROW;
    }
    // The error is taken before the rollback, because further statements on the connection replace
    // what SQLite reports as its last error.
    Error error = m_connection->LastError("The statement \"" + m_sql + "\" failed");
    sqlite3_reset(m_statement);
    static_cast<void>(FinishCallTransaction(false));
    return error;
}

Status Statement::FinishCallTransaction(bool success)
{
    if (!m_owns_call_transaction) {
        return Status::Ok();
    }
    // Cleared before COMMIT or ROLLBACK runs, so whatever their outcome the transaction is settled
    // only once.
    m_owns_call_transaction = false;
    if (success) {
        Status committed = m_connection->Execute("COMMIT");
        if (committed.IsOk()) {
            return committed;
        }
        // The engine may have rolled back already; make sure nothing of the call stays pending.
        if (m_connection->InTransaction()) {
            static_cast<void>(m_connection->Execute("ROLLBACK"));
        }
        return Error { ErrorCode::StatementFailed,
            "The call \"" + m_sql + "\" could not be committed and was undone: " + committed.Message(),
            committed.GetError().engine_code };
    }
    // SQLite ends the transaction by itself on some errors, and a ROLLBACK would then fail for
    // want of one. This path always answers Ok, which is why callers discard its status.
    if (m_connection->InTransaction()) {
        static_cast<void>(m_connection->Execute("ROLLBACK"));
    }
    return Status::Ok();
}

// Steps through all rows and ignores their contents. The final reset leaves the statement ready to
// be bound or run again; on failure Step has already reset it.
Status Statement::Run()
{
    for (;;) {
        auto stepped = Step();
        if (!stepped.IsOk()) {
            return stepped.ToStatus();
        }
        if (!stepped.Value()) {
            sqlite3_reset(m_statement);
            return Status::Ok();
        }
    }
}

// Bound values survive a reset, so the statement can run again with the same parameters;
// ClearBindings is what sets them back to NULL.
void Statement::Reset()
{
    sqlite3_reset(m_statement);
    static_cast<void>(FinishCallTransaction(false));
}

void Statement::ClearBindings()
{
    sqlite3_clear_bindings(m_statement);
}

int Statement::ColumnCount() const
{
    return sqlite3_column_count(m_statement);
}

// SQLite leaves the result of reading a column out of range undefined, so the column readers check
// here first, directly or through another method.
bool Statement::ValidColumn(int column) const
{
    return column >= 0 && column < ColumnCount();
}

std::string Statement::ColumnDeclaredType(int column) const
{
    if (!ValidColumn(column)) {
        return {};
    }
    // SQLite has a declared type only for results taken straight from a table column; for an
    // expression such as a + 1 it returns null, which becomes an empty string.
    const char* type = sqlite3_column_decltype(m_statement, column);
    return type != nullptr ? type : "";
}

std::string Statement::ColumnName(int column) const
{
    if (!ValidColumn(column)) {
        return {};
    }
    const char* name = sqlite3_column_name(m_statement, column);
    return name != nullptr ? name : "";
}

// An invalid column counts as NULL, so ColumnDate and ColumnTime need no range check of their own.
bool Statement::IsNull(int column) const
{
    return !ValidColumn(column) || sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::int64_t Statement::ColumnInt(int column) const
{
    return ValidColumn(column) ? sqlite3_column_int64(m_statement, column) : 0;
}

double Statement::ColumnReal(int column) const
{
    return ValidColumn(column) ? sqlite3_column_double(m_statement, column) : 0.0;
}

std::string Statement::ColumnText(int column) const
{
    if (!ValidColumn(column)) {
        return {};
    }
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    if (text == nullptr) {
        return {};
    }
    // The size is asked for after the text, since converting to text can change it. Using the size
    // instead of the terminator keeps embedded zero bytes, and the copy outlives the next step or
    // reset.
    const int size = sqlite3_column_bytes(m_statement, column);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

// Reads the stored integer as scaled units: 125000 with scale 4 is 12.5. A NULL column reads as 0
// units, so use IsNull where the difference matters.
Decimal Statement::ColumnDecimalUnits(int column, int scale) const
{
    return Decimal::FromUnits(ColumnInt(column), scale);
}

// Takes the stored value at face value, without a scale: an integer 125000 stays 125000 here. Use
// ColumnDecimalUnits for columns that hold units.
Decimal Statement::ColumnDecimal(int column) const
{
    if (!ValidColumn(column)) {
        return Decimal();
    }
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return Decimal(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return Decimal::FromDouble(sqlite3_column_double(m_statement, column));
    case SQLITE_NULL:
        return Decimal();
    default:
        return TextToNumber(ColumnText(column));
    }
}

Date Statement::ColumnDate(int column) const
{
    if (IsNull(column)) {
        return Date();
    }
    // Text that does not parse as a server date gives the same default Date as NULL.
    return Date::ParseServer(ColumnText(column)).value_or(Date());
}

Time Statement::ColumnTime(int column) const
{
    if (IsNull(column)) {
        return Time();
    }
    // Times may be stored as text or as a count of hundredths of a second; text is parsed,
    // anything else is read as the count.
    if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT) {
        return Time::Parse(ColumnText(column)).value_or(Time());
    }
    const std::int64_t count = ColumnInt(column);
    // Checked while still 64 bits wide, so the narrowing cast below cannot change the number.
    if (count < 0 || count > Time::kHundredthsPerDay) {
        return Time();
    }
    return Time(static_cast<std::int32_t>(count));
}

Value Statement::ColumnValue(int column) const
{
    Value value;
    ColumnInto(column, value);
    return value;
}

void Statement::ColumnInto(int column, Value& into) const
{
    if (!ValidColumn(column)) {
        into.SetNull();
        return;
    }
    ReadColumn(column, into);
}

// Fills the whole span: with three elements and two columns, the third is set to null. Columns
// beyond the span are left unread. The count is taken once, and the comparison with it stands in
// for ValidColumn.
void Statement::ColumnsInto(std::span<Value> into) const
{
    const auto columns = static_cast<std::size_t>(ColumnCount());
    for (std::size_t column = 0; column < into.size(); ++column) {
        if (column < columns) {
            ReadColumn(static_cast<int>(column), into[column]);
        } else {
            into[column].SetNull();
        }
    }
}

// Expects a valid column, which ColumnInto and ColumnsInto ensure. The type is tested before any
// conversion, because converting a value can change the type SQLite reports.
void Statement::ReadColumn(int column, Value& into) const
{
    // The column looked up once; its type and contents then come straight from the engine's value.
    sqlite3_value* value = sqlite3_column_value(m_statement, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        into.SetInt(sqlite3_value_int64(value));
        return;
    case SQLITE_FLOAT:
        into.SetReal(sqlite3_value_double(value));
        return;
    case SQLITE_NULL:
        into.SetNull();
        return;
    // Text and blobs both arrive here and are read as text. The text pointer can be null when
    // memory runs out, and the size is then kept at 0 so that the view covers no bytes.
    default: {
        const unsigned char* text = sqlite3_value_text(value);
        const int size = text == nullptr ? 0 : sqlite3_value_bytes(value);
        into.SetText(std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)));
        return;
    }
    }
}

} // namespace tv::sql
