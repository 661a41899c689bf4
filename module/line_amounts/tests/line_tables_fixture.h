#pragma once

#include "platform/runtime/value.h"
#include "tests/support/recording_display.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tv::testing {

// The demo database on 20 December 2026 with the module's managers current and a display that keeps the
// boxes; the header and line buffers hold a receipt at JKT in rupiah, rate period 202612.
class LineTablesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Exec(const std::string& statement, const std::vector<Value>& values = {});
    // One setting as GETCONFIG reads it.
    static void SetConfig(const std::string& key, const std::string& value);

    RecordingDisplay m_display;
    std::optional<DisplayScope> m_scope;
    ScratchDatabase m_database;
};

} // namespace tv::testing
