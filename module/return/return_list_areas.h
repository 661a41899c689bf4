#pragma once

#include "module/frame/access_rights.h"

namespace tv::return_list {

// Access-area bits the window tests itself, besides its table.
inline constexpr int kPrintBit = 4;
inline constexpr int kReprintBit = 16;

// The access areas of the purchase-return list and the action on each governed control.
const AccessAreas& ReturnListAreas();

} // namespace tv::return_list
