#pragma once

#include "platform/runtime/value.h"
#include "platform/sql/connection.h"
#include "platform/volre/error_class.h"
#include "tests/support/scratch_database.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {

// A new database of the product's tables and views plus the test tables, without demo data, in a
// directory of its own; an error manager that keeps what it is told is the current one.
class VolreDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    sql::Connection& Db();
    void Exec(const std::string& sql, const std::vector<Value>& values = {});
    std::int64_t Count(const std::string& sql, const std::vector<Value>& values = {});
    std::string Text(const std::string& sql, const std::vector<Value>& values = {});

    ErrorClass m_errors;
    std::vector<ErrorReport> m_reports;
    ScratchDatabase m_database;
};

} // namespace tv::testing
