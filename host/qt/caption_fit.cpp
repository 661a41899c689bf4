#include "host/qt/caption_fit.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace tv::qtview {

namespace {

constexpr int kGap = 2; // pixels kept between two controls
constexpr int kNarrowestField = 40;
constexpr double kSmallestFont = 0.75;

QString Shown(const QString& caption)
{
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool IsField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr
        || qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

bool SameLine(const QRect& one, const QRect& other)
{
    return one.top() <= other.bottom() && other.top() <= one.bottom();
}

} // namespace

int CaptionWidth(const QWidget* control)
{
    QString text;
    int room = control->width() - control->contentsRect().width();
    const QStyle* style = control->style();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap() || !label->pixmap().isNull()) {
            return 0;
        }
        text = label->text();
    } else if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
        text = check->text();
        room += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        text = radio->text();
        room += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        text = button->text();
        room += (button->icon().isNull() ? 0 : button->iconSize().width() + 4)
            + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
    } else {
        return 0;
    }
    text = Shown(text);
    if (text.trimmed().isEmpty()) {
        return 0;
    }
    return QFontMetrics(control->font()).horizontalAdvance(text) + room;
}

void FitCaption(QWidget* control, const std::vector<QWidget*>& neighbours)
{
    const int needed = CaptionWidth(control);
    if (needed == 0) {
        return;
    }
    QRect place = control->geometry();
    // The nearest neighbour on the line to the right, and the container's edge.
    int limit = control->parentWidget() != nullptr ? control->parentWidget()->width() - kGap : place.right();
    QWidget* next = nullptr;
    for (QWidget* neighbour : neighbours) {
        const QRect other = neighbour->geometry();
        if (neighbour == control || neighbour->isHidden() || !SameLine(place, other) || other.left() <= place.left()) {
            continue;
        }
        if (other.left() - kGap < limit) {
            limit = other.left() - kGap;
            next = neighbour;
        }
    }
    const int room = limit - place.left() + 1;
    if ((needed <= place.width() && place.width() <= room) || room <= 0) {
        return;
    }
    // Never over the next control; as wide as the caption where there is room.
    place.setWidth(std::max(std::min(place.width(), room), std::min(needed, room)));
    if (place.width() < needed && next != nullptr && IsField(next)) {
        QRect field = next->geometry();
        const int taken = std::min(needed - place.width(), field.width() - kNarrowestField);
        if (taken > 0) {
            field.setLeft(field.left() + taken);
            next->setGeometry(field);
            place.setWidth(place.width() + taken);
        }
    }
    control->setGeometry(place);
    if (place.width() < needed) {
        QFont font = control->parentWidget() != nullptr ? control->parentWidget()->font() : control->font();
        const double scale = std::max(kSmallestFont, static_cast<double>(place.width()) / needed);
        font.setPointSizeF(std::floor(font.pointSizeF() * scale * 4) / 4);
        control->setFont(font);
    }
}

} // namespace tv::qtview
