#include "module/document_lines/tests/line_form_fixture.h"
#include "platform/runtime/decimal.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv::testing {
namespace {

Decimal Units(const Value& value)
{
    return Decimal::FromUnits(value.ToInt(), 4);
}

// A clerk opens the stored order-per-line receipt GRL-2612-0009 from the list and enters its lines in the
// line form: two order lines picked through the order picker (the first over what is outstanding, refused,
// then within the tolerance, its location from the location picker), and a freight trailer spread by value.
// The stored lines carry the core's amounts and tax rows, the header its net amount; the landed unit cost is
// spread over the normal lines; the receipt is then approved and posted, one stock movement per line.
TEST_F(LineFormTest, AClerkEntersAReceiptEndToEndThroughTheWindows)
{
    SetConfig("IN_AllocateTrailer", "1");
    SetConfig("IN_AllocateTrailerMtd", "2");
    SetConfig("ZV_UseTrailerType", "1");
    Grant("fReceipt", kAllAreas);
    GLO.InTrType = String<5>("RCVL");
    const std::string location_picker
        = GLO.CalculateNetStock.Get() == 1 ? "SelectLocation_Rec" : "SelectLocation_Rec_NC";
    ScriptedDisplay& script = m_display.script;
    script.In("TReceipt").ChooseRowWith("?LIST", "GRL-2612-0009").Press("?CHANGE");
    // Line 1: 60 boxes outstanding, 5 % tolerance on 1,200 pieces ordered.
    script.In("fReceipt").Press("?INSERT");
    script.In("fReceiptDtl").Press("?CALLLOOKUP:4");
    script.In("SelectNo_OutStandPO_NoProject").ChooseRowWith("?LIST", "BTL-500").Key(13);
    script.In("fReceiptDtl").Type("?INT2:QT", "66");
    script.ExpectMessage("Receive quantity larger than order quantity (780 PCS)", "Warning", Icon::Exclamation);
    script.In("fReceiptDtl").Type("?INT2:QT", "65").Press("?CALLLOOKUP:2");
    script.In(location_picker).ChooseRowWith("?LIST", "JKT-A01").Key(13);
    script.In("fReceiptDtl").Press("?OK");
    // Line 2: ten label rolls.
    script.In("fReceipt").Press("?INSERT");
    script.In("fReceiptDtl").Press("?CALLLOOKUP:4");
    script.In("SelectNo_OutStandPO_NoProject").ChooseRowWith("?LIST", "LBL-ROLL").Key(13);
    script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?OK");
    // Line 3: the freight, at its last price of 500,000, spread by value.
    script.In("fReceipt").Press("?INSERT");
    script.In("fReceiptDtl").Tick("?LOC:ADDTRAILER").Type("?INT2:ITEMID", "FRT").Type("?INT2:LOCATIONID", "JKT-B01");
    script.ExpectMessage(
        "Item Balance for ItemID=FRT LocationID=JKT-B01 PeriodID=202612 does not exist|It will be created now.",
        "Information", Icon::Information);
    script.In("fReceiptDtl").Type("?INT2:QT", "1").Press("?OK");
    // The landed cost from the trailer line's calculator.
    script.In("fReceipt").ChooseRowWith("?LIST", "FRT").Press("?CHANGE");
    script.In("fReceiptDtl").Press("?CALCULATOR");
    script.In("UNITCOST_CALC").Press("?OK");
    script.In("fReceiptDtl").Press("?CANCEL");
    script.In("fReceipt").Press("?OK");
    script.In("TReceipt").Close();
    RunList();
    ASSERT_TRUE(script.Finished()) << script.Account();

    const std::vector<Value> header { Value(kHeaderSys) };
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = ?", header), 3);
    EXPECT_EQ(Scalar("SELECT ItemID || '/' || QT || '/' || UnitID || '/' || Qty || '/' || LocationID || '/' || NetAmt "
                     "FROM INTransDtl WHERE Sys = ? AND LineNo = 1",
                  header)
                  .ToText(),
        "BTL-500/650000/BOX/7800000/JKT-A01/12512500000");
    EXPECT_EQ(Scalar("SELECT ItemID || '/' || QT || '/' || Qty || '/' || NetAmt FROM INTransDtl WHERE Sys = ? AND "
                     "LineNo = 2",
                  header)
                  .ToText(),
        "LBL-ROLL/100000/100000/10450000000");
    EXPECT_EQ(Scalar("SELECT ItemID || '/' || LineType || '/' || Minus_ || '/' || QT || '/' || UnitPrice || '/' || "
                     "NetAmt FROM INTransDtl WHERE Sys = ? AND LineNo = 3",
                  header)
                  .ToText(),
        "FRT/T/2/10000/5000000000/5000000000");
    // Tax rows of the two taxed lines; the freight's group has no rate.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransTaxDtl WHERE Sys = ?", header), 2);
    EXPECT_EQ(Scalar("SELECT SUM(TaxAmt) FROM INTransTaxDtl WHERE Sys = ?", header).ToInt(), 1137500000 + 950000000);
    EXPECT_EQ(
        Scalar("SELECT NetAmt FROM INTransHdr WHERE Sys = ?", header).ToInt(), 12512500000 + 10450000000 + 5000000000);

    // The freight of 500,000 spread over the lines' values of 1,137,500 and 950,000.
    const Decimal freight = Decimal(500000);
    const Decimal bottles = Decimal(1137500);
    const Decimal labels = Decimal(950000);
    const Decimal bottle_cost
        = ((bottles + (freight * bottles / (bottles + labels)).Stored(4)) / Decimal(780)).Stored(4);
    const Decimal label_cost = ((labels + (freight * labels / (bottles + labels)).Stored(4)) / Decimal(10)).Stored(4);
    EXPECT_EQ(Units(Scalar("SELECT COGSUnit FROM INTransDtl WHERE Sys = ? AND LineNo = 1", header)), bottle_cost);
    EXPECT_EQ(Units(Scalar("SELECT COGSUnit FROM INTransDtl WHERE Sys = ? AND LineNo = 2", header)), label_cost);

    // Both approvers of small receipts approve it from the list, in turn; then it is posted there.
    Exec("INSERT INTO ZVTRTypeUsers (TrType, LoginID) VALUES ('RCVL', 'APPROVER')");
    m_display.boxes_scripted = false;
    const std::size_t boxes = m_display.boxes.size();
    for (const char* login : { "APPROVER", "SUPER" }) {
        LogIn(login);
        script.In("TReceipt").ChooseRowWith("?LIST", "GRL-2612-0009").Press("?APPROVE").Close();
        RunList();
    }
    EXPECT_EQ(Scalar("SELECT Approved FROM INTransHdr WHERE Sys = ?", header).ToInt(), 1);
    script.In("TReceipt").ChooseRowWith("?LIST", "GRL-2612-0009").Press("?POST").Close();
    RunList();
    EXPECT_EQ(m_display.boxes.size(), boxes) << m_display.boxes.back().box.text;
    EXPECT_EQ(Scalar("SELECT Posted FROM INTransHdr WHERE Sys = ?", header).ToInt(), 1);
    EXPECT_EQ(Scalar("SELECT group_concat(LineNo || ':' || ItemID || ':' || Qty, ' ') FROM (SELECT * FROM "
                     "INStockMovement WHERE SiteID = 'JKT' AND Sys = ? ORDER BY LineNo)",
                  header)
                  .ToText(),
        "1:BTL-500:7800000 2:LBL-ROLL:100000");
}

} // namespace
} // namespace tv::testing
