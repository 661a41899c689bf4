#pragma once

#include "module/frame/access_rights.h"

namespace tv::document_header {

// The header form's access areas: registered as "fReceipt", 23 names used of 32.
const AccessAreas& HeaderFormAreas();

} // namespace tv::document_header
