#pragma once

#include <QAbstractTableModel>

namespace tv {
class Window;
}

namespace tv::qtview {

// The rows of one list control as a table: cells through the columns' current pictures, icon columns as
// icons, alignment, headers and tips from the list format. It reads the window on every call, so a changed
// picture or row set only needs Refresh.
class ListModel final : public QAbstractTableModel {
public:
    ListModel(const Window& window, int control, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Refresh();

private:
    const Window& m_window;
    int m_control;
};

Qt::Alignment ToQtAlignment(int alignment);

} // namespace tv::qtview
