#pragma once

#include "platform/ui/display.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"

#include <map>
#include <string>

namespace tv::testing {

// What one control of a dialog showed when the dialog waited for the operator.
struct ShownControl {
    bool enabled = false;
    std::string text;
    std::string picture;
};

// Plays a script and keeps, for each window, its controls as they stood at the last wait for the operator.
class DialogDisplay final : public Display {
public:
    ScriptedDisplay script;
    std::map<std::string, std::map<std::string, ShownControl>> last_seen; // window, control ?-name

    void WindowOpened(const Window& window) override { script.WindowOpened(window); }

    void WindowClosed(const Window& window) override { script.WindowClosed(window); }

    void ControlChanged(const Window& window, const ControlChange& change) override
    {
        script.ControlChanged(window, change);
    }

    Button Ask(const MessageBox& box) override { return script.Ask(box); }

    std::optional<std::string> AskFileName(const FileDialog& dialog) override { return script.AskFileName(dialog); }

    OperatorAction NextAction(const Window& window) override
    {
        auto& controls = last_seen[window.ProcedureName()];
        for (int control = 1; control <= window.ControlCount(); ++control) {
            controls[window.Name(control)]
                = { window.IsEnabled(control), window.Text(control), window.GetProp(control, Prop::Picture).ToText() };
        }
        return script.NextAction(window);
    }

    void ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason) override
    {
        script.ActionRefused(window, action, reason);
    }

    bool Abandoning() const override { return script.Abandoning(); }
};

} // namespace tv::testing
