/*
 * Reads and writes the properties of a window and its controls through one pair of methods, where
 * control 0 means the window itself. The overloads taking a property number translate it and hand
 * over to those taking a Prop, which resolve it with DescribeProp and then work on the window's
 * members or on the control's state. Writes end in a notification, or in SetSelection for the
 * selected row. A property that does not fit its target throws UiError.
 */
#include "platform/ui/field_binding.h"
#include "platform/ui/ui_error.h"
#include "platform/ui/window.h"

namespace tv {

namespace {

// Strips blanks from both ends and leaves tabs and inner blanks alone: "  AB " has its first other
// character at 2 and its last at 3, so two characters are taken from 2.
std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    // Text that is empty or all blanks has no first position, and substr would throw out_of_range
    // if given npos.
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

Value Window::GetProp(int control, int number, int index) const
{
    return GetProp(control, PropFromNumber(number), index);
}

void Window::SetProp(int control, int number, const Value& value, int index)
{
    SetProp(control, PropFromNumber(number), value, index);
}

Value Window::GetWindowProp(Prop prop) const
{
    switch (prop) {
    case Prop::Text:
        return m_title;
    case Prop::XPos:
        return m_win_x;
    case Prop::YPos:
        return m_win_y;
    case Prop::Width:
        return m_win_width;
    case Prop::Height:
        return m_win_height;
    case Prop::AcceptAll:
        return m_accept_all;
    case Prop::SqlText:
        return m_win_sql;
    default:
        throw UiError("property " + PropNumberText(prop) + " is not a window property");
    }
}

// An unsuitable property throws before anything is stored, so Notify is reached only after a
// change was written.
void Window::SetWindowProp(Prop prop, const Value& value)
{
    switch (prop) {
    case Prop::Text:
        m_title = value.ToText();
        break;
    case Prop::XPos:
        m_win_x = static_cast<int>(value.ToInt());
        break;
    case Prop::YPos:
        m_win_y = static_cast<int>(value.ToInt());
        break;
    case Prop::Width:
        m_win_width = static_cast<int>(value.ToInt());
        break;
    case Prop::Height:
        m_win_height = static_cast<int>(value.ToInt());
        break;
    case Prop::AcceptAll:
        m_accept_all = value.IsTrue();
        break;
    case Prop::SqlText:
        m_win_sql = value.ToText();
        break;
    default:
        throw UiError("property " + PropNumberText(prop) + " is not a window property");
    }
    // Control 0 tells the receiver that the window itself changed, matching the numbering of
    // GetProp and SetProp.
    Notify(0, prop);
}

Value Window::GetProp(int control, Prop prop, int index) const
{
    // The switch goes by info.prop, while the error texts for controls keep prop as the caller
    // passed it.
    const auto& info = DescribeProp(prop);
    // The window has to be handled before Definition and State are asked, as those look up a
    // control.
    if (control == 0) {
        return GetWindowProp(info.prop);
    }
    const auto& definition = Definition(control);
    const auto& state = State(control);
    switch (info.prop) {
    case Prop::Checked:
        if (definition.kind != ControlKind::Check) {
            throw UiError(Describe(control) + " is not a check box");
        }
        // A bound field outranks the stored flag, so a value the program wrote to the field shows
        // in the check box at once. With true_value "Y", a field holding "Y  " reads as checked.
        // The flag answers when there is no field name, no binding, or the binding has no value
        // for the name.
        if (!definition.use.empty() && m_binding != nullptr) {
            if (auto value = m_binding->Get(definition.use)) {
                return Trimmed(value->ToText()) == definition.true_value;
            }
        }
        return state.checked;
    case Prop::AcceptFilter:
        return state.accept_filter;
    case Prop::Text:
        return state.text;
    case Prop::Icon:
        // An icon set at run time covers the one from the definition; setting an empty text brings
        // the definition's icon back.
        return state.icon.empty() ? definition.icon : state.icon;
    case Prop::XPos:
        return state.x;
    case Prop::YPos:
        return state.y;
    case Prop::Width:
        return state.width;
    case Prop::Height:
        return state.height;
    case Prop::Disabled:
        return state.disabled;
    case Prop::Hidden:
        return state.hidden;
    case Prop::ReadOnly:
        return state.read_only;
    case Prop::Required:
        return state.required;
    case Prop::Skip:
        return state.skip;
    case Prop::Queue:
        return state.queue;
    case Prop::Selected:
        return Selection(control);
    case Prop::FirstFieldRequest:
        return state.first_field_request;
    case Prop::ColumnWidth:
        return ColumnOf(control, index).width;
    case Prop::Picture:
        return PictureOf(control);
    case Prop::ColumnPicture:
        return ColumnOf(control, index).picture;
    case Prop::SqlText:
        return state.sql;
    // The one property here that belongs to the window alone; it leaves the switch to reach the
    // throw below. Having no default label lets the compiler warn when a new Prop is not handled.
    case Prop::AcceptAll:
        break;
    }
    throw UiError("property " + PropNumberText(prop) + " is a window property, not one of " + Describe(control));
}

void Window::SetProp(int control, Prop prop, const Value& value, int index)
{
    const auto& info = DescribeProp(prop);
    if (control == 0) {
        SetWindowProp(info.prop, value);
        return;
    }
    const auto& definition = Definition(control);
    auto& state = State(control);
    // Both readings are taken before the property is known, so a text value passes through IsTrue
    // and ToInt as well.
    const bool on = value.IsTrue();
    const int number = static_cast<int>(value.ToInt());
    switch (info.prop) {
    case Prop::Checked:
        if (definition.kind != ControlKind::Check) {
            throw UiError(Describe(control) + " is not a check box");
        }
        // The flag and the bound field are written together, since GetProp prefers the field and
        // falls back to the flag. Clearing the box writes false_value rather than emptying the
        // field.
        state.checked = on;
        if (!definition.use.empty() && m_binding != nullptr) {
            m_binding->Set(definition.use, ValueFromLayoutText(on ? definition.true_value : definition.false_value));
        }
        break;
    case Prop::AcceptFilter:
        state.accept_filter = number;
        break;
    case Prop::Text:
        state.text = value.ToText();
        break;
    case Prop::Icon:
        state.icon = value.ToText();
        break;
    case Prop::XPos:
        state.x = number;
        break;
    case Prop::YPos:
        state.y = number;
        break;
    case Prop::Width:
        state.width = number;
        break;
    case Prop::Height:
        state.height = number;
        break;
    case Prop::Disabled:
        state.disabled = on;
        // Disabling or hiding concerns the controls below this one too, so the whole subtree is
        // notified, and the return skips the single Notify at the end.
        NotifySubtree(control, prop);
        return;
    case Prop::Hidden:
        state.hidden = on;
        NotifySubtree(control, prop);
        return;
    case Prop::ReadOnly:
        state.read_only = on;
        break;
    case Prop::Required:
        state.required = on;
        break;
    case Prop::Skip:
        state.skip = on;
        break;
    case Prop::Queue:
        // Checked before the assignment, so a control without columns keeps its state when this
        // throws.
        if (!HasColumns(definition.kind)) {
            throw UiError(Describe(control) + " shows no queue");
        }
        state.queue = number;
        break;
    case Prop::Selected:
        // The change goes through SetSelection instead of a state field, and returns without the
        // Notify below.
        SetSelection(control, number);
        return;
    case Prop::FirstFieldRequest:
        state.first_field_request = on;
        break;
    case Prop::ColumnWidth:
        ColumnOf(control, index).width = number;
        break;
    case Prop::Picture:
        state.picture = value.ToText();
        break;
    case Prop::ColumnPicture:
        ColumnOf(control, index).picture = value.ToText();
        break;
    case Prop::SqlText:
        state.sql = value.ToText();
        break;
    case Prop::AcceptAll:
        throw UiError("property " + PropNumberText(prop) + " is a window property, not one of " + Describe(control));
    }
    // The index goes along so that the receiver can tell which column a width or picture change
    // concerns.
    Notify(control, prop, index);
}

} // namespace tv
