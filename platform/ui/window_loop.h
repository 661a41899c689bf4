#pragma once

#include "platform/ui/event.h"

namespace tv {

class Window;

// Receives each event of a running window. The answer is the handler's level code (0 go on, 5 consumed ...);
// the loop itself only stops when the handler closes the window.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual int TakeEvent(Window& window, Event event, int control) = 0;
};

// Runs an open window until it closes: posted events first, in order, then the next operator action from the
// window's display. An action the window refuses goes back to the display and raises nothing. When the display
// abandons the session the window closes without asking it again.
void RunWindow(Window& window, WindowEvents& events);

// How many events may follow one another without an operator action before the loop calls it a runaway.
inline constexpr int kMaxEventsPerAction = 10000;

} // namespace tv
