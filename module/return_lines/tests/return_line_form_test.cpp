#include "module/document_lines/tests/line_form_fixture.h"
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

} // namespace
} // namespace tv::testing
