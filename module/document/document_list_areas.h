#pragma once

#include "module/document/document_list_columns.h"
#include "module/frame/access_rights.h"

#include <array>

namespace tv::document_list {

// Areas 1 to 15, alike on the receipt and the return list: the update buttons, the print group (hidden without
// the Print area; the window's print rule shows it again when reprinting is allowed), renumbering, void, the
// Net Amount column with the sort controls (the column is not given its width back once taken), the four print
// buttons, approve, post and preview. Each list adds its own areas after them.
inline constexpr int kPrintBit = 4;

inline constexpr std::array kSharedListControls {
    AccessControl { "?INSERT", 1, AccessAction::Disable },
    AccessControl { "?CHANGE", 2, AccessAction::Disable },
    AccessControl { "?DELETE", 3, AccessAction::Disable },
    AccessControl { "?GROUP1", kPrintBit, AccessAction::Hide, 0, 0, true },
    AccessControl { "?CHANGETRNO", 5, AccessAction::Restrict, 0, 0, false, "CHANGENO" },
    AccessControl { "?VOID", 6, AccessAction::Hide },
    AccessControl { "?LIST", 7, AccessAction::ZeroColumn, kNetAmountColumn, 0 },
    AccessControl { "?NQVSORTPROMPT", 7, AccessAction::Hide },
    AccessControl { "?SORTLIST", 7, AccessAction::Hide },
    AccessControl { "?SORTBUTTON", 7, AccessAction::Hide },
    AccessControl { "?PRINT3", 9, AccessAction::Hide },
    AccessControl { "?PRINT4", 10, AccessAction::Hide },
    AccessControl { "?PRINT5", 11, AccessAction::Hide },
    AccessControl { "?PRINT6", 12, AccessAction::Hide },
    AccessControl { "?APPROVE", 13, AccessAction::Hide },
    AccessControl { "?POST", 14, AccessAction::Hide },
    AccessControl { "?PREVIEW", 15, AccessAction::Hide },
};

} // namespace tv::document_list
