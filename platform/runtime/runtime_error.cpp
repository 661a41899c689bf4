/*
 * Maps runtime errors to numbered messages and stops the program with them. ViewSetupMark uses
 * this to catch a set-up that is entered again before Finish.
 */
#include "platform/runtime/runtime_error.h"

#include "platform/runtime/program_stop.h"

namespace tv {

int RuntimeErrorCode(RuntimeError error)
{
    return static_cast<int>(error);
}

std::string RuntimeErrorMessage(RuntimeError error)
{
    std::string text = "Runtime error " + std::to_string(RuntimeErrorCode(error)) + ": ";
    switch (error) {
    case RuntimeError::ViewSetupReentered:
        return text + "views set up again while their set-up is in progress on this thread";
    }
    return text + "unknown error";
}

void RaiseRuntimeError(RuntimeError error, std::string_view where)
{
    std::string message = RuntimeErrorMessage(error);
    if (!where.empty()) {
        message += " (" + std::string(where) + ")";
    }
    StopProgram(message);
}

bool ViewSetupMark::Begin(std::string_view procedure)
{
    switch (m_state) {
    case SetUp:
        return false;
    case SettingUp:
        RaiseRuntimeError(RuntimeError::ViewSetupReentered, procedure);
        // Reached when the stop handler returns; the caller is then told not to set up again.
        return false;
    case NotSetUp:
        break;
    }
    // Marked before the caller's work starts, so that a nested Begin is caught.
    m_state = SettingUp;
    return true;
}

} // namespace tv
