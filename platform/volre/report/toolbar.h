#pragma once

#include "platform/volre/framework/window_item.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tv {

// What the buttons of a window's toolbar ask of the list or form they drive.
enum class ToolbarAction { Insert, Change, Delete, Select, Top, PageUp, Up, Down, PageDown, Bottom, Help };

// A button of the toolbar is named "?Toolbar:" followed by its action ("?Toolbar:Insert").
std::optional<ToolbarAction> ToolbarActionFromControl(std::string_view control_name);

// A list or form the toolbar drives.
class ToolbarTarget {
public:
    virtual ~ToolbarTarget() = default;
    // True when the target carried the action out.
    virtual bool TakeToolbar(ToolbarAction action) = 0;

    // Only an active target is offered the actions (a list on a hidden tab is not).
    virtual bool ToolbarActive() const { return true; }
};

// The window's toolbar: an accepted toolbar button goes to the most recently added active target that takes
// it, and the event ends there.
class ToolbarClass final : public WindowItem {
public:
    void Init(WindowManager& manager) override;
    void Kill() override;
    Byte TakeEvent() override;

    void AddTarget(ToolbarTarget& target);
    void RemoveTarget(ToolbarTarget& target);

private:
    WindowManager* m_manager = nullptr;
    std::vector<ToolbarTarget*> m_targets;
};

} // namespace tv
