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
class DialogDisplay final : public ScriptPlayingDisplay {
public:
    std::map<std::string, std::map<std::string, ShownControl>> last_seen; // window, control ?-name

    OperatorAction NextAction(const Window& window) override
    {
        auto& controls = last_seen[window.ProcedureName()];
        for (int control = 1; control <= window.ControlCount(); ++control) {
            controls[window.Name(control)]
                = { window.IsEnabled(control), window.Text(control), window.GetProp(control, Prop::Picture).ToText() };
        }
        return script.NextAction(window);
    }
};

} // namespace tv::testing
