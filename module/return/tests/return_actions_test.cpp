/*
 * Runs the purchase-return list against the demo database through a scripted display and checks
 * posting, approval, voiding, renumbering, invoicing and printing. A test prepares rows with SQL,
 * queues its button presses in m_display.script, and RunList then plays them. The display keeps a
 * snapshot of the list at the start and after each step, and the after_snapshot hooks change or
 * read the database between two steps. Results are checked both on the snapshots and in the stored
 * rows. Returns 201 (approved) and 202 (still open) are the ones acted on.
 */
#include "module/document/approval.h"
#include "module/document/document_list_columns.h"
#include "module/return/tests/return_fixture.h"
#include "platform/volre/records.h"
#include "platform/volre/report/recording_report_engine.h"
#include "platform/volre/report/report_rpt.h"

#include <memory>

// The document buttons of the purchase-return list, pressed by a clerk (and its approvers) on the demo database.
namespace tv::testing {
namespace {

using namespace document_list;

// Column numbers count from 1, as Icon expects.
constexpr int kPostIconColumn = 2;
constexpr int kPrintIconColumn = 3;
constexpr int kApproveIconColumn = 4;
constexpr int kInvoiceNoColumn = 16;

// Shared helpers for the button tests; the approval and printing fixtures below build on them.
class ReturnActionsTest : public ReturnListTest {
protected:
    // What posting left of a return: its posted flag, its stock movements and its journal rows.
    static std::string PostingState(Long sys)
    {
        // The three parts are joined by blanks: "0 0 0" is an unposted return without movements or
        // journal rows, "1 0 0" one with only its flag set.
        const std::vector<Value> key { Value(sys) };
        return HeaderText("Posted", sys) + " "
            + Scalar("SELECT count(*) FROM INStockMovement WHERE SiteID = 'JKT' AND Sys = ?", key).ToText() + " "
            + Scalar("SELECT count(*) FROM GLJournal WHERE SiteID = 'JKT' AND Sys = ?", key).ToText();
    }

    // Row and column both count from 1 and are shifted to the vectors' base of 0. A position
    // outside the list throws from at() instead of reading a wrong icon.
    static int Icon(const ListSnapshot& seen, int row, int column)
    {
        return seen.rows.at(static_cast<std::size_t>(row - 1)).icons.at(static_cast<std::size_t>(column - 1));
    }
};

TEST_F(ReturnActionsTest, PostSendsTheGoodsBackAndUnpostTakesThePostingAway)
{
    // Filled by the hook while the return is posted. The second press of Post removes these rows
    // again, so after RunList there would be nothing left to read.
    std::string movements;
    std::string journal;
    m_display.after_snapshot[2] = [&] {
        movements = Scalar("SELECT group_concat(ItemID || ' ' || LocationID || ' ' || Qty || ' ' || TransCode, ';') "
                           "FROM INStockMovement WHERE SiteID = 'JKT' AND Sys = 201")
                        .ToText();
        journal = Scalar("SELECT group_concat(COAID || ' ' || Debit || ' ' || Credit, ';') FROM (SELECT * FROM "
                         "GLJournal WHERE SiteID = 'JKT' AND Sys = 201 ORDER BY LineNo)")
                      .ToText();
    };
    // Gives four snapshots: 0 at the start, 1 with the row chosen, 2 after posting and 3 after
    // unposting. The hook on snapshot 2 therefore runs between the two presses.
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kApprovedRow).Press("?POST").Press("?POST").Close();
    RunList();
    ASSERT_EQ(m_display.snapshots.size(), 4U);
    EXPECT_EQ(m_display.snapshots[1].At("?POST").text, "&Post");
    // 5 boxes of 12 bottles leave the warehouse in pieces; the journal runs the other way round from a receipt.
    EXPECT_EQ(movements, "BTL-500 JKT-A01 -600000 2");
    EXPECT_EQ(journal, "2101 875000000 0;1301 0 875000000");
    const ListSnapshot& posted = m_display.snapshots[2];
    EXPECT_EQ(posted.selection, kApprovedRow);
    EXPECT_EQ(posted.At("?POST").text, "&Unpost");
    EXPECT_EQ(Icon(posted, kApprovedRow, kPostIconColumn), kIconYes);
    // Unposting must bring back the caption, the empty icon and the stored state together, so that
    // the return can be posted again.
    EXPECT_EQ(Last().At("?POST").text, "&Post");
    EXPECT_EQ(Icon(Last(), kApprovedRow, kPostIconColumn), 0);
    EXPECT_EQ(PostingState(201), "0 0 0");
    EXPECT_TRUE(m_display.boxes.empty()) << m_display.boxes.front().box.text;
}

// One reason for which Post or Unpost is refused, with the exact message box expected.
struct RefusalCase {
    std::string name;
    std::string prepare; // ";" between statements
    bool unpost; // the return is posted first
    std::string text;
    std::string title;
};

// Found by GoogleTest through the parameter's type, so that a failure shows the case name instead
// of a dump of the struct.
void PrintTo(const RefusalCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class ReturnPostRefusal
    : public ReturnActionsTest
    , public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(ReturnPostRefusal, TellsWhyAndChangesNothing)
{
    const RefusalCase& tested = GetParam();
    // A return with its flag set gets the Unpost action from the same button. The ledger header is
    // inserted before the case's own statements run, because JournalPostedInTheLedger updates that
    // row.
    if (tested.unpost) {
        Exec("UPDATE INTransHdr SET Posted = 1 WHERE Sys = 201");
        Exec("INSERT INTO GLTrHdr (SiteID, Sys, TrNo, TrDate, PeriodID, EntityID, JournalType, Module, Posted) "
             "VALUES ('JKT', 201, 'RT-2612-0001', '2026-12-10', 202612, 'PTA', 'IN', 'IN', 0)");
    }
    ExecAll(tested.prepare);
    // Taken after the preparation, so that the comparison shows only what the button press did:
    // for an unpost case the state already starts with 1.
    const std::string before = PostingState(201);
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kApprovedRow).Press("?POST");
    m_display.script.ExpectMessage(tested.text, tested.title, Icon::Stop);
    m_display.script.Close();
    RunList();
    ASSERT_EQ(m_display.boxes.size(), 1U);
    EXPECT_EQ(PostingState(201), before);
}

// The first two cases stop a posting, the last two an unposting. The box title differs with the
// step that refuses, so it is part of each case.
INSTANTIATE_TEST_SUITE_P(Cases, ReturnPostRefusal,
    ::testing::Values(RefusalCase { "MinusLine", "UPDATE INTransDtl SET Minus_ = 1 WHERE Sys = 201", false,
                          "There are some details that have minus quantity.|It must be recalculate first.", "Warning" },
        RefusalCase { "NoErrorAccount", "UPDATE ZVEntity SET SysErrorCOA = 4242 WHERE EntityID = 'PTA'", false,
            "Error : Field System Error Account in Entities has not been set", "Post Inventory Transaction" },
        RefusalCase { "JournalPostedInTheLedger", "UPDATE GLTrHdr SET Posted = 2 WHERE Sys = 201", true,
            "Error : Cannot unpost because computer generated journal in G/L has been posted.",
            "Unposting IN Receipt Return" },
        RefusalCase { "DebitNotePosted",
            "UPDATE INTransHdr SET InvoiceNo = 'DN-2612-0009' WHERE Sys = 201; INSERT INTO RPTransHdr (SiteID, Sys, "
            "TRNo, Transcode, Posted, Void_) VALUES ('JKT', 9, 'DN-2612-0009', 2, 1, 0)",
            true, "Error : Purchase Return Invoice has been posted.", "Unposting Inventory Transaction" }),
    [](const auto& tested) { return tested.param.name; });

// The minus-quantity question cannot be answered: the return is not posted on a guess.
TEST_F(ReturnActionsTest, AMinusCheckThatFailsPostsNothing)
{
    // The column is renamed so that a query naming Minus_ fails, which is different from a query
    // that finds no minus lines.
    Exec("ALTER TABLE INTransDtl RENAME COLUMN Minus_ TO MinusGone");
    // The script announces no box in this test; the one that appears is looked up in
    // m_display.boxes afterwards.
    m_display.boxes_scripted = false;
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kApprovedRow).Press("?POST").Close();
    RunList();
    ASSERT_EQ(m_display.boxes.size(), 1U);
    EXPECT_EQ(m_display.boxes[0].box.title, "File Error");
    EXPECT_EQ(PostingState(201), "0 0 0");
}

// Holds the value given to JUV_IN_PostWithoutJurnal, so that both ways of posting meet the same
// stale row.
struct StaleCase {
    std::string name;
    std::string without_journal;
};

class ReturnPostUnapprovedMeanwhile
    : public ReturnActionsTest
    , public ::testing::WithParamInterface<StaleCase> { };

// The row showed an approved return; by the time Post is pressed it is approved no more.
TEST_P(ReturnPostUnapprovedMeanwhile, IsRefusedOnTheStoredState)
{
    SetConfig("JUV_IN_PostWithoutJurnal", GetParam().without_journal);
    // Runs once the row is highlighted and before Post is pressed. The approver rows and the
    // header flag are both taken back, so the stored return is consistently unapproved while the
    // window still shows it as approved.
    m_display.after_snapshot[1] = [] {
        Exec("UPDATE INTransHdrApproval SET Approved = 0, ApprovedDate = NULL WHERE Sys = 201");
        Exec("UPDATE INTransHdr SET Approved = 0 WHERE Sys = 201");
    };
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kApprovedRow).Press("?POST");
    m_display.script.ExpectMessage(
        "Access denied !|The transaction has not been approved.", "Post Inventory Transaction", Icon::Stop);
    m_display.script.Close();
    RunList();
    EXPECT_EQ(PostingState(201), "0 0 0");
    // After the refusal the list must show the stored state, so Post is no longer offered on the
    // row.
    EXPECT_FALSE(Last().At("?POST").enabled);
}

// Posting without a journal takes a shorter route, which must not skip the approval check.
INSTANTIATE_TEST_SUITE_P(Settings, ReturnPostUnapprovedMeanwhile,
    ::testing::Values(StaleCase { "WithJournal", "0" }, StaleCase { "WithoutJournal", "1" }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ReturnActionsTest, PostingWithoutJournalOnlyFlipsTheFlag)
{
    SetConfig("JUV_IN_PostWithoutJurnal", "1");
    // The same minus line stops a posting in the MinusLine case above. With this setting it does
    // not: the flag becomes 1 while no movement or journal row is written.
    Exec("UPDATE INTransDtl SET Minus_ = 1 WHERE Sys = 201");
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kApprovedRow).Press("?POST").Close();
    RunList();
    EXPECT_EQ(PostingState(201), "1 0 0");
    EXPECT_EQ(Last().At("?POST").text, "&Unpost");
    EXPECT_TRUE(m_display.boxes.empty());
}

// Sequential approval in two levels: APPROVER first, then SUPER.
class ReturnApproval : public ReturnActionsTest {
protected:
    // What one approver saw: the Approve button before and after the press, then the Post button,
    // the approval icon and the boxes of that run.
    struct Session {
        ControlState before;
        ControlState after;
        ControlState post_after;
        int approve_icon_after = 0;
        std::vector<ShownBox> boxes;
    };

    Session PressApproveAs(const std::string& login)
    {
        LogIn(login);
        // A test may call this for several approvers in turn, while the display goes on
        // collecting. The counts taken here mark where this run's snapshots and boxes begin.
        const std::size_t first = m_display.snapshots.size();
        const std::size_t boxes = m_display.boxes.size();
        m_display.boxes_scripted = false;
        m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kOpenRow).Press("?APPROVE").Close();
        RunList();
        Session session;
        // A run gives three snapshots: start, row chosen, Approve pressed. ASSERT macros need a
        // function returning void, so the failure is added by hand, and the early return keeps the
        // indexes below within range.
        if (m_display.snapshots.size() != first + 3) {
            ADD_FAILURE() << login << ": " << m_display.snapshots.size() - first << " snapshots";
            return session;
        }
        const ListSnapshot& after = m_display.snapshots[first + 2];
        session.before = m_display.snapshots[first + 1].At("?APPROVE");
        session.after = after.At("?APPROVE");
        session.post_after = after.At("?POST");
        // Read on the row selected after the press, so the icon belongs to the row that the
        // buttons describe.
        session.approve_icon_after = Icon(after, after.selection, kApproveIconColumn);
        session.boxes.assign(m_display.boxes.begin() + static_cast<std::ptrdiff_t>(boxes), m_display.boxes.end());
        return session;
    }

    static std::string RowsApproved()
    {
        // One digit for each approver, ordered by ApproverNo: "10" means that the first has
        // approved and the second has not.
        return Scalar("SELECT group_concat(Approved, '') FROM (SELECT Approved FROM INTransHdrApproval "
                      "WHERE Sys = 202 ORDER BY ApproverNo)")
            .ToText();
    }
};

TEST_F(ReturnApproval, TheSecondApproverWaitsForTheFirstAndTheLastApprovesTheReturn)
{
    // SUPER is second in line. The button is enabled all the same, and the order is enforced only
    // by the press, which is refused with a box and leaves both rows at 0.
    const Session early = PressApproveAs("SUPER");
    EXPECT_TRUE(early.before.enabled);
    ASSERT_EQ(early.boxes.size(), 1U);
    EXPECT_EQ(early.boxes[0].box.text, "Access denied !|Another user must approve first.");
    EXPECT_EQ(early.boxes[0].box.title, "Warning");
    EXPECT_EQ(early.boxes[0].number, "RT-2612-0002");
    EXPECT_EQ(RowsApproved(), "00");

    // One approval of two is stored, but the return itself is not approved yet: its icon stays
    // empty and Post stays disabled.
    const Session first = PressApproveAs("APPROVER");
    EXPECT_TRUE(first.boxes.empty()) << first.boxes.front().box.text;
    EXPECT_FALSE(first.after.enabled);
    EXPECT_FALSE(first.post_after.enabled);
    EXPECT_EQ(first.approve_icon_after, 0);
    EXPECT_EQ(RowsApproved(), "10");
    EXPECT_EQ(Scalar("SELECT ApprovedDate FROM INTransHdrApproval WHERE Sys = 202 AND ApproverNo = 1").ToText(),
        "2026-12-20");

    // The last missing approval also sets the header flag, and that is what enables Post.
    const Session second = PressApproveAs("SUPER");
    EXPECT_TRUE(second.boxes.empty()) << second.boxes.front().box.text;
    EXPECT_EQ(RowsApproved(), "11");
    EXPECT_EQ(HeaderText("Approved", 202), "1");
    EXPECT_EQ(second.approve_icon_after, kIconYes);
    EXPECT_TRUE(second.post_after.enabled);
    EXPECT_EQ(second.post_after.text, "&Post");
}

TEST_F(ReturnApproval, KeepsWhatWasStoredSinceTheRowWasHighlighted)
{
    // Printed by someone else while the first approver looked at the row.
    m_display.after_snapshot[1] = [] {
        Exec("UPDATE INTransHdr SET Printed = 1, TrManualRef = 'RET-002/A' WHERE Sys = 202");
    };
    // The press must write only the approval. Storing the whole header as it was read at
    // highlighting would put Printed back to 0 and lose the reference.
    const Session first = PressApproveAs("APPROVER");
    EXPECT_TRUE(first.boxes.empty()) << first.boxes.front().box.text;
    EXPECT_EQ(RowsApproved(), "10");
    EXPECT_EQ(HeaderText("Printed", 202), "1");
    EXPECT_EQ(HeaderText("TrManualRef", 202), "RET-002/A");
}

// The header form's unapproval of the approved return JKT/201 by its approver.
TEST_F(ReturnApproval, AnUnapprovalThatCannotBeSavedLeavesNoLogEntry)
{
    // The trigger aborts updates of the approval rows, so the unapproval fails while saving and
    // not at an earlier check.
    Exec("CREATE TRIGGER DBA.refuse_approval_update BEFORE UPDATE ON INTransHdrApproval "
         "BEGIN SELECT RAISE(ABORT, 'the approval rows are locked'); END");
    LogIn("SUPER");
    m_display.boxes_scripted = false;
    // Starts as Written, so that the final check passes only if the call itself returned Refused.
    approval::Outcome outcome = approval::Outcome::Written;
    {
        const DisplayScope scope(m_display);
        // No list window runs in this test, so the tables are opened and the header is fetched
        // here. INT4 must hold return 201 before the unapproval is called.
        Access::INTRANSHDR.Open();
        Access::INTRANSHDRAPPROVAL.Open();
        INT4.SiteID = "JKT";
        INT4.Sys = 201;
        ASSERT_EQ(Access::INTRANSHDR.TryFetch(INT4.KEY1), 0);
        outcome = approval::UnapproveTransaction(
            approval::kPurchaseReturn, { 1, 1 }, approval::ReadRule(approval::Path::Form));
        Access::INTRANSHDRAPPROVAL.Close();
        Access::INTRANSHDR.Close();
    }
    EXPECT_EQ(outcome, approval::Outcome::Refused);
    // The approval still stands and the exception log is empty: a log entry would report an
    // unapproval that never happened.
    EXPECT_EQ(Scalar("SELECT Approved FROM INTransHdrApproval WHERE Sys = 201").ToInt(), 1);
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZVExceptionLog").ToInt(), 0);
}

// A defect of the open return that must stop its approval, with the text of the warning.
struct ApproveRefusalCase {
    std::string name;
    std::string prepare;
    std::string text;
};

void PrintTo(const ApproveRefusalCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class ReturnApprovalRefusal
    : public ReturnApproval
    , public ::testing::WithParamInterface<ApproveRefusalCase> { };

TEST_P(ReturnApprovalRefusal, WritesNothing)
{
    ExecAll(GetParam().prepare);
    // APPROVER is first in line, so the refusal comes from the prepared defect and not from the
    // order of the approvers.
    const Session session = PressApproveAs("APPROVER");
    ASSERT_EQ(session.boxes.size(), 1U);
    EXPECT_EQ(session.boxes[0].box.text, GetParam().text);
    EXPECT_EQ(session.boxes[0].box.title, "Warning");
    EXPECT_EQ(RowsApproved(), "00");
}

// Each case spoils one thing on return 202: its number, the existence of lines, or the quantity on
// them.
INSTANTIATE_TEST_SUITE_P(Checks, ReturnApprovalRefusal,
    ::testing::Values(
        ApproveRefusalCase { "ProvisionalNumber", "UPDATE INTransHdr SET TrNo = ':000123' WHERE Sys = 202",
            "Cannot approve document with malformed transaction number (:nnn...)." },
        ApproveRefusalCase {
            "NoLines", "DELETE FROM INTransDtl WHERE Sys = 202", "Access denied !|Transaction detail is empty." },
        ApproveRefusalCase { "LineWithoutQuantity", "UPDATE INTransDtl SET QT = 0 WHERE Sys = 202",
            "Access denied !|One or more item(s) has no quantity." }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ReturnActionsTest, VoidAsksFirstAndNoChangesNothing)
{
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kOpenRow).Press("?VOID");
    m_display.script
        .ExpectMessage(
            "Are you sure you want to void this record ?|Voided records can not be restored.", "Void", Icon::Question)
        .Answer(Button::No);
    // The question box takes over the script, so the list is named again before the next press.
    // The row chosen at the start is still selected.
    m_display.script.In("TReceiptReturn").Press("?VOID");
    m_display.script
        .ExpectMessage(
            "Are you sure you want to void this record ?|Voided records can not be restored.", "Void", Icon::Question)
        .Answer(Button::Yes);
    m_display.script.In("TReceiptReturn").Close();
    RunList();
    ASSERT_EQ(m_display.snapshots.size(), 4U);
    // Snapshot 2 follows the No and shows no icon in column 1; the last one follows the Yes and
    // shows the cancel icon.
    EXPECT_EQ(Icon(m_display.snapshots[2], kOpenRow, 1), 0);
    EXPECT_EQ(HeaderText("Void_", 202), "1");
    EXPECT_EQ(Icon(Last(), kOpenRow, 1), kIconCancel);
    EXPECT_FALSE(Last().At("?VOID").enabled);
    EXPECT_FALSE(Last().At("?PRINT").enabled);
}

TEST_F(ReturnActionsTest, ChangeNoRenumbersTheOpenReturn)
{
    LogIn("SUPER");
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kOpenRow).Press("?CHANGETRNO");
    // The new number is typed in a window of its own, so the script changes to it and then back to
    // the list.
    m_display.script.In("CHANGETRNO").Type("?LOC:NEWTRNO", "RT-2612-0077").Press("?OK");
    m_display.script.In("TReceiptReturn").Close();
    RunList();
    EXPECT_EQ(HeaderText("TrNo", 202), "RT-2612-0077");
    ASSERT_GE(m_display.snapshots.size(), 3U);
    EXPECT_TRUE(m_display.snapshots[1].At("?CHANGETRNO").visible);
    // Rows count from 1 but the column's values from 0, hence the minus one. The list must show
    // the new number without being reopened.
    EXPECT_EQ(Last().Column(kNumberColumn).at(kOpenRow - 1), "RT-2612-0077");
}

TEST_F(ReturnActionsTest, CreateInvoiceMakesTheDebitNote)
{
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kApprovedRow).Press("?INVOICE").Close();
    RunList();
    EXPECT_TRUE(m_display.boxes.empty()) << m_display.boxes.front().box.text;
    // The number is generated, so it is read from the return and then used to find the debit note
    // and to check the list's invoice column.
    const std::string number = HeaderText("InvoiceNo", 201);
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(
        Scalar("SELECT TrType || ' ' || Transcode FROM RPTransHdr WHERE TRNo = ?", { Value(number) }).ToText(), "DN 2");
    EXPECT_EQ(Last().Column(kInvoiceNoColumn).at(kApprovedRow - 1), number);
    // A return that already has its invoice number must not be invoiced a second time.
    EXPECT_FALSE(Last().At("?INVOICE").enabled);
}

TEST_F(ReturnActionsTest, CreateInvoiceOnAReturnUnapprovedMeanwhileIsRefused)
{
    // As with Post, the approval disappears between highlighting the row and pressing the button,
    // so the check has to use the stored state.
    m_display.after_snapshot[1] = [] {
        Exec("UPDATE INTransHdrApproval SET Approved = 0, ApprovedDate = NULL WHERE Sys = 201");
        Exec("UPDATE INTransHdr SET Approved = 0 WHERE Sys = 201");
    };
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kApprovedRow).Press("?INVOICE");
    m_display.script.ExpectMessage(
        "Access denied !|The transaction has not been approved.", "Create Invoice", Icon::Stop);
    m_display.script.Close();
    RunList();
    EXPECT_EQ(HeaderText("InvoiceNo", 201), "");
    EXPECT_EQ(Scalar("SELECT count(*) FROM RPTransHdr WHERE Transcode = 2").ToInt(), 0);
    EXPECT_FALSE(Last().At("?INVOICE").enabled);
}

// Replaces the report engine with one that records its jobs, so the tests can examine what would
// have been printed.
class ReturnPrinting : public ReturnActionsTest {
protected:
    void SetUp() override
    {
        ReturnActionsTest::SetUp();
        m_display.boxes_scripted = false;
        m_engine = std::make_shared<RecordingReportEngine>();
        InstallReportEngine(m_engine);
        ReportRpt::SetReportFolder(SampleReportFolder());
    }

    void TearDown() override
    {
        // The report is closed while the recording engine is still installed. Engine and folder
        // are then reset, so that later tests do not inherit them.
        ReportObject().Close();
        InstallReportEngine(nullptr);
        ReportRpt::SetReportFolder({});
        ReturnActionsTest::TearDown();
    }

    std::shared_ptr<RecordingReportEngine> m_engine;
};

TEST_F(ReturnPrinting, PrintMarksTheReturnAndTheButtonTurnsToReprint)
{
    // Four of the presses start a report, in this order: preview, first print, reprint and the
    // second form. The choice of the row starts none, so jobs[0] is the preview.
    m_display.script.In("TReceiptReturn")
        .ChooseRow("?LIST", kOpenRow)
        .Press("?PREVIEW")
        .Press("?PRINT")
        .Press("?PRINT")
        .Press("?PRINT3")
        .Close();
    RunList();
    EXPECT_TRUE(m_display.boxes.empty()) << m_display.boxes.front().box.text;
    const auto jobs = m_engine->Jobs();
    ASSERT_EQ(jobs.size(), 4U) << ReportObject().LastError();
    EXPECT_EQ(jobs[0].mode, ReportMode::Preview);
    EXPECT_EQ(jobs[0].permission, 0);
    EXPECT_EQ(jobs[0].report_key, "Purchase Return");
    EXPECT_EQ(jobs[0].module, "IN");
    EXPECT_EQ(jobs[0].site, "JKT");
    EXPECT_EQ(jobs[0].sys, 202);
    EXPECT_EQ(jobs[1].mode, ReportMode::Print);
    EXPECT_EQ(jobs[1].sys, 202);
    EXPECT_EQ(jobs[2].sys, 202);
    // The second form is a report of its own and is started without the return's number, hence sys
    // 0.
    EXPECT_EQ(jobs[3].report_key, "IN Purchase Return 2");
    EXPECT_EQ(jobs[3].module, "None");
    EXPECT_EQ(jobs[3].sys, 0);

    // Start, row chosen, after Preview, after Print, after the reprint, after Print2.
    ASSERT_EQ(m_display.snapshots.size(), 6U);
    const ListSnapshot& previewed = m_display.snapshots[2];
    EXPECT_EQ(previewed.At("?PRINT").text, "Print");
    EXPECT_EQ(Icon(previewed, kOpenRow, kPrintIconColumn), 0);
    // Previewing left the return unmarked; from the first print on, caption and icon must stay as
    // they are through the reprint and the second form.
    for (std::size_t at = 3; at <= 5; ++at) {
        const ListSnapshot& printed = m_display.snapshots[at];
        EXPECT_EQ(printed.selection, kOpenRow);
        EXPECT_EQ(printed.At("?PRINT").text, "Reprint") << "snapshot " << at;
        EXPECT_TRUE(printed.At("?PRINT").visible) << "snapshot " << at;
        EXPECT_EQ(Icon(printed, kOpenRow, kPrintIconColumn), kIconPrint) << "snapshot " << at;
    }
    EXPECT_EQ(HeaderText("Printed", 202), "1");
}

TEST_F(ReturnPrinting, PrintTellsOfAMissingFormAsPreviewDoes)
{
    Exec("UPDATE APSupplier SET FormSetID = 'NONE' WHERE SuppID = 'S001'");
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kOpenRow).Press("?PREVIEW").Press("?PRINT").Close();
    RunList();
    // One box comes from Preview and one from Print. The default form is used in both cases, so
    // two jobs are still recorded.
    ASSERT_EQ(m_display.boxes.size(), 2U);
    for (const ShownBox& shown : m_display.boxes) {
        EXPECT_EQ(shown.box.text, "Specified Printout Form not found, using default form");
        EXPECT_EQ(shown.box.title, "Information");
    }
    EXPECT_EQ(m_engine->Jobs().size(), 2U);
}

TEST_F(ReturnPrinting, AClerkWithReprintOnlySeesPrintOnPrintedReturns)
{
    Exec("UPDATE INTransHdr SET Printed = 1 WHERE Sys = 201");
    // Grants bit 0 (Access) and bit 16 (Reprint), but not bit 4 (Print).
    Grant("TReceiptReturn", 1U | (1U << 16));
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kApprovedRow).ChooseRow("?LIST", kOpenRow).Close();
    RunList();
    ASSERT_EQ(m_display.snapshots.size(), 3U);
    // Return 201 is marked as printed, so the reprint right shows the button. Return 202 is not,
    // and without the print right its button is hidden.
    EXPECT_TRUE(m_display.snapshots[1].At("?PRINT").visible);
    EXPECT_EQ(m_display.snapshots[1].At("?PRINT").text, "Reprint");
    EXPECT_FALSE(m_display.snapshots[2].At("?PRINT").visible);
}

} // namespace
} // namespace tv::testing
