/*
 * Sets up the access table for the "fReceiptReturnDtl" window: which named area governs which
 * control, and what happens to that control when the area is not granted. The shared price and
 * unit controls are joined at compile time with the lot, remarks, rounding and tax controls listed
 * here. The result is one constant table that callers reach by reference.
 */
#include "module/return_lines/return_line_areas.h"

#include "module/document_lines/line_form_areas.h"

#include <array>

namespace tv::return_line {

namespace {

// A name's place, counted from zero, is its area bit: "Access" is 0, "Insert Lot" 13 and "Restrict
// Rounding" 17. Inserting or reordering a name shifts the bits after it, so the numbers in
// kControls and the kBit constants must move too.
constexpr std::string_view kAreaList = "Access|UnitPrice|DiscPct|DiscPct2|DiscPct3|DiscPct4|DiscPct5|DiscAmt|ChgPrice|"
                                       "AllPrice|FlagDisc|ExtraField|UnitID|Insert Lot|Change Lot|Delete Lot|"
                                       "Description|Restrict Rounding|Insert Remarks|Change Remarks|Delete Remarks|"
                                       "Tax Details|Additional Remarks|||||||||";
static_assert(IsAccessAreaList(kAreaList));

using line_form_areas::kDisable;
using line_form_areas::kHide;

// The controls go by the shared line window's names: the remarks buttons are ?INSERT:2 to ?DELETE:2, the
// extra-field tab ?TAB5 and the remarks tab ?TAB7.
constexpr auto kControls = JoinControls(line_form_areas::kPriceAndUnitControls,
    std::array {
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
    });

constexpr AccessAreas kAreas { "fReceiptReturnDtl", kAreaList, kControls };

} // namespace

const AccessAreas& LineFormAreas()
{
    return kAreas;
}

} // namespace tv::return_line
