#include "module/return/return_list_areas.h"

#include "module/document/document_list_columns.h"

#include <array>

namespace tv::return_list {

namespace {

constexpr std::string_view kAreaList = "Access|Insert|Change|Delete|Print|Restrict ChangeNo|Void|Price||Print2|Print3|"
                                       "Print4|Print5|Approve|Post/Unpost|Preview|Reprint|Create Invoice||||||||||||||";
static_assert(IsAccessAreaList(kAreaList));

constexpr AccessAction kDisable = AccessAction::Disable;
constexpr AccessAction kHide = AccessAction::Hide;

// As on the receipt list, without invoice schedules: Reprint and Create Invoice move up one bit.
constexpr std::array kControls {
    AccessControl { "?INSERT", 1, kDisable },
    AccessControl { "?CHANGE", 2, kDisable },
    AccessControl { "?DELETE", 3, kDisable },
    AccessControl { "?GROUP1", kPrintBit, kHide, 0, 0, true },
    AccessControl { "?CHANGETRNO", 5, AccessAction::Restrict, 0, 0, false, "CHANGENO" },
    AccessControl { "?VOID", 6, kHide },
    AccessControl { "?LIST", 7, AccessAction::ZeroColumn, document_list::kNetAmountColumn, 0 },
    AccessControl { "?NQVSORTPROMPT", 7, kHide },
    AccessControl { "?SORTLIST", 7, kHide },
    AccessControl { "?SORTBUTTON", 7, kHide },
    AccessControl { "?PRINT3", 9, kHide },
    AccessControl { "?PRINT4", 10, kHide },
    AccessControl { "?PRINT5", 11, kHide },
    AccessControl { "?PRINT6", 12, kHide },
    AccessControl { "?APPROVE", 13, kHide },
    AccessControl { "?POST", 14, kHide },
    AccessControl { "?PREVIEW", 15, kHide },
    AccessControl { "?GROUPREPRINT", kReprintBit, kHide, 0, 0, true },
    AccessControl { "?INVOICE", 17, kHide },
};

constexpr AccessAreas kAreas { "TReceiptReturn", kAreaList, kControls };

} // namespace

const AccessAreas& ReturnListAreas()
{
    return kAreas;
}

} // namespace tv::return_list
