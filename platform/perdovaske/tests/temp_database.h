/*
 * Gives a test a fresh database for the lifetime of one object. Since it opens and closes the
 * process-wide database, two such objects must not overlap.
 */
#pragma once

#include "platform/sql/connection.h"
#include "platform/sql/database.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tv::testing {

// A database file of the test's own, opened as the process database and removed afterwards.
class TempDatabase {
public:
    // The process id keeps parallel test processes apart, the number the databases within one
    // process.
    TempDatabase()
        : m_path(std::filesystem::temp_directory_path()
            / ("tv_siblings_" + std::to_string(::getpid()) + "_" + std::to_string(NextNumber()) + ".db"))
    {
        const auto opened = sql::Database::Open(m_path.string(), sql::OpenMode::CreateIfMissing);
        EXPECT_TRUE(opened.IsOk()) << opened.Message();
    }

    ~TempDatabase()
    {
        // Closed first, so that the files are no longer in use when they are removed.
        sql::Database::Close();
        std::error_code ignored;
        // The suffixes are SQLite's write-ahead log and shared-memory files, which may lie beside
        // the database.
        for (const char* suffix : { "", "-wal", "-shm" }) {
            std::filesystem::remove(m_path.string() + suffix, ignored);
        }
    }

    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    // Runs a set-up script on the calling thread's connection.
    static void Execute(std::string_view script)
    {
        // A failed ASSERT leaves only this function; the calling test runs on.
        auto connection = sql::Connection::Current();
        ASSERT_TRUE(connection.IsOk()) << connection.Message();
        const auto done = connection.Value()->Execute(script);
        ASSERT_TRUE(done.IsOk()) << done.Message();
    }

private:
    static int NextNumber()
    {
        static int number = 0;
        return ++number;
    }

    std::filesystem::path m_path;
};

} // namespace tv::testing
