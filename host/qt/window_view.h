#pragma once

#include "platform/ui/display.h"
#include "platform/ui/operator_action.h"

#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QDialog;
class QTabWidget;
class QTableView;
class QRadioButton;
class QLabel;
class QScrollArea;
class QObject;

namespace tv {
class Window;
}

namespace tv::qtview {

class ListModel;
class DialogUnits;

// The Qt widgets of one open window of the window model: built from its layout and state when it opens,
// kept in step with each change the model reports, and turning what the operator does into operator actions
// that wait here until the window loop asks for them.
class WindowView {
public:
    using ActionQueued = std::function<void()>;

    // `owner` is the window beneath (null for the first): the view is modal over it.
    WindowView(const Window& window, QWidget* owner, ActionQueued on_action);
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    const Window& Model() const { return m_window; }

    QDialog* Widget() const;
    // The widget that shows `control` (a tab's page for a tab); null for none.
    QWidget* ControlWidget(int control) const;

    void Apply(const ControlChange& change);
    // What the model changes without a notice (ticks, radios, progress, focus) is read again before waiting.
    void Sync();
    void Refused(const OperatorAction& action, const std::string& reason);

    bool HasAction() const { return !m_actions.empty(); }

    OperatorAction TakeAction();
    void Queue(OperatorAction action);

    std::size_t PendingActions() const { return m_actions.size(); }

    // The list control `target` is (or lies in); 0 for none.
    int ListHolding(const QObject* target) const;
    // Enter on a list, as a double click gives it: the list's default action when the window alerts Enter.
    bool EnterOnList(int control);

private:
    struct Control {
        QWidget* widget = nullptr;
        ListModel* model = nullptr;
        QTabWidget* sheet = nullptr; // for a tab: the sheet it sits in
        std::vector<QRadioButton*> radios;
        bool has_buddy = false;
        QLabel* caption = nullptr; // a captioned row group's caption, in the form's prompt column
    };

    void Build();
    void FitForm();
    QWidget* Create(int control, QWidget* parent);
    void BuildChildren(int container, QWidget* host);
    void LayOut(int container, QWidget* host, const std::vector<int>& children);
    void PlaceAbsolute(int container, QWidget* host, const std::vector<int>& children, const DialogUnits& units);
    bool AllPositioned(const std::vector<int>& children) const;
    // The control is placed by the form its container's controls make, not at a position of its own.
    bool InForm(int control) const;
    bool HasNoRoomForCaption(int control) const;
    void ConnectActions(int control);
    void UpdateText(int control, bool force = false);
    void UpdateHidden(int control);
    void UpdateEnabled(int control);
    void UpdateReadOnly(int control);
    void UpdateSelection(int control);
    void UpdateRows(int control);
    void UpdateColumns(int control);
    void FitColumns(int control);
    void UpdateChecked(int control);
    void UpdateGeometry(int control);
    void ApplyAllState();
    std::string NameOf(int control) const;
    Control& At(int control);
    const Control& At(int control) const;

    const Window& m_window;
    std::unique_ptr<QObject> m_form_filter;
    std::unique_ptr<QDialog> m_dialog;
    QWidget* m_form = nullptr; // the contents of a window placed as a form, in its scroll area
    QScrollArea* m_form_scroll = nullptr;
    std::vector<Control> m_controls;
    std::vector<std::pair<int, QWidget*>> m_hosts; // each container and the widget its controls sit in
    std::deque<OperatorAction> m_actions;
    ActionQueued m_on_action;
    int m_synced_focus = 0;
    bool m_placed = false; // the controls have been placed once
    bool m_updating = false; // changes made from the model raise no operator action
};

} // namespace tv::qtview
