#include "module/document_header/header_form_areas.h"

#include "module/document_header/header_form_controls.h"

#include <array>

namespace tv::document_header {

namespace {

constexpr std::string_view kAreaList = "Access|Insert|Change|Delete|AllPrice|ExtField|EntityID|Immediate|TrDate|"
                                       "Download|InvDisc|ExtField1|ExtField2|ExtField3|ExtField4|ExtField5|"
                                       "Insert Remarks|Change Remarks|Delete Remarks|TrTime|TaxCalc|ExtField6|"
                                       "Remarks|||||||||";
static_assert(IsAccessAreaList(kAreaList));

constexpr AccessAction kDisable = AccessAction::Disable;
constexpr AccessAction kHide = AccessAction::Hide;
constexpr AccessAction kReadOnly = AccessAction::ReadOnly;
constexpr AccessAction kZeroColumn = AccessAction::ZeroColumn;

// The price columns get their design widths back when the price area is granted again.
constexpr std::array kControls {
    AccessControl { "?INSERT", kBitInsert, kHide },
    AccessControl { "?CHANGE", kBitChange, kHide },
    AccessControl { "?DELETE", kBitDelete, kHide },
    AccessControl { "?SHEET3", kBitAllPrice, kHide },
    AccessControl { "?INVDISC", kBitAllPrice, kHide },
    AccessControl { "?LIST", kBitAllPrice, kZeroColumn, kColumnUnitPrice, 40 },
    AccessControl { "?LIST", kBitAllPrice, kZeroColumn, kColumnGrossAmount, 75 },
    AccessControl { "?LIST", kBitAllPrice, kZeroColumn, kColumnDiscAmt, 40 },
    AccessControl { "?GROUPEXT", 5, kDisable },
    AccessControl { "?INT4:ENTITYID", 6, kHide },
    AccessControl { "?INT4:ENTITYID:PROMPT", 6, kHide },
    AccessControl { "?LOC:ENTITYSTR", 6, kHide },
    AccessControl { "?LOC:IMMEDIATEAPPROVE", kBitImmediate, kHide },
    AccessControl { "?INT4:TRDATE", kBitTrDate, kReadOnly },
    AccessControl { "?DOWNLOADGROUP", 9, kHide },
    AccessControl { "?INVDISC", 10, kHide },
    AccessControl { "?GROUPEXTRA1", 11, kHide },
    AccessControl { "?GROUPEXTRA2", 12, kHide },
    AccessControl { "?GROUPEXTRA3", 13, kHide },
    AccessControl { "?GROUPEXTRA4", 14, kHide },
    AccessControl { "?GROUPEXTRA5", 15, kHide },
    AccessControl { "?INSERT:2", kBitInsertRemarks, kHide },
    AccessControl { "?CHANGE:2", kBitChangeRemarks, kHide },
    AccessControl { "?DELETE:2", kBitDeleteRemarks, kHide },
    AccessControl { "?INT4:TRTIME", 19, kReadOnly },
    AccessControl { "?GROUPTAXCALC", 20, kDisable },
    AccessControl { "?EXTFIELDGROUP6", 21, kHide },
    AccessControl { "?TAB12", 22, kHide },
};

constexpr AccessAreas kAreas { "fReceipt", kAreaList, kControls };

} // namespace

const AccessAreas& HeaderFormAreas()
{
    return kAreas;
}

} // namespace tv::document_header
