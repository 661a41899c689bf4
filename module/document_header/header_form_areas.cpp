/*
 * Defines, for the receipt and the return form, the list of access areas an operator can be
 * granted and the window controls that each area governs. A control entry names its area by bit,
 * which is the area's position in the list counted from 0, so lists and tables must change
 * together. Controls governed alike sit in one shared table, which is joined at compile time with
 * each form's own table. The two functions at the end hand out the finished sets.
 */
#include "module/document_header/header_form_areas.h"

#include "module/document_header/header_form_controls.h"

#include <array>

namespace tv::document_header {

namespace {

// Counted from 0, Access is 0, Download 9, InvDisc 10 and Remarks 22. Inserting or removing a name
// shifts every later area and breaks the bits in the control tables. The trailing bars are empty
// areas.
constexpr std::string_view kReceiptAreaList = "Access|Insert|Change|Delete|AllPrice|ExtField|EntityID|Immediate|TrDate|"
                                              "Download|InvDisc|ExtField1|ExtField2|ExtField3|ExtField4|ExtField5|"
                                              "Insert Remarks|Change Remarks|Delete Remarks|TrTime|TaxCalc|ExtField6|"
                                              "Remarks|||||||||";
// A malformed list stops the build instead of reaching the running form.
static_assert(IsAccessAreaList(kReceiptAreaList));

// Without Download, the areas from InvDisc to Delete Remarks sit one position lower than in the
// receipt's list, at 9 to 17. From Receipt at 18 makes up the difference, so TrTime, TaxCalc,
// ExtField6 and Remarks are 19 to 22 in both lists. The shared table relies on this for its bits
// 19, 20 and 22.
constexpr std::string_view kReturnAreaList = "Access|Insert|Change|Delete|AllPrice|ExtField|EntityID|Immediate|TrDate|"
                                             "InvDisc|ExtField1|ExtField2|ExtField3|ExtField4|ExtField5|"
                                             "Insert Remarks|Change Remarks|Delete Remarks|From Receipt|TrTime|TaxCalc|"
                                             "ExtField6|Remarks|||||||||";
static_assert(IsAccessAreaList(kReturnAreaList));

constexpr AccessAction kDisable = AccessAction::Disable;
constexpr AccessAction kHide = AccessAction::Hide;
constexpr AccessAction kReadOnly = AccessAction::ReadOnly;
constexpr AccessAction kZeroColumn = AccessAction::ZeroColumn;

// What both kinds govern alike. The price columns get their design widths back when the price area is
// granted again.
constexpr std::array kSharedControls {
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
    AccessControl { "?INT4:TRTIME", 19, kReadOnly },
    // The group, not the option: the lock's own disabling of the option outlasts every rights reset.
    AccessControl { "?GROUPTAXCALC", 20, kDisable },
    AccessControl { "?TAB12", 22, kHide },
};

// The receipt's download area moves the extra fields and remarks one bit up.
constexpr std::array kReceiptOwnControls {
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
    AccessControl { "?EXTFIELDGROUP6", 21, kHide },
};

// The return has no download area and adds the return-to-receipt links.
constexpr std::array kReturnOwnControls {
    AccessControl { "?INVDISC", 9, kHide },
    AccessControl { "?GROUPEXTRA1", 10, kHide },
    AccessControl { "?GROUPEXTRA2", 11, kHide },
    AccessControl { "?GROUPEXTRA3", 12, kHide },
    AccessControl { "?GROUPEXTRA4", 13, kHide },
    AccessControl { "?GROUPEXTRA5", 14, kHide },
    AccessControl { "?INSERT:2", 15, kHide },
    AccessControl { "?CHANGE:2", 16, kHide },
    AccessControl { "?DELETE:2", 17, kHide },
    AccessControl { "?RECEIPT", 18, kHide },
    AccessControl { "?GROUPEXTFIELD6", 21, kHide },
};

// Copies the shared entries first and the form's own after them: with 17 shared entries, the first
// own entry lands at index 17. The sizes are deduced from the arguments, so adding a table row
// needs no change here.
template<std::size_t Shared, std::size_t Own>
constexpr std::array<AccessControl, Shared + Own> Joined(
    const std::array<AccessControl, Shared>& shared, const std::array<AccessControl, Own>& own)
{
    std::array<AccessControl, Shared + Own> all {};
    for (std::size_t at = 0; at < Shared; ++at) {
        all[at] = shared[at];
    }
    for (std::size_t at = 0; at < Own; ++at) {
        all[Shared + at] = own[at];
    }
    return all;
}

// ?INVDISC occurs twice in each joined table, once under the price area and once under InvDisc, so
// two areas govern it.
constexpr auto kReceiptControls = Joined(kSharedControls, kReceiptOwnControls);
constexpr auto kReturnControls = Joined(kSharedControls, kReturnOwnControls);

constexpr AccessAreas kReceiptAreas { "fReceipt", kReceiptAreaList, kReceiptControls };
constexpr AccessAreas kReturnAreas { "fReceiptReturn", kReturnAreaList, kReturnControls };

} // namespace

// The reference is to a constant that lasts for the whole program, so callers may keep its
// address.
const AccessAreas& ReceiptHeaderAreas()
{
    return kReceiptAreas;
}

const AccessAreas& ReturnHeaderAreas()
{
    return kReturnAreas;
}

} // namespace tv::document_header
