/*
 * Builds a LayoutError's message as source:line: text, before the source string is moved away.
 */
#include "platform/ui/ui_error.h"

#include <utility>

namespace tv {

LayoutError::LayoutError(std::string source, int line, const std::string& what)
    : UiError(source + ":" + std::to_string(line) + ": " + what)
    , m_source(std::move(source))
    , m_line(line)
{
}

} // namespace tv
