#pragma once

#include <Qt>

namespace tv::qtview {

// The key code a window alerts and tests (F8 is 119, with Ctrl 631), from a Qt key and its modifiers; 0 for
// a key that has no code.
int PlatformKeyCode(int qt_key, Qt::KeyboardModifiers modifiers);

} // namespace tv::qtview
