/*
 * Turns an accepted toolbar button into an action and offers it to the registered lists or forms.
 * TakeEvent reads the event and control from the window manager stored by Init, gets the action
 * from the control's name and walks the targets until one takes it. Targets are held as plain
 * pointers, so each must be removed before it is destroyed if the toolbar is still in use.
 */
#include "platform/volre/report/toolbar.h"

#include "platform/runtime/text.h"
#include "platform/volre/framework/window_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tv {

namespace {

constexpr std::string_view kToolbarPrefix = "?Toolbar:";

// Names are in upper case because they are compared with the upper-cased rest of the control's
// name.
constexpr std::array<std::pair<std::string_view, ToolbarAction>, 11> kActionNames { {
    { "INSERT", ToolbarAction::Insert },
    { "CHANGE", ToolbarAction::Change },
    { "DELETE", ToolbarAction::Delete },
    { "SELECT", ToolbarAction::Select },
    { "TOP", ToolbarAction::Top },
    { "PAGEUP", ToolbarAction::PageUp },
    { "UP", ToolbarAction::Up },
    { "DOWN", ToolbarAction::Down },
    { "PAGEDOWN", ToolbarAction::PageDown },
    { "BOTTOM", ToolbarAction::Bottom },
    { "HELP", ToolbarAction::Help },
} };

} // namespace

std::optional<ToolbarAction> ToolbarActionFromControl(std::string_view control_name)
{
    // The length test also turns away the bare prefix, which names no action.
    if (control_name.size() <= kToolbarPrefix.size()
        || Upper(control_name.substr(0, kToolbarPrefix.size())) != Upper(kToolbarPrefix)) {
        return std::nullopt;
    }
    const std::string action = Upper(control_name.substr(kToolbarPrefix.size()));
    for (const auto& [name, value] : kActionNames) {
        if (action == name) {
            return value;
        }
    }
    return std::nullopt;
}

void ToolbarClass::Init(WindowManager& manager)
{
    m_manager = &manager;
}

void ToolbarClass::Kill()
{
    m_manager = nullptr;
}

void ToolbarClass::AddTarget(ToolbarTarget& target)
{
    // Adding a target again moves it to the end, so it is asked first and is not listed twice.
    RemoveTarget(target);
    m_targets.push_back(&target);
}

void ToolbarClass::RemoveTarget(ToolbarTarget& target)
{
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), &target), m_targets.end());
}

Byte ToolbarClass::TakeEvent()
{
    if (m_manager == nullptr || m_manager->EventNumber() != Event::Accepted || m_manager->Field() == 0) {
        return LevelGoOn;
    }
    const auto action = ToolbarActionFromControl(m_manager->GetWindow().Name(m_manager->Field()));
    if (!action) {
        return LevelGoOn;
    }
    // Runs from the newest target to the oldest. One that is inactive or declines passes the
    // action on, and if none takes it the event continues.
    for (auto target = m_targets.rbegin(); target != m_targets.rend(); ++target) {
        if ((*target)->ToolbarActive() && (*target)->TakeToolbar(*action)) {
            return LevelConsumed;
        }
    }
    return LevelGoOn;
}

} // namespace tv
