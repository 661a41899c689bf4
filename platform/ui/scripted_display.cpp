#include "platform/ui/scripted_display.h"

#include "platform/ui/window.h"

#include <iostream>

namespace tv {

namespace {

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string DescribeBox(const MessageBox& box)
{
    return "[" + IconName(box.ShownIcon()) + "] " + Quoted(box.title) + ": " + Quoted(box.text);
}

} // namespace

ScriptedDisplay::ScriptedDisplay() = default;

ScriptedDisplay::Step ScriptedDisplay::ActionStep(OperatorAction action)
{
    Step step;
    step.action = std::move(action);
    return step;
}

ScriptedDisplay& ScriptedDisplay::MessageExpectation::Answer(Button button)
{
    for (auto& step : m_display.m_steps) {
        if (step.number == static_cast<int>(m_step)) {
            step.answer = button;
        }
    }
    return m_display;
}

ScriptedDisplay& ScriptedDisplay::Add(Step step)
{
    step.window = m_window;
    step.number = ++m_added;
    m_steps.push_back(std::move(step));
    return *this;
}

ScriptedDisplay& ScriptedDisplay::In(std::string window)
{
    m_window = std::move(window);
    return *this;
}

ScriptedDisplay& ScriptedDisplay::Type(std::string control, std::string text)
{
    return Add(ActionStep(OperatorAction::Type(std::move(control), std::move(text))));
}

ScriptedDisplay& ScriptedDisplay::Press(std::string control)
{
    return Add(ActionStep(OperatorAction::Press(std::move(control))));
}

ScriptedDisplay& ScriptedDisplay::ChooseRow(std::string control, int row)
{
    return Add(ActionStep(OperatorAction::ChooseRow(std::move(control), row)));
}

ScriptedDisplay& ScriptedDisplay::ChooseRowWith(std::string control, std::string cell_text)
{
    auto action = OperatorAction::ChooseRow(std::move(control), 0);
    action.text = std::move(cell_text);
    auto step = ActionStep(std::move(action));
    step.kind = Step::Kind::RowWithText;
    return Add(std::move(step));
}

ScriptedDisplay& ScriptedDisplay::ChooseEntry(std::string control, std::string text)
{
    return Add(ActionStep(OperatorAction::ChooseEntry(std::move(control), std::move(text))));
}

ScriptedDisplay& ScriptedDisplay::Tick(std::string control, bool on)
{
    return Add(ActionStep(OperatorAction::Tick(std::move(control), on)));
}

ScriptedDisplay& ScriptedDisplay::ChooseRadio(std::string control, std::string value)
{
    return Add(ActionStep(OperatorAction::ChooseRadio(std::move(control), std::move(value))));
}

ScriptedDisplay& ScriptedDisplay::Key(int code)
{
    return Add(ActionStep(OperatorAction::Key(code)));
}

ScriptedDisplay& ScriptedDisplay::Close()
{
    return Add(ActionStep(OperatorAction::Close()));
}

ScriptedDisplay::MessageExpectation ScriptedDisplay::ExpectMessage(std::string text, std::string title, Icon icon)
{
    Step step;
    step.kind = Step::Kind::Message;
    step.box.text = std::move(text);
    step.box.title = std::move(title);
    step.box.icon = icon;
    Add(std::move(step));
    return { *this, static_cast<std::size_t>(m_added) };
}

ScriptedDisplay& ScriptedDisplay::ChooseFile(std::string path)
{
    Step step;
    step.kind = Step::Kind::File;
    step.file = std::move(path);
    return Add(std::move(step));
}

ScriptedDisplay& ScriptedDisplay::CancelFile()
{
    Step step;
    step.kind = Step::Kind::File;
    return Add(std::move(step));
}

std::string ScriptedDisplay::DescribeStep(const Step& step) const
{
    std::string where = step.window.empty() ? "" : " in " + step.window;
    std::string text = "step " + std::to_string(step.number) + where + ": ";
    switch (step.kind) {
    case Step::Kind::Action:
        return text + step.action.Describe();
    case Step::Kind::RowWithText:
        return text + "choose the row showing " + Quoted(step.action.text) + " in " + step.action.control;
    case Step::Kind::Message:
        return text + "expect message " + DescribeBox(step.box) + ", answer "
            + (step.answer == Button::None ? "its default" : ButtonName(step.answer));
    case Step::Kind::File:
        return text + (step.file ? "choose file " + Quoted(*step.file) : "cancel the file dialog");
    }
    return text;
}

std::string ScriptedDisplay::WindowName(const Window& window)
{
    const auto& name = window.ProcedureName().empty() ? window.GetLayout().resource : window.ProcedureName();
    return name + " " + Quoted(window.Title());
}

bool ScriptedDisplay::Matches(const std::string& wanted, const Window& window)
{
    return wanted.empty() || EqualNames(wanted, window.ProcedureName()) || EqualNames(wanted, window.Title())
        || EqualNames(wanted, window.GetLayout().resource);
}

bool ScriptedDisplay::NextStepIsFor(const Window& window) const
{
    return !m_steps.empty() && m_steps.front().kind != Step::Kind::Message && m_steps.front().kind != Step::Kind::File
        && Matches(m_steps.front().window, window);
}

void ScriptedDisplay::Log(std::string line)
{
    m_transcript.push_back(std::move(line));
}

std::string ScriptedDisplay::TranscriptText() const
{
    std::string text;
    for (const auto& line : m_transcript) {
        text += "  " + line + "\n";
    }
    return text;
}

void ScriptedDisplay::Fail(const std::string& what)
{
    if (Failed()) {
        return;
    }
    Log("FAILED: " + what);
    m_failure = "script failed: " + what + "\nwindows open: ";
    for (const auto& name : m_open) {
        m_failure += name + "; ";
    }
    m_failure += "\ntranscript:\n" + TranscriptText();
    if (!m_steps.empty()) {
        m_failure += "steps not played:\n";
        for (const auto& step : m_steps) {
            m_failure += "  " + DescribeStep(step) + "\n";
        }
    }
    if (m_on_failure) {
        m_on_failure(m_failure);
    } else {
        std::cerr << m_failure << std::flush;
    }
}

std::string ScriptedDisplay::Account() const
{
    if (Failed()) {
        return m_failure;
    }
    if (m_steps.empty()) {
        return {};
    }
    std::string text = "script not finished; steps not played:\n";
    for (const auto& step : m_steps) {
        text += "  " + DescribeStep(step) + "\n";
    }
    return text + "transcript:\n" + TranscriptText();
}

void ScriptedDisplay::WindowOpened(const Window& window)
{
    m_open.push_back(WindowName(window));
    Log("open " + WindowName(window));
}

void ScriptedDisplay::WindowClosed(const Window& window)
{
    Log("close " + WindowName(window));
    if (!m_open.empty()) {
        m_open.pop_back();
    }
}

void ScriptedDisplay::ControlChanged(const Window& window, const ControlChange& change)
{
    const auto who = window.Describe(change.control);
    switch (change.kind) {
    case ControlChange::Kind::Text:
        Log("  " + who + " shows " + Quoted(window.Text(change.control)));
        break;
    case ControlChange::Kind::Rows:
        Log("  " + who + " has " + std::to_string(window.Rows(change.control).size()) + " rows");
        break;
    case ControlChange::Kind::Selection:
        Log("  " + who + " selects row " + std::to_string(window.Selection(change.control)));
        break;
    case ControlChange::Kind::Property: {
        const auto& info = DescribeProp(change.prop);
        std::string column = change.index == 0 ? "" : " column " + std::to_string(change.index);
        Log("  " + who + column + " " + std::string(info.name) + " (" + PropNumberText(change.prop)
            + ") = " + Quoted(window.GetProp(change.control, change.prop, change.index).ToText()));
        break;
    }
    }
}

void ScriptedDisplay::ColumnHeaderChanged(const Window& window, int control, int column)
{
    Log("  " + window.Describe(control) + " column " + std::to_string(column)
        + " header = " + Quoted(window.ColumnHeader(control, column)));
}

Button ScriptedDisplay::Ask(const MessageBox& box)
{
    m_messages.push_back(box);
    Log("message " + DescribeBox(box));
    if (Failed()) {
        return box.EscapeButton();
    }
    if (m_steps.empty() || m_steps.front().kind != Step::Kind::Message) {
        Fail("unexpected message box " + DescribeBox(box)
            + (m_steps.empty() ? std::string(" after the last step") : "; next is " + DescribeStep(m_steps.front())));
        return box.EscapeButton();
    }
    const auto step = m_steps.front();
    if (step.box.text != box.text || step.box.title != box.title || step.box.icon != box.ShownIcon()) {
        Fail("message box " + DescribeBox(box) + " differs from " + DescribeStep(step));
        return box.EscapeButton();
    }
    const auto answer = step.answer == Button::None ? box.DefaultButton() : step.answer;
    if (!box.buttons.Has(answer)) {
        Fail(DescribeStep(step) + ": the box has no " + ButtonName(answer) + " button");
        return box.EscapeButton();
    }
    m_steps.pop_front();
    Log("  answer " + ButtonName(answer));
    return answer;
}

std::optional<std::string> ScriptedDisplay::AskFileName(const FileDialog& dialog)
{
    Log("file dialog " + Quoted(dialog.title) + " masks " + Quoted(dialog.masks));
    if (Failed()) {
        return std::nullopt;
    }
    if (m_steps.empty() || m_steps.front().kind != Step::Kind::File) {
        Fail("unexpected file dialog " + Quoted(dialog.title)
            + (m_steps.empty() ? std::string(" after the last step") : "; next is " + DescribeStep(m_steps.front())));
        return std::nullopt;
    }
    auto file = m_steps.front().file;
    m_steps.pop_front();
    Log(file ? "  chose " + Quoted(*file) : "  cancelled");
    return file;
}

OperatorAction ScriptedDisplay::NextAction(const Window& window)
{
    if (Failed()) {
        return OperatorAction::Close();
    }
    if (m_steps.empty()) {
        Fail("the script ran out of steps while " + WindowName(window) + " waits for input");
        return OperatorAction::Close();
    }
    auto step = m_steps.front();
    if (step.kind == Step::Kind::Message || step.kind == Step::Kind::File) {
        Fail(WindowName(window) + " waits for input, but " + DescribeStep(step) + " was not asked");
        return OperatorAction::Close();
    }
    if (!Matches(step.window, window)) {
        Fail(DescribeStep(step) + " is meant for " + step.window + ", but " + WindowName(window) + " is on top");
        return OperatorAction::Close();
    }
    auto action = step.action;
    if (step.kind == Step::Kind::RowWithText) {
        const int list = window.Find(action.control);
        if (list == 0) {
            Fail(DescribeStep(step) + ": " + window.Describe(0) + " has no control " + action.control);
            return OperatorAction::Close();
        }
        for (int row = 1; row <= static_cast<int>(window.Rows(list).size()) && action.number == 0; ++row) {
            for (int column = 1;
                 column <= static_cast<int>(window.Rows(list)[static_cast<std::size_t>(row - 1)].cells.size());
                 ++column) {
                if (window.CellText(list, row, column) == action.text) {
                    action.number = row;
                    break;
                }
            }
        }
        if (action.number == 0) {
            Fail(DescribeStep(step) + ": no row shows " + Quoted(action.text));
            return OperatorAction::Close();
        }
    }
    if (auto refused = window.CheckAction(action); !refused.empty()) {
        Fail(DescribeStep(step) + ": " + refused);
        return OperatorAction::Close();
    }
    m_steps.pop_front();
    Log("[" + WindowName(window) + "] " + action.Describe());
    return action;
}

void ScriptedDisplay::ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason)
{
    Fail(WindowName(window) + " refused " + action.Describe() + ": " + reason);
}

} // namespace tv
