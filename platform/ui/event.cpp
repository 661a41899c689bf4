/*
 * Sorts events into window and field events and names them for people to read. Both functions
 * switch over Event, so a new enumerator needs a look at each.
 */
#include "platform/ui/event.h"

namespace tv {

bool IsWindowEvent(Event event)
{
    switch (event) {
    case Event::CloseWindow:
    case Event::OpenWindow:
    case Event::GainFocus:
    case Event::Sized:
    case Event::Reload:
        return true;
    // Field events and unlisted numbers both count as not being window events.
    default:
        return false;
    }
}

std::string EventText(Event event)
{
    const auto number = std::to_string(static_cast<int>(event));
    switch (event) {
    case Event::Accepted:
        return "accepted (" + number + ")";
    case Event::NewSelection:
        return "new selection (" + number + ")";
    case Event::AlertKey:
        return "alert key (" + number + ")";
    case Event::Selected:
        return "selected (" + number + ")";
    case Event::Rejected:
        return "rejected (" + number + ")";
    case Event::CloseWindow:
        return "close window (" + number + ")";
    case Event::OpenWindow:
        return "open window (" + number + ")";
    case Event::GainFocus:
        return "gain focus (" + number + ")";
    case Event::Sized:
        return "sized (" + number + ")";
    case Event::Reload:
        return "reload (" + number + ")";
    }
    // The switch has no default: Event is based on int and can hold numbers without an enumerator,
    // which end up here.
    return "event " + number;
}

} // namespace tv
