#pragma once

#include "platform/runtime/field_types.h"

#include <string_view>

namespace tv::testing {

// Reads a stored document's header into the INTRANSHDR buffer and one of its lines into the INTRANSDTL
// buffer, as a header form leaves them for the line windows; a missing row is a fatal test failure.
void LoadDocumentLine(std::string_view site, Long sys, Long line);

} // namespace tv::testing
