/*
 * Sets up a procedure's views on a thread's first use, and reports a window that failed to open.
 */
#include "platform/volre/framework/window_procedure.h"

#include "platform/volre/current.h"
#include "platform/volre/error_class.h"

#include <iostream>

namespace tv {

void ProcedureViews::EnsureSetUp()
{
    ViewSetupMark& mark = m_marks.Get();
    if (!mark.Begin(m_procedure)) {
        return;
    }
    if (m_set_up) {
        m_set_up();
    }
    // Not reached when the set-up throws, so the mark then stays unfinished.
    mark.Finish();
}

namespace framework {

void ReportProcedureFailure(std::string_view procedure, std::string_view why)
{
    const std::string text = std::string(procedure) + " could not open its window: " + std::string(why);
    // Loaded once, so the null test and the call see the same pointer.
    if (ErrorClass* errors = CurrentErrors.load()) {
        errors->ThrowMessage(0, text);
        return;
    }
    std::cerr << text << '\n';
}

} // namespace framework

} // namespace tv
