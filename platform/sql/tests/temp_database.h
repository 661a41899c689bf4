/*
 * Gives the SQL tests a database to work on: SetUp creates a directory and opens a file in it, Db
 * and Exec work on the current connection, and TearDown closes and deletes. A derived SetUp has to
 * call this one first, since Db needs the open database.
 */
#pragma once

#include "platform/sql/connection.h"
#include "platform/sql/database.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace tv::sql::testing {

// A fresh database file of its own for each test, opened as the process database and removed afterwards.
class TempDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel test runs apart, the counter the tests within one run.
        static std::atomic<int> counter { 0 };
        m_dir = std::filesystem::temp_directory_path()
            / ("tv_sql_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(m_dir);
        m_path = (m_dir / "test.db").string();
        ASSERT_TRUE(Database::Open(m_path, OpenMode::CreateIfMissing).IsOk());
    }

    void TearDown() override
    {
        Database::Close();
        // With an error_code remove_all reports failure here instead of throwing.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    Connection& Db()
    {
        auto connection = Connection::Current();
        EXPECT_TRUE(connection.IsOk()) << connection.Message();
        return *connection.Value();
    }

    void Exec(const std::string& sql)
    {
        const Status status = Db().Execute(sql);
        ASSERT_TRUE(status.IsOk()) << status.Message();
    }

    std::filesystem::path m_dir;
    std::string m_path;
};

} // namespace tv::sql::testing
