/*
 * Serves one list control of the window model to Qt's item views. It keeps no copy of rows or
 * columns: each call reads them from the window, which must therefore outlive the model. Qt counts
 * rows and columns from 0, while the window's cell texts and icon numbers count from 1, so data()
 * shifts between the two.
 */
#include "host/qt/list_model.h"

#include "host/qt/icon_provider.h"
#include "platform/ui/window.h"

namespace tv::qtview {

// Decimal alignment is shown as right alignment; a number outside the enumeration matches no case
// and ends up left aligned.
Qt::Alignment ToQtAlignment(int alignment)
{
    switch (static_cast<Alignment>(alignment)) {
    case Alignment::Right:
    case Alignment::Decimal:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

ListModel::ListModel(const Window& window, int control, QObject* parent)
    : QAbstractTableModel(parent)
    , m_window(window)
    , m_control(control)
{
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children; Qt expects 0 for them.
    return parent.isValid() ? 0 : static_cast<int>(m_window.Rows(m_control).size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) {
        return 0;
    }
    const auto columns = static_cast<int>(m_window.Columns(m_control).size());
    // A list without a format still shows its rows' values.
    if (columns == 0 && !m_window.Rows(m_control).empty()) {
        // The first row alone decides the count here, so longer rows below it would not widen the
        // table.
        return static_cast<int>(m_window.Rows(m_control).front().cells.size());
    }
    return columns;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const auto& columns = m_window.Columns(m_control);
    const auto column = static_cast<std::size_t>(index.column());
    // A column beyond the format, as in a list without one, counts as text, and the range test
    // must come first to keep columns[column] in bounds.
    const bool icon_column = column < columns.size() && columns[column].icon;
    switch (role) {
    case Qt::DisplayRole:
        // An icon column shows no text beside its picture.
        if (icon_column) {
            return {};
        }
        // Qt's cell (0, 0) is asked for as row 1, column 1.
        return QString::fromStdString(m_window.CellText(m_control, index.row() + 1, index.column() + 1));
    case Qt::DecorationRole: {
        if (!icon_column) {
            return {};
        }
        const auto& row = m_window.Rows(m_control)[static_cast<std::size_t>(index.row())];
        const auto& icons = m_window.IconList(m_control);
        // A row may carry fewer icon numbers than the list has columns.
        if (column >= row.icons.size()) {
            return {};
        }
        const int chosen = row.icons[column];
        // Icon numbers start at 1: with three icons, 3 picks icons[2], while 0 and 4 leave the
        // cell without a picture.
        if (chosen < 1 || chosen > static_cast<int>(icons.size())) {
            return {};
        }
        return IconFor(icons[static_cast<std::size_t>(chosen - 1)]);
    }
    case Qt::TextAlignmentRole:
        if (column < columns.size()) {
            return static_cast<int>(ToQtAlignment(static_cast<int>(columns[column].alignment)));
        }
        return {};
    case Qt::ToolTipRole:
        if (column < columns.size() && !columns[column].tip.empty()) {
            return QString::fromStdString(columns[column].tip);
        }
        return {};
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const auto& columns = m_window.Columns(m_control);
    const auto column = static_cast<std::size_t>(section);
    // A negative section becomes a huge unsigned number and fails the same range test.
    if (orientation != Qt::Horizontal || column >= columns.size()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(columns[column].header);
    case Qt::TextAlignmentRole: {
        // A heading without an alignment of its own follows its column's cells.
        const auto alignment
            = columns[column].header_aligned ? columns[column].header_alignment : columns[column].alignment;
        return static_cast<int>(ToQtAlignment(static_cast<int>(alignment)));
    }
    case Qt::ToolTipRole:
        return columns[column].tip.empty() ? QVariant() : QString::fromStdString(columns[column].tip);
    default:
        return {};
    }
}

// The reset makes attached views ask again for counts, cells and headings; they also lose their
// selection and current cell.
void ListModel::Refresh()
{
    beginResetModel();
    endResetModel();
}

} // namespace tv::qtview
