#pragma once

#include "platform/runtime/value.h"
#include "platform/ui/display.h"
#include "platform/ui/layout.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tv::testing {

// What a control showed when the window waited for the operator.
struct ControlState {
    bool enabled = false;
    bool visible = false;
    std::string text;
};

// A document list as the operator saw it before one of their actions.
struct ListSnapshot {
    std::map<std::string, ControlState> controls; // by ?-name in capitals
    std::vector<ListRow> rows;
    int selection = 0;
    long net_amount_width = 0;
    long other_ref_width = 0;
    std::string control_total_picture;
    std::string sort_icon; // the sort button's icon

    const ControlState& At(const std::string& name) const;
    // The list's column `column` (from 1) of every row, as text.
    std::vector<std::string> Column(int column) const;
};

// A box shown while the header form's entry ran, with what the entry was handed.
struct ShownBox {
    MessageBox box;
    Byte request = 0;
    std::string site;
    Long sys = 0;
    std::string number;
};

// A window that opened over the list, with the header buffer as it was handed over.
struct OpenedWindow {
    std::string procedure;
    // As the operator first saw it: windows set their title once they are open.
    std::string title;
    bool waited = false;
    std::string site;
    Long sys = 0;
};

// Plays a script and keeps a snapshot of the top window each time it waits for the operator.
class ObservingDisplay final : public ScriptPlayingDisplay {
public:
    std::vector<ListSnapshot> snapshots;
    std::vector<ShownBox> boxes;
    std::vector<OpenedWindow> opened;
    // Off: boxes are kept and get their default button instead of going to the script.
    bool boxes_scripted = true;
    // Run once, right after the snapshot of that number is taken.
    std::map<std::size_t, std::function<void()>> after_snapshot;
    // The list window whose snapshots are kept.
    std::string list_procedure = "TReceipt";

    void WindowOpened(const Window& window) override;

    Button Ask(const MessageBox& box) override;

    OperatorAction NextAction(const Window& window) override;
};

// A fresh demo database per test, the demo clerk logged in with the demo rights, the clock on 20 December
// 2026 (the current, open period), and the module as a fresh load leaves it.
class ReceiptListTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the list (the display's list procedure) as the host does, under the display; answers GLOBALRESPONSE.
    Byte RunList();

    static void Exec(const std::string& statement, const std::vector<Value>& values = {});
    static Value Scalar(const std::string& statement, const std::vector<Value>& values = {});
    static void Grant(const std::string& window, std::uint32_t mask, const std::string& login = "CLERK");
    static void LogIn(const std::string& login);

    ObservingDisplay m_display;
    std::filesystem::path m_dir;
};

// A layout of the module as its source file has it.
Layout LoadLayoutFromSources(const std::string& name);

// The folder of the platform's sample reports, which the demo's report ids name.
std::filesystem::path SampleReportFolder();

// Every area bit of a window.
inline constexpr std::uint32_t kAllAreas = 0xFFFFFFFFu;

} // namespace tv::testing
