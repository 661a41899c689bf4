#pragma once

#include "platform/ui/scripted_display.h"

#include <set>
#include <string>
#include <vector>

namespace tv::host {

// An operator who, once the window of `procedure` waits and the script has no step for it, presses every button
// that window shows enabled, one after the other, closes whatever opens on top and answers every message by its
// escape button; then cancels the window and hands back to the script. What each press did is kept for the test.
class ButtonTour final : public ScriptPlayingDisplay {
public:
    struct Press {
        std::string button;
        std::vector<std::string> windows; // procedures opened on top
        std::vector<std::string> messages; // "title: text"
        int changes = 0; // controls of the toured window that changed
        std::string refused; // why the window would not take the press
    };

    explicit ButtonTour(std::string procedure, std::set<std::string> skipped = {});

    const std::vector<Press>& Presses() const { return m_presses; }

    bool Toured() const { return m_toured; }

    // The presses left Cancel disabled, so the window was closed by its close box instead.
    bool CancelLeftDisabled() const { return m_cancel_left_disabled; }

    // Every press that showed the not-built notice, a file error or was refused, one line each.
    std::vector<std::string> Faults() const;

    void WindowOpened(const Window& window) override;
    void WindowClosed(const Window& window) override;
    void ControlChanged(const Window& window, const ControlChange& change) override;
    Button Ask(const MessageBox& box) override;
    std::optional<std::string> AskFileName(const FileDialog& dialog) override;
    OperatorAction NextAction(const Window& window) override;
    void ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason) override;
    bool Abandoning() const override;

private:
    bool Touring() const { return m_tour_window != nullptr && !m_toured; }

    OperatorAction NextPress(const Window& window);

    std::string m_procedure;
    std::set<std::string> m_skipped;
    const Window* m_tour_window = nullptr;
    std::vector<std::string> m_buttons;
    std::size_t m_next = 0;
    bool m_toured = false;
    // Actions taken on windows above the toured one since the last press: a window that will not close is
    // cancelled, then given up on.
    int m_actions_on_top = 0;
    bool m_stuck = false;
    bool m_cancel_left_disabled = false;
    std::vector<Press> m_presses;
};

} // namespace tv::host
