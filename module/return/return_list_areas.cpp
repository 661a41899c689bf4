#include "module/return/return_list_areas.h"

#include "module/document/document_list_areas.h"

#include <array>

namespace tv::return_list {

namespace {

constexpr std::string_view kAreaList = "Access|Insert|Change|Delete|Print|Restrict ChangeNo|Void|Price||Print2|Print3|"
                                       "Print4|Print5|Approve|Post/Unpost|Preview|Reprint|Create Invoice||||||||||||||";
static_assert(IsAccessAreaList(kAreaList));

// As on the receipt list, without invoice schedules: Reprint and Create Invoice move up one bit.
constexpr auto kControls = JoinControls(document_list::kSharedListControls,
    std::array {
        AccessControl { "?GROUPREPRINT", kReprintBit, AccessAction::Hide, 0, 0, true },
        AccessControl { "?INVOICE", 17, AccessAction::Hide },
    });

constexpr AccessAreas kAreas { "TReceiptReturn", kAreaList, kControls };

} // namespace

const AccessAreas& ReturnListAreas()
{
    return kAreas;
}

} // namespace tv::return_list
