/*
 * Shows a notice on the display; when that throws UiError, the title and text go to standard error
 * instead.
 */
#include "platform/perdovaske/documents/document_messages.h"

#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"

#include <iostream>

namespace tv::perdovaske {

void Tell(std::string_view text, std::string_view title, Icon icon)
{
    try {
        (void)ShowMessage(MessageBox::Notice(std::string(text), std::string(title), icon));
    } catch (const UiError&) {
        std::cerr << title << ": " << text << '\n';
    }
}

} // namespace tv::perdovaske
