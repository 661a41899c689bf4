#pragma once

#include "platform/server/database_files.h"
#include "platform/server/schema_builder.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "tests/support/scratch_database.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace tv::server::testing {

// The small schema of test_schema.def, with a view built on a view and a trigger that calls a routine.
SchemaSource TestSchema();

// A new database of the test schema in a directory of its own, removed afterwards.
class TestDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    sql::Connection& Db();
    void Exec(const std::string& sql);
    std::int64_t Count(const std::string& sql);

    tv::testing::ScratchDatabase m_database;
    std::filesystem::path m_dir;
    std::string m_path;
};

} // namespace tv::server::testing
