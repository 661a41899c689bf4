#pragma once

#include "platform/ui/display.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tv {

// A display that plays a script instead of an operator (tests). Each step is meant for a window, named by its
// procedure name, title or resource (In); message boxes and file dialogs must be expected in order. A step for
// another window than the one on top, an unexpected box, a control the window refuses, or a window that waits
// for input after the last step fails the script: the failure is reported once, with the transcript, through
// the failure handler, and from then on every window closes and every box gets its escape answer, so that
// nothing blocks and nothing crosses a C boundary as an exception.
class ScriptedDisplay final : public Display {
public:
    class MessageExpectation {
    public:
        MessageExpectation(ScriptedDisplay& display, std::size_t step)
            : m_display(display)
            , m_step(step)
        {
        }

        // Without it the box gets its default button.
        ScriptedDisplay& Answer(Button button);

    private:
        ScriptedDisplay& m_display;
        std::size_t m_step;
    };

    ScriptedDisplay();

    // Steps after this one are meant for `window`; "" accepts whatever window is on top.
    ScriptedDisplay& In(std::string window);
    ScriptedDisplay& Type(std::string control, std::string text);
    ScriptedDisplay& Press(std::string control);
    ScriptedDisplay& ChooseRow(std::string control, int row);
    // The first row with a cell showing `cell_text`.
    ScriptedDisplay& ChooseRowWith(std::string control, std::string cell_text);
    ScriptedDisplay& ChooseEntry(std::string control, std::string text);
    ScriptedDisplay& Tick(std::string control, bool on = true);
    ScriptedDisplay& ChooseRadio(std::string control, std::string value);
    ScriptedDisplay& Key(int code);
    ScriptedDisplay& Close();
    MessageExpectation ExpectMessage(std::string text, std::string title, Icon icon);
    ScriptedDisplay& ChooseFile(std::string path);
    ScriptedDisplay& CancelFile();

    // Called once with the account of the first failure (tests report it to their framework); without a
    // handler the account goes to standard error.
    void OnFailure(std::function<void(const std::string&)> handler) { m_on_failure = std::move(handler); }

    bool Failed() const { return !m_failure.empty(); }

    const std::string& Failure() const { return m_failure; }

    // The next step is an action meant for `window` (an operator who plays other steps in between asks).
    bool NextStepIsFor(const Window& window) const;

    // Every step played and nothing failed.
    bool Finished() const { return !Failed() && m_steps.empty(); }

    // Empty when Finished, else what went wrong or which steps were not played.
    std::string Account() const;

    const std::vector<std::string>& Transcript() const { return m_transcript; }

    std::string TranscriptText() const;

    const std::vector<MessageBox>& Messages() const { return m_messages; }

    void WindowOpened(const Window& window) override;
    void WindowClosed(const Window& window) override;
    void ControlChanged(const Window& window, const ControlChange& change) override;
    void ColumnHeaderChanged(const Window& window, int control, int column) override;
    Button Ask(const MessageBox& box) override;
    std::optional<std::string> AskFileName(const FileDialog& dialog) override;
    OperatorAction NextAction(const Window& window) override;
    void ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason) override;

    bool Abandoning() const override { return Failed(); }

private:
    struct Step {
        enum class Kind { Action, RowWithText, Message, File };

        Kind kind = Kind::Action;
        std::string window;
        OperatorAction action;
        MessageBox box; // expected text, title and icon
        Button answer = Button::None;
        std::optional<std::string> file;
        int number = 0; // position in the script, from 1
    };

    static Step ActionStep(OperatorAction action);
    ScriptedDisplay& Add(Step step);
    std::string DescribeStep(const Step& step) const;
    static std::string WindowName(const Window& window);
    static bool Matches(const std::string& wanted, const Window& window);
    void Fail(const std::string& what);
    void Log(std::string line);

    std::deque<Step> m_steps;
    std::string m_window;
    int m_added = 0;
    std::vector<std::string> m_open;
    std::vector<std::string> m_transcript;
    std::vector<MessageBox> m_messages;
    std::string m_failure;
    std::function<void(const std::string&)> m_on_failure;
};

// A display that plays `script`: tests derive from it to watch or steer only the calls they care about.
class ScriptPlayingDisplay : public Display {
public:
    ScriptedDisplay script;

    void WindowOpened(const Window& window) override { script.WindowOpened(window); }

    void WindowClosed(const Window& window) override { script.WindowClosed(window); }

    void ControlChanged(const Window& window, const ControlChange& change) override
    {
        script.ControlChanged(window, change);
    }

    void ColumnHeaderChanged(const Window& window, int control, int column) override
    {
        script.ColumnHeaderChanged(window, control, column);
    }

    Button Ask(const MessageBox& box) override { return script.Ask(box); }

    std::optional<std::string> AskFileName(const FileDialog& dialog) override { return script.AskFileName(dialog); }

    OperatorAction NextAction(const Window& window) override { return script.NextAction(window); }

    void ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason) override
    {
        script.ActionRefused(window, action, reason);
    }

    bool Abandoning() const override { return script.Abandoning(); }
};

} // namespace tv
