/*
 * Runs single SQL statements for tests on the calling thread's connection and turns errors into
 * test failures that show the message and the statement. Exec and QueryScalar both prepare through
 * PrepareOnCurrent, then bind, then run or step.
 */
#include "tests/support/sql_helpers.h"

#include "platform/sql/connection.h"
#include "platform/sql/statement.h"

#include <gtest/gtest.h>

namespace tv::testing {

namespace {

// A missing connection comes back as an error like a failed prepare, so callers have one check for
// both.
sql::Result<sql::Statement> PrepareOnCurrent(std::string_view statement, SqlText dialect)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    return dialect == SqlText::Server ? connection.Value()->PrepareDialect(statement)
                                      : connection.Value()->Prepare(statement);
}

} // namespace

void Exec(std::string_view statement, const std::vector<Value>& values, SqlText dialect)
{
    auto prepared = PrepareOnCurrent(statement, dialect);
    ASSERT_TRUE(prepared.IsOk()) << prepared.Message() << "\n" << statement;
    const sql::Status bound = prepared.Value().BindAll(values);
    ASSERT_TRUE(bound.IsOk()) << bound.Message() << "\n" << statement;
    const sql::Status run = prepared.Value().Run();
    ASSERT_TRUE(run.IsOk()) << run.Message() << "\n" << statement;
}

std::optional<ScalarRow> QueryScalar(std::string_view statement, const std::vector<Value>& values, SqlText dialect)
{
    auto prepared = PrepareOnCurrent(statement, dialect);
    if (!prepared.IsOk()) {
        // ASSERT macros need a function returning void, so the failure is added by hand and
        // nullopt returned.
        ADD_FAILURE() << prepared.Message() << "\n" << statement;
        return std::nullopt;
    }
    if (const sql::Status bound = prepared.Value().BindAll(values); !bound.IsOk()) {
        ADD_FAILURE() << bound.Message() << "\n" << statement;
        return std::nullopt;
    }
    auto row = prepared.Value().Step();
    if (!row.IsOk()) {
        ADD_FAILURE() << row.Message() << "\n" << statement;
        return std::nullopt;
    }
    // No row is a valid answer and adds no failure.
    if (!row.Value()) {
        return std::nullopt;
    }
    const sql::Statement& read = prepared.Value();
    // Column 0 is read three ways from the same row, before the statement goes out of scope.
    return ScalarRow { read.ColumnValue(0), read.ColumnText(0), read.ColumnInt(0) };
}

} // namespace tv::testing
