#pragma once

#include <string>
#include <string_view>

namespace tv {

// Errors the runtime raises by number; raising one is an orderly stop of the program.
enum class RuntimeError {
    // A procedure's per-thread view set-up was entered again while it was still running on that thread.
    ViewSetupReentered = 411,
};

int RuntimeErrorCode(RuntimeError error);
std::string RuntimeErrorMessage(RuntimeError error);
// Stops the program (see StopProgram) with "Runtime error <n>: <text>", naming where it happened.
void RaiseRuntimeError(RuntimeError error, std::string_view where = {});

// The per-procedure, per-thread set-up mark: 0 not set up, -1 being set up, 1 set up.
class ViewSetupMark {
public:
    enum State : int { NotSetUp = 0, SettingUp = -1, SetUp = 1 };

    State Get() const { return m_state; }

    // Starts the set-up: true when it is to be done now, false when already done; raises runtime
    // error 411 when the set-up is already running on this thread.
    bool Begin(std::string_view procedure);

    void Finish() { m_state = SetUp; }

private:
    State m_state = NotSetUp;
};

} // namespace tv
