#include "module/document_lines/tests/line_form_fixture.h"
#include "module/frame/module_variables.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <string>

namespace tv::testing {
namespace {

// A return of the one-order-per-line type RTN1 for supplier S001, not yet approved. PO-2612-001 line 1 was
// received as 40 boxes (480 bottles) and 5 boxes of it went back already: 420 bottles are returnable, and
// the rack JKT-A01 holds 1,680.
class ReturnLineFormTest : public LineFormTest {
protected:
    static constexpr Long kReturnSys = 902;

    void SetUp() override
    {
        LineFormTest::SetUp();
        m_form.procedure = "fReceiptReturnDtl";
        Grant("fReceiptReturnDtl", kAllAreas);
        GLO.ReturnToSuppBC = 0;
        Exec("INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TrNo, TrDate, TrTime, TrType, "
             "TransCode, ProjectID, SuppID, TOP_ID, TOP_Days, TaxCalc, CurrencyID, XRPeriodTax, Approved, Posted, "
             "Void_, Saved_, Created_by, String1, String2) VALUES ('JKT', ?, 202612, 'PTA', 202612, "
             "'RT-2612-0009', '2026-12-21', 3600001, 'RTN1', 2, '', 'S001', 'N30', 30, 'E', 'IDR', 202612, 0, 0, 0, "
             "1, 'CLERK', 'WHS', 'CC-100')",
            { Value(kReturnSys) });
        LoadHeader(kReturnSys);
    }

    // The clerk picks the received bottle line and returns `boxes` of it for a damaged-goods reason.
    void ReturnBottles(const std::string& boxes)
    {
        m_form.script.In("fReceiptReturnDtl").Press("?CALLLOOKUP:4");
        m_form.script.In("SelectNo_POReceived_NoProject").ChooseRowWith("?LIST", "BTL-500").Key(13);
        m_form.script.In("fReceiptReturnDtl").Type("?INT2:QT", boxes);
    }

    static std::string StoredLine(Long line)
    {
        return Scalar("SELECT ItemID || '/' || OrderNo || '/' || OrderLineNo || '/' || UnitID || '/' || QT || '/' "
                      "|| Qty || '/' || LocationID || '/' || ReasonID || '/' || Minus_ FROM INTransDtl WHERE Sys = ? "
                      "AND LineNo = ?",
            { Value(kReturnSys), Value(line) })
            .ToText();
    }

    // The buffers as the header form leaves them for the next new line.
    static void PrimeLineBuffers()
    {
        INT2.Clear();
        LoadHeader(kReturnSys);
    }

    static long Lines() { return Count("SELECT COUNT(*) FROM INTransDtl WHERE Sys = ?", { Value(kReturnSys) }); }
};

TEST_F(ReturnLineFormTest, AClerkReturnsPartOfAReceivedLineWithItsReason)
{
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").Press("?OK");
    m_form.script.ExpectMessage("Reason must be filled.", "Warning!", Icon::Exclamation);
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    ASSERT_EQ(Lines(), 1);
    EXPECT_EQ(StoredLine(1), "BTL-500/PO-2612-001/1/BOX/100000/1200000/JKT-A01/1/0");
    // The order's price a box, its tax row written with the line.
    EXPECT_EQ(Scalar("SELECT UnitPrice || '/' || GrossAmt || '/' || TaxAmt FROM INTransDtl WHERE Sys = ?",
                  { Value(kReturnSys) })
                  .ToText(),
        "175000000/1750000000/175000000");
    EXPECT_EQ(m_form.last.at("?LOC:REASON").text, "Damaged goods");
    EXPECT_TRUE(m_form.last.at("?STRING13").visible);
    EXPECT_FALSE(m_form.last.at("?POGROUP").visible);
}

TEST_F(ReturnLineFormTest, OkWithoutAReasonSaysSoAndStoresNothing)
{
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").Press("?OK");
    m_form.script.ExpectMessage("Reason must be filled.", "Warning!", Icon::Exclamation);
    m_form.script.In("fReceiptReturnDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCancelled);
    EXPECT_EQ(Lines(), 0);
}

// A second line of the same received line may return only what the first left: 420 - 120 bottles.
TEST_F(ReturnLineFormTest, ASecondLineOverWhatIsStillReturnableIsRefused)
{
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    PrimeLineBuffers();
    ReturnBottles("26");
    m_form.script.ExpectMessage("Maximum returned quantity = 300 PCS", "Warning", Icon::Information);
    m_form.script.In("fReceiptReturnDtl").Type("?INT2:QT", "25");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Over delivery").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(StoredLine(2), "BTL-500/PO-2612-001/1/BOX/250000/3000000/JKT-A01/3/0");
}

// The clerk returns 10 of the 35 boxes still returnable, a second line over what is left is refused, and the
// approver approves and posts the return from the return list: the bottles leave the rack and the journal runs
// back, and the received line has that much less to return.
TEST_F(ReturnLineFormTest, AReturnedLineIsApprovedAndPostedAndTheReceiptHasLessToReturn)
{
    auto returnable = [] {
        return Scalar("SELECT QtyShipped FROM vReturn_PS WHERE TRNo = 'PO-2612-001' AND LineNo = 1").ToInt();
    };
    auto rack = [] {
        return Scalar("SELECT EndQty FROM vINItemBalance WHERE ItemID = 'BTL-500' AND LocationID = 'JKT-A01' "
                      "AND PeriodID = 202612")
            .ToInt();
    };
    ASSERT_EQ(returnable(), 4200000);
    const auto rack_before = rack();
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(returnable(), 3000000);
    PrimeLineBuffers();
    ReturnBottles("30");
    m_form.script.ExpectMessage("Maximum returned quantity = 300 PCS", "Warning", Icon::Information);
    m_form.script.In("fReceiptReturnDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCancelled);
    ASSERT_EQ(Lines(), 1);

    Exec("INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) VALUES "
         "('JKT', ?, 1, 'SUPER', 0, 1)",
        { Value(kReturnSys) });
    LogIn("SUPER");
    m_display.list_procedure = "TReceiptReturn";
    m_display.script.In("TReceiptReturn")
        .ChooseRowWith("?LIST", "RT-2612-0009")
        .Press("?APPROVE")
        .Press("?POST")
        .Close();
    RunList();
    EXPECT_EQ(Scalar("SELECT Approved || '/' || Posted FROM INTransHdr WHERE Sys = ?", { Value(kReturnSys) }).ToText(),
        "1/1");
    EXPECT_EQ(Scalar("SELECT group_concat(ItemID || ' ' || LocationID || ' ' || Qty || ' ' || TransCode, ';') FROM "
                     "INStockMovement WHERE SiteID = 'JKT' AND Sys = ?",
                  { Value(kReturnSys) })
                  .ToText(),
        "BTL-500 JKT-A01 -1200000 2");
    EXPECT_EQ(Scalar("SELECT group_concat(COAID || ' ' || Debit || ' ' || Credit, ';') FROM (SELECT * FROM GLJournal "
                     "WHERE SiteID = 'JKT' AND Sys = ? ORDER BY LineNo)",
                  { Value(kReturnSys) })
                  .ToText(),
        "2101 1750000000 0;1301 0 1750000000");
    EXPECT_EQ(rack(), rack_before - 1200000);
    EXPECT_EQ(returnable(), 3000000);
}

// Whatever another window last answered (here a location lookup closed without a choice) says nothing about
// the order line the clerk names next.
TEST_F(ReturnLineFormTest, AnOrderLineNamedAfterACancelledLookupIsTaken)
{
    Exec("UPDATE INTransHdr SET OrderNo = 'PO-2612-001' WHERE Sys = ?", { Value(kReturnSys) });
    LoadHeader(kReturnSys);
    m_form.script.In("fReceiptReturnDtl").Press("?CALLLOOKUP:2");
    m_form.script.In("").Close();
    m_form.script.In("fReceiptReturnDtl").Type("?INT2:ORDERLINENO", "1").Type("?INT2:QT", "2");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Wrong item delivered").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert, 1, 0), ResponseCompleted);
    EXPECT_EQ(StoredLine(1), "BTL-500/PO-2612-001/1/BOX/20000/240000/JKT-A01/2/0");
}

// The return opens the shared Change Price dialog under its own name; the operator's lower price is the line's.
TEST_F(ReturnLineFormTest, ChangePriceOpensTheReturnsDialog)
{
    Grant("ChangePricePRet", kAllAreas);
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").Press("?CHPRICE");
    m_form.script.In("ChangePricePRet").Type("?INT2:UNITPRICE", "15000").Press("?EXIT");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(
        Scalar("SELECT UnitPrice || '/' || GrossAmt FROM INTransDtl WHERE Sys = ?", { Value(kReturnSys) }).ToText(),
        "150000000/1500000000");
    EXPECT_EQ(Scalar("SELECT Text FROM ZVExceptionLog").ToText(),
        "User CLERK changes INTransDtl (No=RT-2612-0009 ItemID=BTL-500) UnitPrice:17500 to 15000");
}

// A return without orders of lot-controlled resin from the rack that holds 250.5 KG of it: the return's lot
// form takes no more than the rack holds, and the lots it stores set the line's quantity without losing what
// the clerk typed on the line before.
TEST_F(ReturnLineFormTest, ReturnedLotsStayWithinTheRackAndKeepTheLinesEdits)
{
    m_form.script.In("fReceiptReturnDtl")
        .Type("?INT2:ITEMID", "RESIN-PET")
        .Type("?INT2:LOCATIONID", "JKT-A01")
        .Type("?INT2:REMARKS", "Torn bags")
        .Press("?INSERT");
    m_form.script.In("FINTRANSLOT").Type("?INTL:LOTID", "LOT-R-2612A").Type("?INTL:QT", "300").Press("?OK");
    m_form.script.ExpectMessage("Qty exceeds the quantity available at the location", "Warning", Icon::Exclamation);
    m_form.script.In("FINTRANSLOT").Type("?INTL:QT", "20").Press("?OK");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert, 0, 0), ResponseCompleted);
    EXPECT_EQ(Scalar("SELECT QT || '/' || Qty || '/' || Remarks || '/' || ReasonID FROM INTransDtl WHERE Sys = ?",
                  { Value(kReturnSys) })
                  .ToText(),
        "200000/200000/Torn bags/1");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransLot WHERE Sys = ?", { Value(kReturnSys) }), 1);
}

// A line of an approved return opens read-only, and stays so when the form gets the focus back and takes its
// rights back.
TEST_F(ReturnLineFormTest, ALineOfAnApprovedReturnStaysReadOnlyWhenTheFormRegainsTheFocus)
{
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    Exec("UPDATE INTransHdr SET Approved = 1 WHERE Sys = ?", { Value(kReturnSys) });
    LoadHeader(kReturnSys);
    LoadLine(1, kReturnSys);
    m_form.gain_focus = true;
    const int waits = m_form.waits;
    m_form.script.In("fReceiptReturnDtl").Key(631).Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestChange), ResponseCancelled);
    EXPECT_EQ(m_form.waits - waits, 2);
    for (const char* name :
        { "?INT2:UNITPRICE", "?INT2:DISCPCT", "?INT2:DISCAMT", "?INT2:DISCPCT_", "?INT2:QT", "?LOC:REASON", "?OK" }) {
        EXPECT_FALSE(m_form.last.at(name).enabled) << name;
    }
    EXPECT_FALSE(m_form.last.at("?CHPRICE").visible);
    EXPECT_TRUE(m_form.last.at("?CANCEL").enabled);
    // The stored reason shows on the opened line.
    EXPECT_EQ(m_form.last.at("?LOC:REASON").text, "Damaged goods");
}

TEST_F(ReturnLineFormTest, APercentageOver100IsAnErrorWithTheStopIcon)
{
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").Tick("?INT2:DISCPCT_").Type("?INT2:DISCPCT", "101");
    m_form.script.ExpectMessage("Discount cannot higher than 100", "Error", Icon::Stop);
    m_form.script.In("fReceiptReturnDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCancelled);
    EXPECT_EQ(m_form.last.at("?INT2:DISCPCT").text, "0.00");
}

// The order line gives 1,000 a box off, so 10,000 on 10 boxes. A lower amount needs the Change Price dialog,
// which lets one through; the next lower one is refused again.
TEST_F(ReturnLineFormTest, AfterChangePriceOneLowerDiscountAmountPasses)
{
    Exec("UPDATE PSTransDtl SET DiscAmt = 1000000000 WHERE SiteID = 'JKT' AND Sys = 1 AND LineNo = 1");
    Grant("ChangePricePRet", kAllAreas);
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").Type("?INT2:DISCAMT", "5000");
    m_form.script.ExpectMessage("Use \"Change Price\" Button", "Warning", Icon::Exclamation);
    m_form.script.In("fReceiptReturnDtl").Press("?CHPRICE");
    m_form.script.In("ChangePricePRet").Press("?EXIT");
    m_form.script.In("fReceiptReturnDtl").Type("?INT2:DISCAMT", "5000").Type("?INT2:DISCAMT", "4000");
    m_form.script.ExpectMessage("Use \"Change Price\" Button", "Warning", Icon::Exclamation);
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Scalar("SELECT DiscAmt FROM INTransDtl WHERE Sys = ?", { Value(kReturnSys) }).ToInt(), 50000000);
}

// The return keeps its own last location: a stored return line moves the return's, not the receipt's.
TEST_F(ReturnLineFormTest, AStoredLineKeepsTheReturnsOwnLastLocation)
{
    LastLineLocation = CString<11>("JKT-B01");
    ReturnBottles("1");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(LastReturnLineLocation.Get().Trimmed(), "JKT-A01");
    EXPECT_EQ(LastLineLocation.Get().Trimmed(), "JKT-B01");
}

// The receipt took in 479.9999 bottles for its 40 boxes: returning all 35 boxes left takes what is left,
// 419.9999 bottles, not the 420 the boxes convert to.
TEST_F(ReturnLineFormTest, ReturningAllThatIsLeftTakesExactlyTheReturnLimit)
{
    Exec("UPDATE INTransDtl SET Qty = 4799999 WHERE SiteID = 'JKT' AND Sys = 101 AND LineNo = 1");
    ReturnBottles("35");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Over delivery").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(StoredLine(1), "BTL-500/PO-2612-001/1/BOX/350000/4199999/JKT-A01/3/0");
}

// In item entry the clerk names the item and the received order line of the document's supplier and terms
// that has it is found for him.
TEST_F(ReturnLineFormTest, AnItemTypedInItemEntryFindsItsReceivedOrderLine)
{
    GLO.ReturnToSuppBC = 1;
    m_form.script.In("fReceiptReturnDtl").Type("?INT2:ITEMID", "CAP-28").Type("?INT2:QT", "5");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Wrong item delivered").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(StoredLine(1), "CAP-28/PO-2612-001/2/BOX/50000/600000/JKT-A01/2/0");
}

// A stored line opened for change may return what is left plus what it holds itself: 300 + 120 bottles.
TEST_F(ReturnLineFormTest, AChangedLineCountsItsOwnQuantityAsReturnable)
{
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    LoadHeader(kReturnSys);
    LoadLine(1, kReturnSys);
    m_form.script.In("fReceiptReturnDtl").Type("?INT2:QT", "36");
    m_form.script.ExpectMessage("Maximum returned quantity = 420 PCS", "Warning", Icon::Information);
    m_form.script.In("fReceiptReturnDtl").Type("?INT2:QT", "35").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestChange), ResponseCompleted);
    EXPECT_EQ(StoredLine(1), "BTL-500/PO-2612-001/1/BOX/350000/4200000/JKT-A01/1/0");
    EXPECT_EQ(m_form.last.at("?LOC:REASON").text, "Damaged goods");
}

// Under a held price-list version a stored return line is read-only, even one that returns an order line.
TEST_F(ReturnLineFormTest, AHeldPriceListLocksAnOrderLinesReturn)
{
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    LoadHeader(kReturnSys);
    LoadLine(1, kReturnSys);
    m_form.script.In("fReceiptReturnDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestChange, 1, 1, 2, 1, 1), ResponseCancelled);
    EXPECT_FALSE(m_form.last.at("?INT2:QT").enabled);
    EXPECT_FALSE(m_form.last.at("?OK").enabled);
}

// With "IN_QuickForm2" the form stays open after each stored line, primed afresh: the next line needs its own
// reason, and what is returnable counts the line stored just before.
TEST_F(ReturnLineFormTest, TheQuickFormTakesOneLineAfterAnother)
{
    SetConfig("IN_QuickForm2", "1");
    ReturnBottles("10");
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    ReturnBottles("26");
    m_form.script.ExpectMessage("Maximum returned quantity = 300 PCS", "Warning", Icon::Information);
    m_form.script.In("fReceiptReturnDtl").Type("?INT2:QT", "5").Press("?OK");
    m_form.script.ExpectMessage("Reason must be filled.", "Warning!", Icon::Exclamation);
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Over delivery").Press("?OK");
    m_form.script.In("fReceiptReturnDtl").Press("?CANCEL");
    RunLineForm(RequestInsert);
    ASSERT_EQ(Lines(), 2);
    EXPECT_EQ(StoredLine(1), "BTL-500/PO-2612-001/1/BOX/100000/1200000/JKT-A01/1/0");
    EXPECT_EQ(StoredLine(2), "BTL-500/PO-2612-001/1/BOX/50000/600000/JKT-A01/3/0");
}

// Lines without an order are limited by what the location holds, unless it may go below zero: the rack
// JKT-B01 holds 40 label rolls and may, the rack JKT-A01 holds 1,680 bottles and may not.
struct LocationCase {
    const char* name;
    const char* item;
    const char* location;
    const char* quantity;
    const char* refusal; // empty: the line is stored
    const char* stored; // QT/Minus_
};

class ReturnLocationLimit
    : public ReturnLineFormTest
    , public ::testing::WithParamInterface<LocationCase> { };

TEST_P(ReturnLocationLimit, TakesOrRefusesTheQuantity)
{
    const LocationCase& c = GetParam();
    m_form.script.In("fReceiptReturnDtl")
        .Type("?INT2:ITEMID", c.item)
        .Type("?INT2:LOCATIONID", c.location)
        .Type("?INT2:QT", c.quantity);
    if (*c.refusal != 0) {
        m_form.script.ExpectMessage(c.refusal, "Warning", Icon::Information);
        m_form.script.In("fReceiptReturnDtl").Press("?CANCEL");
        EXPECT_EQ(RunLineForm(RequestInsert, 0, 0), ResponseCancelled);
        EXPECT_EQ(Lines(), 0);
        return;
    }
    m_form.script.In("fReceiptReturnDtl").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert, 0, 0), ResponseCompleted);
    EXPECT_EQ(
        Scalar("SELECT QT || '/' || Minus_ FROM INTransDtl WHERE Sys = ?", { Value(kReturnSys) }).ToText(), c.stored);
    EXPECT_EQ(m_form.last.at("?STRING6").visible, std::string(c.location) == "JKT-B01");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturnLocationLimit,
    ::testing::Values(LocationCase { "Within", "LBL-ROLL", "JKT-B01", "30", "", "300000/0" },
        LocationCase { "BelowZeroWhereAllowed", "LBL-ROLL", "JKT-B01", "50", "", "500000/1" },
        LocationCase { "OverTheRack", "BTL-500", "JKT-A01", "1700",
            "Item's quantity in this location is not enough.|Maximum available quantity = 1680 PCS", "" }),
    [](const ::testing::TestParamInfo<LocationCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::testing
