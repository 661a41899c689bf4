/*
 * Shows the model's windows as a stack of views, the last one on top, and feeds the operator's
 * actions back to the window loop. NextAction waits in a local event loop, which ActionQueued,
 * handed to each view as a callback, brings to an end; the action is then taken from the view's
 * queue. Alerted keys join that queue through an application-wide filter. Once m_abandoning is
 * set, nothing here clears it: NextAction closes each window, PollAction returns nothing and
 * questions go unasked.
 */
#include "host/qt/qt_display.h"

#include "host/qt/key_codes.h"
#include "host/qt/message_dialogs.h"
#include "host/qt/window_view.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPixmap>

#include <iostream>

namespace tv {

namespace {

// Installed on the application, so it sees a key press before the target widget does; returning
// true keeps the key from that widget.
class KeyFilter final : public QObject {
public:
    explicit KeyFilter(QtDisplay& display)
        : m_display(display)
    {
    }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (m_display.TakeKey(target, key->key(), static_cast<int>(key->modifiers()))) {
                return true;
            }
        }
        return QObject::eventFilter(target, event);
    }

private:
    QtDisplay& m_display;
};

} // namespace

QtDisplay::QtDisplay(bool interactive)
    : m_interactive(interactive)
    , m_key_filter(std::make_unique<KeyFilter>(*this))
{
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(m_key_filter.get());
    }
}

QtDisplay::~QtDisplay()
{
    // The filter calls back into this object and its views, so it is removed before they go.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(m_key_filter.get());
    }
    m_views.clear();
}

// Windows are told apart by address, so a copy of a window would not be found.
qtview::WindowView* QtDisplay::Find(const Window& window) const
{
    for (const auto& view : m_views) {
        if (&view->Model() == &window) {
            return view.get();
        }
    }
    return nullptr;
}

QWidget* QtDisplay::TopWidget() const
{
    return m_views.empty() ? nullptr : m_views.back()->Widget();
}

// With no loop waiting there is nothing to end: the action stays in its view, and NextAction
// checks for one before it waits.
void QtDisplay::ActionQueued()
{
    if (m_waiting != nullptr) {
        m_waiting->quit();
    }
}

void QtDisplay::WindowOpened(const Window& window)
{
    // TopWidget() is read before the new view joins the stack, so the parent is the window beneath
    // it.
    auto view = std::make_unique<qtview::WindowView>(window, TopWidget(), [this] { ActionQueued(); });
    view->Widget()->show();
    m_views.push_back(std::move(view));
}

void QtDisplay::WindowClosed(const Window& window)
{
    for (auto at = m_views.begin(); at != m_views.end(); ++at) {
        if (&(*at)->Model() == &window) {
            // Erasing destroys the view and invalidates the iterator, hence the immediate return.
            m_views.erase(at);
            return;
        }
    }
}

// `view` must be in the stack, which NextAction ensures through Find; an unknown one would empty
// it altogether.
void QtDisplay::DropViewsAbove(const qtview::WindowView* view)
{
    // Windows nest strictly: when a window waits again, every window opened over it has ended.
    while (!m_views.empty() && m_views.back().get() != view) {
        m_views.pop_back();
    }
}

void QtDisplay::ControlChanged(const Window& window, const ControlChange& change)
{
    if (auto* view = Find(window)) {
        view->Apply(change);
    }
}

void QtDisplay::ColumnHeaderChanged(const Window& window, int control, int column)
{
    // The column refresh re-reads every heading from the model.
    if (auto* view = Find(window)) {
        view->Apply({ ControlChange::Kind::Property, control, Prop::ColumnWidth, column });
    }
}

Button QtDisplay::Ask(const MessageBox& box)
{
    // Recorded before the mode is checked, so boxes that are never shown are listed too.
    m_messages.push_back(box);
    if (!m_interactive || m_abandoning) {
        std::cerr << (box.title.empty() ? std::string("Message") : box.title) << ": " << box.DisplayText() << '\n';
        return box.EscapeButton();
    }
    std::unique_ptr<QMessageBox> dialog(qtview::BuildMessageBox(box, TopWidget()));
    const int answer = dialog->exec();
    const Button chosen = qtview::FromQtButton(answer);
    // A result that matches no model button counts as the escape answer.
    return chosen == Button::None ? box.EscapeButton() : chosen;
}

std::optional<std::string> QtDisplay::AskFileName(const FileDialog& dialog)
{
    if (!m_interactive || m_abandoning) {
        return std::nullopt;
    }
    return qtview::RunFileDialog(dialog, TopWidget());
}

OperatorAction QtDisplay::NextAction(const Window& window)
{
    auto* view = Find(window);
    if (view == nullptr || m_abandoning) {
        return OperatorAction::Close();
    }
    DropViewsAbove(view);
    view->Sync();
    if (!m_snapshot_path.empty() && !m_snapshot_taken) {
        // The path is cleared before the attempt, so a failed picture is not tried again at the
        // next wait; m_snapshot_error then tells why.
        const std::string path = std::move(m_snapshot_path);
        m_snapshot_path.clear();
        if (SaveSnapshot(window, path)) {
            m_snapshot_taken = true;
        } else {
            m_snapshot_error = "could not write the picture to " + path;
        }
        // Set whether or not the picture was written, so that the run ends either way.
        m_abandoning = true;
        return OperatorAction::Close();
    }
    // The loop's end alone does not prove that this view has an action, as every view shares the
    // same callback; so the queue is tested again and the wait resumed if need be.
    while (!view->HasAction() && m_interactive && !m_abandoning) {
        QEventLoop loop;
        m_waiting = &loop;
        loop.exec();
        // The loop is a local object, so the pointer must be reset before it goes out of scope.
        m_waiting = nullptr;
    }
    if (!view->HasAction()) {
        if (!m_interactive) {
            m_abandoning = true; // no operator will ever answer: leave rather than wait
        }
        return OperatorAction::Close();
    }
    return view->TakeAction();
}

std::optional<OperatorAction> QtDisplay::PollAction(const Window& window)
{
    auto* view = Find(window);
    if (view == nullptr || m_abandoning) {
        return std::nullopt;
    }
    view->Sync();
    // Handles only the events that are pending and returns, so a running process is not held up
    // waiting for the operator.
    QCoreApplication::processEvents();
    // The events just handled may have closed the window's view.
    view = Find(window);
    if (view == nullptr || !view->HasAction()) {
        return std::nullopt;
    }
    return view->TakeAction();
}

void QtDisplay::ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason)
{
    if (auto* view = Find(window)) {
        view->Refused(action, reason);
    }
}

// Only notes the request; the picture is taken when NextAction is next called for an open window.
// An empty path asks for nothing.
void QtDisplay::SnapshotFirstWaitingWindow(std::string path)
{
    m_snapshot_path = std::move(path);
    m_snapshot_taken = false;
    m_snapshot_error.clear();
}

bool QtDisplay::SaveSnapshot(const Window& window, const std::string& path)
{
    auto* view = Find(window);
    if (view == nullptr) {
        return false;
    }
    QWidget* widget = view->Widget();
    widget->show();
    // Let the layouts settle before drawing.
    for (int round = 0; round < 3; ++round) {
        // Handling one round of events can post new layout and paint events, so a single round may
        // not be enough.
        QApplication::processEvents();
    }
    // The format is given by name, so the file is a PNG whatever its extension.
    return widget->grab().save(QString::fromStdString(path), "PNG");
}

QWidget* QtDisplay::WindowWidget(const Window& window) const
{
    auto* view = Find(window);
    return view == nullptr ? nullptr : view->Widget();
}

QWidget* QtDisplay::ControlWidget(const Window& window, int control) const
{
    auto* view = Find(window);
    return view == nullptr ? nullptr : view->ControlWidget(control);
}

std::size_t QtDisplay::PendingActions(const Window& window) const
{
    auto* view = Find(window);
    return view == nullptr ? 0 : view->PendingActions();
}

bool QtDisplay::TakeKey(QObject* target, int qt_key, int modifiers)
{
    auto* widget = qobject_cast<QWidget*>(target);
    // The filter also meets targets that are not widgets, such as a QWindow, and keys meant for a
    // message box or another window; only those within the top view's own window are considered.
    if (widget == nullptr || m_views.empty() || widget->window() != m_views.back()->Widget()) {
        return false;
    }
    const int code = qtview::PlatformKeyCode(qt_key, Qt::KeyboardModifiers(modifiers));
    // The whole combination is tested: Ctrl+F8 asks for 631, so a window that alerts only 119
    // leaves it to the widget.
    if (code == 0 || !m_views.back()->Model().IsAlerted(code)) {
        return false;
    }
    // Plain Enter inside a list is left to the view, whose answer decides whether the widget still
    // gets the key; elsewhere it is queued like other alerted keys.
    if (modifiers == Qt::NoModifier && (qt_key == Qt::Key_Return || qt_key == Qt::Key_Enter)) {
        if (const int list = m_views.back()->ListHolding(target); list != 0) {
            return m_views.back()->EnterOnList(list);
        }
    }
    m_views.back()->Queue(OperatorAction::Key(code));
    return true;
}

} // namespace tv
