/*
 * Checks the plain conversions between Qt's values and the program's own against tables of cases:
 * a key press to a key code, a list of masks to a file dialog filter, and a message button to Qt
 * and back. No window is opened here and no state is shared, so the cases can run in any order.
 */
#include "host/qt/key_codes.h"
#include "host/qt/message_dialogs.h"

#include <gtest/gtest.h>

namespace tv::qtview {
namespace {

struct KeyCase {
    const char* name;
    int qt_key;
    Qt::KeyboardModifiers modifiers;
    int code;
};

class KeyCodeTest : public ::testing::TestWithParam<KeyCase> { };

TEST_P(KeyCodeTest, QtKeysBecomeTheCodesWindowsAlert)
{
    EXPECT_EQ(PlatformKeyCode(GetParam().qt_key, GetParam().modifiers), GetParam().code);
}

// Modifiers add to the key's own code: Shift 0x100, Ctrl 0x200, Alt 0x400. So Ctrl+F8 is 0x200 +
// 0x77 = 631 and Ctrl+Shift+Delete is 0x300 + 0x2E = 0x32E. A modifier pressed alone gives 0.
INSTANTIATE_TEST_SUITE_P(Keys, KeyCodeTest,
    ::testing::Values(KeyCase { "CtrlF8", Qt::Key_F8, Qt::ControlModifier, 631 },
        KeyCase { "F1", Qt::Key_F1, Qt::NoModifier, 0x70 }, KeyCase { "F12", Qt::Key_F12, Qt::NoModifier, 0x7B },
        KeyCase { "ShiftF3", Qt::Key_F3, Qt::ShiftModifier, 0x172 },
        KeyCase { "AltX", Qt::Key_X, Qt::AltModifier, 0x458 },
        KeyCase { "CtrlShiftDelete", Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, 0x32E },
        KeyCase { "KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 0x0D },
        KeyCase { "ModifierAlone", Qt::Key_Control, Qt::ControlModifier, 0 }),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

struct FilterCase {
    const char* masks;
    const char* filter;
};

class FileFilterTest : public ::testing::TestWithParam<FilterCase> { };

TEST_P(FileFilterTest, MasksBecomeQtFilters)
{
    EXPECT_EQ(FileDialogFilter(GetParam().masks).toStdString(), GetParam().filter);
}

// Semicolons between masks become spaces inside the brackets. Text without a bar, empty or not,
// comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Masks, FileFilterTest,
    ::testing::Values(FilterCase { "Comma separated|*.csv|All files|*.*", "Comma separated (*.csv);;All files (*.*)" },
        FilterCase { "Text|*.txt;*.csv", "Text (*.txt *.csv)" }, FilterCase { "", "" },
        FilterCase { "*.csv", "*.csv" }));

TEST(MessageButtons, EveryButtonRoundTripsThroughQt)
{
    for (const Button button :
        { Button::Ok, Button::Yes, Button::No, Button::Abort, Button::Retry, Button::Ignore, Button::Cancel }) {
        EXPECT_EQ(FromQtButton(ToQtButton(button)), button) << ButtonName(button);
    }
    // A Qt button with no counterpart comes back as None.
    EXPECT_EQ(FromQtButton(QMessageBox::Help), Button::None);
}

} // namespace
} // namespace tv::qtview
