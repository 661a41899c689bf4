#include "module/receipt_lines/receipt_line_areas.h"

#include <array>

namespace tv::receipt_line {

namespace {

constexpr std::string_view kAreaList = "Access|UnitPrice|DiscPct|DiscPct2|DiscPct3|DiscPct4|DiscPct5|DiscAmt|ChgPrice|"
                                       "AllPrice|FlagDisc|ExtraField|UnitID|Add Trailer|Insert Lot|Change Lot|"
                                       "Delete Lot|Description|Restrict Rounding|Insert Remarks|Change Remarks|"
                                       "Delete Remarks|Tax Details|Upload Csv|Location ID|Additional Remarks||||||";
static_assert(IsAccessAreaList(kAreaList));

constexpr AccessAction kDisable = AccessAction::Disable;
constexpr AccessAction kHide = AccessAction::Hide;

// The FIFO list's cost columns stay narrowed once the price area took them (design width 0).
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
    AccessControl { "?ADDTRAILERGROUP", 13, kHide },
    AccessControl { "?GROUPINSLOT", 14, kDisable },
    AccessControl { "?GROUPCHGLOT", 15, kDisable },
    AccessControl { "?GROUPDELLOT", 16, kDisable },
    AccessControl { "?GROUPDESC", 17, kDisable },
    AccessControl { "?INT2:ROUNDING", kBitRestrictRounding, AccessAction::Restrict },
    AccessControl { "?INT2:ROUNDING:PROMPT", kBitRestrictRounding, AccessAction::Restrict },
    AccessControl { "?INSERT:2", 19, kHide },
    AccessControl { "?CHANGE:2", 20, kHide },
    AccessControl { "?DELETE:2", 21, kHide },
    AccessControl { "?TAXDTL", 22, kHide },
    AccessControl { "?GROUPCSV", 23, kHide },
    AccessControl { "?GROUPLOCID", 24, kDisable },
    AccessControl { "?CALLLOOKUP:2", 24, kDisable },
    AccessControl { "?TAB7", 25, kHide },
};

constexpr AccessAreas kAreas { "fReceiptDtl", kAreaList, kControls };

} // namespace

const AccessAreas& LineFormAreas()
{
    return kAreas;
}

} // namespace tv::receipt_line
