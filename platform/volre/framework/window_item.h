#pragma once

#include "platform/runtime/field_types.h"

namespace tv {

class WindowManager;

// A component that lives with one window: a drop list, a resizer, a toolbar, the translator's hook.
// The window manager calls these in the order the items were added.
class WindowItem {
public:
    virtual ~WindowItem() = default;

    // The window is open; the item may touch its controls.
    virtual void Init(WindowManager&) { }

    virtual void Kill() { }

    // Before the window manager's own dispatch; a non-zero answer ends the event with it.
    virtual Byte TakeEvent() { return 0; }

    // Record fields into the item's controls, and back.
    virtual void Reset(bool) { }

    virtual void Update() { }
};

} // namespace tv
