/*
 * Runs PROCESSCREATEINFROMINVSCH2 over the demo invoice schedule and checks the receipts made, the
 * marks on the schedule rows, the number series and the closing message. A row counts as taken
 * once Done_ is 1 and ReceiptNo names its receipt. The tests together pin down that rows succeed
 * or fail one by one: a failed row leaves no receipt and uses up no number, while the other due
 * rows still go through.
 */
#include "platform/perdovaske/documents/document_procedures.h"
#include "platform/perdovaske/documents/tests/document_fixture.h"

namespace tv::testing {
namespace {

class InvoiceScheduleTest : public DemoDocumentTest {
protected:
    static std::string Receipt(const char* trno)
    {
        return Text(
            "SELECT h.TrType || ' ' || h.TransCode || ' ' || h.OrderNo || ' ' || h.SuppID || ' ' || h.TrDate "
            "|| ' ' || h.Approved || ' ' || h.CounterCOAID || ' ' || h.NetAmt || ' ' || h.ControlTotal || ' | ' "
            "|| d.ItemID || ' ' || d.QT || ' ' || d.UnitID || ' ' || d.Qty || ' ' || d.GrossAmt || ' ' "
            "|| d.NetAmt || ' ' || d.OrderLineNo FROM INTransHdr h JOIN INTransDtl d ON d.SiteID = h.SiteID "
            "AND d.Sys = h.Sys WHERE h.TrNo = ?",
            { Value(trno) });
    }

    // A row not yet taken has an empty ReceiptNo, so its part ends in a blank, as in "3 0 ".
    static std::string Schedule()
    {
        return Text("SELECT group_concat(SchedID || ' ' || Done_ || ' ' || ReceiptNo, ';') FROM (SELECT * FROM "
                    "INInvoiceSchedule ORDER BY SchedID)");
    }
};

TEST_F(InvoiceScheduleTest, MakesAReceiptOfEveryDueRow)
{
    // Net is gross plus a tenth: 42000000000 becomes 46200000000, which is 4,620,000. The receipts
    // start with Approved 0, and the control total equals the received quantity.
    EXPECT_TRUE(PROCESSCREATEINFROMINVSCH2(1));
    // 200 of 500 KG of resin, and 5 of 20 label rolls: two fifths and a quarter of the order lines.
    EXPECT_EQ(Receipt("GR1-2612-0003"),
        "RCV1 1 PO-2612-002 S002 2026-12-20 0 1 46200000000 2000000 | RESIN-PET 2000000 KG 2000000 42000000000 "
        "46200000000 1");
    EXPECT_EQ(Receipt("GR1-2612-0004"),
        "RCV1 1 PO-2612-002 S002 2026-12-20 0 1 5225000000 50000 | LBL-ROLL 50000 PCS 50000 4750000000 "
        "5225000000 2");
    EXPECT_EQ(Schedule(), "1 1 GR1-2612-0003;2 1 GR1-2612-0004;3 0 ");
    ASSERT_EQ(m_boxes.boxes.size(), 1U);
    EXPECT_EQ(m_boxes.boxes[0].text, "2 receipt(s) created: GR1-2612-0003, GR1-2612-0004.");
    EXPECT_EQ(m_boxes.boxes[0].icon, Icon::Information);

    // The message of the first run has to go, or the boxes of the two runs would mix.
    m_boxes.boxes.clear();
    EXPECT_TRUE(PROCESSCREATEINFROMINVSCH2(1)) << "rows already taken are not taken again";
    EXPECT_EQ(Count("SELECT count(*) FROM INTransHdr WHERE OrderNo = 'PO-2612-002'"), 2);
}

TEST_F(InvoiceScheduleTest, ARowThatCannotBeMadeStaysDueAndTheOthersAreMade)
{
    // An order that does not exist makes row 1 fail. Row 2 then gets GR1-2612-0003, the number row
    // 1 would have had, and LastNo stops at 3.
    Exec("UPDATE INInvoiceSchedule SET OrderNo = 'PO-NONE' WHERE SchedID = 1");
    EXPECT_FALSE(PROCESSCREATEINFROMINVSCH2(1));
    EXPECT_EQ(Schedule(), "1 0 ;2 1 GR1-2612-0003;3 0 ");
    EXPECT_EQ(Count("SELECT count(*) FROM INTransHdr WHERE TrType = 'RCV1' AND Sys > 104"), 1);
    EXPECT_EQ(Count("SELECT LastNo FROM INTrNoSeries WHERE TrType = 'RCV1' AND PeriodID = 202612"), 3);
    ASSERT_EQ(m_boxes.boxes.size(), 1U);
    EXPECT_EQ(m_boxes.boxes[0].text,
        "1 receipt(s) created: GR1-2612-0003.|Schedule 1 of PO-NONE: the order PO-NONE is not an approved, open "
        "purchase order of JKT");
    EXPECT_EQ(m_boxes.boxes[0].icon, Icon::Exclamation);
}

TEST_F(InvoiceScheduleTest, AFailedWriteUndoesThatRowAltogether)
{
    // The trigger refuses to mark row 2 as done. Its receipt header, its line and its step in the
    // number series must then be undone too, while row 1 keeps its receipt: hence one header, one
    // line and LastNo 3.
    Exec("CREATE TRIGGER DBA.refuse_schedule BEFORE UPDATE ON INInvoiceSchedule WHEN NEW.SchedID = 2 "
         "BEGIN SELECT RAISE(ABORT, 'the schedule is locked'); END");
    EXPECT_FALSE(PROCESSCREATEINFROMINVSCH2(1));
    EXPECT_EQ(Schedule(), "1 1 GR1-2612-0003;2 0 ;3 0 ");
    EXPECT_EQ(Count("SELECT count(*) FROM INTransHdr WHERE OrderNo = 'PO-2612-002'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM INTransDtl WHERE OrderNo = 'PO-2612-002'"), 1);
    EXPECT_EQ(Count("SELECT LastNo FROM INTrNoSeries WHERE TrType = 'RCV1' AND PeriodID = 202612"), 3);
}

TEST_F(InvoiceScheduleTest, AnUnknownKindIsRefused)
{
    // An unknown kind stops the run before a row is taken, so the schedule is the same as at the
    // start.
    EXPECT_FALSE(PROCESSCREATEINFROMINVSCH2(2));
    EXPECT_EQ(Schedule(), "1 0 ;2 0 ;3 0 ");
    ASSERT_EQ(m_boxes.boxes.size(), 1U);
    EXPECT_EQ(m_boxes.boxes[0].icon, Icon::Stop);
}

} // namespace
} // namespace tv::testing
