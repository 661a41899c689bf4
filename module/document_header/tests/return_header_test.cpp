#include "module/document_header/header_form_areas.h"
#include "module/document_header/header_form_controls.h"
#include "module/document_header/tests/header_form_fixture.h"
#include "platform/ui/layout.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The purchase return's header form: the receipt's form over the return's window, areas and rules.
namespace tv::testing {
namespace {

using namespace document_header;

// Both windows declare the same controls in the same order, so that one set of control numbers serves both;
// these are all the places where they part.
TEST(HeaderFormLayouts, TheReturnWindowMatchesTheReceiptWindowControlForControl)
{
    const Layout receipt = LoadLayoutFromSources("talvo004");
    const Layout purchase_return = LoadLayoutFromSources("talvo015");
    EXPECT_EQ(purchase_return.window.title, "Update the Purchase Return File");
    ASSERT_EQ(purchase_return.controls.size(), receipt.controls.size());
    ASSERT_EQ(purchase_return.controls.size(), static_cast<std::size_t>(kControlCount));
    // Receipt name -> return name: the lookup buttons are numbered as each form numbers its lookups.
    const std::map<std::string, std::string> renamed { { "?CALLLOOKUP:2", "?CALLLOOKUP:6" },
        { "?CALLLOOKUP:3", "?CALLLOOKUP:2" }, { "?CALLLOOKUP:4", "?CALLLOOKUP:3" },
        { "?CALLLOOKUP:5", "?CALLLOOKUP:4" }, { "?CALLLOOKUP:6", "?CALLLOOKUP:5" },
        { "?EXTFIELDGROUP6", "?GROUPEXTFIELD6" } };
    const std::map<std::string, std::string> captions { { "?INT4:COUNTERCOAID",
        "Download all received items from PO" } };
    // Hidden on the return: the ship-to supplier; shown on the return only: its links to the receipts.
    const std::set<int> hidden_apart { kSuppShipToPrompt, kSuppShipTo, kSuppShipToLookup, kSuppShipToName,
        kReturnLinks };
    for (std::size_t at = 0; at < receipt.controls.size(); ++at) {
        const ControlDef& mine = receipt.controls[at];
        const ControlDef& theirs = purchase_return.controls[at];
        const auto number = static_cast<int>(at + 1);
        const auto name = renamed.find(mine.name);
        EXPECT_EQ(theirs.name, name == renamed.end() ? mine.name : name->second) << "control " << number;
        EXPECT_EQ(theirs.kind, mine.kind) << mine.name;
        EXPECT_EQ(theirs.use, mine.use) << mine.name;
        EXPECT_EQ(theirs.parent, mine.parent) << mine.name;
        EXPECT_EQ(theirs.format, mine.format) << mine.name;
        const auto caption = captions.find(mine.name);
        EXPECT_EQ(theirs.text, caption == captions.end() ? mine.text : caption->second) << mine.name;
        EXPECT_EQ(theirs.hidden, hidden_apart.contains(number) ? !mine.hidden : mine.hidden) << mine.name;
    }
    EXPECT_EQ(purchase_return.controls[kReturnLinks - 1].name, "?RECEIPT");
    EXPECT_EQ(purchase_return.controls[kReturnLinks - 1].text, "Fr&om Receipt:");
    EXPECT_EQ(purchase_return.controls[kOrderNoLookup - 1].name, "?CALLLOOKUP:6");
}

TEST(HeaderFormAreas, TheReturnRegistersItsOwnThirtyTwoNames)
{
    const AccessAreas& areas = ReturnHeaderAreas();
    EXPECT_EQ(areas.registered_name, "fReceiptReturn");
    const std::string list(areas.area_list);
    EXPECT_EQ(std::count(list.begin(), list.end(), '|') + 1, 32);
    EXPECT_EQ(list,
        "Access|Insert|Change|Delete|AllPrice|ExtField|EntityID|Immediate|TrDate|InvDisc|ExtField1|ExtField2|"
        "ExtField3|ExtField4|ExtField5|Insert Remarks|Change Remarks|Delete Remarks|From Receipt|TrTime|TaxCalc|"
        "ExtField6|Remarks|||||||||");
}

// The return form on the demo database: RTN1 takes the whole return from one received order, whose
// returnable lines are BTL-500 (35 boxes) and CAP-28 (50 boxes).
class ReturnHeaderFormTest : public HeaderFormTest {
protected:
    void SetUp() override
    {
        HeaderFormTest::SetUp();
        m_procedure = "fReceiptReturn";
        m_display.list_procedure = "TReceiptReturn";
        GLO.InTrType = String<5>("RTN1");
        Grant("fReceiptReturn", kAllAreas);
        Grant("TReceiptReturn", kAllAreas);
        Exec("UPDATE ZVTRType SET OrderPerLine_ = 0 WHERE TrType = 'RTN1'");
        // CLERK approves returns, so a new one can be approved at once.
        Exec("UPDATE ZVApprovalSetUser SET ApproverID = 'CLERK' WHERE PK = 3 AND ApproverNo = 1");
    }

    // A second stored line of the document, a copy of its first, last changed by SUPER.
    static void AddSecondLine(Long sys)
    {
        Exec("CREATE TABLE CopiedLine AS SELECT * FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = ? AND LineNo = 1",
            { Value(sys) });
        Exec("UPDATE CopiedLine SET LineNo = 2, Changed_by = 'SUPER'");
        Exec("INSERT INTO INTransDtl SELECT * FROM CopiedLine");
        Exec("DROP TABLE CopiedLine");
    }

    static Value ReturnOfOrder(const std::string& order)
    {
        return Scalar(
            "SELECT Sys FROM INTransHdr WHERE TransCode = 2 AND TrType = 'RTN1' AND OrderNo = ? AND Sys <> 201",
            { Value(order) });
    }
};

TEST_F(ReturnHeaderFormTest, AReturnInsertedFromTheListDownloadsItsOrderAndIsNumberedAndApprovedAtOnce)
{
    GLO.ImmediateApprove = 1;
    const long headers = Count("SELECT COUNT(*) FROM INTransHdr");
    ScriptedDisplay& script = m_display.script;
    script.In("TReceiptReturn").Press("?INSERT");
    script.In("fReceiptReturn").Tick("?INT4:COUNTERCOAID").Press("?CALLLOOKUP");
    script.In("SelectSuppID2").ChooseRowWith("?LIST", "S001").Key(13);
    script.In("fReceiptReturn").Press("?CALLLOOKUP:6");
    script.In("Select_POBatchReceived_NoProject").ChooseRowWith("?LIST", "PO-2612-001").Key(13);
    script.In("fReceiptReturn").Press("?OK");
    script.In("TReceiptReturn").Close();
    RunList();
    EXPECT_TRUE(script.Finished()) << script.Account();

    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers + 1);
    const Value sys = ReturnOfOrder("PO-2612-001");
    ASSERT_FALSE(sys.IsNull());
    const std::string number = Scalar("SELECT TrNo FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { sys }).ToText();
    EXPECT_TRUE(number.starts_with("RT-2612-")) << number;
    EXPECT_EQ(Scalar("SELECT SuppID || ' ' || TransCode || ' ' || CounterCOAID || ' ' || Created_by FROM INTransHdr "
                     "WHERE SiteID = 'JKT' AND Sys = ?",
                  { sys })
                  .ToText(),
        "S001 2 1 CLERK");
    EXPECT_EQ(Scalar("SELECT group_concat(ItemID || ' ' || QT, '; ') FROM (SELECT * FROM INTransDtl WHERE SiteID = "
                     "'JKT' AND Sys = ? ORDER BY LineNo)",
                  { sys })
                  .ToText(),
        "BTL-500 350000; CAP-28 500000");
    // The approver rows were rebuilt before the immediate approval took CLERK's.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = ?", { sys }), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = ? AND ApproverID = 'CLERK'"
                    " AND Approved = 1",
                  { sys }),
        1);
    ASSERT_FALSE(m_display.snapshots.empty());
    const std::vector<std::string> numbers = m_display.snapshots.back().Column(8);
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), number), numbers.end());

    // Its approval has begun: a change opens it locked, its lines still to be opened.
    LoadHeader("JKT", static_cast<Long>(sys.ToInt()));
    m_form_display.script.In("fReceiptReturn").Press("?OK");
    EXPECT_EQ(RunForm(RequestChange), ResponseCompleted);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const HeaderSnapshot& changed = m_form_display.snapshots.front();
    EXPECT_EQ(changed.title, "Purchase Return - Record Will Be Changed");
    for (const char* locked : { "?INT4:SUPPID", "?CALLLOOKUP", "?INT4:TRDATE", "?INT4:TAXCALC", "?INT4:CURRENCYID",
             "?LOC:TRTYPE", "?INSERT", "?DELETE" }) {
        EXPECT_FALSE(changed.At(locked).enabled) << locked;
    }
    EXPECT_TRUE(changed.At("?LIST").enabled);
    EXPECT_TRUE(changed.At("?CHANGE").enabled);
    EXPECT_EQ(changed.At("?TAB9").text, "Approved");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers + 1);

    // A view calls no lookup (a picker would find the script empty) and answers cancelled.
    m_form_display.snapshots.clear();
    LoadHeader("JKT", static_cast<Long>(sys.ToInt()));
    m_form_display.script.In("fReceiptReturn").Press("?CALLLOOKUP:6").Press("?CALLLOOKUP").Press("?OK");
    EXPECT_EQ(RunForm(RequestView), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    EXPECT_EQ(m_form_display.snapshots.front().title, "View Record");
    EXPECT_EQ(
        Scalar("SELECT OrderNo || ' ' || SuppID FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { sys }).ToText(),
        "PO-2612-001 S001");
}

// A new return shows the return's window: its own caption and download box, no ship-to supplier.
TEST_F(ReturnHeaderFormTest, ANewReturnOpensPrimedAsAReturn)
{
    m_form_display.script.In("fReceiptReturn").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestInsert), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const HeaderSnapshot& shown = m_form_display.snapshots.front();
    EXPECT_EQ(shown.title, "Purchase Return - Record Will Be Added");
    EXPECT_EQ(shown.At("?LOC:TRTYPE").text, "Purchase return");
    EXPECT_TRUE(shown.At("?INT4:COUNTERCOAID").visible);
    EXPECT_EQ(shown.At("?INT4:COUNTERCOAID").text, "Download all received items from PO");
    EXPECT_FALSE(shown.At("?INT4:SUPPSHIPTO").visible);
    EXPECT_FALSE(shown.At("?LOC:TRTYPE:2").visible);
    EXPECT_TRUE(shown.At("?RECEIPT").visible);
    EXPECT_FALSE(shown.At("?RECEIPT").enabled);
    EXPECT_FALSE(shown.At("?INVDISC").enabled);
    EXPECT_FALSE(shown.At("?OK").enabled);
    EXPECT_EQ(INT4.TransCode, 2);
}

// A new return cancelled before OK is handled as a new receipt is: what the download stored stays stored
// unnumbered and marked as not saved.
TEST_F(ReturnHeaderFormTest, ANewReturnCancelledAfterItsDownloadKeepsItsProvisionalNumber)
{
    const long numbered = Count("SELECT COUNT(*) FROM INTransHdr WHERE TrNo LIKE 'RT-%'");
    m_form_display.script.In("fReceiptReturn")
        .Tick("?INT4:COUNTERCOAID")
        .Type("?INT4:SUPPID", "S001")
        .Type("?INT4:ORDERNO", "PO-2612-001")
        .Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestInsert), ResponseCancelled);
    const Value sys = ReturnOfOrder("PO-2612-001");
    ASSERT_FALSE(sys.IsNull());
    EXPECT_EQ(Count("SELECT Saved_ FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { sys }), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = ?", { sys }), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE TrNo LIKE 'RT-%'"), numbered);
}

// RT-2612-0001 (JKT/201) is approved; made void, its approval taken back, it is refused in the same places with
// the void texts.
constexpr Long kApprovedReturn = 201;
const std::vector<std::string> kVoidReturn { "UPDATE INTransHdr SET Approved = 0, Void_ = 1 WHERE Sys = 201",
    "UPDATE INTransHdrApproval SET Approved = 0 WHERE Sys = 201" };

struct ReturnListRefusal {
    std::string name;
    std::uint32_t mask;
    std::vector<std::string> setup;
    Byte (*operation)(DocumentHeaderForm&);
    std::string message; // empty: refused without a message
};

class ReturnListRefusalTest
    : public ReturnHeaderFormTest
    , public ::testing::WithParamInterface<ReturnListRefusal> { };

TEST_P(ReturnListRefusalTest, RefusesWithLevelFiveAndOpensNothing)
{
    const ReturnListRefusal& tested = GetParam();
    for (const std::string& statement : tested.setup) {
        Exec(statement);
    }
    Grant("fReceiptReturn", tested.mask);
    LoadHeader("JKT", kApprovedReturn);
    if (!tested.message.empty()) {
        m_form_display.script.ExpectMessage(tested.message, "", Icon::None);
    }
    WithForm(
        RequestChange,
        [&tested](DocumentHeaderForm& form) {
            GlobalResponse = ResponseCompleted;
            EXPECT_EQ(tested.operation(form), LevelConsumed);
            EXPECT_EQ(GlobalResponse, ResponseCancelled);
        },
        ReturnHeaderKind());
}

// The return numbers its remarks areas 15 to 17, one below the receipt's.
INSTANTIATE_TEST_SUITE_P(Operations, ReturnListRefusalTest,
    ::testing::Values(ReturnListRefusal { "LineInsertIntoApproved", kAllAreas, {}, LineInsert,
                          "Cannot insert approved transaction detail" },
        ReturnListRefusal {
            "LineInsertIntoVoid", kAllAreas, kVoidReturn, LineInsert, "Cannot insert voided transaction detail" },
        ReturnListRefusal {
            "LineDeleteFromApproved", kAllAreas, {}, LineDelete, "Cannot delete approved transaction detail" },
        ReturnListRefusal {
            "LineDeleteFromVoid", kAllAreas, kVoidReturn, LineDelete, "Cannot delete voided transaction detail" },
        ReturnListRefusal { "LineInsertWithoutInsert", AllBut(kBitInsert), {}, LineInsert, "" },
        ReturnListRefusal { "RemarkInsertWithoutItsRight", AllBut(15), {}, RemarkInsert, "" },
        ReturnListRefusal { "RemarkDeleteWithoutItsRight", AllBut(17), {}, RemarkDelete, "" }),
    [](const auto& tested) { return tested.param.name; });

// A line insert on a return opened for change stores the header, opens the return's line form and, whatever it
// answered, rebuilds the return's approver rows for the document as it now stands.
TEST_F(ReturnHeaderFormTest, ALineInsertOpensTheReturnLineFormAndRebuildsTheApprovers)
{
    Exec("UPDATE INTransHdr SET Approved = 0 WHERE SiteID = 'JKT' AND Sys = 201");
    Exec("DELETE FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = 201");
    Exec("UPDATE ZVTRType SET OrderPerLine_ = 1 WHERE TrType = 'RTN1'");
    LoadHeader("JKT", kApprovedReturn);
    m_form_display.script.In("fReceiptReturnDtl").Press("?CANCEL");
    WithForm(
        RequestChange, [](DocumentHeaderForm& form) { EXPECT_EQ(form.Lines().Insert(), ResponseCancelled); },
        ReturnHeaderKind());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = 201 AND ApproverID = "
                    "'CLERK' AND Approved = 0"),
        1);
}

// With "IN_QuickForm2" 1 a completed return leaves the window open on the next one, primed afresh; the
// receipt's "IN_QuickForm1" does not count for returns.
TEST_F(ReturnHeaderFormTest, AQuickFormPrimesTheNextReturnAfterACompletedOne)
{
    Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('IN_QuickForm2', 'G', 'G', '1')");
    Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('IN_QuickForm1', 'G', 'G', '0')");
    const long headers = Count("SELECT COUNT(*) FROM INTransHdr");
    m_form_display.script.In("fReceiptReturn")
        .Tick("?INT4:COUNTERCOAID")
        .Type("?INT4:SUPPID", "S001")
        .Type("?INT4:ORDERNO", "PO-2612-001")
        .Press("?OK")
        .Press("?CANCEL");
    (void)RunForm(RequestInsert);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers + 1);
    const Value sys = ReturnOfOrder("PO-2612-001");
    ASSERT_FALSE(sys.IsNull());
    EXPECT_TRUE(
        Scalar("SELECT TrNo FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { sys }).ToText().starts_with("RT-"));
    ASSERT_GE(m_form_display.snapshots.size(), 2U);
    const HeaderSnapshot& next = m_form_display.snapshots.back();
    EXPECT_EQ(next.title, "Purchase Return - Record Will Be Added");
    EXPECT_EQ(next.At("?INT4:SUPPID").text, "");
    EXPECT_EQ(next.At("?INT4:ORDERNO").text, "");
    EXPECT_TRUE(next.At("?INT4:SUPPID").enabled);
    EXPECT_FALSE(next.At("?OK").enabled);
    EXPECT_FALSE(next.At("?RECEIPT").enabled);
    EXPECT_FALSE(next.At("?INVDISC").enabled);
}

// "From Receipt" opens the links of the line chosen in the lines list, also on a locked return.
TEST_F(ReturnHeaderFormTest, FromReceiptOpensTheLinksOfTheChosenLine)
{
    Grant("Browse_ReceiptRetDtl", kAllAreas);
    LoadHeader("JKT", kApprovedReturn);
    const Long last_line
        = static_cast<Long>(Scalar("SELECT max(LineNo) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 201").ToInt());
    const int rows = static_cast<int>(Count("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 201"));
    m_form_display.script.In("fReceiptReturn").ChooseRow("?LIST", rows).Press("?RECEIPT");
    m_form_display.script.In("Browse_ReceiptRetDtl").Close();
    m_form_display.script.In("fReceiptReturn").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestChange), ResponseCancelled);
    const std::vector<std::string>& transcript = m_form_display.script.Transcript();
    EXPECT_NE(std::find_if(transcript.begin(), transcript.end(),
                  [](const std::string& line) { return line.starts_with("open Browse_ReceiptRetDtl"); }),
        transcript.end());
    EXPECT_EQ(INT2.Sys, kApprovedReturn);
    EXPECT_EQ(INT2.LineNo, last_line);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    EXPECT_TRUE(m_form_display.snapshots.back().At("?RECEIPT").enabled);
    // The window got the focus back from the links: the rights were applied again, the lock still holds.
    EXPECT_FALSE(m_form_display.snapshots.back().At("?INT4:TAXCALC").enabled);
    EXPECT_FALSE(m_form_display.snapshots.back().At("?INT4:SUPPID").enabled);
}

struct SelectedLineCase {
    std::string name;
    std::string procedure;
    Long sys;
    bool buttons_follow; // "From Receipt" and "Invoice Discount" follow the chosen line
};

class SelectedLineTest
    : public ReturnHeaderFormTest
    , public ::testing::WithParamInterface<SelectedLineCase> { };

// Line 2 is deleted by someone else once the form shows it; choosing it, then line 1, on a return disables and
// enables the line's buttons again; the receipt's list leaves "Invoice Discount" as the document opened.
TEST_P(SelectedLineTest, ChoosingALineThatIsGoneDisablesItsButtonsOnAReturnOnly)
{
    const SelectedLineCase& tested = GetParam();
    m_procedure = tested.procedure;
    Grant("fReceipt", kAllAreas);
    AddSecondLine(tested.sys);
    LoadHeader("JKT", tested.sys);
    m_form_display.on_wait = [sys = tested.sys](std::size_t wait) {
        if (wait == 0) {
            Exec("DELETE FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = ? AND LineNo = 2", { Value(sys) });
        }
    };
    m_form_display.script.In(tested.procedure).ChooseRow("?LIST", 2).ChooseRow("?LIST", 1).Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestChange), ResponseCancelled);
    ASSERT_EQ(m_form_display.snapshots.size(), 3U);
    const HeaderSnapshot& opened = m_form_display.snapshots[0];
    const HeaderSnapshot& gone = m_form_display.snapshots[1];
    const HeaderSnapshot& stored = m_form_display.snapshots[2];
    EXPECT_TRUE(opened.At("?INVDISC").enabled);
    EXPECT_EQ(gone.At("?INVDISC").enabled, !tested.buttons_follow);
    EXPECT_TRUE(stored.At("?INVDISC").enabled);
    if (tested.buttons_follow) {
        EXPECT_TRUE(opened.At("?RECEIPT").enabled);
        EXPECT_FALSE(gone.At("?RECEIPT").enabled);
        EXPECT_TRUE(stored.At("?RECEIPT").enabled);
    }
}

// JKT/104 is an open receipt with one line.
INSTANTIATE_TEST_SUITE_P(Kinds, SelectedLineTest,
    ::testing::Values(SelectedLineCase { "Return", "fReceiptReturn", kApprovedReturn, true },
        SelectedLineCase { "Receipt", "fReceipt", 104, false }),
    [](const auto& tested) { return tested.param.name; });

// Deleting a line of a return stamps the deleting login on that line only, just before it goes; a delete the
// operator declines stamps nothing.
TEST_F(ReturnHeaderFormTest, DeletingALineStampsThatLineOnly)
{
    Exec("UPDATE INTransHdr SET Approved = 0 WHERE SiteID = 'JKT' AND Sys = 201");
    Exec("UPDATE INTransHdrApproval SET Approved = 0 WHERE SiteID = 'JKT' AND Sys = 201");
    AddSecondLine(kApprovedReturn);
    Exec("UPDATE INTransDtl SET Changed_by = 'SUPER' WHERE SiteID = 'JKT' AND Sys = 201");
    Exec("CREATE TEMP TABLE DeletedLine (LineNo INTEGER, Changed_by TEXT)");
    Exec("CREATE TEMP TRIGGER KeepDeletedLine AFTER DELETE ON DBA.INTransDtl BEGIN INSERT INTO DeletedLine VALUES "
         "(OLD.LineNo, OLD.Changed_by); END");
    const std::string logins = "SELECT group_concat(LineNo || ' ' || Changed_by, '; ') FROM (SELECT * FROM "
                               "INTransDtl WHERE SiteID = 'JKT' AND Sys = 201 ORDER BY LineNo)";

    LoadHeader("JKT", kApprovedReturn);
    m_form_display.script.In("fReceiptReturn").ChooseRow("?LIST", 2).Press("?DELETE");
    m_form_display.script.ExpectMessage(kDeleteQuestion, kDeleteTitle, Icon::Question).Answer(Button::No);
    m_form_display.script.In("fReceiptReturn").Press("?CANCEL");
    (void)RunForm(RequestChange);
    EXPECT_EQ(Scalar(logins).ToText(), "1 SUPER; 2 SUPER");

    LoadHeader("JKT", kApprovedReturn);
    m_form_display.script.In("fReceiptReturn").ChooseRow("?LIST", 2).Press("?DELETE");
    m_form_display.script.ExpectMessage(kDeleteQuestion, kDeleteTitle, Icon::Question).Answer(Button::Yes);
    m_form_display.script.In("fReceiptReturn").Press("?CANCEL");
    (void)RunForm(RequestChange);
    EXPECT_EQ(Scalar(logins).ToText(), "1 SUPER");
    EXPECT_EQ(Scalar("SELECT group_concat(LineNo || ' ' || Changed_by) FROM DeletedLine").ToText(), "2 CLERK");
}

// A return's OK stamps the changing login only once all its checks passed: an OK refused for a line without
// its lots leaves the stored changer as it was when a line action stores the header afterwards.
TEST_F(ReturnHeaderFormTest, OkStampsTheChangerOnlyOnceItsChecksPass)
{
    Exec("UPDATE INTransHdr SET Approved = 0 WHERE SiteID = 'JKT' AND Sys = 201");
    Exec("UPDATE INTransHdrApproval SET Approved = 0 WHERE SiteID = 'JKT' AND Sys = 201");
    Exec("UPDATE INTransDtl SET QT = 0 WHERE SiteID = 'JKT' AND Sys = 201");
    Exec("UPDATE INItem SET Lot_ = 1 WHERE ItemID = 'BTL-500'");
    Exec("UPDATE INLocation SET UseLot_ = 1 WHERE LocationID = 'JKT-A01'");
    const std::string changer = "SELECT Changed_by FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 201";

    LoadHeader("JKT", kApprovedReturn);
    m_form_display.script.In("fReceiptReturn").Press("?OK");
    m_form_display.script.ExpectMessage(
        "There are some details using lots have empty value.|It must be filled.", "Warning", Icon::Exclamation);
    m_form_display.script.In("fReceiptReturn").Press("?INSERT");
    m_form_display.script.In("fReceiptReturnDtl").Press("?CANCEL");
    m_form_display.script.In("fReceiptReturn").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestChange), ResponseCancelled);
    EXPECT_EQ(Scalar(changer).ToText(), "SUPER");

    Exec("UPDATE INTransDtl SET QT = 50000 WHERE SiteID = 'JKT' AND Sys = 201");
    LoadHeader("JKT", kApprovedReturn);
    m_form_display.script.In("fReceiptReturn").Press("?OK");
    EXPECT_EQ(RunForm(RequestChange), ResponseCompleted);
    EXPECT_EQ(Scalar(changer).ToText(), "CLERK");
}

struct QtyFormatCase {
    std::string name;
    std::string setting; // "IN_QtyFormat2"; the receipt's "IN_QtyFormat1" is always "4"
    std::string picture;
    std::string control_total;
};

class ReturnQtyFormatTest
    : public ReturnHeaderFormTest
    , public ::testing::WithParamInterface<QtyFormatCase> { };

// "IN_QtyFormat2" 4 gives both quantity columns and the control total four places, any other value two.
TEST_P(ReturnQtyFormatTest, TheQuantityPicturesFollowTheReturnsOwnSetting)
{
    const QtyFormatCase& tested = GetParam();
    Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('IN_QtyFormat2', 'G', 'G', ?)",
        { Value(tested.setting) });
    Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('IN_QtyFormat1', 'G', 'G', '4')");
    LoadHeader("JKT", kApprovedReturn);
    m_form_display.script.In("fReceiptReturn").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestChange), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const HeaderSnapshot& shown = m_form_display.snapshots.front();
    EXPECT_EQ(shown.line_pictures.at(3), tested.picture);
    EXPECT_EQ(shown.line_pictures.at(5), tested.picture);
    EXPECT_EQ(shown.At("?VSU:CONTROLTOTAL").text, tested.control_total);
}

INSTANTIATE_TEST_SUITE_P(Settings, ReturnQtyFormatTest,
    ::testing::Values(QtyFormatCase { "Four", "4", "@n-25.4", "5.0000" },
        QtyFormatCase { "Two", "2", "@n-25.2", "5.00" }, QtyFormatCase { "Three", "3", "@n-25.2", "5.00" },
        QtyFormatCase { "Empty", "", "@n-25.2", "5.00" }),
    [](const auto& tested) { return tested.param.name; });

struct OrderEntryCase {
    std::string name;
    std::string procedure;
    std::string lookup; // the order lookup's button
    std::string type;
    Short choose_customer_first;
    bool order_open; // the order entry and its lookup, on the new header
};

class NewHeaderOrderEntryTest
    : public ReturnHeaderFormTest
    , public ::testing::WithParamInterface<OrderEntryCase> {
protected:
    void TearDown() override
    {
        GLO.ChooseCustomerFirst = Short { 0 };
        ReturnHeaderFormTest::TearDown();
    }
};

// A new receipt of a one-order type keeps its order closed until, with GLO:CHOOSECUSTOMERFIRST 1, the supplier
// is chosen; a new return's order is open from the start.
TEST_P(NewHeaderOrderEntryTest, TheOrderOfANewOneOrderHeaderOpensAsItsKindSays)
{
    const OrderEntryCase& tested = GetParam();
    m_procedure = tested.procedure;
    GLO.InTrType = String<5>(tested.type);
    GLO.ChooseCustomerFirst = tested.choose_customer_first;
    Grant("fReceipt", kAllAreas);
    m_form_display.script.In(tested.procedure).Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestInsert), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const HeaderSnapshot& shown = m_form_display.snapshots.front();
    for (const std::string& control : { std::string("?INT4:ORDERNO"), tested.lookup }) {
        EXPECT_TRUE(shown.At(control).visible) << control;
        EXPECT_EQ(shown.At(control).enabled, tested.order_open) << control;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NewHeaderOrderEntryTest,
    ::testing::Values(
        OrderEntryCase { "ReturnWithTheSupplierFirst", "fReceiptReturn", "?CALLLOOKUP:6", "RTN1", 1, true },
        OrderEntryCase { "ReceiptWithTheSupplierFirst", "fReceipt", "?CALLLOOKUP:2", "RCV1", 1, false },
        OrderEntryCase { "ReceiptOtherwise", "fReceipt", "?CALLLOOKUP:2", "RCV1", 0, true }),
    [](const auto& tested) { return tested.param.name; });

// A stored header's order lookup: the return closes it on a one-order type, where the order is fixed, and
// leaves it alone on an order-per-line type, where it is hidden (a receipt closes it on both).
TEST_F(ReturnHeaderFormTest, AStoredReturnClosesItsOrderLookupOnlyForOneOrder)
{
    // Unapproved, so that the lock does not close the whole header.
    Exec("UPDATE INTransHdr SET Approved = 0 WHERE SiteID = 'JKT' AND Sys = 201");
    Exec("UPDATE INTransHdrApproval SET Approved = 0 WHERE SiteID = 'JKT' AND Sys = 201");
    for (const auto& [per_line, closed] : { std::pair { 0, true }, std::pair { 1, false } }) {
        SCOPED_TRACE(per_line);
        Exec("UPDATE ZVTRType SET OrderPerLine_ = ? WHERE TrType = 'RTN1'", { Value(per_line) });
        m_form_display.snapshots.clear();
        LoadHeader("JKT", kApprovedReturn);
        m_form_display.script.In("fReceiptReturn").Press("?CANCEL");
        EXPECT_EQ(RunForm(RequestChange), ResponseCancelled);
        ASSERT_FALSE(m_form_display.snapshots.empty());
        const HeaderControl& lookup = m_form_display.snapshots.front().At("?CALLLOOKUP:6");
        EXPECT_EQ(lookup.visible, per_line == 0);
        EXPECT_EQ(lookup.enabled, !closed);
    }
}

// The return's "IN_DisplaySecQty2" shows the control total when it is 1, the opposite of the receipt's setting.
class ReturnControlTotalTest
    : public ReturnHeaderFormTest
    , public ::testing::WithParamInterface<std::pair<std::string, bool>> { };

TEST_P(ReturnControlTotalTest, FollowsItsOwnSetting)
{
    Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('IN_DisplaySecQty2', 'G', 'G', ?)",
        { Value(GetParam().first) });
    Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('IN_DisplaySecQty1', 'G', 'G', ?)",
        { Value(GetParam().first == "1" ? "0" : "1") });
    m_form_display.script.In("fReceiptReturn").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestInsert), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    EXPECT_EQ(m_form_display.snapshots.front().At("?VSU:CONTROLTOTAL").visible, GetParam().second);
    EXPECT_EQ(m_form_display.snapshots.front().At("?VSU:CONTROLTOTAL:PROMPT").visible, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Settings, ReturnControlTotalTest,
    ::testing::Values(std::pair<std::string, bool> { "1", true }, std::pair<std::string, bool> { "0", false }),
    [](const auto& tested) { return tested.param.second ? "Shown" : "Hidden"; });

} // namespace
} // namespace tv::testing
