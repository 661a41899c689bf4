#include "host/qt/dialog_units.h"

#include <QFontMetrics>
#include <QString>

namespace tv::qtview {

DialogUnits DialogUnits::ForFont(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average over the alphabet, rounded as dialog base units are.
    const int alphabet
        = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const int width = (alphabet / 26 + 1) / 2;
    return DialogUnits(width > 0 ? width : 1, metrics.height() > 0 ? metrics.height() : 1);
}

QFont WindowFont(const std::string& face, int size)
{
    QFont font(face.empty() ? QStringLiteral("MS Sans Serif") : QString::fromStdString(face));
    font.setPointSize(size > 0 ? size : 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace tv::qtview
