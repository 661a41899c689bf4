/*
 * Plays scripted operator steps against the line form and compares its boxes, its controls and the
 * rows left in the database with what the form's rules require. A test loads the header, and for a
 * stored line the line buffer too, queues its steps in the order the form will ask for them, and
 * then calls RunLineForm, which plays them. Controls are read from m_form.last after the run, so
 * they show the form at its last wait for the operator. Tests about stored lines first insert one
 * through the same form and stop if that fails. Stored quantities and amounts carry four implied
 * decimals: 10 boxes are 100000.
 */
#include "module/document_lines/tests/line_form_fixture.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv::testing {
namespace {

// A new line of the stored RCVL receipt takes order line 1 of PO-2612-001 (60 boxes of BTL-500 outstanding,
// 5 % tolerance on 1,200 pieces ordered: at most 780 pieces) through the order picker.
void PickBottleOrderLine(ScriptedDisplay& script)
{
    // This merely queues steps, and nothing is picked until RunLineForm plays the script. Call it
    // at the point where the pick belongs in the operator's sequence, before typing a quantity or
    // price that should replace what the order line brought.
    script.In("fReceiptDtl").Press("?CALLLOOKUP:4");
    script.In("SelectNo_OutStandPO_NoProject").ChooseRowWith("?LIST", "BTL-500").Key(13);
}

// One field rule: what the operator types into which entry after the order line, the box it gives, and what
// the entry shows afterwards.
struct FieldRuleCase {
    // Becomes the last part of the generated test name, so it must be unique in its suite and
    // consist of characters that a test name allows.
    const char* name;
    const char* control;
    const char* typed;
    const char* message; // empty: no box
    // Title and icon are read just when a message is given; cases without a box fill them with
    // placeholders.
    const char* title;
    Icon icon;
    // May differ from the control typed into: a quantity typed in boxes into ?INT2:QT can be
    // checked through the pieces shown in ?INT2:QTY.
    const char* shown_control;
    const char* shown;
};

class LineFieldRules
    : public LineFormTest
    , public ::testing::WithParamInterface<FieldRuleCase> { };

// The closing Cancel does two jobs. It can be played only if the form is still open after the rule
// has run, and the wait it answers is the one whose controls are kept, so the text compared below
// is the field after the refusal or acceptance.
TEST_P(LineFieldRules, RefusalsSpeakRestoreTheFieldAndKeepTheFormOpen)
{
    const FieldRuleCase& c = GetParam();
    LoadHeader();
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type(c.control, c.typed);
    // The box is queued between the typing and the Cancel because that is when it must appear. A
    // case without a message queues none.
    if (c.message[0] != '\0') {
        m_form.script.ExpectMessage(c.message, c.title, c.icon);
    }
    m_form.script.In("fReceiptDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCancelled);
    EXPECT_EQ(m_form.last[c.shown_control].text, c.shown);
    // A cancelled new line leaves nothing behind.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE Sys = ?", { Value(kHeaderSys) }), 0);
    // Tax and remark rows are counted separately from the line, so a cancel that removed the line
    // but left its dependent rows would still fail.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransTaxDtl WHERE Sys = ?", { Value(kHeaderSys) }), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZVAdditionalRemarksDetail WHERE Sys = ?", { Value(kHeaderSys) }), 0);
}

// A box holds 12 pieces. 66 boxes are 792 pieces, above the 780 allowed, and the quantity falls
// back to 0.00; 65 boxes are exactly 780 and pass, so the limit itself is allowed. The four
// unqualified locations return to JKT-A01, the location the order line brought. The last case is a
// notice and not a refusal: JKT-B01 stays in the field although a box was shown.
INSTANTIATE_TEST_SUITE_P(Fields, LineFieldRules,
    ::testing::Values(
        FieldRuleCase { "QuantityAboveOutstandingAndTolerance", "?INT2:QT", "66",
            "Receive quantity larger than order quantity (780 PCS)", "Warning", Icon::Exclamation, "?INT2:QT", "0.00" },
        FieldRuleCase { "QuantityWithinTolerance", "?INT2:QT", "65", "", "", Icon::None, "?INT2:QTY", "780.00" },
        FieldRuleCase { "BlockedLocation", "?INT2:LOCATIONID", "JKT-OLD", "Location ID \"JKT-OLD\" unqualified",
            "Warning", Icon::Exclamation, "?INT2:LOCATIONID", "JKT-A01" },
        FieldRuleCase { "HoldLocation", "?INT2:LOCATIONID", "JKT-QC", "Location ID \"JKT-QC\" unqualified", "Warning",
            Icon::Exclamation, "?INT2:LOCATIONID", "JKT-A01" },
        FieldRuleCase { "LocationOfAnotherSite", "?INT2:LOCATIONID", "SBY-A01", "Location ID \"SBY-A01\" unqualified",
            "Warning", Icon::Exclamation, "?INT2:LOCATIONID", "JKT-A01" },
        FieldRuleCase { "UnknownLocation", "?INT2:LOCATIONID", "NOWHERE", "Location ID \"NOWHERE\" unqualified",
            "Warning", Icon::Exclamation, "?INT2:LOCATIONID", "JKT-A01" },
        FieldRuleCase { "LocationWithoutBalance", "?INT2:LOCATIONID", "JKT-B01",
            "Item Balance for ItemID=BTL-500 LocationID=JKT-B01 PeriodID=202612 does not exist|It will be created now.",
            "Information", Icon::Information, "?INT2:LOCATIONID", "JKT-B01" }),
    [](const auto& tested) { return std::string(tested.param.name); });

// A lot carries its own location, so moving the line alone would leave the two disagreeing. The
// form must refuse at the field, before OK, and leave both rows as they were.
TEST_F(LineFormTest, ALocationChangeOfALineWithLotsIsRefusedAndTheLotsStay)
{
    LoadHeader();
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    // The lot is written straight to the table and covers the whole line: QT 100000 is its 10
    // boxes and Qty 1200000 the same 120 pieces.
    Exec(
        "INSERT INTO INTransLot (SiteID, Sys, LineNo, LotID, QT, LocationID, PeriodID, ItemID, TransCode, UnitID, Qty) "
        "VALUES ('JKT', ?, 1, 'LOT-A', 100000, 'JKT-A01', 202612, 'BTL-500', 1, 'BOX', 1200000)",
        { Value(kHeaderSys) });
    // The change request works on the line buffer, so the stored line has to be loaded before the
    // form is run again.
    LoadLine(1);
    m_form.script.In("fReceiptDtl").Type("?INT2:LOCATIONID", "JKT-B01");
    m_form.script.ExpectMessage("The line has lots at location JKT-A01.|Delete its lots before changing the location.",
        "Warning", Icon::Exclamation);
    m_form.script.In("fReceiptDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestChange), ResponseCancelled);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransLot WHERE Sys = ?", { Value(kHeaderSys) }), 1);
    // Location and quantity are compared in one text, so a cancelled change that altered either of
    // them fails here.
    EXPECT_EQ(Scalar("SELECT LocationID || '/' || QT FROM INTransDtl WHERE Sys = ?", { Value(kHeaderSys) }).ToText(),
        "JKT-A01/100000");
}

// One OK check: the document's state on the server, what the operator does before OK, and the box.
struct OkCase {
    const char* name;
    // Takes the header's Sys as its one parameter; empty leaves the header open.
    const char* header_update; // run after the form was handed the header
    const char* quantity;
    const char* message; // empty: refused without a box
};

class LineOkChecks
    : public LineFormTest
    , public ::testing::WithParamInterface<OkCase> { };

TEST_P(LineOkChecks, ARefusedOkStoresNothingAndTheFormStaysOpen)
{
    const OkCase& c = GetParam();
    LoadHeader();
    // The order matters: the buffer was loaded above, so the form still believes the header is
    // open while the stored row is already approved or voided. OK can therefore refuse only by
    // looking at the stored state. Updating before LoadHeader would test a form that knows of the
    // lock from the start.
    if (c.header_update[0] != '\0') {
        Exec(c.header_update, { Value(kHeaderSys) });
    }
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", c.quantity).Press("?OK");
    // These boxes come without title and icon, unlike the warnings of the field rules.
    if (c.message[0] != '\0') {
        m_form.script.ExpectMessage(c.message, "", Icon::None);
    }
    // Needed to end the run, since the refused OK leaves the form waiting.
    m_form.script.In("fReceiptDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCancelled);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE Sys = ?", { Value(kHeaderSys) }), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransTaxDtl WHERE Sys = ?", { Value(kHeaderSys) }), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZVExceptionLog"), 0);
    // 175000000 is 17,500, the item's last price before the test; a refused OK must not touch the
    // item either.
    EXPECT_EQ(Scalar("SELECT LastPrice FROM INItem WHERE ItemID = 'BTL-500'").ToInt(), 175000000);
}

// The first two cases type a valid quantity of 10, so the header's state is the sole reason for
// the refusal. The last keeps the header open and is refused for its quantity of 0, without a box.
INSTANTIATE_TEST_SUITE_P(Checks, LineOkChecks,
    ::testing::Values(
        OkCase { "ApprovedMeanwhile", "UPDATE INTransHdr SET Approved = 1 WHERE SiteID = 'JKT' AND Sys = ?", "10",
            "Cannot insert/update approved transaction detail" },
        OkCase { "VoidedMeanwhile", "UPDATE INTransHdr SET Void_ = 1 WHERE SiteID = 'JKT' AND Sys = ?", "10",
            "Cannot insert/update voided transaction detail" },
        OkCase { "NoQuantity", "", "0", "" }),
    [](const auto& tested) { return std::string(tested.param.name); });

// A stored line of a header in one state: how change and delete of the line answer.
struct StoredStateCase {
    const char* name;
    const char* header_update;
};

class StoredLineOfALockedHeader
    : public LineFormTest
    , public ::testing::WithParamInterface<StoredStateCase> {
protected:
    // The line has to be stored while the header is still open, because OK refuses lines of an
    // approved or voided one. The lock follows, and then both buffers are loaded again so that the
    // form is handed the locked header together with its line. If the insert fails, the assertion
    // ends the setup and the test body is not run.
    void SetUp() override
    {
        LineFormTest::SetUp();
        LoadHeader();
        PickBottleOrderLine(m_form.script);
        m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?OK");
        ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
        Exec(GetParam().header_update, { Value(kHeaderSys) });
        LoadHeader();
        LoadLine(1);
    }
};

// Change is not turned away: the form opens to show the line, with OK disabled and Cancel as the
// way out. The location is read-only while the quantity is disabled, so the two are checked
// through different properties.
TEST_P(StoredLineOfALockedHeader, ChangeOpensReadOnly)
{
    m_form.script.In("fReceiptDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestChange), ResponseCancelled);
    EXPECT_FALSE(m_form.last["?OK"].enabled);
    EXPECT_TRUE(m_form.last["?INT2:LOCATIONID"].read_only);
    EXPECT_FALSE(m_form.last["?INT2:QT"].enabled);
    EXPECT_TRUE(m_form.last["?CANCEL"].enabled);
}

TEST_P(StoredLineOfALockedHeader, DeleteIsRefused)
{
    // The setup has already run the form, so the count is not zero here. Finding it unchanged
    // afterwards proves that the refusal came without the form ever waiting for the operator.
    const int waits = m_form.waits;
    m_form.script.ExpectMessage("It cannot be deleted.", "Warning", Icon::Exclamation);
    EXPECT_NE(RunLineForm(RequestDelete), ResponseCompleted);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE Sys = ?", { Value(kHeaderSys) }), 1);
    EXPECT_EQ(m_form.waits, waits);
}

// The posted case sets Approved as well, the state a receipt has after being approved and then
// posted.
INSTANTIATE_TEST_SUITE_P(States, StoredLineOfALockedHeader,
    ::testing::Values(
        StoredStateCase { "Approved", "UPDATE INTransHdr SET Approved = 1 WHERE SiteID = 'JKT' AND Sys = ?" },
        StoredStateCase { "Posted", "UPDATE INTransHdr SET Approved = 1, Posted = 1 WHERE SiteID = 'JKT' AND Sys = ?" },
        StoredStateCase { "Void", "UPDATE INTransHdr SET Void_ = 1 WHERE SiteID = 'JKT' AND Sys = ?" }),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(LineFormTest, ADeleteOfALineOfAnOpenHeaderAsksAndDeletes)
{
    LoadHeader();
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    LoadLine(1);
    // No form step is queued: the answer to the question is all the operator gives, and Yes
    // deletes the line.
    m_form.script.ExpectMessage(kDeleteQuestion, kDeleteTitle, Icon::Question).Answer(Button::Yes);
    EXPECT_EQ(RunLineForm(RequestDelete), ResponseCompleted);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE Sys = ?", { Value(kHeaderSys) }), 0);
}

TEST_F(LineFormTest, AViewOpensNoLookupAndAnswersCancelled)
{
    LoadHeader();
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    LoadLine(1);
    // The location lookup opens nothing in a view (the next step is still the view's own); OK closes it.
    m_form.script.In("fReceiptDtl").Press("?CALLLOOKUP:2").Press("?OK");
    // OK in a view stores nothing, so it answers cancelled just as Cancel would.
    EXPECT_EQ(RunLineForm(RequestView), ResponseCancelled);
    EXPECT_EQ(m_form.last_title, "View Record");
    EXPECT_TRUE(m_form.last["?INT2:QT"].read_only);
}

// The order line's price is 95,000. A lower price may be typed directly into the field and raises
// no box, but storing the line leaves a log entry with the old and the new price. The item's last
// price then reads 900000000, which is 90,000.
TEST_F(LineFormTest, AStoredLineWithALowerPriceIsLoggedAndBecomesTheItemsLastPrice)
{
    LoadHeader();
    m_form.script.In("fReceiptDtl").Press("?CALLLOOKUP:4");
    m_form.script.In("SelectNo_OutStandPO_NoProject").ChooseRowWith("?LIST", "LBL-ROLL").Key(13);
    m_form.script.In("fReceiptDtl")
        .Type("?INT2:QT", "10")
        .Type("?INT2:UNITPRICE", "90000")
        .Tick("?UPD_ITEM")
        .Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Scalar("SELECT Text FROM ZVExceptionLog").ToText(),
        "User CLERK changes INTransDtl (No=GRL-2612-0009 ItemID=LBL-ROLL) UnitPrice:95000 to 90000");
    EXPECT_EQ(Scalar("SELECT LastPrice FROM INItem WHERE ItemID = 'LBL-ROLL'").ToInt(), 900000000);
}

// The order line's discount of 100,000 on 100 boxes is 1,000 a box: the line's discount follows its quantity,
// and a new line that takes the order line's terms as they are logs no price change.
TEST_F(LineFormTest, ANewQuantityTakesTheOrderLinesDiscountPerBoxAndLogsNoChange)
{
    // Changed before the form runs, so that the picked order line brings the discount with it.
    // 1000000000 is the 100,000 for the whole order line.
    Exec("UPDATE PSTransDtl SET DiscAmt = 1000000000 WHERE SiteID = 'JKT' AND Sys = 1 AND LineNo = 1");
    LoadHeader();
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    // 10 boxes at 1,000 each give 10,000, stored as 100000000; taking over the order line's full
    // discount would give 1000000000.
    EXPECT_EQ(Scalar("SELECT DiscAmt FROM INTransDtl WHERE Sys = ?", { Value(kHeaderSys) }).ToInt(), 100000000);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZVExceptionLog"), 0);
}

// The order's price is 17,500, so 18,000 is a rise: the field refuses it and shows the order's
// price again. Lower prices go through the same field without this box.
TEST_F(LineFormTest, AHigherPriceNeedsTheChangePriceDialog)
{
    LoadHeader();
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Type("?INT2:UNITPRICE", "18000");
    m_form.script.ExpectMessage("Use \"Change Price\" button to change unit price", "Warning", Icon::Exclamation);
    m_form.script.In("fReceiptDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCancelled);
    EXPECT_EQ(m_form.last["?INT2:UNITPRICE"].text, "17,500.00");
}

} // namespace
} // namespace tv::testing

namespace tv::testing {
namespace {

TEST_F(LineFormTest, QuickEntryKeepsTheFormForTheNextLineAndTheLastLocationOnlyFollowsStoredLines)
{
    SetConfig("IN_QuickForm1", "1");
    SetConfig("IN_Default_LocID_1", "2");
    LoadHeader();
    ScriptedDisplay& script = m_form.script;
    PickBottleOrderLine(script);
    script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?OK");
    // The form stays for the next line, which starts at the stored line's location.
    script.In("fReceiptDtl").Press("?CALLLOOKUP:4");
    script.In("SelectNo_OutStandPO_NoProject").ChooseRowWith("?LIST", "LBL-ROLL").Key(13);
    // The Cancel leaves the empty third line that the form offers after the second OK.
    script.In("fReceiptDtl").Type("?INT2:QT", "2").Press("?OK").Press("?CANCEL");
    // The run ends with a Cancel, yet it answers completed because lines were stored during it.
    // The next run stores none and answers cancelled.
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    // The inner select sorts the rows first so that the joined text lists them by line number.
    EXPECT_EQ(Scalar("SELECT group_concat(LineNo || ':' || ItemID || ':' || LocationID, ' ') FROM (SELECT * FROM "
                     "INTransDtl WHERE Sys = ? ORDER BY LineNo)",
                  { Value(kHeaderSys) })
                  .ToText(),
        "1:BTL-500:JKT-A01 2:LBL-ROLL:JKT-B01");
    // A line at another location that is cancelled does not move the next line's default.
    PickBottleOrderLine(script);
    script.In("fReceiptDtl").Type("?INT2:QT", "1").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCancelled);
    EXPECT_EQ(m_form.last["?INT2:LOCATIONID"].text, "JKT-A01");
    script.In("fReceiptDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCancelled);
    EXPECT_EQ(m_form.last["?INT2:LOCATIONID"].text, "JKT-B01");
}

TEST_F(LineFormTest, ATrailerSpreadOntoOneLineNeedsANormalLineOfTheDocument)
{
    SetConfig("IN_AllocateTrailer", "1");
    SetConfig("IN_AllocateTrailerMtd", "5");
    LoadHeader();
    ScriptedDisplay& script = m_form.script;
    PickBottleOrderLine(script);
    script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    script.In("fReceiptDtl").Tick("?LOC:ADDTRAILER").Type("?INT2:ITEMID", "FRT").Type("?INT2:LOCATIONID", "JKT-A01");
    script.ExpectMessage(
        "Item Balance for ItemID=FRT LocationID=JKT-A01 PeriodID=202612 does not exist|It will be created now.",
        "Information", Icon::Information);
    script.In("fReceiptDtl").Type("?INT2:QT", "1").Type("?INT2:REASONID", "7");
    script.ExpectMessage("Not existing line no or not a normal item", "Warning", Icon::Exclamation);
    // Without a line number the OK stops at the field; line 1 takes the freight.
    script.In("fReceiptDtl").Press("?OK").Type("?INT2:REASONID", "1").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    // T marks the trailer line, 5 is the configured spreading method kept in Minus_, and 1 is the
    // line that takes the freight.
    EXPECT_EQ(Scalar("SELECT LineType || '/' || Minus_ || '/' || ReasonID FROM INTransDtl WHERE Sys = ? AND LineNo = 2",
                  { Value(kHeaderSys) })
                  .ToText(),
        "T/5/1");
}

// Doubling the quantity must carry through to everything derived from it. 20 boxes are 240 pieces;
// at 17,500 they cost 350,000, and 10 % tax of 35,000 makes 385,000 net. The tax row written for
// 10 boxes held 17,500, so a row left over from the first save would show. The header's net amount
// equals that of its single line.
TEST_F(LineFormTest, AChangedLineIsStoredWithItsTaxRowsRewritten)
{
    LoadHeader();
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    LoadLine(1);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "20").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestChange), ResponseCompleted);
    EXPECT_EQ(Scalar("SELECT QT || '/' || Qty || '/' || NetAmt FROM INTransDtl WHERE Sys = ?", { Value(kHeaderSys) })
                  .ToText(),
        "200000/2400000/3850000000");
    EXPECT_EQ(Scalar("SELECT TaxAmt FROM INTransTaxDtl WHERE Sys = ?", { Value(kHeaderSys) }).ToInt(), 350000000);
    EXPECT_EQ(Scalar("SELECT NetAmt FROM INTransHdr WHERE Sys = ?", { Value(kHeaderSys) }).ToInt(), 3850000000);
}

} // namespace
} // namespace tv::testing

namespace tv::testing {
namespace {

// A one-order receipt of PO-2612-002 whose lines the server downloaded from the order.
TEST_F(LineFormTest, ALineDownloadedFromTheOrderOpensAndIsLimitedLikeATypedOne)
{
    Exec("INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TrNo, TrDate, TrTime, TrType, TransCode, "
         "ProjectID, SuppID, TOP_ID, TOP_Days, TaxCalc, CurrencyID, XRPeriodTax, Approved, Posted, Void_, Saved_, "
         "OrderNo, Created_by, String1, String2) VALUES ('JKT', 902, 202612, 'PTA', 202612, 'GR1-2612-0009', "
         "'2026-12-20', 3600001, 'RCV1', 1, '', 'S002', 'N45', 45, 'E', 'IDR', 202612, 0, 0, 0, 1, 'PO-2612-002', "
         "'CLERK', 'WHS', 'CC-100')");
    // Inserting the header alone must have produced the line; without it there would be no line
    // number to read next.
    ASSERT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE Sys = 902 AND ItemID = 'LBL-ROLL'"), 1);
    const Long line
        = static_cast<Long>(Scalar("SELECT LineNo FROM INTransDtl WHERE Sys = 902 AND ItemID = 'LBL-ROLL'").ToInt());
    LoadHeader(902);
    LoadLine(line, 902);
    // 20 rolls ordered, none received, no tolerance.
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "21");
    m_form.script.ExpectMessage("Receive quantity larger than order quantity (20 PCS)", "Warning", Icon::Exclamation);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "15").Press("?OK");
    // The arguments say that the type uses orders but has one order for the whole receipt, not one
    // per line.
    EXPECT_EQ(RunLineForm(RequestChange, 1, 0), ResponseCompleted);
    EXPECT_TRUE(m_form.last["?INT2:ITEMID"].read_only);
    // 15 rolls come to 1,567,500 net, so the amounts follow the accepted 15 and not the refused 21
    // or the 20 ordered.
    EXPECT_EQ(
        Scalar("SELECT QT || '/' || NetAmt FROM INTransDtl WHERE Sys = 902 AND LineNo = ?", { Value(line) }).ToText(),
        "150000/15675000000");
}

} // namespace
} // namespace tv::testing

namespace tv::testing {
namespace {

// The demo's extra field 1 "Batch Ref" has a value list; the order line brings B-2612-01.
struct ExtraFieldCase {
    const char* name;
    const char* typed;
    // Empty when the typed value is dropped.
    const char* stored;
};

class LineExtraField
    : public LineFormTest
    , public ::testing::WithParamInterface<ExtraFieldCase> { };

// An unusable value does not stop the line: no box is expected, OK stores the line, and the field
// is simply left empty. The order line's own value does not come back either, unlike a refused
// location, which returns to the previous one.
TEST_P(LineExtraField, KeepsOnlyAUsableValueOfItsList)
{
    // Puts a value into the list that exists but is blocked, to tell that case apart from a value
    // the list lacks.
    Exec("INSERT INTO ZVDetail1 (ID, DESCRIPTION, Blocked) VALUES ('B-2611-09', 'November batch 9', 1)");
    LoadHeader();
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Type("?INT2:STRING1", GetParam().typed).Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(
        Scalar("SELECT String1 FROM INTransDtl WHERE Sys = ?", { Value(kHeaderSys) }).ToText(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Values, LineExtraField,
    ::testing::Values(ExtraFieldCase { "Listed", "B-2612-02", "B-2612-02" },
        ExtraFieldCase { "FlaggedUnusable", "B-2611-09", "" }, ExtraFieldCase { "NotListed", "B-9999", "" }),
    [](const auto& tested) { return std::string(tested.param.name); });

// The chosen value differs from the B-2612-01 that the order line brought, so finding it stored
// shows that the selection reached the field.
TEST_F(LineFormTest, TheExtraFieldsValueListFillsTheField)
{
    LoadHeader();
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?CALLLOOKUP:3");
    m_form.script.In("TZVDETAIL1").ChooseRowWith("?LIST", "B-2612-02").Press("?SELECT");
    m_form.script.In("fReceiptDtl").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Scalar("SELECT String1 FROM INTransDtl WHERE Sys = ?", { Value(kHeaderSys) }).ToText(), "B-2612-02");
}

} // namespace
} // namespace tv::testing

namespace tv::testing {
namespace {

// The same 18,000 that the form's own price field refuses is accepted from the dialog, once the
// user has been granted its areas. The amounts must be recalculated too: 180,000 gross and 198,000
// net.
TEST_F(LineFormTest, AHigherPriceComesThroughTheChangePriceDialog)
{
    Grant("ChangePriceReceive", kAllAreas);
    LoadHeader();
    PickBottleOrderLine(m_form.script);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?CHPRICE");
    m_form.script.In("ChangePriceReceive").Type("?INT2:UNITPRICE", "18000").Press("?EXIT");
    m_form.script.In("fReceiptDtl").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    // 10 boxes at 18,000 and 10 % tax.
    EXPECT_EQ(Scalar("SELECT UnitPrice || '/' || GrossAmt || '/' || NetAmt FROM INTransDtl WHERE Sys = ?",
                  { Value(kHeaderSys) })
                  .ToText(),
        "180000000/1800000000/1980000000");
}

// In item entry the outstanding order line found for the typed item is taken into the line by the order rule.
TEST_F(LineFormTest, AnItemTypedInItemEntryTakesItsOutstandingOrderLine)
{
    // Item entry is switched on before the form is run; no order picker step is queued, so the
    // order line has to be found from the item alone.
    GLO.ReceiptBC = 1;
    LoadHeader();
    m_form.script.In("fReceiptDtl").Type("?INT2:ITEMID", "LBL-ROLL").Type("?INT2:QT", "10").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Scalar("SELECT ItemID || '/' || OrderNo || '/' || OrderLineNo || '/' || QT || '/' || LocationID FROM "
                     "INTransDtl WHERE Sys = ?",
                  { Value(kHeaderSys) })
                  .ToText(),
        "LBL-ROLL/PO-2612-001/3/100000/JKT-B01");
}

} // namespace
} // namespace tv::testing
