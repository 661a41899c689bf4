// The Change Unit ID dialog of both document kinds, played by a scripted operator over a line in the buffer.
#include "module/document/change_unit_dialog.h"
#include "module/document/tests/dialog_display.h"
#include "module/frame/procedures.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "tests/support/document_buffers.h"

#include <functional>
#include <string>

namespace tv::testing {
namespace {

// Line JKT/101/1: 40 BOX of PET bottles, a box holding 12 PCS (unit set PCBOX, inventory unit PCS).
class ChangeUnitTest : public ReceiptListTest {
protected:
    void SetUp() override
    {
        ReceiptListTest::SetUp();
        LoadDocumentLine("JKT", 101, 1);
        m_dialog.script.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
    }

    void Run(Real max_qty)
    {
        const DisplayScope scope(m_dialog);
        GlobalRequest = RequestChange;
        ChangeUnitID(max_qty, "PCBOX", "PCS");
        EXPECT_TRUE(m_dialog.script.Finished()) << m_dialog.script.Account();
    }

    // Reads the table and not the buffer, which shows whether a dialog stored anything. The column
    // holds ten-thousandths: 400000 is 40 BOX.
    static std::int64_t StoredQT()
    {
        return Scalar("SELECT QT FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 101 AND LineNo = 1").ToInt();
    }

    DialogDisplay m_dialog;
};

// Quantities are in ten-thousandths, so 20000 is 2 and 1667 is 0.1667.
struct UnitCase {
    const char* name;
    const char* start_unit;
    std::int64_t start_quantity_units;
    const char* typed; // nullptr: the quantity the line opened with
    const char* picked;
    std::int64_t shown_units; // the shipping quantity after the pick
    std::int64_t line_units; // INT2:QT, in BOX
    std::int64_t inventory_units; // INT2:Qty, in PCS
};

class UnitCases
    : public ChangeUnitTest
    , public ::testing::WithParamInterface<UnitCase> { };

TEST_P(UnitCases, APickedUnitRestatesTheQuantityAndOkSetsTheLine)
{
    const UnitCase& c = GetParam();
    INT2.ShippingUnit = c.start_unit;
    INT2.ShippingQty = Decimal::FromUnits(c.start_quantity_units, 4);
    ScriptedDisplay& script = m_dialog.script.In("ChangeUnitID");
    if (c.typed != nullptr) {
        script.Type("?INT2:SHIPPINGQTY", c.typed);
    }
    // The pick comes after the typing, so the typed number counts in the start unit and is then
    // restated: 24 PCS become 2 BOX, shown as 20000.
    script.ChooseEntry("?INT2:SHIPPINGUNIT", c.picked).Press("?OKBUTTON");
    // The largest case is 3 BOX, or 36 PCS, so a limit of 1000 PCS keeps the order check out of
    // these cases.
    Run(1000.0);
    EXPECT_EQ(GlobalResponse, ResponseCompleted);
    EXPECT_EQ(INT2.ShippingQty.Units(), c.shown_units);
    EXPECT_EQ(INT2.ShippingUnit.Trimmed(), c.picked);
    EXPECT_EQ(INT2.QT.Units(), c.line_units);
    // The inventory quantity must not be worked out from the rounded figure on screen: 2 PCS show
    // as 0.1667 BOX, and 0.1667 times 12 would give 2.0004 PCS instead of 2.
    EXPECT_EQ(INT2.Qty.Units(), c.inventory_units);
    // The line form stores the line: the dialog wrote nothing.
    EXPECT_EQ(StoredQT(), 400000);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitCases,
    ::testing::Values(
        // 2 PCS are a sixth of a box, shown to 4 places; the line keeps the 2 PCS exactly.
        UnitCase { "TwoPiecesIntoBoxes", "PCS", 20000, nullptr, "BOX", 1667, 1667, 20000 },
        UnitCase { "ABoxIntoPieces", "BOX", 10000, nullptr, "PCS", 120000, 10000, 120000 },
        UnitCase { "TypedPiecesIntoBoxes", "PCS", 20000, "24", "BOX", 20000, 20000, 240000 },
        UnitCase { "SameUnit", "BOX", 10000, "3", "BOX", 30000, 30000, 360000 }),
    [](const ::testing::TestParamInfo<UnitCase>& param) { return std::string(param.param.name); });

TEST_F(ChangeUnitTest, ALineWithoutShippingValuesOpensWithItsOwn)
{
    // An empty unit and a zero quantity stand for a line without shipping values; the dialog then
    // falls back to the line's own 40 BOX, and OK writes them into the shipping fields.
    INT2.ShippingUnit = "";
    INT2.ShippingQty = Decimal(0);
    m_dialog.script.In("ChangeUnitID").Press("?OKBUTTON");
    Run(1000.0);
    EXPECT_EQ(INT2.ShippingUnit.Trimmed(), "BOX");
    EXPECT_EQ(INT2.ShippingQty.Units(), 400000);
    EXPECT_EQ(m_dialog.last_seen["ChangeUnitID"]["?INT2:SHIPPINGQTY"].picture, "@n25.2");
}

TEST_F(ChangeUnitTest, AQuantityOverTheOrderIsRefusedHoweverItIsReached)
{
    // The 10 is the limit passed to Run and PCS is the inventory unit, whatever unit the operator
    // is typing in.
    const std::string warning = "Receive quantity larger than order quantity (10 PCS)";
    INT2.ShippingUnit = "BOX";
    INT2.ShippingQty = Decimal(1);
    ScriptedDisplay& script = m_dialog.script.In("ChangeUnitID");
    // A box of 12 against 10 PCS.
    script.Type("?INT2:SHIPPINGQTY", "1");
    script.ExpectMessage(warning, "Warning", Icon::Exclamation);
    // Exactly the limit is accepted; restating it in boxes keeps it within.
    script.ChooseEntry("?INT2:SHIPPINGUNIT", "PCS").Type("?INT2:SHIPPINGQTY", "10");
    script.ChooseEntry("?INT2:SHIPPINGUNIT", "BOX");
    script.Press("?OKBUTTON");
    Run(10.0);
    EXPECT_EQ(GlobalResponse, ResponseCompleted);
    // 10 PCS divided by 12 is 0.8333 BOX. Qty stays at exactly 10 PCS, where 0.8333 times 12 would
    // give 9.9996.
    EXPECT_EQ(INT2.ShippingQty.Units(), 8333);
    EXPECT_EQ(INT2.Qty.Units(), 100000);
    EXPECT_EQ(INT2.QT.Units(), 8333);
}

TEST_F(ChangeUnitTest, CancelLeavesTheLineAsItWas)
{
    // Both the quantity and the unit are changed before the cancel, so all four fields have to
    // return to the opening state: 40 BOX and 480 PCS.
    m_dialog.script.In("ChangeUnitID").Type("?INT2:SHIPPINGQTY", "5").ChooseEntry("?INT2:SHIPPINGUNIT", "PCS");
    m_dialog.script.Press("?CANCELBUTTON");
    Run(1000.0);
    EXPECT_EQ(GlobalResponse, ResponseCancelled);
    EXPECT_EQ(INT2.ShippingUnit.Trimmed(), "BOX");
    EXPECT_EQ(INT2.ShippingQty.Units(), 400000);
    EXPECT_EQ(INT2.QT.Units(), 400000);
    EXPECT_EQ(INT2.Qty.Units(), 4800000);
    EXPECT_EQ(StoredQT(), 400000);
}

TEST_F(ChangeUnitTest, FourDecimalsBySetting)
{
    // The setting is changed before the dialog opens; the test above, which leaves it alone, gets
    // two decimals.
    Exec("UPDATE ZVConfig SET Value = '4' WHERE ConfigKey = 'IN_QtyFormat1'");
    m_dialog.script.In("ChangeUnitID").Press("?CANCELBUTTON");
    Run(1000.0);
    EXPECT_EQ(m_dialog.last_seen["ChangeUnitID"]["?INT2:SHIPPINGQTY"].picture, "@n25.4");
    EXPECT_EQ(m_dialog.last_seen["ChangeUnitID"]["?INT2:SHIPPINGQTY"].text, "40.0000");
}

struct ReturnLimitCase {
    Short allow_minus;
    int location_limit;
    int return_limit;
    double quantity;
    const char* refusal;
};

// With minus not allowed, the location is looked at first: 9 passes against a location of 10
// although the return limit is 8. Beyond the location, the return limit's text wins if that is
// exceeded too: against 5 and 8, 6 names the location and 9 names the return limit. With minus
// allowed, only the return limit counts.
TEST(ReturnChangeUnitLimits, FollowTheLocationThenTheReturnLimit)
{
    const ReturnLimitCase cases[] = {
        { 0, 5, 8, 5, "" },
        { 0, 5, 8, 6, "Item's quantity in this location is not enough.|Maximum available quantity = 5 PCS" },
        { 0, 5, 8, 9, "Maximum quantity order = 8 PCS" },
        { 0, 10, 8, 9, "" },
        { 0, 10, 8, 11, "Maximum quantity order = 8 PCS" },
        { 1, 0, 8, 8, "" },
        { 1, 0, 8, 8.5, "Maximum quantity order = 8 PCS" },
        { 0, 4, 8, 4.5, "Item's quantity in this location is not enough.|Maximum available quantity = 4 PCS" },
    };
    for (const ReturnLimitCase& c : cases) {
        ChangeUnitLimits limits;
        limits.allow_minus = c.allow_minus;
        limits.location_limit = Decimal(c.location_limit);
        limits.return_limit = Decimal(c.return_limit);
        // The unit is passed with trailing spaces and the expected texts have none, so the refusal
        // has to trim it.
        EXPECT_EQ(ReturnChangeUnit().refusal(limits, Decimal::FromDouble(c.quantity), "PCS  "), c.refusal)
            << "allow minus " << c.allow_minus << ", location " << c.location_limit << ", quantity " << c.quantity;
    }
}

TEST_F(ChangeUnitTest, TheReturnsDialogChecksItsLimitsInTheInventoryUnit)
{
    INT2.ShippingUnit = "BOX";
    ScriptedDisplay& script = m_dialog.script.In("ChangeUnitIDReturn");
    script.Type("?INT2:SHIPPINGQTY", "1");
    // One box is 12 PCS, which is over the location's 10 but not over the return limit of 12, so
    // the location's text appears.
    script.ExpectMessage("Item's quantity in this location is not enough.|Maximum available quantity = 10 PCS",
        "Warning", Icon::Information);
    script.ChooseEntry("?INT2:SHIPPINGUNIT", "PCS").Type("?INT2:SHIPPINGQTY", "7").Press("?OKBUTTON");
    {
        // Run calls the receipt dialog with a single limit, so the display scope and the request
        // are set up here for the returns dialog.
        const DisplayScope scope(m_dialog);
        GlobalRequest = RequestChange;
        ChangeUnitIDReturn(0, 12, 10, "PCBOX", "PCS");
        EXPECT_TRUE(m_dialog.script.Finished()) << m_dialog.script.Account();
    }
    EXPECT_EQ(GlobalResponse, ResponseCompleted);
    EXPECT_EQ(INT2.Qty.Units(), 70000);
    // 7 PCS divided by 12 is 0.5833 BOX.
    EXPECT_EQ(INT2.QT.Units(), 5833);
}

} // namespace
} // namespace tv::testing
