/*
 * Keeps one current display per thread and sends message boxes and file dialogs to it.
 * DisplayScope installs a display and puts the previous one back, so scopes nest and must end in
 * reverse order. The pointer is not owned: a display has to outlive its scope.
 */
#include "platform/ui/display.h"

#include "platform/ui/ui_error.h"

namespace tv {

namespace {

thread_local Display* t_display = nullptr;

} // namespace

Display* CurrentDisplay()
{
    return t_display;
}

DisplayScope::DisplayScope(Display& display)
    : m_previous(t_display)
{
    t_display = &display;
}

DisplayScope::~DisplayScope()
{
    t_display = m_previous;
}

Button ShowMessage(const MessageBox& box)
{
    if (t_display == nullptr) {
        throw UiError("message box \"" + box.text + "\" shown on a thread without a display");
    }
    return t_display->Ask(box);
}

std::optional<std::string> ChooseFileName(const FileDialog& dialog)
{
    if (t_display == nullptr) {
        throw UiError("file dialog \"" + dialog.title + "\" shown on a thread without a display");
    }
    return t_display->AskFileName(dialog);
}

} // namespace tv
