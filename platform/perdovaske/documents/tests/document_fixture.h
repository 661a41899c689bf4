#pragma once

#include "platform/runtime/value.h"
#include "platform/ui/display.h"
#include "platform/volre/error_class.h"
#include "tests/support/recording_display.h"
#include "tests/support/scratch_database.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tv::testing {

// The demo database, made fresh for each test, with CLERK logged in and the server clock fixed on
// 20 December 2026, 10:00; boxes go to `m_boxes` unless a test puts up a display of its own.
class DemoDocumentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Exec(const std::string& statement, const std::vector<Value>& values = {});
    static Value Query(const std::string& statement, const std::vector<Value>& values = {});
    static std::int64_t Count(const std::string& statement, const std::vector<Value>& values = {});
    static std::string Text(const std::string& statement, const std::vector<Value>& values = {});
    // Every later update of the header fails.
    static void RefuseHeaderUpdates();

    ScratchDatabase m_database;
    ErrorClass m_errors;
    RecordingDisplay m_boxes;
    std::unique_ptr<DisplayScope> m_display_scope;
};

} // namespace tv::testing
