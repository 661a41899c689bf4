/*
 * Runs the line form for a new line, from picking an order line to OK, then reads the stored line,
 * its tax row and its remark back from the database.
 */
#include "module/document_lines/tests/line_form_fixture.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv::testing {
namespace {

using Row = std::vector<Value>;

TEST_F(LineFormTest, AnOrderLinePickedForANewLineFillsTheLineAndOkStoresIt)
{
    LoadHeader();
    ScriptedDisplay& script = m_form.script;
    // The whole script is queued before RunLineForm plays it, so its windows stand in the order
    // they come up: the form, the lookup, the form again.
    script.In("fReceiptDtl").Press("?CALLLOOKUP:4");
    script.In("SelectNo_OutStandPO_NoProject").ChooseRowWith("?LIST", "BTL-500").Key(13);
    script.In("fReceiptDtl").Type("?INT2:QT", "64").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = ?", { Value(kHeaderSys) }), 1);
    // Quantities and amounts are stored with four implied decimals: 640000 is 64 boxes and 7680000
    // is 768 units, so 12 to a box. Joining the columns lets one comparison check them together.
    EXPECT_EQ(
        Scalar("SELECT ItemID || '/' || OrderNo || '/' || OrderLineNo || '/' || UnitID || '/' || QT || '/' || Qty "
               "|| '/' || LocationID FROM INTransDtl WHERE Sys = ?",
            { Value(kHeaderSys) })
            .ToText(),
        "BTL-500/PO-2612-001/1/BOX/640000/7680000/JKT-A01");
    // 64 boxes at the order's 17,500 a box, 10 % tax, the tax row written with the line.
    EXPECT_EQ(
        Scalar("SELECT GrossAmt || '/' || Taxable || '/' || TaxAmt || '/' || NetAmt FROM INTransDtl WHERE Sys = ?",
            { Value(kHeaderSys) })
            .ToText(),
        "11200000000/11200000000/1120000000/12320000000");
    EXPECT_EQ(
        Scalar("SELECT TaxTypeID || '/' || TaxAmt FROM INTransTaxDtl WHERE Sys = ?", { Value(kHeaderSys) }).ToText(),
        "VAT/1120000000");
    // The order line's remark came with it.
    EXPECT_EQ(Scalar("SELECT Remarks FROM ZVAdditionalRemarksDetail WHERE App = 'IN' AND Sys = ? AND LineNo = 1",
                  { Value(kHeaderSys) })
                  .ToText(),
        "Deliver to dock 3, mornings only.");
}

} // namespace
} // namespace tv::testing
