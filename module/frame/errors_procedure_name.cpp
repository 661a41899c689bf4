/*
 * Lends a window's procedure name to the current error manager and takes it back.
 */
#include "module/frame/errors_procedure_name.h"

#include "platform/volre/current.h"
#include "platform/volre/error_class.h"

namespace tv {

void ErrorsProcedureName::Enter(std::string_view procedure)
{
    if (ErrorClass* errors = CurrentErrors.load()) {
        errors->SetProcedureName(procedure);
        m_entered = true;
    }
}

void ErrorsProcedureName::Leave()
{
    if (!m_entered) {
        return;
    }
    // Cleared first, so a further Leave, such as the destructor's, does nothing.
    m_entered = false;
    if (ErrorClass* errors = CurrentErrors.load()) {
        errors->SetProcedureName();
    }
}

} // namespace tv
