#include "module/return_lines/return_line_areas.h"

#include <array>

namespace tv::return_line {

namespace {

constexpr std::string_view kAreaList = "Access|UnitPrice|DiscPct|DiscPct2|DiscPct3|DiscPct4|DiscPct5|DiscAmt|ChgPrice|"
                                       "AllPrice|FlagDisc|ExtraField|UnitID|Insert Lot|Change Lot|Delete Lot|"
                                       "Description|Restrict Rounding|Insert Remarks|Change Remarks|Delete Remarks|"
                                       "Tax Details|Additional Remarks|||||||||";
static_assert(IsAccessAreaList(kAreaList));

constexpr AccessAction kDisable = AccessAction::Disable;
constexpr AccessAction kHide = AccessAction::Hide;

// The controls go by the shared line window's names: the remarks buttons are ?INSERT:2 to ?DELETE:2, the
// extra-field tab ?TAB5 and the remarks tab ?TAB7.
constexpr std::array kControls {
    AccessControl { "?INT2:UNITPRICE", 1, kDisable },
    AccessControl { "?INT2:DISCPCT", 2, kDisable },
    AccessControl { "?INT2:DISCPCT2", 3, kDisable },
    AccessControl { "?INT2:DISCPCT3", 4, kDisable },
    AccessControl { "?INT2:DISCPCT4", 5, kDisable },
    AccessControl { "?INT2:DISCPCT5", 6, kDisable },
    AccessControl { "?INT2:DISCAMT", 7, kDisable },
    AccessControl { "?CHPRICE", 8, kDisable },
    AccessControl { "?GROUP2", 9, kHide },
    AccessControl { "?LIST:2", 9, AccessAction::ZeroColumn, 4, 0 },
    AccessControl { "?LIST:2", 9, AccessAction::ZeroColumn, 5, 0 },
    AccessControl { "?INT2:DISCPCT_", 10, kDisable },
    AccessControl { "?GROUP7", 11, kDisable },
    AccessControl { "?EDITEXTRA", 11, kDisable },
    AccessControl { "?GROUPEXTRAFIELD", 11, kDisable },
    AccessControl { "?TAB5", 11, kDisable },
    AccessControl { "?GROUPUNIT", 12, kDisable },
    AccessControl { "?GROUPINSLOT", 13, kDisable },
    AccessControl { "?GROUPCHGLOT", 14, kDisable },
    AccessControl { "?GROUPDELLOT", 15, kDisable },
    AccessControl { "?GROUPDESC", 16, kDisable },
    AccessControl { "?INT2:ROUNDING", kBitRestrictRounding, AccessAction::Restrict },
    AccessControl { "?INT2:ROUNDING:PROMPT", kBitRestrictRounding, AccessAction::Restrict },
    AccessControl { "?INSERT:2", kBitInsertRemarks, kHide },
    AccessControl { "?CHANGE:2", kBitChangeRemarks, kHide },
    AccessControl { "?DELETE:2", kBitDeleteRemarks, kHide },
    AccessControl { "?TAXDTL", 21, kHide },
    AccessControl { "?TAB7", 22, kHide },
};

constexpr AccessAreas kAreas { "fReceiptReturnDtl", kAreaList, kControls };

} // namespace

const AccessAreas& LineFormAreas()
{
    return kAreas;
}

} // namespace tv::return_line
