#pragma once

#include "platform/runtime/field_types.h"

#include <string>
#include <string_view>

namespace tv {

// Marks the document a printed report was of as printed. Only the inventory module's documents carry the
// mark; a report of another module, or of no document (system number 0), marks nothing and succeeds.
// Empty when done, else why the mark could not be written.
std::string MarkDocumentPrinted(std::string_view module, std::string_view site, Long sys);

} // namespace tv
