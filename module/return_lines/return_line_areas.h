#pragma once

#include "module/frame/access_rights.h"

namespace tv::return_line {

// Area bits of the return line form that its lists and tests read beside the table.
inline constexpr int kBitRestrictRounding = 17;
inline constexpr int kBitInsertRemarks = 18;
inline constexpr int kBitChangeRemarks = 19;
inline constexpr int kBitDeleteRemarks = 20;

// The 23 access areas of "fReceiptReturnDtl" and what each does to the window when it is not granted.
const AccessAreas& LineFormAreas();

} // namespace tv::return_line
