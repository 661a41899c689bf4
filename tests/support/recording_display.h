#pragma once

#include "platform/ui/display.h"

#include <optional>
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

    Button Ask(const MessageBox& box) override;

    std::optional<std::string> AskFileName(const FileDialog&) override { return std::nullopt; }

    OperatorAction NextAction(const Window&) override;

    void ActionRefused(const Window&, const OperatorAction&, const std::string&) override { }

    std::vector<MessageBox> boxes;
};

} // namespace tv::testing
