#pragma once

// The demo database for the inventory document routines' tests: made fresh for every test, with the server
// clock fixed on 20 December 2026, 10:00.

#include "platform/runtime/clock.h"
#include "platform/runtime/value.h"
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/pass_through.h"
#include "platform/sql/statement.h"
#include "tests/support/scratch_database.h"
#include "tests/support/sql_helpers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::server::testing {

class DemoDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        tv::testing::ScratchDatabaseOptions options;
        options.today = Date::FromYmd(2026, 12, 20);
        const sql::Status created = m_database.Create("routines", options);
        ASSERT_TRUE(created.IsOk()) << created.Message();
    }

    void TearDown() override { m_database.Remove(); }

    static void Exec(const std::string& statement, const std::vector<Value>& values = {})
    {
        tv::testing::Exec(statement, values, tv::testing::SqlText::Server);
    }

    static Value Query(const std::string& statement, const std::vector<Value>& values = {})
    {
        const auto row = tv::testing::QueryScalar(statement, values, tv::testing::SqlText::Server);
        return row ? row->value : Value();
    }

    static std::int64_t Count(const std::string& statement, const std::vector<Value>& values = {})
    {
        return Query(statement, values).ToInt();
    }

    static std::string Text(const std::string& statement, const std::vector<Value>& values = {})
    {
        return Query(statement, values).ToText();
    }

    // A routine call as the module makes it; the error message on failure, "" on success.
    static std::string Call(const std::string& statement, const std::vector<Value>& arguments)
    {
        auto called = sql::PassThrough(statement, arguments);
        return called.IsOk() ? std::string() : called.Message();
    }

    // Every later update of the header fails, as a database that refuses the last write would.
    static void RefuseHeaderUpdates()
    {
        Exec("CREATE TRIGGER DBA.refuse_header_update BEFORE UPDATE ON INTransHdr "
             "BEGIN SELECT RAISE(ABORT, 'the header is locked'); END");
    }

    static Value Login() { return Value(std::string("CLERK       ")); }

    tv::testing::ScratchDatabase m_database;
};

} // namespace tv::server::testing
