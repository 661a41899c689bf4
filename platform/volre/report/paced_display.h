#pragma once

#include "platform/ui/scripted_display.h"
#include "platform/volre/report/action_poller.h"

#include <string>
#include <utility>
#include <vector>

namespace tv {

// A scripted operator for batch processes (tests): everything goes to the script, and between two cycles of
// a process the script's next step is played at one chosen poll (the first poll is 1; 0 never), which is
// how a test presses Cancel half way. It also keeps every text a control was given, in order.
class PacedDisplay final
    : public Display
    , public ActionPoller {
public:
    PacedDisplay(ScriptedDisplay& script, int act_at_poll)
        : m_script(script)
        , m_act_at(act_at_poll)
    {
    }

    std::optional<OperatorAction> PollAction(const Window& window) override;

    void WindowOpened(const Window& window) override { m_script.WindowOpened(window); }

    void WindowClosed(const Window& window) override { m_script.WindowClosed(window); }

    void ControlChanged(const Window& window, const ControlChange& change) override;

    Button Ask(const MessageBox& box) override { return m_script.Ask(box); }

    std::optional<std::string> AskFileName(const FileDialog& dialog) override { return m_script.AskFileName(dialog); }

    OperatorAction NextAction(const Window& window) override { return m_script.NextAction(window); }

    void ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason) override
    {
        m_script.ActionRefused(window, action, reason);
    }

    bool Abandoning() const override { return m_script.Abandoning(); }

    int Polls() const { return m_polls; }

    // The texts `control` was given, in order.
    std::vector<std::string> TextsOf(const std::string& control) const;

private:
    ScriptedDisplay& m_script;
    int m_act_at;
    int m_polls = 0;
    std::vector<std::pair<std::string, std::string>> m_texts;
};

} // namespace tv
