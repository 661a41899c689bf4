#include "platform/server/tests/routine_document_fixture.h"

// A one-order purchase return stored with its download flag takes the order's lines still returnable.
namespace tv::server::testing {
namespace {

class ReturnDownload : public DemoDocuments {
protected:
    void SetUp() override
    {
        DemoDocuments::SetUp();
        // Returns of this type take the whole document from one order.
        Exec("UPDATE ZVTRType SET OrderPerLine_ = 0 WHERE TrType = 'RTN1'");
    }

    // Stores the return JKT/210 of PO-2612-001 with the download flag given.
    static void StoreReturn(int download, const std::string& type = "RTN1", int transcode = 2)
    {
        Exec("INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TrNo, TrDate, TrType, TransCode,"
             " SuppID, CurrencyID, OrderNo, CounterCOAID) VALUES ('JKT', 210, 202612, 'PTA', 202612, ':000210',"
             " '2026-12-20', ?, ?, 'S001', 'IDR', 'PO-2612-001', ?)",
            { Value(type), Value(transcode), Value(download) });
    }

    // The lines of JKT/210: line, item, QT, unit, Qty, order line and code.
    static std::string Lines()
    {
        return Text("SELECT group_concat(LineNo || ' ' || ItemID || ' ' || QT || ' ' || UnitID || ' ' || Qty || ' ' "
                    "|| OrderLineNo || ' ' || TransCode, '; ') FROM (SELECT * FROM INTransDtl WHERE SiteID = 'JKT' "
                    "AND Sys = 210 ORDER BY LineNo)");
    }

    // Stock of an item at JKT-A01 in December, as posted movements leave it.
    static std::string Stock(const std::string& item)
    {
        return Text("SELECT EndQty FROM vINItemBalance WHERE ItemID = ? AND LocationID = 'JKT-A01' "
                    "AND PeriodID = 202612",
            { Value(item) });
    }
};

TEST_F(ReturnDownload, TakesWhatWasReceivedLessWhatWasReturned)
{
    // 40 boxes of bottles received (a void receipt of 10 more does not count), 5 already returned; 50 boxes of caps.
    StoreReturn(1);
    EXPECT_EQ(Lines(), "1 BTL-500 350000 BOX 4200000 1 2; 2 CAP-28 500000 BOX 6000000 2 2");
    // 35 boxes at the order's 17,500 a box, with its 10% tax.
    EXPECT_EQ(Text("SELECT GrossAmt || ' ' || NetAmt FROM INTransDtl WHERE Sys = 210 AND LineNo = 1"),
        "6125000000 6737500000");
}

TEST_F(ReturnDownload, AVoidReturnGivesItsQuantityBack)
{
    Exec("UPDATE INTransHdr SET Void_ = 1 WHERE Sys = 201");
    StoreReturn(1);
    EXPECT_EQ(Lines(), "1 BTL-500 400000 BOX 4800000 1 2; 2 CAP-28 500000 BOX 6000000 2 2");
}

TEST_F(ReturnDownload, SendsBackNoMoreThanTheStockThereIs)
{
    const std::string bottles = Stock("BTL-500");
    // The caps have left the warehouse; only 120 bottles are still there.
    Exec("INSERT INTO INStockMovement (SiteID, Sys, LineNo, TransCode, TrNo, TrDate, PeriodID, ItemID, LocationID, "
         "Qty, Value) VALUES ('JKT', 900, 1, 2, 'X-1', '2026-12-19', 202612, 'CAP-28', 'JKT-A01', ?, 0), "
         "('JKT', 900, 2, 2, 'X-1', '2026-12-19', 202612, 'BTL-500', 'JKT-A01', ?, 0)",
        { Value(-std::stoll(Stock("CAP-28"))), Value(1200000 - std::stoll(bottles)) });
    StoreReturn(1);
    EXPECT_EQ(Lines(), "1 BTL-500 100000 BOX 1200000 1 2");
}

TEST_F(ReturnDownload, ALocationThatAllowsMinusStockSendsBackAllThatIsReturnable)
{
    Exec("UPDATE INLocation SET AllowMinus = 1 WHERE LocationID = 'JKT-A01'");
    Exec("INSERT INTO INStockMovement (SiteID, Sys, LineNo, TransCode, TrNo, TrDate, PeriodID, ItemID, LocationID, "
         "Qty, Value) VALUES ('JKT', 900, 1, 2, 'X-1', '2026-12-19', 202612, 'CAP-28', 'JKT-A01', ?, 0)",
        { Value(-std::stoll(Stock("CAP-28"))) });
    StoreReturn(1);
    EXPECT_EQ(Lines(), "1 BTL-500 350000 BOX 4200000 1 2; 2 CAP-28 500000 BOX 6000000 2 2");
}

struct LeftAloneCase {
    const char* name;
    int download;
    const char* type;
    int transcode;
};

class ReturnDownloadLeftAlone
    : public ReturnDownload
    , public ::testing::WithParamInterface<LeftAloneCase> { };

TEST_P(ReturnDownloadLeftAlone, StoresTheHeaderWithoutLines)
{
    StoreReturn(GetParam().download, GetParam().type, GetParam().transcode);
    EXPECT_EQ(Count("SELECT count(*) FROM INTransHdr WHERE Sys = 210"), 1);
    EXPECT_EQ(Lines(), "");
}

INSTANTIATE_TEST_SUITE_P(Headers, ReturnDownloadLeftAlone,
    ::testing::Values(LeftAloneCase { "without_the_download_flag", 0, "RTN1", 2 },
        // The receipt reads the same flag as "no download".
        LeftAloneCase { "a_receipt_with_the_flag", 1, "RCV1", 1 }),
    [](const ::testing::TestParamInfo<LeftAloneCase>& param) { return std::string(param.param.name); });

TEST_F(ReturnDownload, ASecondStoreOfTheHeaderDownloadsNothingMore)
{
    StoreReturn(1);
    Exec("UPDATE INTransHdr SET TrManualRef = 'RET-210' WHERE Sys = 210");
    EXPECT_EQ(Count("SELECT count(*) FROM INTransDtl WHERE Sys = 210"), 2);
}

} // namespace
} // namespace tv::server::testing
