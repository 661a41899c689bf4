#pragma once

#include "platform/runtime/value.h"
#include "platform/ui/display.h"
#include "platform/volre/error_class.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tv::testing {

// Keeps every box it is shown and answers its default; a window it is asked to act on closes at once.
class BoxRecorder final : public Display {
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

    std::filesystem::path m_dir;
    ErrorClass m_errors;
    BoxRecorder m_boxes;
    std::unique_ptr<DisplayScope> m_display_scope;
};

} // namespace tv::testing
