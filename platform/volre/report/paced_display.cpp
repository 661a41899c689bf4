#include "platform/volre/report/paced_display.h"

#include "platform/runtime/text.h"
#include "platform/ui/window.h"

namespace tv {

std::optional<OperatorAction> PacedDisplay::PollAction(const Window& window)
{
    if (++m_polls == m_act_at) {
        return m_script.NextAction(window);
    }
    return std::nullopt;
}

void PacedDisplay::ControlChanged(const Window& window, const ControlChange& change)
{
    if (change.kind == ControlChange::Kind::Text && change.control != 0) {
        m_texts.emplace_back(window.Name(change.control), window.Text(change.control));
    }
    m_script.ControlChanged(window, change);
}

std::vector<std::string> PacedDisplay::TextsOf(const std::string& control) const
{
    std::vector<std::string> texts;
    for (const auto& [name, text] : m_texts) {
        if (Upper(name) == Upper(control)) {
            texts.push_back(text);
        }
    }
    return texts;
}

} // namespace tv
