#pragma once

#include "platform/ui/message_box.h"
#include "platform/ui/operator_action.h"
#include "platform/ui/prop.h"

#include <optional>
#include <string>

namespace tv {

class Window;

// What changed on a control, for a display to redraw. Control 0 is the window itself.
struct ControlChange {
    enum class Kind { Text, Property, Rows, Selection };

    Kind kind = Kind::Text;
    int control = 0;
    Prop prop = Prop::Text; // for Property
    int index = 0; // list column for indexed properties
};

// The window model never draws: a display shows windows, hears of changes, asks message boxes and file names
// and delivers the operator's next action for the window on top.
class Display {
public:
    virtual ~Display() = default;

    virtual void WindowOpened(const Window& window) = 0;
    virtual void WindowClosed(const Window& window) = 0;
    virtual void ControlChanged(const Window& window, const ControlChange& change) = 0;

    // A list column's heading changed (column from 1); a display that draws no headings may ignore it.
    virtual void ColumnHeaderChanged(const Window& /*window*/, int /*control*/, int /*column*/) { }

    virtual Button Ask(const MessageBox& box) = 0;
    // The chosen file, or nothing when the operator cancels.
    virtual std::optional<std::string> AskFileName(const FileDialog& dialog) = 0;

    // Blocks until the operator acts on `window`, the window on top.
    virtual OperatorAction NextAction(const Window& window) = 0;
    // The window could not carry out an action (a hidden or disabled control, a text its picture refuses).
    virtual void ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason) = 0;

    // True when the display has given up on the session (a scripted run that failed): every window then
    // closes without asking the operator anything more.
    virtual bool Abandoning() const { return false; }
};

// The display of the calling thread, for code that shows message boxes outside a window's own calls.
Display* CurrentDisplay();

class DisplayScope {
public:
    explicit DisplayScope(Display& display);
    ~DisplayScope();
    DisplayScope(const DisplayScope&) = delete;
    DisplayScope& operator=(const DisplayScope&) = delete;

private:
    Display* m_previous;
};

// Shows `box` on the calling thread's display. Throws UiError when the thread has none: an answer is never made up.
Button ShowMessage(const MessageBox& box);
// Asks the calling thread's display for a file name; throws UiError when the thread has none.
std::optional<std::string> ChooseFileName(const FileDialog& dialog);

} // namespace tv
