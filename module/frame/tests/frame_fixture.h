#pragma once

#include "platform/runtime/value.h"
#include "platform/ui/display.h"
#include "platform/ui/layout.h"
#include "platform/ui/window.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tv::testing {

// A display for code that shows boxes outside a scripted window: keeps every box and answers its default
// button; a window it is asked to act on closes at once.
class RecordingDisplay final : public Display {
public:
    void WindowOpened(const Window&) override { }

    void WindowClosed(const Window&) override { }

    void ControlChanged(const Window&, const ControlChange&) override { }

    Button Ask(const MessageBox& box) override
    {
        boxes.push_back(box);
        return box.DefaultButton();
    }

    std::optional<std::string> AskFileName(const FileDialog&) override { return std::nullopt; }

    OperatorAction NextAction(const Window&) override { return OperatorAction::Close(); }

    void ActionRefused(const Window&, const OperatorAction&, const std::string&) override { }

    std::vector<MessageBox> boxes;
};

// A database of the product's tables and views without demo data, in a folder of its own, and the module as
// a fresh load leaves it: its own error and INI managers current, the module variables cleared, no sibling
// calls logged.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Exec(const std::string& statement, const std::vector<Value>& values = {});

    std::filesystem::path m_dir;
};

// A window over a layout given as text.
std::unique_ptr<Window> MakeWindow(const std::string& layout_text, const std::string& procedure);

} // namespace tv::testing
