#pragma once

#include <string>

namespace tv {

// Events keep the numbers the procedures test. Field events concern one control, window events the window.
enum class Event : int {
    Accepted = 1,
    NewSelection = 2,
    AlertKey = 15,
    Selected = 257, // a control received the focus
    Rejected = 258, // a control refused what was typed into it
    CloseWindow = 513, // also 201h: posting it asks the window to close
    OpenWindow = 515,
    GainFocus = 518,
    Sized = 561,
    Reload = 1023,
};

inline constexpr Event ReloadEvent = Event::Reload;

// Key codes the procedures alert and test.
inline constexpr int AccessRightsKey = 631; // Ctrl+F8
inline constexpr int HistoryKey = 734; // recall of a field's value in the last saved record

bool IsWindowEvent(Event event);
// "accepted (1)"; unknown numbers as "event 77"
std::string EventText(Event event);

} // namespace tv
