#pragma once

#include "module/frame/access_rights.h"

namespace tv::receipt_list {

// The access areas of the receipt list and the action on each governed control.
const AccessAreas& ReceiptListAreas();

} // namespace tv::receipt_list
