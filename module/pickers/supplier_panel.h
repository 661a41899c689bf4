#pragma once

#include "module/pickers/picker_member.h"
#include "platform/runtime/text.h"

namespace tv {

class Window;
class WindowManager;

namespace pickers {

// The supplier pickers' detail panel of the highlighted supplier, their primed locator, the captions of the
// installation's supplier groups and the buttons that open the payables windows for that supplier.
class SupplierPanel {
public:
    // The header's supplier (or ship-to supplier) is searched for as soon as the window takes events.
    static void PrimeLocator(WindowManager& manager, PrimedSupplier primed, int locator);

    // The group captions of APTABLENAMES, read when the window opened.
    static void ShowGroupCaptions(Window& window);
    // The list's group-A column is headed by the installation's own name for group A, even an empty one.
    static void ShowGroupAHeading(Window& window, int list);

    // On a list event: the panel follows the highlighted supplier when it is another one.
    void Follow(Window& window);

    // A payables button: the window's update, the payables window, and the window reset without force.
    static bool TakeButton(WindowManager& manager, int control);

private:
    CString<11> m_shown;
};

} // namespace pickers
} // namespace tv
