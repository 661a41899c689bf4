/*
 * Checks the counts and message boxes that WarnBeforeDownload gives for one purchase order. Each
 * case changes items, locations or stock with SQL, fills the order number and period in the INT4
 * buffer, and calls the function directly, without opening the list.
 */
#include "module/return/return_download_warnings.h"
#include "module/return/tests/return_fixture.h"
#include "platform/volre/records.h"

// The two warnings before a one-order return of PO-2612-001 (bottles and caps, both in stock at JKT-A01) is
// stored for its download.
namespace tv::testing {
namespace {

// Expected counts of both warnings and the box texts, in the order shown.
struct WarningCase {
    std::string name;
    std::string prepare; // ";" between statements
    Long manual_lots;
    Long without_stock;
    std::vector<std::string> texts;
};

void PrintTo(const WarningCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class ReturnDownloadWarnings
    : public ReturnListTest
    , public ::testing::WithParamInterface<WarningCase> { };

TEST_P(ReturnDownloadWarnings, CountTheReceivedLinesAndWarnOfEach)
{
    ExecAll(GetParam().prepare);
    m_display.boxes_scripted = false;
    // The order and the period are handed over in the buffer, not as arguments.
    INT4.OrderNo = "PO-2612-001";
    INT4.PeriodID = 202612;
    return_header::DownloadWarnings warnings;
    {
        const DisplayScope scope(m_display);
        warnings = return_header::WarnBeforeDownload();
    }
    EXPECT_EQ(warnings.manual_lots, GetParam().manual_lots);
    EXPECT_EQ(warnings.without_stock, GetParam().without_stock);
    std::vector<std::string> texts;
    for (const ShownBox& shown : m_display.boxes) {
        EXPECT_EQ(shown.box.title, "Warning");
        texts.push_back(shown.box.text);
    }
    // Comparing the whole vector also catches a box too many or boxes in another order.
    EXPECT_EQ(texts, GetParam().texts);
}

// Books out exactly the period's ending balance: with 500 caps in stock the movement is -500,
// which leaves 0.
const std::string kCapsGone = "INSERT INTO INStockMovement (SiteID, Sys, LineNo, TransCode, TrNo, TrDate, PeriodID, "
                              "ItemID, LocationID, Qty, Value) SELECT 'JKT', 900, 1, 2, 'X-1', '2026-12-19', 202612, "
                              "'CAP-28', 'JKT-A01', -EndQty, 0 FROM vINItemBalance WHERE ItemID = 'CAP-28' AND "
                              "LocationID = 'JKT-A01' AND PeriodID = 202612";

// A lot entry is needed only where item and location both use lots: Lot_ values 1 and 2 both
// count, but nothing does once UseLot_ is 0. Likewise, missing stock gives no warning at a
// location that allows minus stock.
INSTANTIATE_TEST_SUITE_P(Orders, ReturnDownloadWarnings,
    ::testing::Values(WarningCase { "NothingToSay", "", 0, 0, {} },
        WarningCase { "LotItemsAtALotLocation",
            "UPDATE INItem SET Lot_ = 1 WHERE ItemID = 'BTL-500'; UPDATE INItem SET Lot_ = 2 WHERE ItemID = 'CAP-28';"
            " UPDATE INLocation SET UseLot_ = 1 WHERE LocationID = 'JKT-A01'",
            2, 0, { "2 item(s) requires manual entry for lot/serial number" } },
        WarningCase { "LotItemsElsewhereNeedNoLots",
            "UPDATE INItem SET Lot_ = 1 WHERE ItemID = 'BTL-500'; UPDATE INLocation SET UseLot_ = 0 WHERE LocationID "
            "= 'JKT-A01'",
            0, 0, {} },
        WarningCase { "CapsWithoutStock", kCapsGone, 0, 1, { "1 item(s) is skipped because insufficient quantity" } },
        WarningCase { "MinusStockAllowed",
            kCapsGone
                + "; UPDATE INLocation SET AllowMinus = 1 WHERE LocationID = "
                  "'JKT-A01'",
            0, 0, {} }),
    [](const auto& tested) { return tested.param.name; });

} // namespace
} // namespace tv::testing
