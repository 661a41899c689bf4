#pragma once

#include "platform/runtime/value.h"
#include "tests/support/scratch_database.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {

// A fresh demo database of the product in a directory of its own, open as the process's database.
class DemoDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One value of the first row, as text; "<no row>" otherwise (a statement that fails is a test failure).
    static std::string Text(const std::string& sql, const std::vector<Value>& values = {});
    static std::int64_t Count(const std::string& sql, const std::vector<Value>& values = {});

    ScratchDatabase m_database;
};

} // namespace tv::testing
