#pragma once

#include "module/frame/access_rights.h"

namespace tv::document_header {

// The header forms' access areas, 23 names used of 32: registered as "fReceipt" and as "fReceiptReturn".
const AccessAreas& ReceiptHeaderAreas();
const AccessAreas& ReturnHeaderAreas();

} // namespace tv::document_header
