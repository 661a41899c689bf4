/*
 * Builds, at compile time, the constant table that ties the access areas of "fReceiptDtl" to the
 * window controls they govern. The controls refer to areas by bit number, and the price and unit
 * controls are joined in from the shared line form table.
 */
#include "module/receipt_lines/receipt_line_areas.h"

#include "module/document_lines/line_form_areas.h"

#include <array>

namespace tv::receipt_line {

namespace {

// A name's position, counted from 0, is its bit: "Access" is 0, "Add Trailer" 13, "Restrict
// Rounding" 18, "Additional Remarks" 25. The bars at the end pad the 26 names to 32 slots.
// Inserting or moving a name shifts the later bits, so kControls and kBitRestrictRounding must
// change with it.
constexpr std::string_view kAreaList = "Access|UnitPrice|DiscPct|DiscPct2|DiscPct3|DiscPct4|DiscPct5|DiscAmt|ChgPrice|"
                                       "AllPrice|FlagDisc|ExtraField|UnitID|Add Trailer|Insert Lot|Change Lot|"
                                       "Delete Lot|Description|Restrict Rounding|Insert Remarks|Change Remarks|"
                                       "Delete Remarks|Tax Details|Upload Csv|Location ID|Additional Remarks||||||";
static_assert(IsAccessAreaList(kAreaList));

using line_form_areas::kDisable;
using line_form_areas::kHide;

constexpr auto kControls = JoinControls(line_form_areas::kPriceAndUnitControls,
    std::array {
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
    });

constexpr AccessAreas kAreas { "fReceiptDtl", kAreaList, kControls };

} // namespace

const AccessAreas& LineFormAreas()
{
    return kAreas;
}

} // namespace tv::receipt_line
