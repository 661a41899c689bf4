/*
 * Keeps the runtime state of one window beside its layout, joined by index: control n sits at
 * position n - 1 of both vectors, and Definition is the range check that the other accessors lean
 * on. Setters change the state first and then tell the attached display, which hears nothing
 * before Open or after Close. Display carries values from the field binding through a picture into
 * the text of controls. Events wait in a queue that TakePosted drains, and an operator action held
 * back for its control's selected event is finished once that queue is empty.
 */
#include "platform/ui/window.h"

#include "platform/runtime/picture.h"
#include "platform/ui/display.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/ui_error.h"

#include <algorithm>
#include <utility>

namespace tv {

namespace {

// Strips spaces at both ends, but not tabs or line breaks. Text made of spaces alone becomes
// empty.
std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A last of 0 stands for a range of one control: Span(4, 0) is 4, while Span(4, 7) is 7.
int Span(int first, int last)
{
    return last == 0 ? first : last;
}

} // namespace

// Title, position and size are read from m_layout because the parameter has been moved from by
// then. Members initialise in declaration order, so m_layout must stay declared ahead of them.
// Negative sizes become 0, and so does an absent position.
Window::Window(Layout layout)
    : m_layout(std::move(layout))
    , m_title(m_layout.window.title)
    , m_win_x(m_layout.window.x.value_or(0))
    , m_win_y(m_layout.window.y.value_or(0))
    , m_win_width(std::max(m_layout.window.width, 0))
    , m_win_height(std::max(m_layout.window.height, 0))
{
    m_controls.reserve(m_layout.controls.size());
    for (const auto& definition : m_layout.controls) {
        ControlState state;
        state.text = definition.text;
        state.hidden = definition.hidden;
        state.disabled = definition.disabled;
        state.read_only = definition.read_only;
        state.required = definition.required;
        state.skip = definition.skip;
        state.x = definition.x.value_or(0);
        state.y = definition.y.value_or(0);
        state.width = std::max(definition.width, 0);
        state.height = std::max(definition.height, 0);
        state.columns = definition.columns;
        for (const auto& item : definition.items) {
            // The items of an option are its radios, which are looked up in the layout when one is
            // chosen, so they make no list rows.
            if (definition.kind != ControlKind::Option) {
                state.rows.push_back(ListRow { { Value(item.text) }, {}, 0 });
            }
        }
        m_controls.push_back(std::move(state));
    }
    // This needs a second pass: ShowsValue goes through Definition, whose range check counts
    // m_controls, and that vector is complete only after the first loop.
    for (const auto& definition : m_layout.controls) {
        auto& state = m_controls[static_cast<std::size_t>(definition.number - 1)];
        // The layout's text is dropped for a control that shows a variable, so it stays blank
        // until Display or SetText fills it.
        if (ShowsValue(definition.number)) {
            state.text.clear();
        }
        // A sheet that has tabs starts on the first one; a sheet without children keeps selection
        // 0.
        if (definition.kind == ControlKind::Sheet && !Children(definition.number).empty()) {
            state.selection = 1;
        }
    }
}

Window Window::FromResource(std::string_view resource)
{
    return Window(LoadLayout(resource));
}

Window::~Window() = default;

void Window::SetTitle(std::string title)
{
    m_title = m_translate ? m_translate(title) : std::move(title);
    Notify(0, Prop::Text);
}

namespace {

// Controls whose text is a caption of the window rather than a value they show.
bool ShowsCaption(const ControlDef& definition)
{
    return HasCaption(definition.kind) && definition.use.empty();
}

} // namespace

// The translated text replaces the stored one. Passing an empty function therefore leaves the
// present captions as they are and affects only text set later.
void Window::SetTextTranslation(TextTranslation translate)
{
    m_translate = std::move(translate);
    if (!m_translate) {
        return;
    }
    SetTitle(m_title);
    for (int control = 1; control <= ControlCount(); ++control) {
        // SetText applies the translation itself, so the caption is handed over as it stands;
        // translating it here too would do so twice.
        if (ShowsCaption(Definition(control)) && !Text(control).empty()) {
            SetText(control, Text(control));
        }
    }
}

int Window::Find(std::string_view name) const
{
    const auto* definition = m_layout.Find(name);
    return definition == nullptr ? 0 : definition->number;
}

int Window::Control(std::string_view name) const
{
    const int number = Find(name);
    if (number == 0) {
        throw UiError("window " + m_layout.resource + " has no control " + std::string(name));
    }
    return number;
}

// Valid numbers run from 1 to ControlCount(). Control 0, the window itself, throws here, so
// callers that accept 0 must deal with it first.
const ControlDef& Window::Definition(int control) const
{
    if (control < 1 || control > ControlCount()) {
        throw UiError("window " + m_layout.resource + " has no control number " + std::to_string(control));
    }
    return m_layout.controls[static_cast<std::size_t>(control - 1)];
}

// Definition is called for its range check alone; it throws before the index is used.
Window::ControlState& Window::State(int control)
{
    Definition(control);
    return m_controls[static_cast<std::size_t>(control - 1)];
}

const Window::ControlState& Window::State(int control) const
{
    Definition(control);
    return m_controls[static_cast<std::size_t>(control - 1)];
}

// Gives direct children only, in layout order. That order matters for sheets, whose selection is a
// position in this list.
std::vector<int> Window::Children(int control) const
{
    std::vector<int> children;
    for (const auto& definition : m_layout.controls) {
        if (definition.parent == control) {
            children.push_back(definition.number);
        }
    }
    return children;
}

bool Window::ShowsValue(int control) const
{
    const auto& definition = Definition(control);
    if (definition.use.empty()) {
        return false;
    }
    switch (definition.kind) {
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::Spin:
    case ControlKind::Combo:
    case ControlKind::DropList:
    case ControlKind::String:
    case ControlKind::Prompt:
        return true;
    default:
        return false;
    }
}

// A variable used by two controls is listed twice. With no binding attached, each variable named
// by a control counts as unbound.
std::vector<std::string> Window::UnboundUses() const
{
    std::vector<std::string> names;
    for (const auto& definition : m_layout.controls) {
        if (!definition.use.empty() && (m_binding == nullptr || !m_binding->Get(definition.use))) {
            names.push_back(definition.use);
        }
    }
    return names;
}

// Before Open there is no display to tell, and after Close changes are still stored but no longer
// reported.
void Window::Notify(int control, Prop prop, int index) const
{
    if (m_display != nullptr && !m_closed) {
        m_display->ControlChanged(*this, { ControlChange::Kind::Property, control, prop, index });
    }
}

void Window::NotifyKind(int control, ControlChange::Kind kind) const
{
    if (m_display != nullptr && !m_closed) {
        m_display->ControlChanged(*this, { kind, control, Prop::Text, 0 });
    }
}

// Tells the control first and then its descendants, depth first. IsVisible and IsEnabled depend on
// the controls around a child, so a change to a group can alter children whose own flags stay the
// same.
void Window::NotifySubtree(int control, Prop prop) const
{
    Notify(control, prop);
    for (int child : Children(control)) {
        NotifySubtree(child, prop);
    }
}

// Walks outward until parent 0, so a control is visible only if neither it nor an ancestor is
// hidden. The parent chain must end at 0 for the loop to stop.
bool Window::IsVisible(int control) const
{
    for (int at = control; at != 0; at = Parent(at)) {
        if (State(at).hidden) {
            return false;
        }
    }
    return true;
}

bool Window::IsEnabled(int control) const
{
    for (int at = control; at != 0; at = Parent(at)) {
        if (State(at).disabled) {
            return false;
        }
    }
    return true;
}

// Both ends are included: Hide(3, 5) covers 3, 4 and 5, and Hide(3) covers 3 alone. Hide(5, 3)
// throws before any flag has changed.
void Window::SetFlag(int first, int last, Prop prop, bool on)
{
    const int end = Span(first, last);
    if (end < first) {
        throw UiError("control range " + std::to_string(first) + " to " + std::to_string(end) + " runs backwards");
    }
    for (int control = first; control <= end; ++control) {
        SetProp(control, prop, on);
    }
}

void Window::Hide(int first, int last)
{
    SetFlag(first, last, Prop::Hidden, true);
}

void Window::Unhide(int first, int last)
{
    SetFlag(first, last, Prop::Hidden, false);
}

void Window::Disable(int first, int last)
{
    SetFlag(first, last, Prop::Disabled, true);
}

void Window::Enable(int first, int last)
{
    SetFlag(first, last, Prop::Disabled, false);
}

const std::string& Window::Text(int control) const
{
    return State(control).text;
}

void Window::SetText(int control, std::string text)
{
    if (m_translate && ShowsCaption(Definition(control))) {
        text = m_translate(text);
    }
    auto& state = State(control);
    // The comparison comes after translation, so setting a caption whose translation is already
    // shown sends no notification.
    if (state.text != text) {
        state.text = std::move(text);
        NotifyKind(control, ControlChange::Kind::Text);
    }
}

void Window::SetRows(int control, std::vector<ListRow> rows)
{
    static_cast<void>(ExchangeRows(control, std::move(rows)));
}

std::vector<ListRow> Window::ExchangeRows(int control, std::vector<ListRow> rows)
{
    if (!HasColumns(Definition(control).kind)) {
        throw UiError(Describe(control) + " shows no rows");
    }
    auto& state = State(control);
    // After the swap, the parameter holds the old rows, which are returned to the caller with
    // their storage.
    std::swap(state.rows, rows);
    NotifyKind(control, ControlChange::Kind::Rows);
    const int count = static_cast<int>(state.rows.size());
    // A selection past the new end moves to the last row: with row 5 selected and 3 rows left it
    // becomes 3, and with no rows it becomes 0.
    if (state.selection > count) {
        SetSelection(control, count);
    }
    return rows;
}

const std::vector<ListRow>& Window::Rows(int control) const
{
    return State(control).rows;
}

int Window::Selection(int control) const
{
    const auto kind = Definition(control).kind;
    if (!HasColumns(kind) && kind != ControlKind::Sheet) {
        throw UiError(Describe(control) + " has no selection");
    }
    return State(control).selection;
}

// Rows are counted from the list, or from the child tabs for a sheet. Row 0 clears the selection,
// and a row outside 0 to count throws with the state unchanged. No event is posted here;
// ApplyToControl posts one when the operator chose the row.
void Window::SetSelection(int control, int row)
{
    const auto kind = Definition(control).kind;
    const int count = kind == ControlKind::Sheet ? static_cast<int>(Children(control).size())
                                                 : static_cast<int>(State(control).rows.size());
    if (!HasColumns(kind) && kind != ControlKind::Sheet) {
        throw UiError(Describe(control) + " has no selection");
    }
    if (row < 0 || row > count) {
        throw UiError(
            Describe(control) + " has no row " + std::to_string(row) + " (it has " + std::to_string(count) + ")");
    }
    auto& state = State(control);
    if (state.selection != row) {
        state.selection = row;
        NotifyKind(control, ControlChange::Kind::Selection);
    }
}

const std::vector<ListColumn>& Window::Columns(int control) const
{
    return State(control).columns;
}

const ListColumn& Window::ColumnOf(int control, int column) const
{
    if (!HasColumns(Definition(control).kind)) {
        throw UiError(Describe(control) + " has no list columns");
    }
    const auto& columns = State(control).columns;
    if (column < 1 || column > static_cast<int>(columns.size())) {
        throw UiError(Describe(control) + " has no column " + std::to_string(column));
    }
    return columns[static_cast<std::size_t>(column - 1)];
}

// The const overload does the checks and throws for a bad control or column, so the index below is
// known to be in range.
ListColumn& Window::ColumnOf(int control, int column)
{
    (void)std::as_const(*this).ColumnOf(control, column);
    return State(control).columns[static_cast<std::size_t>(column - 1)];
}

const std::string& Window::ColumnHeader(int control, int column) const
{
    return ColumnOf(control, column).header;
}

void Window::SetColumnHeader(int control, int column, std::string text)
{
    auto& header = ColumnOf(control, column).header;
    if (header == text) {
        return;
    }
    header = std::move(text);
    // Column headings have their own display call instead of going through Notify, so the open
    // check is repeated here.
    if (m_display != nullptr && !m_closed) {
        m_display->ColumnHeaderChanged(*this, control, column);
    }
}

void Window::SetIconList(int control, std::vector<std::string> icons)
{
    if (!HasColumns(Definition(control).kind)) {
        throw UiError(Describe(control) + " shows no icons");
    }
    State(control).icons = std::move(icons);
    // Icons are reported as a row change, since they are shown in the list's rows.
    NotifyKind(control, ControlChange::Kind::Rows);
}

std::string Window::CellText(int control, int row, int column) const
{
    const auto& rows = Rows(control);
    if (row < 1 || row > static_cast<int>(rows.size())) {
        throw UiError(Describe(control) + " has no row " + std::to_string(row));
    }
    const auto& cells = rows[static_cast<std::size_t>(row - 1)].cells;
    // A bad row throws, but a column the row has no cell for gives empty text, so rows may be
    // shorter than the column list.
    if (column < 1 || column > static_cast<int>(cells.size())) {
        return {};
    }
    const auto& columns = Columns(control);
    const auto& value = cells[static_cast<std::size_t>(column - 1)];
    // A cell beyond the declared columns, or in a column without a picture, shows its plain text.
    if (column > static_cast<int>(columns.size()) || columns[static_cast<std::size_t>(column - 1)].picture.empty()) {
        return Trimmed(value.ToText());
    }
    return Trimmed(FormatPicture(value, columns[static_cast<std::size_t>(column - 1)].picture));
}

void Window::Post(Event event, int control)
{
    // An unknown control throws here, before anything is queued.
    if (control != 0) {
        Definition(control);
    }
    m_posted.push_back({ event, control });
}

std::optional<EventRecord> Window::TakePosted()
{
    // An empty queue means that the selected event ahead of a waiting action has been taken, so
    // the action can run now. Typing into an unfocused entry thus yields Selected on one call and
    // Accepted on the next. If the action is refused, the result may be empty although HasPosted
    // was true.
    if (m_posted.empty()) {
        CompletePending();
    }
    if (m_posted.empty()) {
        return std::nullopt;
    }
    auto record = m_posted.front();
    m_posted.pop_front();
    return record;
}

// Control 0 clears the focus and posts nothing. Any other control gets a selected event, even if
// it already has the focus.
void Window::Select(int control)
{
    if (control != 0) {
        Definition(control);
    }
    m_focus = control;
    if (control != 0) {
        Post(Event::Selected, control);
    }
}

const std::string& Window::PictureOf(int control) const
{
    const std::string& set = State(control).picture;
    return set.empty() ? Definition(control).picture : set;
}

void Window::Display(int control)
{
    if (control != 0) {
        Definition(control);
    }
    const int first = control == 0 ? 1 : control;
    const int last = control == 0 ? ControlCount() : control;
    for (int at = first; at <= last; ++at) {
        if (!ShowsValue(at) || m_binding == nullptr) {
            continue;
        }
        const auto& definition = Definition(at);
        // A variable the binding does not know leaves the control's present text alone.
        if (auto value = m_binding->Get(definition.use)) {
            const std::string& picture = PictureOf(at);
            SetText(at, Trimmed(picture.empty() ? value->ToText() : FormatPicture(*value, picture)));
        }
    }
}

// The type is written tv::Display because Display alone names a method inside this class. Close
// leaves m_display set, so calling Open on a window that was opened before throws.
void Window::Open(tv::Display& display)
{
    if (m_display != nullptr) {
        throw UiError("window " + m_layout.resource + " is already open");
    }
    m_display = &display;
    m_closed = false;
    // The display is told before the open-window event is queued, so it knows the window by the
    // time that event is taken.
    display.WindowOpened(*this);
    Post(Event::OpenWindow);
}

void Window::Close()
{
    if (m_closed) {
        return;
    }
    // The display is told while the window still counts as open; only then is it marked closed and
    // its queued events and waiting action dropped.
    if (m_display != nullptr) {
        m_display->WindowClosed(*this);
    }
    m_closed = true;
    m_posted.clear();
    m_pending.reset();
}

std::string Window::Describe(int control) const
{
    if (control == 0) {
        return "window " + (m_procedure.empty() ? m_layout.resource : m_procedure);
    }
    const auto& definition = Definition(control);
    return definition.name + " (" + std::to_string(control) + ")";
}

} // namespace tv
