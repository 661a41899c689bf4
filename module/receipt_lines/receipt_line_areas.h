#pragma once

#include "module/frame/access_rights.h"

namespace tv::receipt_line {

// Area bits of the receipt line form the rules test beside the table.
inline constexpr int kBitAccess = 0;
inline constexpr int kBitRestrictRounding = 18;

// The 26 access areas of "fReceiptDtl" and what each does to the window when it is not granted.
const AccessAreas& LineFormAreas();

} // namespace tv::receipt_line
