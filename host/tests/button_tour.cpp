/*
 * Plays an operator who works through one window's buttons, on top of a scripted display.
 * NextAction starts the tour when the named window waits and the script has no step for it, and
 * NextPress then hands out one button at a time. Until the next press, the other overrides credit
 * windows, messages, changes and refusals to the last entry of m_presses. Outside the tour the
 * base class decides every answer.
 */
#include "host/tests/button_tour.h"

#include "platform/ui/control_kind.h"
#include "platform/ui/window.h"

#include <utility>

namespace tv::host {

namespace {

// Presses on one window above the toured one before it is cancelled, and before the tour gives up on it.
constexpr int kClosesBeforeCancel = 2;
constexpr int kActionsBeforeGivingUp = 6;

// Messages arrive as "title: text", so a file error is known by its title at the start, the notice
// by its words anywhere.
bool IsFault(const std::string& message)
{
    return message.find("not built yet") != std::string::npos || message.starts_with("File Error:");
}

} // namespace

ButtonTour::ButtonTour(std::string procedure, std::set<std::string> skipped)
    : m_procedure(std::move(procedure))
    , m_skipped(std::move(skipped))
{
    // Kept out of the presses whatever the caller skips: NextPress presses ?CANCEL itself once the
    // list runs out.
    m_skipped.insert({ "?OK", "?CANCEL" });
}

std::vector<std::string> ButtonTour::Faults() const
{
    std::vector<std::string> faults;
    for (const Press& press : m_presses) {
        if (!press.refused.empty()) {
            faults.push_back(press.button + " refused: " + press.refused);
        }
        for (const std::string& message : press.messages) {
            if (IsFault(message)) {
                faults.push_back(press.button + " showed " + message);
            }
        }
    }
    if (m_stuck) {
        // m_stuck is set only after a first press, so back() has an entry here.
        faults.push_back("a window opened by " + m_presses.back().button + " would not close");
    }
    return faults;
}

void ButtonTour::WindowOpened(const Window& window)
{
    ScriptPlayingDisplay::WindowOpened(window);
    if (Touring() && !m_presses.empty()) {
        m_presses.back().windows.push_back(window.ProcedureName());
    }
}

void ButtonTour::WindowClosed(const Window& window)
{
    ScriptPlayingDisplay::WindowClosed(window);
    // A press may close the toured window itself: that ends the tour and drops the pointer before
    // it can dangle.
    if (&window == m_tour_window) {
        m_toured = true;
        m_tour_window = nullptr;
    }
}

void ButtonTour::ControlChanged(const Window& window, const ControlChange& change)
{
    ScriptPlayingDisplay::ControlChanged(window, change);
    if (Touring() && &window == m_tour_window && !m_presses.empty()) {
        ++m_presses.back().changes;
    }
}

Button ButtonTour::Ask(const MessageBox& box)
{
    if (!Touring()) {
        return ScriptPlayingDisplay::Ask(box);
    }
    if (!m_presses.empty()) {
        m_presses.back().messages.push_back(box.title + ": " + box.text);
    }
    return box.EscapeButton();
}

std::optional<std::string> ButtonTour::AskFileName(const FileDialog& dialog)
{
    if (!Touring()) {
        return ScriptPlayingDisplay::AskFileName(dialog);
    }
    return std::nullopt;
}

OperatorAction ButtonTour::NextAction(const Window& window)
{
    if (!Touring()) {
        if (m_toured || window.ProcedureName() != m_procedure || script.NextStepIsFor(window)) {
            return ScriptPlayingDisplay::NextAction(window);
        }
        m_tour_window = &window;
    }
    if (&window == m_tour_window) {
        return NextPress(window);
    }
    // Actions 1 and 2 close the top window, from the 3rd on ?CANCEL is pressed if it has one, and
    // the 7th also sets m_stuck, which turns Abandoning true. The count spans all windows on top
    // until the next press.
    ++m_actions_on_top;
    if (m_actions_on_top > kActionsBeforeGivingUp) {
        m_stuck = true;
    }
    if (m_actions_on_top > kClosesBeforeCancel && window.Find("?CANCEL") != 0) {
        return OperatorAction::Press("?CANCEL");
    }
    return OperatorAction::Close();
}

OperatorAction ButtonTour::NextPress(const Window& window)
{
    if (m_buttons.empty() && m_next == 0) {
        for (int control = 1; control <= window.ControlCount(); ++control) {
            const std::string& name = window.Name(control);
            if (window.Definition(control).kind == ControlKind::Button && !m_skipped.contains(name)) {
                m_buttons.push_back(name);
            }
        }
    }
    while (m_next < m_buttons.size()) {
        const std::string& name = m_buttons[m_next++];
        const int control = window.Find(name);
        // Tested at the button's turn, since earlier presses may have changed it; one hidden or
        // disabled now is passed over for good.
        if (window.IsVisible(control) && window.IsEnabled(control)) {
            m_actions_on_top = 0;
            Press press;
            press.button = name;
            m_presses.push_back(std::move(press));
            return OperatorAction::Press(name);
        }
    }
    // The tour ends before the closing action is returned, so a message that action raises goes to
    // the script, not to the last press.
    m_toured = true;
    m_tour_window = nullptr;
    const int cancel = window.Find("?CANCEL");
    if (cancel != 0 && window.IsVisible(cancel) && window.IsEnabled(cancel)) {
        return OperatorAction::Press("?CANCEL");
    }
    // Stays false when the window has no ?CANCEL at all.
    m_cancel_left_disabled = cancel != 0;
    return OperatorAction::Close();
}

void ButtonTour::ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason)
{
    if (!Touring()) {
        ScriptPlayingDisplay::ActionRefused(window, action, reason);
        return;
    }
    if (!m_presses.empty()) {
        m_presses.back().refused = reason;
    }
}

bool ButtonTour::Abandoning() const
{
    return m_stuck || ScriptPlayingDisplay::Abandoning();
}

} // namespace tv::host
