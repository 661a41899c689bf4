// The line form with its lot list, end to end: a lot added to a stored line moves the line's quantity.
#include "module/receipt_lines/tests/line_form_fixture.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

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

} // namespace
} // namespace tv::testing
