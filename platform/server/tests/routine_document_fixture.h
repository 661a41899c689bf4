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

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tv::server::testing {

class DemoDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter { 0 };
        m_dir = std::filesystem::temp_directory_path()
            / ("tv_routines_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(m_dir);
        Clock::SetFixed(Date::FromYmd(2026, 12, 20), Time::FromHms(10, 0, 0));
        const sql::Status created = CreateDatabase((m_dir / "demo.db").string());
        ASSERT_TRUE(created.IsOk()) << created.Message();
    }

    void TearDown() override
    {
        sql::Database::Close();
        Clock::UseSystem();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    static void Exec(const std::string& statement, const std::vector<Value>& values = {})
    {
        auto connection = sql::Connection::Current();
        ASSERT_TRUE(connection.IsOk()) << connection.Message();
        auto prepared = connection.Value()->PrepareDialect(statement);
        ASSERT_TRUE(prepared.IsOk()) << prepared.Message();
        ASSERT_TRUE(prepared.Value().BindAll(values).IsOk());
        const sql::Status run = prepared.Value().Run();
        ASSERT_TRUE(run.IsOk()) << run.Message();
    }

    static Value Query(const std::string& statement, const std::vector<Value>& values = {})
    {
        auto connection = sql::Connection::Current();
        if (!connection.IsOk()) {
            ADD_FAILURE() << connection.Message();
            return {};
        }
        auto prepared = connection.Value()->PrepareDialect(statement);
        if (!prepared.IsOk() || !prepared.Value().BindAll(values).IsOk()) {
            ADD_FAILURE() << "cannot run " << statement;
            return {};
        }
        auto row = prepared.Value().Step();
        if (!row.IsOk() || !row.Value()) {
            return {};
        }
        return prepared.Value().ColumnValue(0);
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

    std::filesystem::path m_dir;
};

} // namespace tv::server::testing
