#pragma once

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/value.h"
#include "platform/sql/error.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace tv::sql {

// Places of every DECIMAL column the server keeps; such a column stores units of 10^-kServerDecimalScale.
inline constexpr int kServerDecimalScale = 4;

class Connection;

// A prepared statement on one connection. Parameters are numbered from 1 (`?`, `?NNN`) or named (`:name`);
// values always travel as bound parameters, never as text inside the statement.
class Statement {
public:
    Statement(std::shared_ptr<Connection> connection, std::string sql, sqlite3_stmt* statement, bool is_routine_call);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    int ParameterCount() const;
    // 0 when the statement has no such parameter. The name may be given with or without its ':'.
    int ParameterIndex(std::string_view name) const;

    // A generic value: null, integer, real and text as they are; a Date as 'yyyy-mm-dd'; a Time as its count.
    // A Decimal is an amount: as an argument of a server routine it travels as its exact text, and elsewhere
    // as the units of 10^-4 that every DECIMAL column holds, so that it compares with them.
    Status Bind(int index, const Value& value);
    Status Bind(std::string_view name, const Value& value);
    // Binds values to ?1, ?2, ... in order.
    Status BindAll(std::span<const Value> values);
    Status BindNull(int index);
    Status BindInt(int index, std::int64_t value);
    Status BindReal(int index, double value);
    Status BindText(int index, std::string_view value);
    // A DECIMAL(p,s) column's value: an integer count of 10^-scale units.
    Status BindDecimalUnits(int index, const Decimal& value, int scale);
    Status BindDecimalText(int index, const Decimal& value);
    // No date is NULL.
    Status BindDate(int index, Date value);
    // No time is NULL.
    Status BindTime(int index, Time value);

    // True when a row is ready to be read, false at the end.
    Result<bool> Step();
    // Runs to the end, ignoring rows; for statements that return nothing.
    Status Run();
    // Ready to run again with the same bindings.
    void Reset();
    void ClearBindings();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    // The declared type of the table column a result column reads directly ("DECIMAL(19,4)"); empty for an
    // expression.
    std::string ColumnDeclaredType(int column) const;
    bool IsNull(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnReal(int column) const;
    std::string ColumnText(int column) const;
    // A column of units of 10^-scale.
    Decimal ColumnDecimalUnits(int column, int scale) const;
    // Whatever the column holds, read as a number (a text that is not one reads as 0).
    Decimal ColumnDecimal(int column) const;
    // 'yyyy-mm-dd' text; NULL or anything else is no date.
    Date ColumnDate(int column) const;
    Time ColumnTime(int column) const;
    // The column as the engine holds it: null, integer, real or text.
    Value ColumnValue(int column) const;
    // The same written over `into`: a text reuses the room `into` already has (rows read into the same values).
    void ColumnInto(int column, Value& into) const;
    // Columns 0, 1, ... into the values given, as ColumnInto; values beyond the row's columns become null.
    void ColumnsInto(std::span<Value> into) const;

    const std::string& Sql() const { return m_sql; }

    // The parameters (numbered from 1) that are arguments of a server routine; see Bind.
    void SetRoutineArguments(std::vector<int> parameters) { m_routine_arguments = std::move(parameters); }

    Connection& GetConnection() const { return *m_connection; }

private:
    Status Check(int rc, std::string_view context) const;
    bool ValidColumn(int column) const;
    void ReadColumn(int column, Value& into) const;
    // Ends the transaction a routine call took: commits when `success`, and reports a commit that failed.
    Status FinishCallTransaction(bool success);
    void ReturnToCache();

    std::shared_ptr<Connection> m_connection;
    std::string m_sql;
    sqlite3_stmt* m_statement = nullptr;
    bool m_is_routine_call = false;
    bool m_owns_call_transaction = false;
    std::vector<int> m_routine_arguments;
};

} // namespace tv::sql
