/*
 * Wraps a window's event handling in its access rights. TakeGovernedEvent runs the key check and
 * the refusal ahead of the window's own handler and applies the rights after it.
 */
#include "module/frame/governed_events.h"

#include "module/frame/access_rights.h"
#include "platform/ui/event.h"
#include "platform/ui/window.h"
#include "platform/volre/framework/window_manager.h"

namespace tv {

void AlertAccessRightsKey(Window& window)
{
    window.Alert(AccessRightsKey);
}

bool RegisterOnAccessRightsKey(WindowManager& manager, const AccessRights& rights)
{
    if (manager.EventNumber() != Event::AlertKey || manager.Keycode() != AccessRightsKey) {
        return false;
    }
    rights.RegisterAccessAreas();
    manager.SetKeycode(0);
    return true;
}

Byte RefuseDisabledAccepted(const WindowManager& manager)
{
    const int control = manager.Field();
    // A field number outside 1 to ControlCount names no control whose properties could be read, so
    // such an event goes on.
    if (manager.EventNumber() != Event::Accepted || control <= 0 || control > manager.GetWindow().ControlCount()) {
        return LevelGoOn;
    }
    const Window& window = manager.GetWindow();
    const bool disabled = window.GetProp(control, Prop::Disabled).ToInt() == 1;
    const bool let_through = window.GetProp(control, Prop::AcceptFilter).ToInt() != 0;
    // Disabled 1 with AcceptFilter 0 is consumed; Disabled 1 with AcceptFilter 1 goes on.
    return disabled && !let_through ? LevelConsumed : LevelGoOn;
}

void CloseRefusedInsertForm(WindowManager& manager)
{
    manager.SetViewOnly(true);
    Window& window = manager.GetWindow();
    // A window without controls would give the empty range 1 to 0.
    if (window.ControlCount() > 0) {
        window.Hide(1, window.ControlCount());
    }
    manager.Post(Event::CloseWindow);
}

Byte TakeGovernedEvent(WindowManager& manager, const AccessRights& rights, const std::function<Byte()>& handle)
{
    RegisterOnAccessRightsKey(manager, rights);
    if (RefuseDisabledAccepted(manager) != LevelGoOn) {
        return LevelConsumed;
    }
    // Calling an empty std::function throws, so a missing handler counts as LevelGoOn.
    const Byte answer = handle ? handle() : LevelGoOn;
    rights.ApplyAccessRights(manager.GetWindow());
    return answer;
}

} // namespace tv
