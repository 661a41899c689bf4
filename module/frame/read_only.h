#pragma once

namespace tv {

class Window;

// Makes a control read-only and takes it out of the Tab order, or gives both back: the two always go together.
void SetReadOnlyControl(Window& window, int control, bool on);

} // namespace tv
