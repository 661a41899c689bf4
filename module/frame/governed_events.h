#pragma once

#include "platform/runtime/field_types.h"

#include <functional>

namespace tv {

class AccessRights;
class Window;
class WindowManager;

// The governed windows' SetAlerts adds the access-rights key.
void AlertAccessRightsKey(Window& window);

// The access-rights key (Ctrl+F8) on an alert-key event: registers the window's areas and resets the key
// code, so that nothing else handles the key. True when it did.
bool RegisterOnAccessRightsKey(WindowManager& manager, const AccessRights& rights);

// An accepted event of a disabled control is dropped, unless the control lets such events through
// (7A19h = 1), so that a keyboard shortcut cannot press a disabled button: 5, else 0.
Byte RefuseDisabledAccepted(const WindowManager& manager);

// A header or line form opened for insert without "Access" goes through its whole initialisation and then
// ends here: it answers as a form opened for viewing does (ResponseCancelled, nothing saved, nothing asked),
// shows nothing more and closes at once.
void CloseRefusedInsertForm(WindowManager& manager);

// TakeEvent of a governed window: the access-rights key and the disabled-control refusal first, then
// `handle` (the window's own handling and the framework's), then the rights re-applied without reading them
// again. A refusal answers 5 without `handle`; otherwise `handle`'s answer.
Byte TakeGovernedEvent(WindowManager& manager, const AccessRights& rights, const std::function<Byte()>& handle);

} // namespace tv
