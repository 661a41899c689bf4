/*
 * Builds at compile time the table that ties the access areas of TReceipt to the controls they
 * govern.
 */
#include "module/receipt/receipt_list_areas.h"

#include "module/document/document_list_areas.h"
#include "module/receipt/receipt_list_controls.h"

#include <array>

namespace tv::receipt_list {

namespace {

// A name's place between the bars, counted from 0, is its bit: Access is 0, Create InvSch 16,
// Reprint 17 and Create Invoice 18, as used in the table below. Empty places hold later names on
// their bits, so a name taken out must leave its bar behind.
constexpr std::string_view kAreaList = "Access|Insert|Change|Delete|Print|Restrict ChangeNo|Void|Price||Print2|Print3|"
                                       "Print4|Print5|Approve|Post/Unpost|Preview|Create InvSch|Reprint|"
                                       "Create Invoice|||||||||||||";
static_assert(IsAccessAreaList(kAreaList));

// Invoice schedules, reprinting and invoices follow the shared areas.
constexpr auto kControls = JoinControls(document_list::kSharedListControls,
    std::array {
        AccessControl { "?CREATEINVSCH", 16, AccessAction::Hide },
        AccessControl { "?GROUPREPRINT", kReprintBit, AccessAction::Hide, 0, 0, true },
        AccessControl { "?INVOICE", 18, AccessAction::Hide },
    });

constexpr AccessAreas kAreas { "TReceipt", kAreaList, kControls };

} // namespace

const AccessAreas& ReceiptListAreas()
{
    return kAreas;
}

} // namespace tv::receipt_list
