#pragma once

#include <QFont>

namespace tv::qtview {

// Layout positions are in dialog units: a quarter of the font's average character width across, an eighth of
// its height down.
class DialogUnits {
public:
    DialogUnits(int char_width, int char_height)
        : m_char_width(char_width)
        , m_char_height(char_height)
    {
    }

    static DialogUnits ForFont(const QFont& font);

    int X(int units) const { return units * m_char_width / 4; }

    int Y(int units) const { return units * m_char_height / 8; }

private:
    int m_char_width;
    int m_char_height;
};

// The window's font: the layout's face where it is installed (Qt substitutes a near one otherwise), size 8
// when the layout gives none.
QFont WindowFont(const std::string& face, int size);

} // namespace tv::qtview
