// The line form's buttons that open sibling windows, driven as the operator presses them.
#include "module/document_lines/tests/line_form_fixture.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <string>

namespace tv::testing {
namespace {

class LineFormButtons : public LineFormTest {
protected:
    // Stores one freight trailer line (line 1, 1 x 500,000 at JKT-B01) spread by value through the form, with
    // trailer types in use.
    void StoreFreightLine()
    {
        SetConfig("ZV_UseTrailerType", "1");
        LoadHeader();
        ScriptedDisplay& script = m_form.script;
        script.In("fReceiptDtl")
            .Tick("?LOC:ADDTRAILER")
            .Type("?INT2:ITEMID", "FRT")
            .Type("?INT2:LOCATIONID", "JKT-B01");
        script.ExpectMessage(
            "Item Balance for ItemID=FRT LocationID=JKT-B01 PeriodID=202612 does not exist|It will be created now.",
            "Information", Icon::Information);
        script.In("fReceiptDtl").ChooseRadio("?INT2:MINUS_", "2").Type("?INT2:QT", "1").Press("?OK");
        ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    }

    static std::string Stored(const std::string& columns)
    {
        return Scalar("SELECT " + columns + " FROM INTransDtl WHERE Sys = ? AND LineNo = 1", { Value(kHeaderSys) })
            .ToText();
    }
};

TEST_F(LineFormButtons, TheCalculatorRecomputesTheLineFromItsQuantityAndPrice)
{
    StoreFreightLine();
    const std::string computed = Stored("Qty || '/' || GrossAmt || '/' || TaxAmt || '/' || NetAmt");
    // Amounts left behind by an earlier computation: the calculator brings them back in line.
    Exec("UPDATE INTransDtl SET Qty = 3, GrossAmt = 7, TaxAmt = 1, NetAmt = 8 WHERE Sys = ?", { Value(kHeaderSys) });
    LoadHeader();
    LoadLine(1);
    m_form.script.In("fReceiptDtl").Press("?CALCULATOR");
    m_form.script.In("UNITCOST_CALC").Press("?OK");
    m_form.script.In("fReceiptDtl").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestChange), ResponseCompleted);
    EXPECT_EQ(Stored("Qty || '/' || GrossAmt || '/' || TaxAmt || '/' || NetAmt"), computed);
    EXPECT_EQ(m_form.last["?INT2:GROSSAMT"].text, "500,000.00");
}

// The trailer-type window decides the allocation once its types are entered (the form's own box is then off);
// cancelled, it leaves the line as it was.
struct TrailerTypeCase {
    const char* name;
    const char* button;
    bool allocate_enabled;
    const char* stored; // Minus_/TrailerTypeSet
};

class TrailerTypeButton
    : public LineFormButtons
    , public ::testing::WithParamInterface<TrailerTypeCase> { };

TEST_P(TrailerTypeButton, SetsTheAllocationOnlyWhenConfirmed)
{
    const TrailerTypeCase& c = GetParam();
    StoreFreightLine();
    LoadHeader();
    LoadLine(1);
    m_form.script.In("fReceiptDtl").Press("?TRAILERTYPE");
    m_form.script.In("FINTRAILERTYPE").ChooseRadio("?INT2:MINUS_", "1").Press(c.button);
    m_form.script.In("fReceiptDtl").Press("?OK");
    EXPECT_EQ(RunLineForm(RequestChange), ResponseCompleted);
    EXPECT_EQ(m_form.last["?LOC:ALLOCATE"].enabled, c.allocate_enabled);
    EXPECT_TRUE(m_form.last["?INT2:MINUS_"].visible);
    EXPECT_EQ(Stored("Minus_ || '/' || TrailerTypeSet"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Answers, TrailerTypeButton,
    ::testing::Values(
        TrailerTypeCase { "Confirmed", "?OK", false, "1/1" }, TrailerTypeCase { "Cancelled", "?CANCEL", true, "2/0" }),
    [](const ::testing::TestParamInfo<TrailerTypeCase>& param) { return std::string(param.param.name); });

// An approved receipt's lines are read-only, but their extra fields stay editable through the editor, which
// writes the stored line; the form then shows the chosen value and its description.
TEST_F(LineFormTest, TheExtraFieldEditorWritesTheLinesExtraFields)
{
    LoadHeader();
    m_form.script.In("fReceiptDtl").Press("?CALLLOOKUP:4");
    m_form.script.In("SelectNo_OutStandPO_NoProject").ChooseRowWith("?LIST", "BTL-500").Key(13);
    m_form.script.In("fReceiptDtl").Type("?INT2:QT", "10").Press("?OK");
    ASSERT_EQ(RunLineForm(RequestInsert), ResponseCompleted);
    Exec("UPDATE INTransHdr SET Approved = 1 WHERE Sys = ?", { Value(kHeaderSys) });
    LoadHeader();
    LoadLine(1);
    m_form.script.In("fReceiptDtl").Press("?EDITEXTRA");
    m_form.script.In("FIN_EDITEXTRAFIELDS")
        .Type("?INT2:STRING1", "B-2612-02")
        .Type("?INT2:STRING2", "Pallet 7")
        .Press("?OK");
    m_form.script.In("fReceiptDtl").Press("?CANCEL");
    EXPECT_EQ(RunLineForm(RequestChange), ResponseCancelled);
    EXPECT_FALSE(m_form.last["?INT2:QT"].enabled);
    EXPECT_EQ(m_form.last["?INT2:STRING1"].text, "B-2612-02");
    EXPECT_NE(m_form.last["?ZVD1:DESCRIPTION"].text, "");
    EXPECT_EQ(
        Scalar("SELECT String1 || '/' || String2 FROM INTransDtl WHERE Sys = ? AND LineNo = 1", { Value(kHeaderSys) })
            .ToText(),
        "B-2612-02/Pallet 7");
}

} // namespace
} // namespace tv::testing
