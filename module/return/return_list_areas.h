#pragma once

#include "module/document/document_list_areas.h"
#include "module/frame/access_rights.h"

namespace tv::return_list {

// Access-area bits the window tests itself, besides its table.
using document_list::kPrintBit;
inline constexpr int kReprintBit = 16;

// The access areas of the purchase-return list and the action on each governed control.
const AccessAreas& ReturnListAreas();

} // namespace tv::return_list
