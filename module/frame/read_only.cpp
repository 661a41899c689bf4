/*
 * Compares each property with the wanted state first, so a control already in that state gets no
 * SetProp call.
 */
#include "module/frame/read_only.h"

#include "platform/ui/window.h"

namespace tv {

void SetReadOnlyControl(Window& window, int control, bool on)
{
    for (const Prop prop : { Prop::ReadOnly, Prop::Skip }) {
        if (window.GetProp(control, prop).IsTrue() != on) {
            window.SetProp(control, prop, Value(on ? 1 : 0));
        }
    }
}

} // namespace tv
