#pragma once

#include "platform/ui/display.h"
#include "platform/volre/report/action_poller.h"

#include <memory>
#include <string>
#include <vector>

class QObject;
class QWidget;
class QEventLoop;

namespace tv {

namespace qtview {
class WindowView;
}

// The window model shown with Qt Widgets. Each window the model opens becomes a dialog, modal over the one
// beneath; the window loop's wait for the operator's next action runs a local event loop until the widgets
// deliver one. Without an operator (an offscreen run) nothing is waited for: a window with no action queued
// closes, and message boxes get their escape answer, written to standard error. A batch process running
// between two waits asks it for what the operator did meanwhile (a progress window's Cancel).
class QtDisplay final
    : public Display
    , public ActionPoller {
public:
    // The Qt application must exist first.
    explicit QtDisplay(bool interactive);
    ~QtDisplay() override;
    QtDisplay(const QtDisplay&) = delete;
    QtDisplay& operator=(const QtDisplay&) = delete;

    void WindowOpened(const Window& window) override;
    void WindowClosed(const Window& window) override;
    void ControlChanged(const Window& window, const ControlChange& change) override;
    void ColumnHeaderChanged(const Window& window, int control, int column) override;
    Button Ask(const MessageBox& box) override;
    std::optional<std::string> AskFileName(const FileDialog& dialog) override;
    OperatorAction NextAction(const Window& window) override;
    void ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason) override;
    // Lets the widgets take what arrived (clicks, keys, repaints) and hands over the window's next action
    // without waiting for one.
    std::optional<OperatorAction> PollAction(const Window& window) override;

    bool Abandoning() const override { return m_abandoning; }

    bool Interactive() const { return m_interactive; }

    // The first window that waits for the operator is drawn into `path` (PNG); then every window closes.
    void SnapshotFirstWaitingWindow(std::string path);

    bool SnapshotTaken() const { return m_snapshot_taken; }

    // Why the snapshot could not be written; empty when it was or none was asked for.
    const std::string& SnapshotError() const { return m_snapshot_error; }

    // Draws an open window into a PNG file; false when it is not open here or the file cannot be written.
    bool SaveSnapshot(const Window& window, const std::string& path);

    // Every box asked, in order.
    const std::vector<MessageBox>& Messages() const { return m_messages; }

    // The dialog of an open window and the widget of one of its controls; null when there is none.
    QWidget* WindowWidget(const Window& window) const;
    QWidget* ControlWidget(const Window& window, int control) const;
    std::size_t PendingActions(const Window& window) const;

    // The top window, for boxes shown outside a window's calls.
    QWidget* TopWidget() const;

    // Operator keys that a window alerts reach it as key actions.
    bool TakeKey(QObject* target, int qt_key, int modifiers);

private:
    qtview::WindowView* Find(const Window& window) const;
    void ActionQueued();
    void DropViewsAbove(const qtview::WindowView* view);

    bool m_interactive;
    std::vector<std::unique_ptr<qtview::WindowView>> m_views; // bottom to top
    std::vector<MessageBox> m_messages;
    std::unique_ptr<QObject> m_key_filter;
    QEventLoop* m_waiting = nullptr;
    std::string m_snapshot_path;
    std::string m_snapshot_error;
    bool m_snapshot_taken = false;
    bool m_abandoning = false;
};

} // namespace tv
