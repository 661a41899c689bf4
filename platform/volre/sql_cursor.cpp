/*
 * Runs one statement on the current connection and copies its rows into memory, to be handed out
 * later one at a time. Run() goes through translate, prepare, bind and step in that order, and a
 * failure in the database work ends in the same error code with its text in m_message. TakeRow()
 * then walks the kept rows by m_next, without going back to the database.
 */
#include "platform/volre/sql_cursor.h"

#include "platform/sql/connection.h"
#include "platform/sql/dialect.h"
#include "platform/sql/statement.h"
#include "platform/volre/error_codes.h"

#include <cstdio>
#include <string>

namespace tv {

namespace {

// A result column that reads a DECIMAL(p,s) column as it stands holds units of 10^-s; give it as the amount.
Value ResultValue(const sql::Statement& query, int column)
{
    Value value = query.ColumnValue(column);
    const std::string type = query.ColumnDeclaredType(column);
    int precision = 0;
    int scale = 0;
    // Both numbers must match. The integer 1234 declared DECIMAL(10,2) becomes 12.34, while
    // DECIMAL(10) matches only one number and leaves the value as it is.
    if (value.GetKind() == Value::Kind::Integer && std::sscanf(type.c_str(), "DECIMAL(%d,%d)", &precision, &scale) == 2) {
        return Value(Decimal::FromUnits(value.ToInt(), scale));
    }
    return value;
}

} // namespace

void SqlCursor::Reset()
{
    m_rows.clear();
    m_next = 0;
    m_returns_nothing = false;
    m_message.clear();
}

int SqlCursor::Run(std::string_view statement, std::span<const Value> parameters)
{
    // Clearing first keeps the rows and message of an earlier run from showing up after a failure
    // in this one.
    Reset();
    m_returns_nothing = sql::TranslateDialect(statement).returns_nothing;
    auto connection = sql::Connection::Current();
    if (!connection) {
        m_message = connection.Message();
        return kErrorFileSystem;
    }
    auto prepared = connection.Value()->PrepareDialect(statement);
    if (!prepared) {
        m_message = prepared.Message();
        return kErrorFileSystem;
    }
    sql::Statement& query = prepared.Value();
    if (const auto bound = query.BindAll(parameters); !bound) {
        m_message = bound.Message();
        return kErrorFileSystem;
    }
    for (;;) {
        auto stepped = query.Step();
        if (!stepped) {
            // Rows read before the failing step are dropped, so HasRow() is false after an error.
            m_rows.clear();
            m_message = stepped.Message();
            return kErrorFileSystem;
        }
        if (!stepped.Value()) {
            break;
        }
        if (m_returns_nothing) {
            continue;
        }
        std::vector<Value> row;
        const int columns = query.ColumnCount();
        row.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column) {
            row.push_back(ResultValue(query, column));
        }
        m_rows.push_back(std::move(row));
    }
    return kErrorNone;
}

const std::vector<Value>& SqlCursor::TakeRow()
{
    // The caller must have checked HasRow(). The reference points into m_rows and holds until the
    // next Run() or Reset().
    return m_rows[m_next++];
}

} // namespace tv
