// The line form with its lot list, end to end: a lot added to a stored line moves the line's quantity.
#include "module/document_lines/tests/line_form_fixture.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <fstream>
#include <string>

namespace tv::testing {
namespace {

// The manual receipt JKT/104, its line 1: 25.5 KG of PET resin at the lot-controlled rack JKT-A01, in one lot.
TEST_F(LineFormTest, ALotAddedInTheFormMovesTheLineAndTheLineMustThenBeCompleted)
{
    LoadHeader(104);
    LoadLine(1, 104);
    m_form.script.In("fReceiptDtl").Press("?INSERT");
    m_form.script.In("FINTRANSLOT2").Type("?INTL:LOTID", "LOT-R-2612B").Type("?INTL:QT", "4.5").Press("?OK");
    m_form.script.In("fReceiptDtl").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestChange, 0, 0), ResponseCompleted);
    EXPECT_FALSE(m_form.last["?CANCEL"].enabled) << "the lots are stored: the line cannot be abandoned";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransLot WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1"), 2);
    EXPECT_EQ(Count("SELECT Qty FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1"), 300000);
    EXPECT_EQ(Count("SELECT QT FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1"), 300000);
}

TEST_F(LineFormTest, LotsUploadedFromTheFormMoveTheLineAndItsAmounts)
{
    SetConfig("IN_UseCsvRcvLot", "1");
    const std::string path = (m_dir / "lots.csv").string();
    std::ofstream(path, std::ios::binary)
        << "Lot ID,Unique ID 1,Unique ID 2,Qty,Expired\nLOT-B,,,3,\nLOT-C,,,1,2027-01-31\n";
    LoadHeader(104);
    LoadLine(1, 104);
    m_form.script.In("fReceiptDtl").Press("?CSV");
    m_form.script.In("UploadCsvReceive").Type("?GLO:FILEPATH", path).Press("?OKBUTTON");
    m_form.script.In("fReceiptDtl").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestChange, 0, 0), ResponseCompleted);
    const std::string line = " FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransLot WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1"), 3);
    EXPECT_EQ(Count("SELECT Qty" + line), 295000);
    EXPECT_EQ(Count("SELECT QT" + line), 295000);
    // The quantity's rules ran: the amount is the new quantity's.
    EXPECT_EQ(Scalar("SELECT GrossAmt * 10000 = UnitPrice * QT" + line).ToInt(), 1);
}

} // namespace
} // namespace tv::testing

namespace tv::testing {
namespace {

// Receiving by barcode, an order line of a lot item at a lot-controlled rack goes straight to its lots: the
// lot tab is chosen and the lot window opens for the first lot without the operator asking.
TEST_F(LineFormTest, InBarcodeModeALotLineOpensItsFirstLotByItself)
{
    Exec("UPDATE INItem SET Lot_ = 1 WHERE ItemID = 'BTL-500'");
    GLO.ReceiptBC = 1;
    LoadHeader();
    m_form.script.In("fReceiptDtl").Press("?CALLLOOKUP:4");
    m_form.script.In("SelectNo_OutStandPO_NoProject").ChooseRowWith("?LIST", "BTL-500").Key(13);
    m_form.script.In("FINTRANSLOT2").Type("?INTL:LOTID", "LOT-B-01").Type("?INTL:QT", "5").Press("?OK");
    m_form.script.In("fReceiptDtl").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_TRUE(m_form.last["?LIST"].visible);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransLot WHERE Sys = ? AND LotID = 'LOT-B-01'", { Value(kHeaderSys) }), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE Sys = ? AND ItemID = 'BTL-500'", { Value(kHeaderSys) }), 1);
}

} // namespace
} // namespace tv::testing
