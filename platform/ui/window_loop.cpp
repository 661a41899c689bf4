/*
 * Drives one open window as a loop that drains the window's posted events into the handler and,
 * once none is left, shows the window and asks its display for an operator action. Applying an
 * action may post new events, which the next passes deliver.
 */
#include "platform/ui/window_loop.h"

#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"
#include "platform/ui/window.h"

namespace tv {

void RunWindow(Window& window, WindowEvents& events)
{
    auto* display = window.GetDisplay();
    if (display == nullptr) {
        throw UiError(window.Describe(0) + " runs without being opened on a display");
    }
    int run = 0;
    while (!window.IsClosed()) {
        if (display->Abandoning()) {
            window.Close();
            break;
        }
        auto posted = window.TakePosted();
        if (!posted) {
            run = 0;
            window.Display();
            const auto action = display->NextAction(window);
            if (auto refused = window.Apply(action); !refused.empty()) {
                display->ActionRefused(window, action, refused);
            }
            continue;
        }
        // The count restarts when the queue runs empty, so event 10001 in a row closes the window
        // and throws.
        if (++run > kMaxEventsPerAction) {
            window.Close();
            throw UiError(window.Describe(0) + " keeps posting events to itself (last: " + EventText(posted->event)
                + " to " + window.Describe(posted->control) + ")");
        }
        // Set before the handler runs, because handlers such as ChoiceDrop::TakeEvent read the
        // event back through CurrentEvent.
        window.SetCurrentEvent(*posted);
        events.TakeEvent(window, posted->event, posted->control);
    }
}

} // namespace tv
