#include "module/frame/not_built_yet.h"

#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/request_globals.h"

namespace tv {

std::string NotBuiltText(std::string_view procedure)
{
    return std::string(procedure) + " is not built yet.";
}

void NotBuiltYet(std::string_view procedure)
{
    framework::ResponseGlobal() = ResponseCancelled;
    const std::string text = NotBuiltText(procedure);
    try {
        ShowMessage(MessageBox::Notice(text, std::string(kNotBuiltTitle), Icon::Information));
    } catch (const UiError&) {
        // No display on this thread: the operator cannot be asked, so the error manager hears of it.
        if (ErrorClass* errors = CurrentErrors.load()) {
            errors->ThrowMessage(0, text);
        }
    }
}

} // namespace tv
