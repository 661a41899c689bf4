/*
 * Shows a window model as a Qt dialog and reports what the operator does in it. State comes in
 * through Apply and Sync, which read the model and write the widgets. Input goes out through the
 * signal handlers, which put an OperatorAction in a queue that TakeAction empties, so no handler
 * changes the model itself. The flag m_updating is raised while widgets are written, so that the
 * signals this causes are not taken for input. Build runs once and in a fixed order: create the
 * widgets, fill them, lay them out, connect them. Controls are numbered from 1, and 0 stands for
 * the window itself.
 */
#include "host/qt/window_view.h"

#include "host/qt/caption_fit.h"
#include "host/qt/dialog_units.h"
#include "host/qt/form_layout.h"
#include "host/qt/icon_provider.h"
#include "host/qt/list_model.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace tv::qtview {

namespace {

// A window's close box and Escape ask the window model to close; the model decides.
class ViewDialog final : public QDialog {
public:
    explicit ViewDialog(QWidget* parent)
        : QDialog(parent)
    {
    }

    // While this is empty a close request does nothing at all, which the view's destructor relies
    // on.
    std::function<void()> on_close;

    // QDialog calls this for Escape. The base version is not called because it would hide the
    // dialog at once, before the model has had its say.
    void reject() override
    {
        if (on_close) {
            on_close();
        }
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps the window open. The base handler is left out as well: it calls
        // reject(), which would ask the model a second time.
        event->ignore();
        if (on_close) {
            on_close();
        }
    }
};

// Calls back when the watched widget's layout asks to be done again, its contents having changed size.
class LayoutWatch final : public QObject {
public:
    explicit LayoutWatch(std::function<void()> changed)
        : m_changed(std::move(changed))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The base filter returns false, so the event still goes on to the widget; the watch
        // listens and takes nothing away.
        const bool handled = QObject::eventFilter(watched, event);
        if (event->type() == QEvent::LayoutRequest) {
            m_changed();
        }
        return handled;
    }

private:
    std::function<void()> m_changed;
};

// A multi-line entry is accepted when the operator leaves it after changing it.
class TextEntry final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Called after the modified mark has been cleared, so the receiver need not clear it.
    std::function<void()> on_leave;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        if (on_leave && document()->isModified()) {
            // Cleared before the callback, so that leaving the field again without typing reports
            // nothing, and so that an unforced UpdateText no longer takes the text for unfinished
            // typing.
            document()->setModified(false);
            on_leave();
        }
    }
};

// A caption shows its "&" accelerator only where a field follows to take the focus; elsewhere the mark goes
// and "&&" is one ampersand.
QString CaptionWithoutAccelerator(const std::string& text)
{
    // Works byte by byte, which is sound for UTF-8 because "&" is not part of a longer character.
    // "Save && E&xit" becomes "Save & Exit": the pair gives one ampersand and is stepped over, the
    // single mark before "x" is dropped. A lone "&" at the end is dropped too.
    std::string shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '&') {
            if (at + 1 < text.size() && text[at + 1] == '&') {
                shown += '&';
                ++at;
            }
            continue;
        }
        shown += text[at];
    }
    return QString::fromStdString(shown);
}

// The text is read as UTF-8, matching toStdString() on the way back in the signal handlers.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Takes spaces off both ends and leaves other white space alone. For "  A1 " the first other
// character is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters are kept. A text of nothing but
// spaces, or an empty one, gives an empty string.
std::string Trim(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Pixels kept beyond placed controls at the right and bottom of their container.
constexpr int kPlacedMargin = 8;

// The key code of Enter, which a list answers as its default action (select, or change).
constexpr int kEnterKey = 13;

// Rows whose amounts a list column is widened for: enough for a page, cheap for a long list.
constexpr int kRowsMeasured = 100;

// The height of one line of controls in a layout, in dialog units.
constexpr int kLineUnits = 10;

// Room left around a form sized to the screen for the window's frame and title.
constexpr int kScreenFrame = 40;

} // namespace

// The window model is held by reference and must outlive the view. An owner makes the dialog modal
// to the whole application; without one it stands on its own.
WindowView::WindowView(const Window& window, QWidget* owner, ActionQueued on_action)
    : m_window(window)
    , m_on_action(std::move(on_action))
{
    // Made before Build, which installs it on the form's content. Until Build sets m_form, FitForm
    // returns at once.
    m_form_filter = std::make_unique<LayoutWatch>([this] { FitForm(); });
    auto dialog = std::make_unique<ViewDialog>(owner);
    // Set while the concrete type is at hand: m_dialog holds the dialog as a plain QDialog, which
    // is why the destructor has to cast to reach this callback again.
    dialog->on_close = [this] {
        Queue(OperatorAction::Close());
    };
    m_dialog = std::move(dialog);
    if (owner != nullptr) {
        m_dialog->setWindowModality(Qt::ApplicationModal);
    }
    // Sized once for all controls before any is created, so the references that At hands out stay
    // valid while Create and BuildChildren call each other.
    m_controls.resize(static_cast<std::size_t>(m_window.ControlCount()));
    Build();
}

WindowView::~WindowView()
{
    // Nothing the widgets still do on their way out may reach the window model.
    m_updating = true;
    // With no form set, a layout request that arrives during teardown ends at the first test in
    // FitForm.
    m_form = nullptr;
    for (auto& control : m_controls) {
        if (control.model != nullptr) {
            // Detached from their models, the tables ask for no more rows while they are being
            // taken down.
            static_cast<QTableView*>(control.widget)->setModel(nullptr);
        }
    }
    if (auto* dialog = dynamic_cast<ViewDialog*>(m_dialog.get())) {
        // The callback captures this view, so it is dropped before the dialog is hidden and
        // destroyed.
        dialog->on_close = nullptr;
    }
    m_dialog->hide();
}

QDialog* WindowView::Widget() const
{
    return m_dialog.get();
}

// Gives null for a number outside 1 to the count of controls, so a caller may ask with any number.
// At makes no such check.
QWidget* WindowView::ControlWidget(int control) const
{
    if (control < 1 || control > static_cast<int>(m_controls.size())) {
        return nullptr;
    }
    return At(control).widget;
}

// Control n lies in slot n - 1. The number must be from 1 to the count of controls; 0, the window,
// has no entry, so callers deal with it before they come here.
WindowView::Control& WindowView::At(int control)
{
    return m_controls[static_cast<std::size_t>(control - 1)];
}

const WindowView::Control& WindowView::At(int control) const
{
    return m_controls[static_cast<std::size_t>(control - 1)];
}

std::string WindowView::NameOf(int control) const
{
    return m_window.Name(control);
}

// The action is stored before the callback runs, so the receiver may call TakeAction from inside
// it. Without a callback the action simply waits in the queue.
void WindowView::Queue(OperatorAction action)
{
    m_actions.push_back(std::move(action));
    if (m_on_action) {
        m_on_action();
    }
}

// Hands out the oldest action first and removes it. The queue must not be empty, since front() on
// an empty queue is undefined.
OperatorAction WindowView::TakeAction()
{
    auto action = std::move(m_actions.front());
    m_actions.pop_front();
    return action;
}

void WindowView::Build()
{
    const auto& layout = m_window.GetLayout();
    // Set on the dialog before any child exists, so that the children inherit it. The dialog units
    // below are measured from the same font, so sizes and texts agree.
    const QFont font = WindowFont(layout.window.font, layout.window.font_size);
    m_dialog->setFont(font);
    m_dialog->setWindowTitle(Q(m_window.Title()));
    if (!layout.window.icon.empty()) {
        m_dialog->setWindowIcon(IconFor(layout.window.icon));
    }
    // One child without a position is enough to send the whole window to the form layout; the two
    // ways are not mixed within a container.
    const bool placed = AllPositioned(m_window.Children(0));
    QWidget* content = m_dialog.get();
    QScrollArea* scroll = nullptr;
    if (!placed) {
        // A form taller or wider than the screen scrolls rather than losing controls off its edge.
        auto* frame = new QVBoxLayout(m_dialog.get());
        frame->setContentsMargins(0, 0, 0, 0);
        scroll = new QScrollArea(m_dialog.get());
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // Made without a parent because setWidget, on the next line, takes ownership of it.
        content = new QWidget();
        scroll->setWidget(content);
        frame->addWidget(scroll);
    }
    m_updating = true;
    // Also fills m_hosts, which the layout loop below walks. Containers are listed before the
    // containers inside them.
    BuildChildren(0, content);
    // Sync, called at the end of this, puts back the flag value it found, so m_updating stays
    // raised until it is lowered here.
    ApplyAllState();
    m_updating = false;
    const DialogUnits units = DialogUnits::ForFont(font);
    const bool sized = layout.window.width > 0 && layout.window.height > 0;
    if (placed && sized) {
        m_dialog->setFixedSize(units.X(layout.window.width), units.Y(layout.window.height));
    }
    // Placed once the texts are in, so that a control of default size fits its caption.
    for (const auto& [container, host] : m_hosts) {
        LayOut(container, host, m_window.Children(container));
    }
    // From here on a new caption may move its control. Earlier, UpdateText would have set a
    // control's geometry before its neighbours had theirs.
    m_placed = true;

    if (placed && !sized) {
        m_dialog->adjustSize();
    } else if (!placed) {
        // Setting m_form is what switches FitForm on; in a window with placed controls it stays
        // null and the size is left alone.
        m_form = content;
        m_form_scroll = scroll;
        // A form grows with what it shows once it is open (a supplier's name, a longer caption).
        content->installEventFilter(m_form_filter.get());
        FitForm();
    }
    // Connected last, so that filling and laying out the widgets reaches no handler. A list also
    // needs its model by now, because its selection model is connected here.
    for (int control = 1; control <= m_window.ControlCount(); ++control) {
        ConnectActions(control);
    }
}

// Makes the dialog large enough for its form, within the screen, and does not make it smaller.
// Build calls it once, and the layout watch calls it again each time the form's layout is to be
// redone.
void WindowView::FitForm()
{
    if (m_form == nullptr) {
        return;
    }
    // Sizes count once the style has dressed every widget, as it does when the window shows.
    m_form->ensurePolished();
    if (m_form->layout() != nullptr) {
        // Does any pending layout now, so that the size hint read next counts the newest texts.
        m_form->layout()->activate();
    }
    // Room for the vertical scroll bar is added whether or not it shows, so that its appearance
    // does not squeeze the form. A form of 600 by 400 with a bar 15 wide asks for 617 by 402.
    QSize wanted = m_form->sizeHint().expandedTo(m_form->minimumSizeHint())
        + QSize(m_form_scroll->verticalScrollBar()->sizeHint().width() + 2, 2);
    if (const QScreen* screen = m_dialog->screen()) {
        const QRect room = screen->availableGeometry();
        // On a screen with 1920 by 1080 available, the wish is cut to at most 1880 by 1040; the
        // scroll area takes care of what does not fit.
        wanted = wanted.boundedTo(QSize(room.width() - kScreenFrame, room.height() - kScreenFrame));
    }
    // The larger of the present and the wanted size wins in each direction: 700 by 300 against 617
    // by 402 gives 700 by 402. A window the operator has enlarged therefore keeps its size.
    const QSize size = m_dialog->size().expandedTo(wanted);
    if (size != m_dialog->size()) {
        m_dialog->resize(size);
    }
}

// Calls Create for each child, and Create calls back here for containers, so one call for
// container 0 builds the whole tree.
void WindowView::BuildChildren(int container, QWidget* host)
{
    // Noted before the children are made, which puts outer containers ahead of inner ones in
    // m_hosts.
    m_hosts.emplace_back(container, host);
    for (int child : m_window.Children(container)) {
        // The sheet adopts its pages.
        Create(child, m_window.Definition(child).kind == ControlKind::Tab ? nullptr : host);
    }
}

// Makes the widget for one control, mostly without its text and state, which ApplyAllState fills
// in afterwards through the same Update methods that later changes use.
QWidget* WindowView::Create(int control, QWidget* parent)
{
    const auto& definition = m_window.Definition(control);
    auto& entry = At(control);
    QWidget* widget = nullptr;
    switch (definition.kind) {
    case ControlKind::Prompt:
    case ControlKind::String: {
        auto* label = new QLabel(parent);
        widget = label;
        break;
    }
    case ControlKind::Entry:
    case ControlKind::Spin: {
        auto* edit = new QLineEdit(parent);
        widget = edit;
        break;
    }
    case ControlKind::Text:
        widget = new TextEntry(parent);
        break;
    case ControlKind::Button: {
        auto* button = new QPushButton(parent);
        button->setIcon(IconFor(m_window.GetProp(control, Prop::Icon).ToText()));
        // In a dialog Qt makes push buttons auto-default, and Enter could then press whichever has
        // the focus. Switched off, Enter is left to the button the definition marks as default.
        button->setAutoDefault(false);
        button->setDefault(definition.is_default);
        widget = button;
        break;
    }
    case ControlKind::Check:
        widget = new QCheckBox(parent);
        break;
    case ControlKind::Option: {
        auto* box = new QGroupBox(parent);
        // Radios placed by the display stand in one line, as a form row has room for them.
        QBoxLayout* column = definition.x ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
        // The radios are kept in the order of the definition's items. ConnectActions and Sync use
        // one index for both lists, so the two must stay in step.
        for (const auto& item : definition.items) {
            auto* radio = new QRadioButton(Q(item.text), box);
            column->addWidget(radio);
            entry.radios.push_back(radio);
        }
        widget = box;
        break;
    }
    case ControlKind::DropList:
    case ControlKind::Combo: {
        auto* combo = new QComboBox(parent);
        // A drop list stays without a line edit, and UpdateReadOnly tells the two kinds apart by
        // that.
        combo->setEditable(definition.kind == ControlKind::Combo);
        widget = combo;
        break;
    }
    case ControlKind::List: {
        auto* table = new QTableView(parent);
        // Lists are the only controls given a model, so a model that is not null marks a list for
        // ListHolding and the destructor.
        entry.model = new ListModel(m_window, control, table);
        // Setting the model also creates the table's selection model, which ConnectActions and
        // UpdateSelection use.
        table->setModel(entry.model);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->hide();
        // Rows follow the table's font: a font 16 pixels high gives rows of 20.
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
        table->horizontalHeader()->setHighlightSections(false);
        table->horizontalHeader()->setStretchLastSection(true);
        table->setAlternatingRowColors(true);
        table->setWordWrap(false);
        widget = table;
        break;
    }
    case ControlKind::Sheet:
        widget = new QTabWidget(parent);
        break;
    case ControlKind::Tab: {
        auto* page = new QWidget();
        // The sheet's widget is already recorded, because Create stores it before it goes down to
        // the tabs. A sheet that is not null is how the other methods recognise a tab.
        auto* sheet = dynamic_cast<QTabWidget*>(At(definition.parent).widget);
        entry.sheet = sheet;
        if (sheet != nullptr) {
            // Added with an empty caption; UpdateText writes the real one and decides whether the
            // tab bar shows.
            sheet->addTab(page, QString());
        }
        widget = page;
        break;
    }
    case ControlKind::Group:
        // A group is shown in one of three ways: with its caption as a separate label beside it,
        // as a bare widget, or as a box with a title. UpdateText finds out which by the widget's
        // type and the caption pointer.
        if (IsCaptionedRow(m_window, control) && InForm(control)) {
            widget = new QWidget(parent); // its caption stands in the form's prompt column
            entry.caption = new QLabel(parent);
        } else if (definition.text.empty() || HasNoRoomForCaption(control)) {
            widget = new QWidget(parent); // a group without a caption to show only gathers its controls
        } else {
            widget = new QGroupBox(parent);
        }
        break;
    case ControlKind::Image: {
        auto* label = new QLabel(parent);
        label->setPixmap(IconFor(definition.icon).pixmap(32, 32));
        widget = label;
        break;
    }
    case ControlKind::Progress: {
        auto* bar = new QProgressBar(parent);
        // The control's value is taken as a percentage. Qt ignores a value outside the range, so
        // 120 leaves the bar where it was.
        bar->setRange(0, 100);
        widget = bar;
        break;
    }
    case ControlKind::Region:
        widget = new QWidget(parent);
        break;
    case ControlKind::Box: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        widget = frame;
        break;
    }
    }
    widget->setObjectName(Q(definition.name));
    if (!definition.tip.empty()) {
        widget->setToolTip(Q(definition.tip));
    }
    // Recorded before the children are built, since a tab made further down looks up its sheet
    // through At.
    entry.widget = widget;
    // An option's contents are the radios made above from its items. Left out here, it gets no
    // entry in m_hosts, and the box keeps the layout that holds the radios.
    if (IsContainer(definition.kind) && definition.kind != ControlKind::Option) {
        BuildChildren(control, widget);
    }
    return widget;
}

// True when each child has both an x and a y; tabs are passed over, so a sheet holding nothing but
// tabs counts as positioned. An empty list gives false, which sends an empty container to the form
// layout.
bool WindowView::AllPositioned(const std::vector<int>& children) const
{
    if (children.empty()) {
        return false;
    }
    for (int child : children) {
        const auto& definition = m_window.Definition(child);
        if (definition.kind == ControlKind::Tab) {
            continue; // a tab's place is its sheet's
        }
        if (!definition.x || !definition.y) {
            return false;
        }
    }
    return true;
}

// Chooses between the two ways to arrange a container: fixed positions when all its children have
// them, otherwise the form layout.
void WindowView::LayOut(int container, QWidget* host, const std::vector<int>& children)
{
    if (container != 0 && m_window.Definition(container).kind == ControlKind::Sheet) {
        return; // the tab widget places its pages
    }
    if (AllPositioned(children)) {
        PlaceAbsolute(container, host, children, DialogUnits::ForFont(m_dialog->font()));
        return;
    }
    // The form layout reaches the widgets through these callbacks: one finds a control's widget,
    // one finds a group's separate caption, and one ties a prompt to the field it belongs to.
    const FormLayout form(
        m_window, [this](int control) { return At(control).widget; },
        [this](int control) -> QWidget* { return At(control).caption; },
        [this](int prompt, int field) {
            if (auto* label = dynamic_cast<QLabel*>(At(prompt).widget)) {
                label->setBuddy(At(field).widget);
                // Set before UpdateText, which reads it to decide whether the "&" stays. The
                // prompt was first filled without its accelerator, so its text has to be written
                // again now that a field follows.
                At(prompt).has_buddy = true;
                UpdateText(prompt, true);
            }
        });
    form.Place(host, container, children);
}

// Gives each listed child its geometry in pixels relative to its host. It serves a whole container
// during Build and a single control from UpdateGeometry, so anything that concerns the neighbours
// is looked up from the container and not from the list.
void WindowView::PlaceAbsolute(int container, QWidget* host, const std::vector<int>& children, const DialogUnits& units)
{
    // Positions count from the window's top left, whatever holds the control.
    int origin_x = 0;
    int origin_y = 0;
    int offset_y = 0;
    // Looks for the nearest holder that has a position, starting with the container itself;
    // holders without one are stepped over. A child at x 30 in a group at x 20 then stands 10
    // units from the group's left edge. If none has a position, the origin stays at the window's
    // corner.
    for (int at = container; at != 0; at = m_window.Parent(at)) {
        const auto& definition = m_window.Definition(at);
        if (definition.x && definition.y) {
            // The definition tells whether there is a position, the property tells what it is now,
            // since a position can change while the window is open.
            origin_x = static_cast<int>(m_window.GetProp(at, Prop::XPos).ToInt());
            origin_y = static_cast<int>(m_window.GetProp(at, Prop::YPos).ToInt());
            break;
        }
    }
    if (container != 0 && m_window.Definition(container).kind == ControlKind::Tab && At(container).sheet != nullptr) {
        // A tab's page begins below the tab bar while positions count from the top of the sheet,
        // so the bar's height is taken off. If a child lies 40 pixels down and the bar is 25 high,
        // it goes 15 pixels down on the page. This offset is in pixels, not dialog units.
        offset_y = At(container).sheet->tabBar()->sizeHint().height();
    }
    for (int child : children) {
        QWidget* widget = At(child).widget;
        const QSize hint = widget->sizeHint();
        const auto x = static_cast<int>(m_window.GetProp(child, Prop::XPos).ToInt());
        const auto y = static_cast<int>(m_window.GetProp(child, Prop::YPos).ToInt());
        const auto width = static_cast<int>(m_window.GetProp(child, Prop::Width).ToInt());
        const auto height = static_cast<int>(m_window.GetProp(child, Prop::Height).ToInt());
        // A field of default size is as wide as its picture and one line of the layout high.
        const auto& definition = m_window.Definition(child);
        const int field_width = FieldWidth(definition, widget->font());
        const int shown_width = field_width > 0 ? field_width : hint.width();
        const int shown_height = field_width > 0 ? std::min(hint.height(), units.Y(kLineUnits)) : hint.height();
        // Width and height are decided separately: a value above 0 is used as given, and 0 or less
        // falls back to the default size. A control with only a width set still gets its height
        // from its hint or the line height.
        widget->setGeometry(units.X(x - origin_x), units.Y(y - origin_y) - offset_y,
            width > 0 ? units.X(width) : shown_width, height > 0 ? units.Y(height) : shown_height);
    }
    std::vector<QWidget*> neighbours;
    // All the container's controls are gathered, even when a single one is being placed, so that
    // its caption is fitted against everything that stands around it. Tabs are left out because
    // their pages are placed by the sheet.
    for (int sibling : m_window.Children(container)) {
        if (m_window.Definition(sibling).kind != ControlKind::Tab) {
            neighbours.push_back(At(sibling).widget);
        }
    }
    // A second pass, because fitting a caption against its neighbours needs the geometry of all of
    // them.
    for (int child : children) {
        FitCaption(At(child).widget, neighbours);
    }
    if (container != 0 && !m_window.Definition(container).x && InForm(container)) {
        // Placed controls in a container the form places (a tab): the form leaves them their room.
        QRect used;
        // Controls with fixed positions give their host no size hint, so the minimum is worked out
        // from the area they cover. QRect's right() is the last pixel inside: a control at x 10
        // and 90 wide ends at 99, which makes the minimum width 99 + 8 = 107.
        for (QWidget* neighbour : neighbours) {
            used = used.united(neighbour->geometry());
        }
        host->setMinimumSize(used.right() + kPlacedMargin, used.bottom() + kPlacedMargin);
    }
}

// Tells whether the form layout places this control, that is, whether the controls beside it do
// not all have positions.
bool WindowView::InForm(int control) const
{
    int holder = m_window.Parent(control);
    if (m_window.Definition(control).kind == ControlKind::Tab && holder != 0) {
        // Asked about the sheet's own children, AllPositioned passes over every tab and answers
        // true, so the question is put to the holder of the sheet.
        holder = m_window.Parent(holder); // a tab's place is its sheet's
    }
    return !AllPositioned(m_window.Children(holder));
}

bool WindowView::HasNoRoomForCaption(int control) const
{
    // A group drawn tight around its controls (a button with a frame of two units) would have its caption
    // covered by them, leaving a stray letter and an empty frame.
    constexpr int kCaptionUnits = 8;
    // With the group at y 10, a child at y 12 is 2 units below the top, less than 8, so the
    // caption is dropped; a child at y 20 is 10 units below and leaves it room. One such child is
    // enough. A group without a y keeps its caption, and children without a y are not counted.
    const auto& definition = m_window.Definition(control);
    if (!definition.y) {
        return false;
    }
    const auto top = m_window.GetProp(control, Prop::YPos).ToInt();
    for (int child : m_window.Children(control)) {
        if (m_window.Definition(child).y && m_window.GetProp(child, Prop::YPos).ToInt() - top < kCaptionUnits) {
            return true;
        }
    }
    return false;
}

// Ties the operator's input on one control to the queue. Some signals, such as a table's current
// row or a sheet's current tab, also fire when the program changes the widget, hence the test of
// m_updating in the handlers. They capture copies of names and values, and the dialog as context
// ends the connections when it goes.
void WindowView::ConnectActions(int control)
{
    const auto& definition = m_window.Definition(control);
    auto& entry = At(control);
    const std::string name = definition.name;
    switch (definition.kind) {
    case ControlKind::Button:
        QObject::connect(static_cast<QPushButton*>(entry.widget), &QPushButton::clicked, m_dialog.get(), [this, name] {
            if (!m_updating) {
                Queue(OperatorAction::Press(name));
            }
        });
        break;
    case ControlKind::Entry:
    case ControlKind::Spin: {
        auto* edit = static_cast<QLineEdit*>(entry.widget);
        // Qt sends editingFinished for Enter and again when the focus leaves. The modified mark is
        // cleared with the first, so one change is reported once.
        QObject::connect(edit, &QLineEdit::editingFinished, m_dialog.get(), [this, name, edit] {
            if (!m_updating && edit->isModified()) {
                edit->setModified(false);
                Queue(OperatorAction::Type(name, edit->text().toStdString()));
            }
        });
        break;
    }
    case ControlKind::Text: {
        auto* edit = static_cast<TextEntry*>(entry.widget);
        // No test of the modified mark is needed here: TextEntry makes it, and clears it, before
        // calling.
        edit->on_leave = [this, name, edit] {
            if (!m_updating) {
                Queue(OperatorAction::Type(name, edit->toPlainText().toStdString()));
            }
        };
        break;
    }
    case ControlKind::Check:
        QObject::connect(
            static_cast<QCheckBox*>(entry.widget), &QCheckBox::clicked, m_dialog.get(), [this, name](bool on) {
                if (!m_updating) {
                    Queue(OperatorAction::Tick(name, on));
                }
            });
        break;
    case ControlKind::Option:
        for (std::size_t item = 0; item < entry.radios.size(); ++item) {
            // Each radio's handler keeps its own copy of the value, so a click reports the item's
            // value and not its caption.
            const std::string value = definition.items[item].value;
            QObject::connect(entry.radios[item], &QRadioButton::clicked, m_dialog.get(), [this, name, value] {
                if (!m_updating) {
                    Queue(OperatorAction::ChooseRadio(name, value));
                }
            });
        }
        break;
    case ControlKind::DropList:
    case ControlKind::Combo: {
        auto* combo = static_cast<QComboBox*>(entry.widget);
        // The signal activated comes from the operator's choice and not from setCurrentIndex. The
        // entry is reported by its text, not its row number.
        QObject::connect(combo, &QComboBox::activated, m_dialog.get(), [this, name, combo](int index) {
            if (!m_updating && index >= 0) {
                Queue(OperatorAction::ChooseEntry(name, combo->itemText(index).toStdString()));
            }
        });
        // A combo has a second way in: text typed into it is reported as typing, not as a choice
        // from the list.
        if (definition.kind == ControlKind::Combo && combo->lineEdit() != nullptr) {
            auto* edit = combo->lineEdit();
            QObject::connect(edit, &QLineEdit::editingFinished, m_dialog.get(), [this, name, edit] {
                if (!m_updating && edit->isModified()) {
                    edit->setModified(false);
                    Queue(OperatorAction::Type(name, edit->text().toStdString()));
                }
            });
        }
        break;
    }
    case ControlKind::List: {
        auto* table = static_cast<QTableView*>(entry.widget);
        QObject::connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, m_dialog.get(),
            [this, name](const QModelIndex& current, const QModelIndex&) {
                if (!m_updating && current.isValid()) {
                    // Qt counts rows from 0 and the window model from 1, so the first row is
                    // reported as 1. UpdateSelection subtracts the 1 again.
                    Queue(OperatorAction::ChooseRow(name, current.row() + 1));
                }
            });
        // A double click does what Enter does. Whether Enter was taken does not matter here, so
        // the result is dropped.
        QObject::connect(table, &QTableView::doubleClicked, m_dialog.get(), [this, control](const QModelIndex& row) {
            if (!m_updating && row.isValid()) {
                (void)EnterOnList(control);
            }
        });
        break;
    }
    case ControlKind::Sheet:
        QObject::connect(static_cast<QTabWidget*>(entry.widget), &QTabWidget::currentChanged, m_dialog.get(),
            [this, name](int index) {
                if (!m_updating && index >= 0) {
                    // Tabs are chosen by number like rows, from 1, in the order they were added to
                    // the sheet.
                    Queue(OperatorAction::ChooseRow(name, index + 1));
                }
            });
        break;
    default:
        break;
    }
}

// Finds the list that is the target or one of its ancestors, since the part of a table that takes
// the mouse is a child of the table. Gives 0 when no list holds the target, and also for a null
// target.
int WindowView::ListHolding(const QObject* target) const
{
    for (int control = 1; control <= static_cast<int>(m_controls.size()); ++control) {
        const QWidget* list = At(control).model != nullptr ? At(control).widget : nullptr;
        for (const QObject* at = target; list != nullptr && at != nullptr; at = at->parent()) {
            if (at == list) {
                return control;
            }
        }
    }
    return 0;
}

// Returns false and queues nothing when the window does not listen for Enter, so the caller knows
// the key was not used.
bool WindowView::EnterOnList(int control)
{
    if (!m_window.IsAlerted(kEnterKey)) {
        return false;
    }
    // Enter goes to the control with the focus: the list takes it first, on the row the operator is on.
    const auto* table = static_cast<const QTableView*>(At(control).widget);
    // The row the table stands on comes first; the model's selection is used when the table has no
    // current row. An index of 4 becomes row 5, and 0 means there is no row to choose.
    const int row = table->currentIndex().isValid() ? table->currentIndex().row() + 1 : m_window.Selection(control);
    // Queued ahead of the key, so that the choice of the row is dealt with before Enter. If the
    // model's focus is already on this list, the key alone is enough.
    if (m_window.Focus() != control && row > 0) {
        Queue(OperatorAction::ChooseRow(NameOf(control), row));
    }
    Queue(OperatorAction::Key(kEnterKey));
    return true;
}

// Fills every widget from the model. Rows come before the selection, because the selection points
// into them: a drop list finds nothing for its text in UpdateText while it is still empty, and
// UpdateSelection finds it once the rows are in.
void WindowView::ApplyAllState()
{
    for (int control = 1; control <= m_window.ControlCount(); ++control) {
        UpdateText(control, true);
        UpdateRows(control);
        UpdateColumns(control);
        UpdateSelection(control);
        UpdateChecked(control);
        UpdateReadOnly(control);
        UpdateEnabled(control);
        UpdateHidden(control);
    }
    Sync();
}

// Brings one change from the model to the screen. The flag's earlier value is put back at the end
// instead of false, so a call made during another update does not lower the guard too soon.
void WindowView::Apply(const ControlChange& change)
{
    const bool was_updating = m_updating;
    m_updating = true;
    // Control 0 is the window, which has no entry to look up; its title is the one thing updated
    // here.
    if (change.control == 0) {
        if (change.kind == ControlChange::Kind::Property && change.prop == Prop::Text) {
            m_dialog->setWindowTitle(Q(m_window.Title()));
        }
        m_updating = was_updating;
        return;
    }
    const int control = change.control;
    switch (change.kind) {
    case ControlChange::Kind::Text:
        // Not forced: text the operator has typed but not yet handed over stays in the field. A
        // change of the Text property below is forced and replaces it.
        UpdateText(control);
        break;
    case ControlChange::Kind::Rows:
        // Filling a drop list again loses its current entry, so the selection has to be set after
        // the rows.
        UpdateRows(control);
        UpdateSelection(control);
        break;
    case ControlChange::Kind::Selection:
        UpdateSelection(control);
        break;
    case ControlChange::Kind::Property:
        switch (change.prop) {
        case Prop::Hidden:
            UpdateHidden(control);
            break;
        case Prop::Disabled:
            UpdateEnabled(control);
            break;
        case Prop::ReadOnly:
            UpdateReadOnly(control);
            break;
        case Prop::Text:
            UpdateText(control, true);
            break;
        case Prop::Icon:
            if (auto* button = dynamic_cast<QPushButton*>(At(control).widget)) {
                button->setIcon(IconFor(m_window.GetProp(control, Prop::Icon).ToText()));
            }
            break;
        case Prop::Checked:
            UpdateChecked(control);
            break;
        case Prop::Selected:
            UpdateSelection(control);
            break;
        case Prop::ColumnWidth:
        case Prop::ColumnPicture:
            UpdateColumns(control);
            break;
        case Prop::XPos:
        case Prop::YPos:
        case Prop::Width:
        case Prop::Height:
            UpdateGeometry(control);
            break;
        case Prop::Skip:
            // ClickFocus takes the control out of the Tab order and still lets a click give it the
            // focus; StrongFocus allows both.
            At(control).widget->setFocusPolicy(
                m_window.GetProp(control, Prop::Skip).IsTrue() ? Qt::ClickFocus : Qt::StrongFocus);
            break;
        default:
            break; // the rest (queue, SQL text, filters) does not show
        }
        break;
    }
    m_updating = was_updating;
}

// Writes the model's text into whatever part of the widget shows it. With force set, it also
// replaces text in an entry, a multi-line text or a combo that the operator has changed but not
// yet handed over.
void WindowView::UpdateText(int control, bool force)
{
    const auto& definition = m_window.Definition(control);
    auto& entry = At(control);
    const QString text = Q(m_window.Text(control));
    switch (definition.kind) {
    case ControlKind::Prompt:
        // A label treats "&" as an accelerator when it has a buddy, so only then is the raw text
        // passed on.
        static_cast<QLabel*>(entry.widget)
            ->setText(entry.has_buddy ? text : CaptionWithoutAccelerator(m_window.Text(control)));
        break;
    case ControlKind::String:
        // A string with a use shows data, not a caption, so an ampersand in it, as in "Bolts &
        // Nuts", must stay.
        static_cast<QLabel*>(entry.widget)
            ->setText(definition.use.empty() ? CaptionWithoutAccelerator(m_window.Text(control)) : text);
        break;
    case ControlKind::Entry:
    case ControlKind::Spin: {
        auto* edit = static_cast<QLineEdit*>(entry.widget);
        if (force || !edit->isModified()) {
            edit->setText(text);
            // Text set by the program does not count as typing; otherwise leaving the field would
            // report it as the operator's input.
            edit->setModified(false);
        }
        break;
    }
    case ControlKind::Text: {
        auto* edit = static_cast<QPlainTextEdit*>(entry.widget);
        if (force || !edit->document()->isModified()) {
            edit->setPlainText(text);
            edit->document()->setModified(false);
        }
        break;
    }
    case ControlKind::Button:
        static_cast<QPushButton*>(entry.widget)->setText(text);
        break;
    case ControlKind::Check:
        static_cast<QCheckBox*>(entry.widget)->setText(text);
        break;
    case ControlKind::Progress: {
        // A batch process gives its thermometer the percentage as text ("50").
        bool is_number = false;
        const int percent = text.trimmed().toInt(&is_number);
        // Text that is no whole number, such as "50%" or an empty one, leaves the bar at its last
        // value.
        if (is_number) {
            static_cast<QProgressBar*>(entry.widget)->setValue(percent);
        }
        break;
    }
    case ControlKind::Option:
        static_cast<QGroupBox*>(entry.widget)->setTitle(CaptionWithoutAccelerator(m_window.Text(control)));
        break;
    case ControlKind::Group:
        if (auto* box = dynamic_cast<QGroupBox*>(entry.widget)) {
            box->setTitle(CaptionWithoutAccelerator(m_window.Text(control)));
        } else if (entry.caption != nullptr) {
            entry.caption->setText(CaptionWithoutAccelerator(m_window.Text(control)));
        }
        break;
    case ControlKind::Tab:
        if (entry.sheet != nullptr) {
            entry.sheet->setTabText(entry.sheet->indexOf(entry.widget), text);
            // A sheet none of whose tabs has a caption only frames its page: an empty tab would say nothing.
            bool captioned = false;
            // All the tabs are looked at each time, so the bar comes back as soon as one of them
            // gets a caption.
            for (int index = 0; index < entry.sheet->count(); ++index) {
                captioned = captioned || !entry.sheet->tabText(index).isEmpty();
            }
            entry.sheet->tabBar()->setVisible(captioned);
        }
        break;
    case ControlKind::Combo: {
        auto* combo = static_cast<QComboBox*>(entry.widget);
        if (force || combo->lineEdit() == nullptr || !combo->lineEdit()->isModified()) {
            combo->setEditText(text);
        }
        break;
    }
    case ControlKind::DropList: {
        auto* combo = static_cast<QComboBox*>(entry.widget);
        const int found = combo->findText(text);
        // A text that is not in the list leaves the present choice alone here, while
        // UpdateSelection then shows no choice.
        if (found >= 0) {
            combo->setCurrentIndex(found);
        }
        break;
    }
    default:
        break;
    }
    // These kinds show a caption of their own, so their default size depends on it. A string that
    // shows data is left out and keeps its place and size when the data changes.
    const bool captioned = definition.kind == ControlKind::Prompt || definition.kind == ControlKind::Button
        || definition.kind == ControlKind::Check || (definition.kind == ControlKind::String && definition.use.empty());
    if (m_placed && captioned && definition.x) {
        UpdateGeometry(control); // the control makes room for a new caption
    }
}

void WindowView::UpdateHidden(int control)
{
    auto& entry = At(control);
    const bool hidden = m_window.GetProp(control, Prop::Hidden).IsTrue();
    if (entry.sheet != nullptr) {
        // The tab widget decides which page is visible, so the tab is hidden there and the page's
        // own visibility is not touched.
        entry.sheet->setTabVisible(entry.sheet->indexOf(entry.widget), !hidden);
        return;
    }
    entry.widget->setHidden(hidden);
    if (entry.caption != nullptr) {
        // The caption of a captioned row is a separate label and has to follow its group, or it
        // would stand there alone.
        entry.caption->setHidden(hidden);
    }
}

void WindowView::UpdateEnabled(int control)
{
    auto& entry = At(control);
    const bool disabled = m_window.GetProp(control, Prop::Disabled).IsTrue();
    if (entry.sheet != nullptr) {
        entry.sheet->setTabEnabled(entry.sheet->indexOf(entry.widget), !disabled);
    }
    // For a tab this disables the page's contents as well as the tab itself.
    entry.widget->setEnabled(!disabled);
    if (entry.caption != nullptr) {
        entry.caption->setEnabled(!disabled);
    }
}

// The widget's type decides how it is made read-only: a widget that holds text refuses typing but
// still lets the operator select and copy.
void WindowView::UpdateReadOnly(int control)
{
    auto& entry = At(control);
    const bool read_only = m_window.GetProp(control, Prop::ReadOnly).IsTrue();
    if (auto* edit = dynamic_cast<QLineEdit*>(entry.widget)) {
        edit->setReadOnly(read_only);
    } else if (auto* text = dynamic_cast<QPlainTextEdit*>(entry.widget)) {
        text->setReadOnly(read_only);
    } else if (auto* combo = dynamic_cast<QComboBox*>(entry.widget); combo != nullptr && combo->lineEdit() != nullptr) {
        combo->lineEdit()->setReadOnly(read_only);
    } else {
        // A tick, radio or drop list that may not change takes no clicks but stays readable.
        const auto kind = m_window.Definition(control).kind;
        if (kind == ControlKind::Check || kind == ControlKind::Option || kind == ControlKind::DropList) {
            entry.widget->setAttribute(Qt::WA_TransparentForMouseEvents, read_only);
            // The attribute above stops the mouse only, so the focus is refused as well to keep
            // the Tab key from leading to a tick or drop list that may not change.
            entry.widget->setFocusPolicy(read_only ? Qt::NoFocus : Qt::StrongFocus);
        }
    }
}

void WindowView::UpdateRows(int control)
{
    const auto kind = m_window.Definition(control).kind;
    auto& entry = At(control);
    if (kind == ControlKind::List && entry.model != nullptr) {
        entry.model->Refresh();
        FitColumns(control);
        return;
    }
    if (kind == ControlKind::DropList || kind == ControlKind::Combo) {
        auto* combo = static_cast<QComboBox*>(entry.widget);
        // Clearing the combo also clears its edit text, so the text is kept and put back for the
        // editable kind. A drop list shows its first entry after filling, and callers correct that
        // with UpdateSelection.
        const QString edit_text = combo->currentText();
        combo->clear();
        const auto count = static_cast<int>(m_window.Rows(control).size());
        for (int row = 1; row <= count; ++row) {
            // A drop list shows the first column of each row. Rows and columns of the model count
            // from 1.
            combo->addItem(Q(m_window.CellText(control, row, 1)));
        }
        if (kind == ControlKind::Combo) {
            combo->setEditText(edit_text);
        }
    }
}

void WindowView::UpdateColumns(int control)
{
    auto& entry = At(control);
    if (m_window.Definition(control).kind != ControlKind::List || entry.model == nullptr) {
        return;
    }
    auto* table = static_cast<QTableView*>(entry.widget);
    const DialogUnits units = DialogUnits::ForFont(m_dialog->font());
    const auto& columns = m_window.Columns(control);
    // Refreshed before any width is set, as a table can size only the columns its model reports.
    entry.model->Refresh();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const int at = static_cast<int>(column);
        const int width = columns[column].width;
        // A column of no width is gone: the operator cannot drag it open again.
        table->setColumnHidden(at, width <= 0);
        if (width > 0) {
            table->setColumnWidth(at, units.X(width));
        }
    }
    // Comes after the given widths, since FitColumns widens what is there and would be overruled
    // if it ran first.
    FitColumns(control);
    UpdateSelection(control);
}

void WindowView::FitColumns(int control)
{
    // A column is widened to show its heading, and its amounts whole; a text may still run on under the next
    // column, where the operator can drag it wider.
    auto* table = static_cast<QTableView*>(At(control).widget);
    auto* model = At(control).model;
    const auto& columns = m_window.Columns(control);
    const QFontMetrics metrics(table->font());
    // Text in a cell is drawn with a margin on both sides: a style margin of 3 gives 2 * 3 + 6 =
    // 12 pixels.
    const int margin = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 6;
    const int rows = std::min(model->rowCount(), kRowsMeasured);
    for (int at = 0; at < static_cast<int>(columns.size()); ++at) {
        if (table->isColumnHidden(at)) {
            continue;
        }
        const QString heading = model->headerData(at, Qt::Horizontal, Qt::DisplayRole).toString();
        int needed = metrics.horizontalAdvance(heading) + margin;
        const auto alignment = columns[static_cast<std::size_t>(at)].alignment;
        // Numbers are recognised by their alignment. A number cut short could be read as a
        // different one, so the first rows are measured, up to kRowsMeasured; a wider amount
        // further down is not seen.
        if (alignment == Alignment::Right || alignment == Alignment::Decimal) {
            for (int row = 0; row < rows; ++row) {
                needed = std::max(needed,
                    metrics.horizontalAdvance(model->data(model->index(row, at), Qt::DisplayRole).toString()) + margin);
            }
        }
        // Widens and does not narrow: a heading of 60 with a margin of 12 takes a column from 50
        // to 72 and leaves one of 90 alone, so a column the operator has dragged wider stays so.
        if (needed > table->columnWidth(at)) {
            table->setColumnWidth(at, needed);
        }
    }
}

// Brings the model's selection, counted from 1 with 0 for none, to a sheet, list or drop list.
// Callers raise m_updating first, because setting a table's row or a sheet's tab fires the same
// signals as the operator's choice.
void WindowView::UpdateSelection(int control)
{
    const auto kind = m_window.Definition(control).kind;
    auto& entry = At(control);
    if (kind == ControlKind::Sheet) {
        const int selection = m_window.Selection(control);
        // A sheet keeps its present tab when the model has no selection, as there is no such thing
        // as no open tab.
        if (selection > 0) {
            static_cast<QTabWidget*>(entry.widget)->setCurrentIndex(selection - 1);
        }
        return;
    }
    if (!HasColumns(kind)) {
        return;
    }
    const int selection = m_window.Selection(control);
    if (kind == ControlKind::List) {
        auto* table = static_cast<QTableView*>(entry.widget);
        if (selection > 0) {
            const QModelIndex index = entry.model->index(selection - 1, 0);
            // A row brought into view stands in the middle, the rows before it above it (asked before the view
            // scrolls to the new current row by itself).
            const bool in_view = table->viewport()->rect().contains(table->visualRect(index));
            table->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            table->scrollTo(index, in_view ? QAbstractItemView::EnsureVisible : QAbstractItemView::PositionAtCenter);
        } else {
            // Drops the current row along with the highlight, so EnterOnList does not find an old
            // row afterwards.
            table->selectionModel()->clear();
        }
        return;
    }
    auto* combo = static_cast<QComboBox*>(entry.widget);
    // A selection past the end of the list is handled like none. A drop list then looks for its
    // text, and a text that is not there gives -1, which shows it empty; a combo keeps what is in
    // its edit field.
    if (selection > 0 && selection <= combo->count()) {
        combo->setCurrentIndex(selection - 1);
    } else if (kind == ControlKind::DropList) {
        const int found = combo->findText(Q(m_window.Text(control)));
        combo->setCurrentIndex(found);
    }
}

void WindowView::UpdateChecked(int control)
{
    if (m_window.Definition(control).kind != ControlKind::Check) {
        return;
    }
    static_cast<QCheckBox*>(At(control).widget)->setChecked(m_window.GetProp(control, Prop::Checked).IsTrue());
}

// Places a single control again after its position, size or caption has changed.
void WindowView::UpdateGeometry(int control)
{
    const int parent = m_window.Parent(control);
    if (!AllPositioned(m_window.Children(parent))) {
        return; // laid out by the flow, which a position does not move
    }
    // The dialog itself can be the host for the top level: a window with placed controls has no
    // scroll area between it and its controls.
    QWidget* host = parent == 0 ? m_dialog.get() : At(parent).widget;
    PlaceAbsolute(parent, host, { control }, DialogUnits::ForFont(m_dialog->font()));
}

// Reads again what is shown from bound fields or can be changed by a click: ticks, radios,
// progress bars and the focus. It can be called at any time, as it puts the flag back as it found
// it.
void WindowView::Sync()
{
    const bool was_updating = m_updating;
    m_updating = true;
    const FieldBinding* binding = m_window.Binding();
    for (int control = 1; control <= m_window.ControlCount(); ++control) {
        const auto& definition = m_window.Definition(control);
        auto& entry = At(control);
        switch (definition.kind) {
        case ControlKind::Check:
            UpdateChecked(control);
            break;
        case ControlKind::Option: {
            std::optional<Value> value;
            if (binding != nullptr && !definition.use.empty()) {
                value = binding->Get(definition.use);
            }
            // The field's value may be padded with spaces, so "A  " has to match the item value
            // "A". The item's own value is compared as it stands.
            const std::string current = value ? Trim(value->ToText()) : std::string();
            for (std::size_t item = 0; item < entry.radios.size(); ++item) {
                // Qt does not let the checked radio of an exclusive set be unchecked directly.
                // Exclusivity is lifted for the moment, so that all radios can be off when there
                // is no value or none matches.
                entry.radios[item]->setAutoExclusive(false);
                entry.radios[item]->setChecked(value && definition.items[item].value == current);
                entry.radios[item]->setAutoExclusive(true);
            }
            break;
        }
        case ControlKind::Progress:
            if (binding != nullptr && !definition.use.empty()) {
                if (auto value = binding->Get(definition.use)) {
                    static_cast<QProgressBar*>(entry.widget)->setValue(static_cast<int>(value->ToInt()));
                }
            }
            break;
        default:
            break;
        }
    }
    const int focus = m_window.Focus();
    // The focus moves only when the model's focus has changed since the last time. Without this
    // test each call would pull the operator back from a control just clicked. A focus of 0 is
    // left out, having no widget.
    if (focus != m_synced_focus && focus >= 1 && focus <= m_window.ControlCount()) {
        m_synced_focus = focus;
        At(focus).widget->setFocus(Qt::OtherFocusReason);
    }
    m_updating = was_updating;
}

// Puts the widgets back to what the model holds and tells the operator why, with a beep and a tip
// at the control.
void WindowView::Refused(const OperatorAction& action, const std::string& reason)
{
    QWidget* near = m_dialog.get();
    // An action that names no known control, such as a key or a close, gives 0, and the tip then
    // belongs to the dialog.
    if (const int control = m_window.Find(action.control); control != 0) {
        const bool was_updating = m_updating;
        m_updating = true;
        UpdateText(control, true); // what the window refused is not shown as if it were taken
        UpdateSelection(control);
        m_updating = was_updating;
        near = At(control).widget;
    }
    // Also sets back a tick or radio, which Qt has already switched on the click before the model
    // refused it.
    Sync();
    QApplication::beep();
    // The point at x 0 and the widget's full height is its lower left corner, so the tip does not
    // start on top of what was typed.
    QToolTip::showText(near->mapToGlobal(QPoint(0, near->height())), Q(reason), near);
}

} // namespace tv::qtview
