#pragma once

#include "platform/runtime/value.h"
#include "platform/ui/display.h"
#include "platform/ui/layout.h"
#include "platform/ui/window.h"
#include "tests/support/recording_display.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tv::testing {

// A database of the product's tables and views without demo data, in a folder of its own, and the module as
// a fresh load leaves it: its own error and INI managers current, the module variables cleared, no sibling
// calls logged.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Exec(const std::string& statement, const std::vector<Value>& values = {});

    ScratchDatabase m_database;
};

// A window over a layout given as text.
std::unique_ptr<Window> MakeWindow(const std::string& layout_text, const std::string& procedure);

} // namespace tv::testing
