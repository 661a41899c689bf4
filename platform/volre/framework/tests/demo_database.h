#pragma once

#include "platform/runtime/value.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {

// A fresh demo database of the product in a directory of its own, open as the process's database.
class DemoDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One value of the first row, as text; "<no row>" or "<failed: why>" otherwise.
    static std::string Text(const std::string& sql, const std::vector<Value>& values = {});
    static std::int64_t Count(const std::string& sql, const std::vector<Value>& values = {});

    std::filesystem::path m_dir;
};

} // namespace tv::testing
