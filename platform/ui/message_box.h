#pragma once

#include <string>
#include <vector>

namespace tv {

enum class Icon { None, Stop, Exclamation, Question, Information };

enum class Button { None = 0, Ok = 1, Yes = 2, No = 4, Abort = 8, Retry = 16, Ignore = 32, Cancel = 64 };

// A set of buttons, combined with |: Button::Yes | Button::No.
class Buttons {
public:
    constexpr Buttons(Button button) // NOLINT(google-explicit-constructor)
        : m_bits(static_cast<int>(button))
    {
    }

    constexpr bool Has(Button button) const { return (m_bits & static_cast<int>(button)) != 0; }

    constexpr int Bits() const { return m_bits; }

    // In the order a box shows them.
    std::vector<Button> List() const;

    friend constexpr Buttons operator|(Buttons a, Buttons b) { return Buttons(a.m_bits | b.m_bits); }

    friend constexpr bool operator==(Buttons a, Buttons b) = default;

private:
    constexpr explicit Buttons(int bits)
        : m_bits(bits)
    {
    }

    int m_bits;
};

constexpr Buttons operator|(Button a, Button b)
{
    return Buttons(a) | Buttons(b);
}

struct MessageBox {
    std::string text; // "|" starts a new line
    std::string title;
    Icon icon = Icon::None;
    Buttons buttons = Button::Ok;
    Button default_button = Button::None; // None: the first button

    // A question with Yes and No, No the default, as the procedures ask them.
    static MessageBox Question(std::string text, std::string title);
    static MessageBox Notice(std::string text, std::string title, Icon icon);

    // The text with "|" turned into line breaks.
    std::string DisplayText() const;

    // A box without a title shows no icon.
    Icon ShownIcon() const { return title.empty() ? Icon::None : icon; }

    Button DefaultButton() const;
    // What closing the box without a choice answers: Cancel, else No, else the default.
    Button EscapeButton() const;
};

std::string ButtonName(Button button);
std::string IconName(Icon icon);

// A file-selection dialog: masks as "Comma separated|*.csv|All files|*.*".
struct FileDialog {
    std::string title;
    std::string masks;
    std::string initial;
    bool save = false;
};

} // namespace tv
