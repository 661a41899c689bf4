/*
 * Maps a Qt key to a base number and adds a fixed amount for each of Shift, Ctrl and Alt, so that
 * one int names the whole combination.
 */
#include "host/qt/key_codes.h"

namespace tv::qtview {

namespace {

// The base codes stay below 0x100 (the highest is 0x87, for F24), so the added amounts never run
// into them.
constexpr int kShift = 0x100;
constexpr int kCtrl = 0x200;
constexpr int kAlt = 0x400;

int BaseCode(int key)
{
    // F8 is seven past F1: 0x70 + 7 = 119, and with Ctrl 119 + 512 = 631.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return 0x70 + (key - Qt::Key_F1);
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key; // the same numbers as the letters' and digits' codes
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
        return 0x09;
    // The main Return key and the keypad's Enter share one code.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    default:
        return 0;
    }
}

} // namespace

int PlatformKeyCode(int qt_key, Qt::KeyboardModifiers modifiers)
{
    const int base = BaseCode(qt_key);
    // Leaves before the modifiers are added; otherwise an unmapped key with Shift would give 0x100
    // instead of 0.
    if (base == 0) {
        return 0;
    }
    int code = base;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        code += kShift;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        code += kCtrl;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        code += kAlt;
    }
    return code;
}

} // namespace tv::qtview
