#pragma once

#include "platform/runtime/per_thread.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/ui_error.h"
#include "platform/ui/window.h"
#include "platform/volre/framework/request_globals.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tv {

// A procedure's views, set up once per thread. Setting up binds each view to the thread's tables; entering
// the set-up again while it runs on the same thread raises runtime error 411.
class ProcedureViews {
public:
    ProcedureViews(std::string procedure, std::function<void()> set_up)
        : m_procedure(std::move(procedure))
        , m_set_up(std::move(set_up))
    {
    }

    void EnsureSetUp();

    ViewSetupMark::State MarkOnThisThread() { return m_marks.Get().Get(); }

private:
    std::string m_procedure;
    std::function<void()> m_set_up;
    PerThread<ViewSetupMark> m_marks;
};

namespace framework {
// A window procedure that could not run (a layout missing, a control misnamed) is told here once.
void ReportProcedureFailure(std::string_view procedure, std::string_view why);
} // namespace framework

// The shape every window procedure has: its views set up once on this thread, its window built from the
// layout resource and bound to its fields, its window manager constructed with the procedure's own values,
// run until the window closes, and the answer left in the response global. `prepare` may build the
// procedure's other objects over the window before the manager runs.
template<class Manager, class... Args>
void RunWindowProcedure(
    std::string_view procedure, ProcedureViews* views, std::string_view resource, FieldBinding* binding, Args&&... args)
{
    try {
        if (views != nullptr) {
            views->EnsureSetUp();
        }
        Window window = Window::FromResource(resource);
        window.SetProcedureName(std::string(procedure));
        window.SetBinding(binding);
        Manager manager(window, std::forward<Args>(args)...);
        framework::ResponseGlobal() = manager.Run();
    } catch (const UiError& error) {
        framework::ReportProcedureFailure(procedure, error.what());
        framework::ResponseGlobal() = ResponseCancelled;
    }
}

} // namespace tv
