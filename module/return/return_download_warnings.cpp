/*
 * Runs two counting queries for the same order and period and warns after each one, so the lot
 * warning comes before the stock warning. Both share one balance subquery, where a missing balance
 * counts as 0, and divide at that point: above 0 or not. The order number and period are read from
 * INT4, which must be filled before the call.
 */
#include "module/return/return_download_warnings.h"

#include "module/frame/pass_through_sql.h"
#include "platform/ui/display.h"
#include "platform/volre/records.h"

#include <string>
#include <string_view>

namespace tv::return_header {

namespace {

constexpr std::string_view kBalance = "coalesce((select b.EndQty from DBA.vINItemBalance b where b.ItemID = r.ItemID "
                                      "and b.LocationID = r.LocationID and b.PeriodID = ?), 0)";

std::string LotCount()
{
    return "select count(*) from DBA.vReturn_PS r join DBA.INItem i on i.ItemID = r.ItemID join DBA.INLocation l "
           "on l.LocationID = r.LocationID where r.TRNo = ? and i.Lot_ in (1, 2) and l.UseLot_ = 1 and "
        + std::string(kBalance) + " > 0";
}

std::string NoStockCount()
{
    // The left joins keep a line whose item or location is missing; it then reads as type 0
    // without minus stock and is counted when it has no balance.
    return "select count(*) from DBA.vReturn_PS r left join DBA.INItem i on i.ItemID = r.ItemID left join "
           "DBA.INLocation l on l.LocationID = r.LocationID where r.TRNo = ? and coalesce(i.ItemType, 0) <> 3 and "
           "coalesce(l.AllowMinus, 0) = 0 and "
        + std::string(kBalance) + " <= 0";
}

Long Count(const std::string& statement)
{
    // Values fill the question marks by position: the order number first, then the period inside
    // kBalance, which both statements place last.
    return PassThroughLong({ statement, { Value(INT4.OrderNo.Trimmed()), Value(INT4.PeriodID) }, ResultField::AsLong,
        FailureVariant::BoxAfterReading });
}

void Warn(Long count, std::string_view text)
{
    if (count > 0) {
        ShowMessage(MessageBox::Notice(std::to_string(count) + std::string(text), "Warning", Icon::Exclamation));
    }
}

} // namespace

DownloadWarnings WarnBeforeDownload()
{
    DownloadWarnings warnings;
    warnings.manual_lots = Count(LotCount());
    Warn(warnings.manual_lots, " item(s) requires manual entry for lot/serial number");
    warnings.without_stock = Count(NoStockCount());
    Warn(warnings.without_stock, " item(s) is skipped because insufficient quantity");
    return warnings;
}

} // namespace tv::return_header
