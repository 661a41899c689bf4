#include "fuzz/targets.h"
#include "platform/runtime/text.h"
#include "platform/ui/control_kind.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_error.h"

namespace tv::fuzz {

// A layout that parses numbers its controls from 1 in order, puts each inside an earlier control or the window,
// and finds every control by its name.
int Layout(const std::uint8_t* data, std::size_t size)
{
    tv::Layout layout;
    try {
        layout = ParseLayout(AsText(data, size), "fuzz.layout");
    } catch (const LayoutError&) {
        return 0;
    }
    for (std::size_t index = 0; index < layout.controls.size(); ++index) {
        const ControlDef& control = layout.controls[index];
        Require(control.number == static_cast<int>(index) + 1, "controls are numbered in layout order");
        Require(control.parent >= 0 && control.parent < control.number, "a control's parent comes before it");
        if (!control.name.empty()) {
            const ControlDef* found = layout.Find(control.name);
            Require(found != nullptr && EqualIgnoringCase(found->name, control.name),
                "a control is found by its name: " + control.name);
        }
    }
    return 0;
}

} // namespace tv::fuzz
