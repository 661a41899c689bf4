/*
 * Fills a drop list with fixed texts and keeps it in step with the field named by the control's
 * use. Init stores the window and loads the rows, after which Show carries the field's value to
 * the list and TakeEvent carries the operator's choice back to the field. Rows keep the order of
 * m_choices, so a row number leads straight to its choice.
 */
#include "platform/volre/browse/choice_drop.h"

#include "platform/runtime/text.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/window.h"
#include "platform/volre/framework/window_manager.h"

namespace tv {

ChoiceDrop::ChoiceDrop(int control, std::string_view choices)
    : m_control(control)
    , m_choices(ParseChoiceItems(choices))
{
}

void ChoiceDrop::Init(WindowManager& manager)
{
    // Stored before Show is called, since Show does nothing without a window.
    m_window = &manager.GetWindow();
    std::vector<ListRow> rows;
    for (const ChoiceItem& choice : m_choices) {
        rows.push_back(ListRow { { Value(choice.text) }, { 0 }, 0 });
    }
    m_window->SetRows(m_control, std::move(rows));
    Show();
}

void ChoiceDrop::Reset(bool)
{
    Show();
}

Byte ChoiceDrop::TakeEvent()
{
    if (m_window == nullptr) {
        return 0;
    }
    const EventRecord& event = m_window->CurrentEvent();
    if (event.event != Event::Accepted || event.control != m_control) {
        return 0;
    }
    // The list shows texts: what reaches the field is the chosen text's value.
    const int row = m_window->Selection(m_control);
    const std::string& use = m_window->Definition(m_control).use;
    // Rows count from 1, so row 2 writes the value of m_choices[1]. Row 0, which Show uses for no
    // choice, leaves the field untouched.
    if (row >= 1 && static_cast<std::size_t>(row) <= m_choices.size() && !use.empty()
        && m_window->Binding() != nullptr) {
        m_window->Binding()->Set(use, ValueFromLayoutText(m_choices[static_cast<std::size_t>(row - 1)].value));
    }
    // Also 0 after the field was written, so the accepted event goes on to other handlers.
    return 0;
}

std::string ChoiceDrop::TextOf(const Value& value) const
{
    for (const ChoiceItem& choice : m_choices) {
        if (EqualIgnoringTrailingBlanks(choice.value, value.ToText())) {
            return choice.text;
        }
    }
    return {};
}

std::optional<Value> ChoiceDrop::ValueOf(std::string_view text) const
{
    for (const ChoiceItem& choice : m_choices) {
        if (EqualIgnoringTrailingBlanks(choice.text, text)) {
            return ValueFromLayoutText(choice.value);
        }
    }
    return std::nullopt;
}

void ChoiceDrop::Show()
{
    if (m_window == nullptr) {
        return;
    }
    const std::string& use = m_window->Definition(m_control).use;
    // A control without a field name or binding is treated like one without a value: no row is
    // selected and the text is cleared.
    const auto current = use.empty() || m_window->Binding() == nullptr ? std::nullopt : m_window->Binding()->Get(use);
    int row = 0;
    for (std::size_t at = 0; current && at < m_choices.size(); ++at) {
        if (EqualIgnoringTrailingBlanks(m_choices[at].value, current->ToText())) {
            row = static_cast<int>(at) + 1;
        }
    }
    m_window->SetSelection(m_control, row);
    m_window->SetText(m_control, row == 0 ? std::string() : m_choices[static_cast<std::size_t>(row - 1)].text);
}

} // namespace tv
