#pragma once

#include "platform/ui/display.h"
#include "platform/ui/event.h"
#include "platform/ui/layout.h"
#include "platform/ui/list_row.h"
#include "platform/ui/operator_action.h"
#include "platform/ui/prop.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class FieldBinding;

struct EventRecord {
    Event event = Event::Accepted;
    int control = 0; // 0: the window

    friend bool operator==(const EventRecord&, const EventRecord&) = default;
};

// A window built from its layout: numbered controls with their runtime state, properties by number, list rows,
// the event queue and focus. It never draws; an attached Display hears of every change. Setting anything
// from code raises no event; only operator actions and Post do.
class Window {
public:
    explicit Window(Layout layout);
    // Throws LayoutError when the resource is missing or malformed.
    static Window FromResource(std::string_view resource);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    Window(Window&&) = default;
    Window& operator=(Window&&) = default;
    ~Window();

    const Layout& GetLayout() const { return m_layout; }

    const std::string& ProcedureName() const { return m_procedure; }

    void SetProcedureName(std::string name) { m_procedure = std::move(name); }

    const std::string& Title() const { return m_title; }

    void SetTitle(std::string title);

    // Every window title and caption set from now on (and those set before, when given) is shown translated:
    // the window's own captions, not the values that bound controls show. Empty stops translating.
    using TextTranslation = std::function<std::string(const std::string&)>;
    void SetTextTranslation(TextTranslation translate);

    // Controls, numbered from 1.
    int ControlCount() const { return static_cast<int>(m_controls.size()); }

    // 0 when there is no such control (case-insensitive).
    int Find(std::string_view name) const;
    // Throws UiError when there is no such control.
    int Control(std::string_view name) const;
    const ControlDef& Definition(int control) const;

    const std::string& Name(int control) const { return Definition(control).name; }

    int Parent(int control) const { return Definition(control).parent; }

    std::vector<int> Children(int control) const;

    void SetBinding(FieldBinding* binding) { m_binding = binding; }

    FieldBinding* Binding() const { return m_binding; }

    // Variables the controls use that the binding does not know.
    std::vector<std::string> UnboundUses() const;

    // Properties; control 0 is the window, index the list column (from 1) of indexed properties.
    // Throws UiError for an unknown property, a property the target does not have, or a bad index.
    Value GetProp(int control, Prop prop, int index = 0) const;
    void SetProp(int control, Prop prop, const Value& value, int index = 0);
    Value GetProp(int control, int number, int index = 0) const;
    void SetProp(int control, int number, const Value& value, int index = 0);

    // Hidden or disabled itself or through a group, tab or sheet around it.
    bool IsVisible(int control) const;
    bool IsEnabled(int control) const;
    void Hide(int first, int last = 0);
    void Unhide(int first, int last = 0);
    void Disable(int first, int last = 0);
    void Enable(int first, int last = 0);

    // The caption of a captioned control, the shown contents of one that shows a value.
    // The entry's picture: the one set at run time, else the layout's.
    const std::string& PictureOf(int control) const;

    const std::string& Text(int control) const;
    void SetText(int control, std::string text);

    // List rows of a list, drop list or combo; selection from 1, 0 = none.
    void SetRows(int control, std::vector<ListRow> rows);
    // As SetRows, handing back the rows shown until now, so that a caller can fill them again without allocating.
    std::vector<ListRow> ExchangeRows(int control, std::vector<ListRow> rows);
    const std::vector<ListRow>& Rows(int control) const;
    int Selection(int control) const;
    void SetSelection(int control, int row);
    const std::vector<ListColumn>& Columns(int control) const;
    // The heading of a list column (from 1); throws UiError for a control without columns or a bad column.
    const std::string& ColumnHeader(int control, int column) const;
    void SetColumnHeader(int control, int column, std::string text);
    // The icon files a list's icon columns show; a row's icon index counts from 1 into it.
    void SetIconList(int control, std::vector<std::string> icons);

    const std::vector<std::string>& IconList(int control) const { return State(control).icons; }

    std::string CellText(int control, int row, int column) const;

    // Events: posted ones wait behind the current one, in order.
    void Post(Event event, int control = 0);

    bool HasPosted() const { return !m_posted.empty() || m_pending.has_value(); }

    std::optional<EventRecord> TakePosted();

    const EventRecord& CurrentEvent() const { return m_current; }

    int CurrentField() const { return m_current.control; }

    void SetCurrentEvent(EventRecord record) { m_current = record; }

    int Keycode() const { return m_keycode; }

    void SetKeycode(int code) { m_keycode = code; }

    void Alert(int key) { m_alerts.insert(key); }

    void RemoveAlert(int key) { m_alerts.erase(key); }

    bool IsAlerted(int key) const { return m_alerts.contains(key); }

    // Moves the focus and posts the control's selected event.
    void Select(int control);

    int Focus() const { return m_focus; }

    // Shows the bound variables' values in their controls (one control, or all with 0).
    void Display(int control = 0);

    // Attaches the display, tells it and posts the open-window event.
    void Open(tv::Display& display);
    // Tells the display; the window takes no more actions. Safe to call twice.
    void Close();

    bool IsOpen() const { return m_display != nullptr && !m_closed; }

    bool IsClosed() const { return m_closed; }

    tv::Display* GetDisplay() const { return m_display; }

    // Carries out an operator action as the operator would: entering a control raises its selected event first,
    // then the text goes through the picture into the bound variable and the action's event is queued. Empty
    // when taken, else why it cannot be done (nothing changed then). Should the control refuse the action once
    // its selected event has run, the display hears of it through ActionRefused.
    std::string Apply(const OperatorAction& action);
    // Why the action cannot be carried out now; empty when it can.
    std::string CheckAction(const OperatorAction& action) const;

    // "?INSERT" or "window" for transcripts.
    std::string Describe(int control) const;

private:
    struct ControlState {
        std::string text;
        bool hidden = false;
        bool disabled = false;
        bool read_only = false;
        bool required = false;
        bool skip = false;
        bool checked = false;
        bool first_field_request = false;
        int accept_filter = 0;
        int queue = 0;
        int x = 0, y = 0, width = 0, height = 0;
        std::string sql;
        std::string picture; // set at run time over the layout's
        std::string icon; // set at run time over the layout's
        std::vector<ListColumn> columns;
        std::vector<ListRow> rows;
        std::vector<std::string> icons;
        int selection = 0;
    };

    ControlState& State(int control);
    const ControlState& State(int control) const;
    bool ShowsValue(int control) const;
    void Notify(int control, Prop prop, int index = 0) const;
    void NotifyKind(int control, ControlChange::Kind kind) const;
    void NotifySubtree(int control, Prop prop) const;
    ListColumn& ColumnOf(int control, int column);
    const ListColumn& ColumnOf(int control, int column) const;
    void SetFlag(int first, int last, Prop prop, bool on);
    Value GetWindowProp(Prop prop) const;
    void SetWindowProp(Prop prop, const Value& value);
    std::string CheckReachable(int control) const;
    std::string ApplyToControl(const OperatorAction& action, int control);
    void CompletePending();

    Layout m_layout;
    std::vector<ControlState> m_controls;
    std::string m_procedure;
    std::string m_title;
    TextTranslation m_translate;
    int m_win_x = 0, m_win_y = 0, m_win_width = 0, m_win_height = 0;
    bool m_accept_all = false;
    std::string m_win_sql;
    FieldBinding* m_binding = nullptr;
    tv::Display* m_display = nullptr;
    bool m_closed = false;
    std::deque<EventRecord> m_posted;
    EventRecord m_current { Event::OpenWindow, 0 };
    int m_keycode = 0;
    int m_focus = 0;
    std::set<int> m_alerts;
    std::optional<OperatorAction> m_pending; // waits for its control's selected event
};

} // namespace tv
