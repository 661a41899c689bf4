/*
 * Checks operator actions against the window's present state and carries them out. Apply finishes
 * any waiting action, lets CheckAction judge the new one, and either runs it through
 * ApplyToControl or, when a control must gain the focus first, stores it in m_pending behind a
 * selected event. CompletePending later checks the stored action again and runs it. Refusals
 * travel as text, where empty means accepted. ApplyToControl relies on CheckAction having passed
 * just before, because it does not repeat the checks for a binding, an entry or a radio.
 */
#include "platform/runtime/picture.h"
#include "platform/ui/display.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/ui_error.h"
#include "platform/ui/window.h"

namespace tv {

namespace {

using Kind = OperatorAction::Kind;

// Decides whether an action must wait for a selected event. Buttons and sheets are not listed, so
// pressing a button or choosing a tab acts at once and leaves the focus where it was.
bool TakesFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::Spin:
    case ControlKind::Combo:
    case ControlKind::DropList:
    case ControlKind::List:
    case ControlKind::Check:
    case ControlKind::Option:
        return true;
    default:
        return false;
    }
}

// Returns the tail of a sentence that the caller puts after the control's description, or empty
// when the action suits the control. A new action kind needs a case here; without one it is
// accepted for any control.
std::string KindNeeded(Kind kind, ControlKind control)
{
    auto is = [&](std::initializer_list<ControlKind> kinds) {
        for (auto k : kinds) {
            if (k == control) {
                return true;
            }
        }
        return false;
    };
    switch (kind) {
    case Kind::Type:
        return TakesTyping(control) ? "" : "takes no typing";
    case Kind::Press:
        return control == ControlKind::Button ? "" : "is not a button";
    case Kind::ChooseRow:
        return is({ ControlKind::List, ControlKind::Sheet }) ? "" : "is not a list or sheet";
    case Kind::ChooseEntry:
        return is({ ControlKind::DropList, ControlKind::Combo }) ? "" : "is not a drop list or combo";
    case Kind::Tick:
        return control == ControlKind::Check ? "" : "is not a check box";
    case Kind::ChooseRadio:
        return control == ControlKind::Option ? "" : "is not an option";
    case Kind::Key:
    case Kind::Close:
        return "";
    }
    return "";
}

std::string TrimText(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The value a typed text gives through the control's picture, or why it gives none.
Result<Value> ReadTyped(const std::string& picture_text, const std::string& text)
{
    // Without a picture the text is taken as typed, with its spaces.
    if (picture_text.empty()) {
        return Value(text);
    }
    auto read = DeformatPicture(text, picture_text);
    if (!read) {
        return Result<Value>::Fail("\"" + text + "\" does not fit picture " + picture_text + ": " + read.message());
    }
    // For a date or time picture, an integer result of -1 means that the text was no valid date or
    // time. For other pictures -1 is an ordinary number and passes, so the kind has to be known
    // first.
    const auto picture = ParsePicture(picture_text);
    const bool dated
        = picture && (picture.value().kind == Picture::Kind::Date || picture.value().kind == Picture::Kind::Time);
    if (dated && read.value().GetKind() == Value::Kind::Integer && read.value().ToInt() == -1) {
        return Result<Value>::Fail("\"" + text + "\" is not a valid date or time for picture " + picture_text);
    }
    return read;
}

// Values are tried across all radios before captions are. With radios captioned "1" and "2"
// holding values "2" and "1", asking for "1" finds the second radio.
const ChoiceItem* FindRadio(const ControlDef& definition, const std::string& wanted)
{
    for (const auto& item : definition.items) {
        if (item.value == wanted) {
            return &item;
        }
    }
    for (const auto& item : definition.items) {
        if (EqualNames(item.text, wanted)) {
            return &item;
        }
    }
    return nullptr;
}

// The first entry showing `wanted` in its first column, from 1; 0 when none does.
int FindEntry(const Window& window, int control, const std::string& wanted)
{
    const int count = static_cast<int>(window.Rows(control).size());
    for (int row = 1; row <= count; ++row) {
        // CellText returns formatted, trimmed text, so the wanted text is trimmed as well. Letter
        // case must match.
        if (window.CellText(control, row, 1) == TrimText(wanted)) {
            return row;
        }
    }
    return 0;
}

// Counts as SetSelection does, so a row accepted by CheckAction is in range there too.
int RowCount(const Window& window, int control)
{
    return window.Definition(control).kind == ControlKind::Sheet ? static_cast<int>(window.Children(control).size())
                                                                 : static_cast<int>(window.Rows(control).size());
}

} // namespace

// Hidden is tested before disabled, so a control that is both is reported as hidden.
std::string Window::CheckReachable(int control) const
{
    if (!IsVisible(control)) {
        return Describe(control) + " is hidden";
    }
    if (!IsEnabled(control)) {
        return Describe(control) + " is disabled";
    }
    return {};
}

std::string Window::CheckAction(const OperatorAction& action) const
{
    // Closing and keys name no control, so they are settled before the lookup by name. Closing
    // needs only a window that is not yet closed, and a key must have been alerted.
    if (m_closed) {
        return Describe(0) + " is closed";
    }
    if (action.kind == Kind::Close) {
        return {};
    }
    if (action.kind == Kind::Key) {
        return IsAlerted(action.number) ? ""
                                        : "key " + std::to_string(action.number) + " is not alerted in " + Describe(0);
    }
    const int control = Find(action.control);
    if (control == 0) {
        return Describe(0) + " has no control " + action.control;
    }
    const auto& definition = Definition(control);
    if (auto wrong = KindNeeded(action.kind, definition.kind); !wrong.empty()) {
        return Describe(control) + " " + wrong;
    }
    if (auto unreachable = CheckReachable(control); !unreachable.empty()) {
        return unreachable;
    }
    // Choosing a row or pressing a button is not an edit, so a read-only list can still be
    // browsed.
    const bool edits = action.kind == Kind::Type || action.kind == Kind::ChooseEntry || action.kind == Kind::Tick
        || action.kind == Kind::ChooseRadio;
    if (edits && State(control).read_only) {
        return Describe(control) + " is read-only";
    }
    // ApplyToControl stores through m_binding without testing it for null, so an edit of a control
    // that uses a variable must be stopped here when there is no binding.
    if (edits && !definition.use.empty() && (m_binding == nullptr || !m_binding->Get(definition.use))) {
        return Describe(control) + " uses " + definition.use + ", which is not bound";
    }
    switch (action.kind) {
    case Kind::Type:
        // A control that uses no variable takes any text; its picture is not consulted.
        if (!definition.use.empty()) {
            if (auto read = ReadTyped(PictureOf(control), action.text); !read) {
                return Describe(control) + ": " + read.message();
            }
        }
        break;
    case Kind::ChooseRow:
        if (const int count = RowCount(*this, control); action.number < 1 || action.number > count) {
            return Describe(control) + " has no row " + std::to_string(action.number) + " (it has "
                + std::to_string(count) + ")";
        }
        break;
    case Kind::ChooseEntry:
        if (FindEntry(*this, control, action.text) == 0) {
            return Describe(control) + " has no entry \"" + action.text + "\"";
        }
        break;
    case Kind::ChooseRadio:
        if (FindRadio(definition, action.text) == nullptr) {
            return Describe(control) + " has no radio \"" + action.text + "\"";
        }
        break;
    default:
        break;
    }
    return {};
}

std::string Window::Apply(const OperatorAction& action)
{
    // A waiting action is finished before the new one is judged. This keeps actions in order and
    // means m_pending holds at most one; a refusal of the older action goes to the display, not
    // into this result.
    CompletePending();
    if (auto refused = CheckAction(action); !refused.empty()) {
        return refused;
    }
    switch (action.kind) {
    case Kind::Close:
        Post(Event::CloseWindow);
        return {};
    case Kind::Key:
        // The keycode changes at once, not when the event is taken. The event belongs to the
        // focused control, or to the window when the focus is 0.
        SetKeycode(action.number);
        Post(Event::AlertKey, m_focus);
        return {};
    default:
        break;
    }
    const int control = Control(action.control);
    if (m_focus != control && TakesFocus(Definition(control).kind)) {
        // The control is entered first; what the operator does in it counts once its selected event has run.
        Select(control);
        // Empty here means accepted, not done: the action runs on a later TakePosted or Apply, and
        // a refusal then reaches the display only.
        m_pending = action;
        return {};
    }
    return ApplyToControl(action, control);
}

void Window::CompletePending()
{
    if (!m_pending) {
        return;
    }
    // The action is copied and cleared before it runs, so a call back into the window from the
    // display cannot run it a second time.
    const auto action = *m_pending;
    m_pending.reset();
    // The check is repeated because handling the selected event may have hidden or disabled the
    // control, changed its rows or closed the window.
    auto refused = CheckAction(action);
    if (refused.empty()) {
        refused = ApplyToControl(action, Control(action.control));
    }
    if (!refused.empty() && m_display != nullptr) {
        m_display->ActionRefused(*this, action, refused);
    }
}

std::string Window::ApplyToControl(const OperatorAction& action, int control)
{
    const auto& definition = Definition(control);
    // Returns empty on success. A control that uses no variable has nothing to store and also
    // succeeds.
    auto store = [&](const Value& value) -> std::string {
        if (definition.use.empty() || m_binding->Set(definition.use, value)) {
            return {};
        }
        return Describe(control) + ": " + definition.use + " does not take \"" + value.ToText() + "\"";
    };
    switch (action.kind) {
    case Kind::Type: {
        std::string shown = action.text;
        if (!definition.use.empty()) {
            const std::string& picture = PictureOf(control);
            auto read = ReadTyped(picture, action.text);
            if (!read) {
                return Describe(control) + ": " + read.message();
            }
            // The variable is set before the text, so a refused value leaves the control showing
            // what it did before.
            if (auto refused = store(read.value()); !refused.empty()) {
                return refused;
            }
            if (!picture.empty()) {
                // The stored value is formatted back through the picture, so the control shows its
                // standard form and not the keystrokes.
                shown = TrimText(FormatPicture(read.value(), picture));
            }
        }
        SetText(control, shown);
        break;
    }
    case Kind::Press:
        break;
    case Kind::ChooseRow:
        // SetSelection posts nothing itself, so the event is posted here. Returning early keeps
        // the accepted event at the end from being added.
        SetSelection(control, action.number);
        Post(Event::NewSelection, control);
        return {};
    case Kind::ChooseEntry: {
        // CheckAction has made sure that an entry matches; a row of 0 would make the index below
        // wrap around.
        const int row = FindEntry(*this, control, action.text);
        const auto& cells = Rows(control)[static_cast<std::size_t>(row - 1)].cells;
        Value value = cells.empty() ? Value(TrimText(action.text)) : cells.front();
        // A layout item at the same position supplies the stored value in place of the shown text.
        // With three items, row 2 stores the value of items[1]; with none, it stores the row's
        // first cell.
        if (definition.items.size() >= static_cast<std::size_t>(row)) {
            value = ValueFromLayoutText(definition.items[static_cast<std::size_t>(row - 1)].value);
        }
        if (auto refused = store(value); !refused.empty()) {
            return refused;
        }
        SetSelection(control, row);
        SetText(control, TrimText(action.text));
        break;
    }
    case Kind::Tick:
        if (auto refused = store(ValueFromLayoutText(action.flag ? definition.true_value : definition.false_value));
            !refused.empty()) {
            return refused;
        }
        // The checked state changes only after the variable has taken the value, so a refusal
        // leaves the box as it was.
        State(control).checked = action.flag;
        Notify(control, Prop::Checked);
        break;
    case Kind::ChooseRadio:
        // The radio pointer is used without a null test, since CheckAction refuses a text that
        // matches no radio.
        if (auto refused = store(ValueFromLayoutText(FindRadio(definition, action.text)->value)); !refused.empty()) {
            return refused;
        }
        break;
    // Apply handles both kinds before it gets here, so arriving with one is a programming error
    // and not a refusal.
    case Kind::Key:
    case Kind::Close:
        throw UiError("operator action " + action.Describe() + " reached the wrong handler");
    }
    // Accepted is queued after the value is stored, so whoever takes the event already finds the
    // new value in the variable.
    Post(Event::Accepted, control);
    return {};
}

} // namespace tv
