#pragma once

#include "platform/runtime/value.h"
#include "platform/ui/display.h"
#include "platform/ui/layout.h"
#include "platform/ui/list_row.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"
#include "tests/support/scratch_database.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tv::testing {

// A picker's window as the operator saw it before an action.
struct PickerSnapshot {
    std::string procedure;
    std::vector<ListRow> rows;
    int selection = 0; // the highlighted row, from 1
    std::vector<std::string> pictures; // per list column, from 1
    std::vector<long> widths;
    std::vector<std::string> headers;
    std::vector<std::string> sort_entries;
    std::map<std::string, bool> visible; // by ?-name in capitals
    std::map<std::string, bool> enabled;
    std::map<std::string, std::string> texts;

    // Column `column` (from 1) of every row, as text, in list order.
    std::vector<std::string> Column(int column) const;
};

// Plays a script and keeps a snapshot of the window each time it waits for the operator.
class PickerDisplay final : public ScriptPlayingDisplay {
public:
    std::vector<PickerSnapshot> snapshots;
    int list_control = 7;
    // Boxes whose text the database words: kept and answered with their default button, not scripted.
    bool keep_boxes = false;
    std::vector<MessageBox> boxes;

    Button Ask(const MessageBox& box) override
    {
        if (keep_boxes) {
            boxes.push_back(box);
            return box.DefaultButton();
        }
        return script.Ask(box);
    }

    OperatorAction NextAction(const Window& window) override;
};

// A fresh demo database per test, the demo clerk logged in, the clock on 20 December 2026, empty document
// buffers and the module's variables as a fresh load leaves them.
class PickerTest : public ::testing::Test {
public:
    static void Exec(const std::string& statement, const std::vector<Value>& values = {});
    static void SetConfig(const std::string& key, const std::string& value);
    // A copy of the order (header and lines) of JKT with system number `from`, under a new number and date.
    static void CopyOrder(
        Long from, Long sys, const std::string& number, const std::string& date, const std::string& project = "");
    static void Grant(const std::string& window, std::uint32_t mask, const std::string& login = "CLERK");

protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the picker as a form's lookup does, with RequestSelect; answers GLOBALRESPONSE.
    Byte OpenPicker(const std::string& procedure);

    PickerDisplay m_display;
    ScratchDatabase m_database;
};

// A layout of the module as its source file has it.
Layout LoadPickerLayout(const std::string& name);
// Registers the module's layout from its source file when the library under test does not carry it.
void RegisterLayoutFromSources(const std::string& name);

} // namespace tv::testing
