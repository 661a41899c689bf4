#pragma once

#include "platform/runtime/value.h"
#include "platform/volre/error_class.h"
#include "tests/support/scratch_database.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {

// A new product database without demo data in a directory of its own, and an error manager that keeps what
// it is told.
class ReportDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Exec(const std::string& sql, const std::vector<Value>& values = {});
    std::int64_t Number(const std::string& sql, const std::vector<Value>& values = {});

    ErrorClass m_errors;
    std::vector<ErrorReport> m_reports;
    ScratchDatabase m_database;
};

} // namespace tv::testing
