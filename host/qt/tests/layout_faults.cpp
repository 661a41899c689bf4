/*
 * Looks over a window for what an operator would see as broken: cut captions and amounts, controls
 * that reach out of their holder or cover one another, a window larger than the screen.
 * LayoutFaults checks the visible controls one by one and groups them by parent, then compares the
 * controls of each group in pairs. Positions count from the parent, so they can be compared
 * directly within a group. The window must be shown and laid out first, since hidden controls are
 * passed over and current sizes are read.
 */
#include "host/qt/tests/layout_faults.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

#include <map>
#include <sstream>

namespace tv::qtview {

namespace {

// Controls carry their ?-name as object name; the widgets Qt adds inside them do not.
bool IsControl(const QWidget* widget)
{
    return widget->objectName().startsWith(QLatin1Char('?'));
}

std::string Name(const QWidget* widget)
{
    return widget->objectName().toStdString();
}

std::string Describe(const QRect& rect)
{
    std::ostringstream out;
    out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
    return out.str();
}

// The caption as Qt draws it, without the marks for shortcut keys: "&Save && Close" becomes "Save
// & Close". Double marks are first parked as a control character, or removing the single ones
// would take them too.
QString Shown(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width the caption needs inside its control beyond the text itself.
int CaptionRoom(const QWidget* widget)
{
    const QStyle* style = widget->style();
    if (qobject_cast<const QCheckBox*>(widget) != nullptr) {
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
    }
    if (qobject_cast<const QRadioButton*>(widget) != nullptr) {
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // Comes to one margin in all, half of it on each side. With a margin of 6 and an icon 16
        // wide, the caption loses 16 + 4 + 6 = 26 pixels.
        return icon + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget) / 2;
    }
    return 0;
}

void CheckCaption(const QWidget* widget, std::vector<std::string>& faults)
{
    QString text;
    int room = widget->contentsRect().width();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A wrapped label continues on its next line, and one with a picture shows no text.
        if (label->wordWrap() || !label->pixmap().isNull()) {
            return;
        }
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
        room -= CaptionRoom(widget);
    } else {
        return;
    }
    text = Shown(text);
    if (text.trimmed().isEmpty()) {
        return;
    }
    const QFontMetrics metrics(widget->font());
    const int needed = metrics.horizontalAdvance(text);
    // The width is held against what the indicator or icon leaves, the height against the whole
    // control. A caption of 80 pixels in a check box 90 wide, with 20 taken by box and spacing,
    // has 70 and is reported.
    if (needed > room || widget->height() < metrics.height()) {
        std::ostringstream out;
        out << Name(widget) << " cuts its caption \"" << text.toStdString() << "\": it needs " << needed << 'x'
            << metrics.height() << ", it has " << room << 'x' << widget->height();
        faults.push_back(out.str());
    }
}

void CheckColumns(const QTableView* table, std::vector<std::string>& faults)
{
    const QAbstractItemModel* model = table->model();
    if (model == nullptr) {
        return;
    }
    const QFontMetrics metrics(table->font());
    // At most the first fifty rows are measured, which bounds the work on a long table.
    const int rows = std::min(model->rowCount(), 50);
    // Qt's item delegates keep this much free on both sides of a cell's text: a frame metric of 2
    // gives 2 * (2 + 1) = 6 pixels.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int column = 0; column < model->columnCount(); ++column) {
        if (table->isColumnHidden(column)) {
            continue;
        }
        const int width = table->columnWidth(column);
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        if (metrics.horizontalAdvance(heading) + margin > width && width > 0) {
            faults.push_back(Name(table) + " column " + std::to_string(column + 1) + " cuts its heading \""
                + heading.toStdString() + "\" in " + std::to_string(width) + " pixels");
        }
        // A text may run on under the next column, where the operator can widen it; an amount may not.
        const int alignment = model->data(model->index(0, column), Qt::TextAlignmentRole).toInt();
        // The alignment of the first row stands for the whole column.
        if ((alignment & Qt::AlignRight) == 0) {
            continue;
        }
        for (int row = 0; row < rows; ++row) {
            const QString text = model->data(model->index(row, column)).toString();
            if (!text.isEmpty() && metrics.horizontalAdvance(text) + margin > width) {
                std::ostringstream out;
                out << Name(table) << " column " << column + 1 << " ("
                    << model->headerData(column, Qt::Horizontal).toString().toStdString() << ") cuts \""
                    << text.toStdString() << "\" in " << width << " pixels";
                faults.push_back(out.str());
                // One cut amount is enough to report the column; more rows would repeat the same
                // fault.
                break;
            }
        }
    }
}

// A control drawn on a sheet's page where the page itself has nothing (buttons beside a tab's own buttons)
// lies on it without covering anything.
bool OnFreeRoomOfSheet(const QWidget* sheet_widget, const QWidget* control)
{
    const auto* sheet = qobject_cast<const QTabWidget*>(sheet_widget);
    if (sheet == nullptr || sheet->currentWidget() == nullptr) {
        return false;
    }
    const QWidget* page = sheet->currentWidget();
    // The control's position counts from its parent, the page's children from the page, so it is
    // converted before comparing. mapFrom needs that parent to be an ancestor of the page, which
    // holds because the caller passes a sheet and a control with the same parent.
    const QRect on_page(page->mapFrom(control->parentWidget(), control->pos()), control->size());
    if (on_page.top() < 0) {
        return false; // over the tabs
    }
    // Direct children are enough here, as their geometry is in the page's own coordinates; that of
    // deeper ones is not.
    for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsControl(child) && child->isVisible() && child->geometry().intersects(on_page)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<std::string> LayoutFaults(QWidget* window, int screen_width, int screen_height)
{
    std::vector<std::string> faults;
    if (window->width() > screen_width || window->height() > screen_height) {
        faults.push_back("the window is " + std::to_string(window->width()) + 'x' + std::to_string(window->height())
            + ", larger than the screen");
    }
    std::map<const QWidget*, std::vector<QWidget*>> by_container;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A control on a tab page that is not in front is not visible either, so a sheet is
        // checked with its current page.
        if (!IsControl(widget) || !widget->isVisible()) {
            continue;
        }
        // Done before the test for an empty size, so a caption squeezed down to nothing is still
        // reported.
        CheckCaption(widget, faults);
        if (widget->size().isEmpty()) {
            continue; // a group whose controls are all hidden takes no room
        }
        QWidget* holder = widget->parentWidget();
        // The holder's rect starts at 0,0 and the geometry counts from the same corner, so the two
        // compare without conversion.
        if (holder != nullptr && !holder->rect().contains(widget->geometry())) {
            faults.push_back(Name(widget) + " at " + Describe(widget->geometry()) + " reaches out of "
                + (IsControl(holder) ? Name(holder) : std::string("its window")) + " of " + Describe(holder->rect()));
        }
        by_container[holder].push_back(widget);
        if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            CheckColumns(table, faults);
        }
    }
    for (const auto& [holder, controls] : by_container) {
        for (std::size_t first = 0; first < controls.size(); ++first) {
            // Starts behind the first control, so each pair is looked at once.
            for (std::size_t second = first + 1; second < controls.size(); ++second) {
                const QRect overlap = controls[first]->geometry().intersected(controls[second]->geometry());
                // Controls that merely touch have an empty intersection: one 100 wide at 0 and its
                // neighbour at 100 do not overlap. The sheet may be either of the pair, so the
                // exception is tried both ways round.
                if (!overlap.isEmpty() && !OnFreeRoomOfSheet(controls[first], controls[second])
                    && !OnFreeRoomOfSheet(controls[second], controls[first])) {
                    faults.push_back(Name(controls[first]) + " at " + Describe(controls[first]->geometry())
                        + " overlaps " + Name(controls[second]) + " at " + Describe(controls[second]->geometry()));
                }
            }
        }
    }
    return faults;
}

} // namespace tv::qtview
