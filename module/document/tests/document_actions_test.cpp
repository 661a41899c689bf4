/*
 * Runs the document list's actions against a scratch database and checks what they leave behind:
 * the boxes shown, the calls made on the list and the rows in the tables. BoxRecorder answers for
 * the operator and ListHost takes the place of the list window, each keeping what it was asked in
 * order. A database test reads a header into INT4, runs an action and then compares these traces,
 * often with INT4 as the host's refresh left it. The tests at the end need no database: they turn
 * the buttons offered for a row state into a short text and compare that.
 */
#include "module/document/document_actions.h"
#include "module/frame/module_objects.h"
#include "platform/runtime/clock.h"
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "platform/ui/display.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/current.h"
#include "platform/volre/login.h"
#include "platform/volre/records.h"
#include "tests/support/scratch_database.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace tv {
namespace {

// Keeps every box and answers it as told (by default with its default button).
class BoxRecorder final : public Display {
public:
    void WindowOpened(const Window&) override { }

    void WindowClosed(const Window&) override { }

    void ControlChanged(const Window&, const ControlChange&) override { }

    // Queued answers are used up from the front, one for each box. When none is left the default
    // button answers, which for the void question is No.
    Button Ask(const MessageBox& box) override
    {
        boxes.push_back(box);
        if (!answers.empty()) {
            const Button answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        }
        return box.DefaultButton();
    }

    std::optional<std::string> AskFileName(const FileDialog&) override { return std::nullopt; }

    // A window that opens under this display is closed at once, so a test cannot hang waiting for
    // an operator.
    OperatorAction NextAction(const Window&) override { return OperatorAction::Close(); }

    void ActionRefused(const Window&, const OperatorAction&, const std::string&) override { }

    std::vector<MessageBox> boxes;
    std::vector<Button> answers;
};

// The list as the actions see it: what they asked of it, in order. The row refresh re-reads the header as
// the list does.
class ListHost final : public DocumentActionHost {
public:
    void WindowUpdate() override { calls.push_back("update"); }

    void WindowReset() override { calls.push_back("reset"); }

    // Tests look at INT4 after an action and depend on this fetch to bring in what changed on the
    // server, such as Posted, Void_ or InvoiceNo.
    void RefreshRow() override
    {
        calls.push_back("refresh");
        (void)Access::INTRANSHDR.TryFetch(INT4.KEY1);
    }

    void ReapplyRights() override { calls.push_back("rights"); }

    std::string InvoiceTypeForRow() const override { return invoice_type; }

    // The box goes to whichever display is in scope: the recorder as a rule, or the script while a
    // test has put an inner DisplayScope around the action.
    Button Message(const MessageBox& box) override { return ShowMessage(box); }

    std::vector<std::string> calls;
    // Stays empty unless a test sets it, which stands for a list that supplies no invoice type.
    std::string invoice_type;
};

using Calls = std::vector<std::string>;

class DocumentActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = testing::UniqueScratchFolder("document_actions");
        ASSERT_FALSE(m_dir.empty());
        // With the clock fixed, results do not depend on the day of the run. The document numbers
        // expected below carry 2612, the year and month of this date.
        Clock::SetFixed(Date::FromYmd(2026, 12, 20), Time::FromHms(10, 0, 0));
        const sql::Status created = server::CreateDatabase((m_dir / "demo.db").string());
        ASSERT_TRUE(created.IsOk()) << created.Message();
        CurrentErrors = &ModuleErrors();
        ASSERT_EQ(Login("CLERK"), 0);
        // The recorder is in place before the header file is opened, so that a box shown from here
        // on lands in it and can be checked.
        m_scope = std::make_unique<DisplayScope>(m_boxes);
        ASSERT_EQ(Access::INTRANSHDR.Open(), 0);
    }

    // Undoes SetUp from the inside out: the header file is closed while the database is still
    // open, and the database is closed before its folder is deleted. The clock is set back because
    // it is shared by the whole process.
    void TearDown() override
    {
        Access::INTRANSHDR.Close();
        m_scope.reset();
        sql::Database::Close();
        Clock::UseSystem();
        // With an error code passed in, a folder that cannot be removed does not throw out of the
        // teardown.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    static void Exec(const std::string& statement)
    {
        auto connection = sql::Connection::Current();
        ASSERT_TRUE(connection.IsOk()) << connection.Message();
        ASSERT_TRUE(connection.Value()->Execute(statement).IsOk()) << statement;
    }

    // Gives the first column of the first row as text. A statement that cannot be prepared fails
    // the test, while no row or a failed step gives an empty string.
    static std::string Text(const std::string& statement)
    {
        auto connection = sql::Connection::Current();
        auto prepared = connection.Value()->Prepare(statement);
        if (!prepared.IsOk()) {
            ADD_FAILURE() << prepared.Message();
            return {};
        }
        auto row = prepared.Value().Step();
        return row.IsOk() && row.Value() ? prepared.Value().ColumnValue(0).ToText() : std::string();
    }

    static std::int64_t Count(const std::string& statement) { return Value(Text(statement)).ToInt(); }

    // The list's current row: the header read in full by its key.
    static void SelectRow(Long sys)
    {
        // Both key fields are set before the fetch, which finds the row by them. The assertion
        // ends only this helper: after a failed fetch the test records the failure and goes on.
        INT4.SiteID = "JKT";
        INT4.Sys = sys;
        ASSERT_EQ(Access::INTRANSHDR.Fetch(INT4.KEY1), 0);
    }

    // Switches between posting with journal and posting that only sets the flag. It must run
    // before the action whose behaviour it decides.
    static void PostWithoutJournal(bool on)
    {
        Exec(std::string("UPDATE ZVConfig SET Value = '") + (on ? "1" : "0")
            + "' WHERE ConfigKey = 'JUV_IN_PostWithoutJurnal'");
    }

    // What posting left of the document: posted flag, stock movements, journal rows.
    static std::string PostingState(Long sys)
    {
        // The same key serves all three queries. "1 1 2" reads as posted with one stock movement
        // and two journal rows, and "0 0 0" as a document on which posting left nothing.
        const std::string key = " WHERE SiteID = 'JKT' AND Sys = " + std::to_string(sys);
        return Text("SELECT Posted FROM INTransHdr" + key) + " " + Text("SELECT count(*) FROM INStockMovement" + key)
            + " " + Text("SELECT count(*) FROM GLJournal" + key);
    }

    void ExpectOneBox(const std::string& text, const std::string& title, Icon icon)
    {
        // A fatal check, because the lines below read the first box and there may be none.
        ASSERT_EQ(m_boxes.boxes.size(), 1U);
        EXPECT_EQ(m_boxes.boxes[0].text, text);
        EXPECT_EQ(m_boxes.boxes[0].title, title);
        EXPECT_EQ(m_boxes.boxes[0].icon, icon);
    }

    std::filesystem::path m_dir;
    BoxRecorder m_boxes;
    std::unique_ptr<DisplayScope> m_scope;
    ListHost m_host;
};

// Post, then Unpost, on the same row.
struct PostingCase {
    const char* name;
    bool without_journal;
    // Set before posting: what the checks would refuse, had they run.
    const char* prepare;
    // Written in the form PostingState returns: flag, movements, journal rows.
    const char* after_post;
    Calls post_calls;
    const char* after_unpost;
    Calls unpost_calls;
};

class PostAndUnpostTest
    : public DocumentActionsTest
    , public ::testing::WithParamInterface<PostingCase> { };

// The same call posts the first time and unposts the second. The row is not selected again in
// between, so the second call depends on the Posted flag that the host's refresh brought into
// INT4.
TEST_P(PostAndUnpostTest, FollowTheSetting)
{
    const PostingCase& c = GetParam();
    PostWithoutJournal(c.without_journal);
    if (*c.prepare != '\0') {
        Exec(c.prepare);
    }
    SelectRow(103);

    EXPECT_EQ(PostOrUnpost(m_host, kReceiptDocuments), ActionOutcome::GoOn);
    EXPECT_EQ(PostingState(103), c.after_post);
    EXPECT_EQ(m_host.calls, c.post_calls);
    EXPECT_EQ(INT4.Posted, 1) << "the refreshed row shows the posting";

    // Cleared so that the comparison below sees the calls of the unpost alone.
    m_host.calls.clear();
    EXPECT_EQ(PostOrUnpost(m_host, kReceiptDocuments), ActionOutcome::GoOn);
    EXPECT_EQ(PostingState(103), c.after_unpost);
    EXPECT_EQ(m_host.calls, c.unpost_calls);
    EXPECT_EQ(INT4.Posted, 0);
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// Posting with journal asks the list for an update before the refresh; the other three actions
// only refresh. Without journal the post leaves "1 0 0", a flag with neither movements nor journal
// rows, and the changed error account does not stop it because that check is not run.
INSTANTIATE_TEST_SUITE_P(Settings, PostAndUnpostTest,
    ::testing::Values(
        PostingCase { "with_journal", false, "", "1 1 2", { "update", "refresh" }, "0 0 0", { "refresh" } },
        PostingCase { "without_journal", true, "UPDATE ZVEntity SET SysErrorCOA = 4242 WHERE EntityID = 'PTA'", "1 0 0",
            { "refresh" }, "0 0 0", { "refresh" } }),
    [](const ::testing::TestParamInfo<PostingCase>& param) { return std::string(param.param.name); });

TEST_F(DocumentActionsTest, UnpostWithoutJournalOnlyClearsTheFlagWhateverWasBuiltOnThePosting)
{
    PostWithoutJournal(true);
    // A posted journal would refuse the unpost if the journal setting were off. Here it is
    // ignored, and the two movements and two journal rows stay as they were while the flag goes to
    // 0.
    Exec("UPDATE GLTrHdr SET Posted = 1 WHERE Sys = 101");
    SelectRow(101);
    EXPECT_EQ(PostOrUnpost(m_host, kReceiptDocuments), ActionOutcome::GoOn);
    EXPECT_EQ(PostingState(101), "0 2 2");
    EXPECT_TRUE(m_boxes.boxes.empty());
}

struct UnpostRefusal {
    const char* name;
    // Run one after the other before the row is selected, so that INT4 already holds their
    // changes, such as the invoice number.
    std::vector<const char*> prepare;
    const char* text;
    const char* title;
    Icon icon;
};

// Each case also prepares what the later checks would refuse, so the order shows.
constexpr const char* kJournalPosted = "UPDATE GLTrHdr SET Posted = 1 WHERE Sys = 101";
// Two statements in one string: the line gets an asset number, and an asset transaction with that
// same number is added as approved and posted. The refusal depends on the two numbers matching.
constexpr const char* kAssetPosted = "UPDATE INTransDtl SET FA_No = 'FA-1' WHERE Sys = 101 AND LineNo = 1; "
                                     "INSERT INTO FA_Trans (SiteID, Sys, Transcode, TRNo, Approved, Posted) "
                                     "VALUES ('JKT', 1, 1, 'FA-1', 1, 1)";
// The header and the invoice row are tied by the invoice number. The invoice is posted and not
// void.
constexpr const char* kInvoicePosted = "UPDATE INTransHdr SET InvoiceNo = 'INV-2612-0009' WHERE Sys = 101; "
                                       "INSERT INTO RPTransHdr (SiteID, Sys, TRNo, Transcode, Posted, Void_) "
                                       "VALUES ('JKT', 9, 'INV-2612-0009', 1, 1, 0)";

class UnpostRefusalTest
    : public DocumentActionsTest
    , public ::testing::WithParamInterface<UnpostRefusal> { };

TEST_P(UnpostRefusalTest, RefusesInOrderWithItsOwnTitle)
{
    for (const char* statement : GetParam().prepare) {
        Exec(statement);
    }
    SelectRow(101);
    EXPECT_EQ(PostOrUnpost(m_host, kReceiptDocuments), ActionOutcome::Ended);
    ExpectOneBox(GetParam().text, GetParam().title, GetParam().icon);
    // A refusal comes before anything is written: the flag, both movements and both journal rows
    // are still there, and the list was asked for nothing.
    EXPECT_EQ(PostingState(101), "1 2 2");
    EXPECT_TRUE(m_host.calls.empty());
}

// The checks differ in title and icon as well as in text; the fixed asset check is the one that
// shows an exclamation mark instead of a stop sign.
INSTANTIATE_TEST_SUITE_P(Order, UnpostRefusalTest,
    ::testing::Values(UnpostRefusal { "journal", { kJournalPosted, kAssetPosted, kInvoicePosted },
                          "Error : Cannot unpost because computer generated journal in G/L has been posted.",
                          "Unposting IN Receipt", Icon::Stop },
        UnpostRefusal { "fixed_asset", { kAssetPosted, kInvoicePosted },
            "Error : Cannot unpost because fixed assets additional has been posted. |Please Unposting first!.",
            "Unposting IN Receiving", Icon::Exclamation },
        UnpostRefusal { "invoice", { kInvoicePosted }, "Error : Receiving Invoice has been posted.",
            "Unposting Inventory Transaction", Icon::Stop }),
    [](const ::testing::TestParamInfo<UnpostRefusal>& param) { return std::string(param.param.name); });

TEST_F(DocumentActionsTest, AReturnsUnpostRefusalHasTheReturnsTitleAndCountsAnyJournalFlag)
{
    // The flag is set directly in the table, since the action goes by the row's Posted flag and
    // would otherwise try to post this return.
    Exec("UPDATE INTransHdr SET Posted = 1 WHERE Sys = 201");
    // The journal's flag is 2 here and the unpost is still refused, so for returns the check is
    // not limited to a flag of 1.
    Exec("INSERT INTO GLTrHdr (SiteID, Sys, TrNo, Module, Posted) VALUES ('JKT', 201, 'RT-2612-0001', 'IN', 2)");
    SelectRow(201);
    EXPECT_EQ(PostOrUnpost(m_host, kReturnDocuments), ActionOutcome::Ended);
    ExpectOneBox("Error : Cannot unpost because computer generated journal in G/L has been posted.",
        "Unposting IN Receipt Return", Icon::Stop);
}

TEST_F(DocumentActionsTest, PostIsRefusedWithoutTheEntitysErrorAccount)
{
    // The same change that the posting without journal passed over. With journal it ends the
    // action before the list is updated or anything is written.
    Exec("UPDATE ZVEntity SET SysErrorCOA = 4242 WHERE EntityID = 'PTA'");
    SelectRow(103);
    EXPECT_EQ(PostOrUnpost(m_host, kReceiptDocuments), ActionOutcome::Ended);
    ExpectOneBox(
        "Error : Field System Error Account in Entities has not been set", "Post Inventory Transaction", Icon::Stop);
    EXPECT_EQ(PostingState(103), "0 0 0");
    EXPECT_TRUE(m_host.calls.empty());
}

TEST_F(DocumentActionsTest, AMissingEntitySkipsTheErrorAccountCheckAndLeavesThePostingToItsProcedure)
{
    Exec("UPDATE ZVEntity SET SysErrorCOA = 4242 WHERE EntityID = 'PTA'");
    // The header now names an entity that has no row, so the check finds nothing to test and lets
    // the action go on. The changed PTA row would have refused the post had the header still
    // pointed to it.
    Exec("UPDATE INTransHdr SET EntityID = 'GONE' WHERE Sys = 103");
    SelectRow(103);
    EXPECT_EQ(PostOrUnpost(m_host, kReceiptDocuments), ActionOutcome::GoOn);
    EXPECT_EQ(m_host.calls, (Calls { "update", "refresh" }));
    // The posting itself needs the entity's ledger: it says so and writes nothing.
    ASSERT_EQ(m_boxes.boxes.size(), 1U);
    EXPECT_EQ(m_boxes.boxes[0].title, "Post Inventory Transaction");
    // Only the part naming the entity is compared, as the rest of the wording belongs to the
    // posting procedure.
    EXPECT_NE(m_boxes.boxes[0].text.find("the entity \"GONE\""), std::string::npos) << m_boxes.boxes[0].text;
    EXPECT_EQ(PostingState(103), "0 0 0");
}

TEST_F(DocumentActionsTest, AReturnWithAMinusLineIsNotPosted)
{
    // One line with this mark is enough to stop the whole return from being posted.
    Exec("UPDATE INTransDtl SET Minus_ = 1 WHERE Sys = 201");
    SelectRow(201);
    EXPECT_EQ(PostOrUnpost(m_host, kReturnDocuments), ActionOutcome::Ended);
    ExpectOneBox(
        "There are some details that have minus quantity.|It must be recalculate first.", "Warning", Icon::Stop);
    EXPECT_EQ(PostingState(201), "0 0 0");
}

TEST_F(DocumentActionsTest, VoidAnsweredNoChangesNothingAndYesVoids)
{
    SelectRow(104);
    // One answer for each of the two calls below. No ends the action without touching the row or
    // the list; Yes voids the row and refreshes it.
    m_boxes.answers = { Button::No, Button::Yes };
    EXPECT_EQ(VoidDocument(m_host, kReceiptDocuments), ActionOutcome::Ended);
    EXPECT_EQ(Text("SELECT Void_ FROM INTransHdr WHERE Sys = 104"), "0");
    EXPECT_TRUE(m_host.calls.empty());

    EXPECT_EQ(VoidDocument(m_host, kReceiptDocuments), ActionOutcome::GoOn);
    // The void also records who did it: CLERK is the user logged in by SetUp.
    EXPECT_EQ(Text("SELECT Void_ || ' ' || Changed_by FROM INTransHdr WHERE Sys = 104"), "1 CLERK");
    EXPECT_EQ(m_host.calls, (Calls { "refresh" }));
    EXPECT_EQ(INT4.Void_, 1);
    ASSERT_EQ(m_boxes.boxes.size(), 2U);
    for (const MessageBox& box : m_boxes.boxes) {
        EXPECT_EQ(box.text, "Are you sure you want to void this record ?|Voided records can not be restored.");
        EXPECT_EQ(box.title, "Void");
        EXPECT_EQ(box.icon, Icon::Question);
        // Since a void cannot be taken back, accepting the box without reading it must leave the
        // document alone.
        EXPECT_EQ(box.default_button, Button::No);
    }
}

struct NoVoidCase {
    const char* name;
    Long sys;
    const char* prepare;
};

class VoidNotAskedTest
    : public DocumentActionsTest
    , public ::testing::WithParamInterface<NoVoidCase> { };

TEST_P(VoidNotAskedTest, ForADocumentThatIsNotOpen)
{
    if (*GetParam().prepare != '\0') {
        Exec(GetParam().prepare);
    }
    SelectRow(GetParam().sys);
    // GoOn is also the outcome when nothing was asked or voided, so a caller cannot take it as
    // proof of a void; the empty box list and the stored flag show that nothing happened.
    EXPECT_EQ(VoidDocument(m_host, kReceiptDocuments), ActionOutcome::GoOn);
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_EQ(Text("SELECT Void_ FROM INTransHdr WHERE Sys = " + std::to_string(GetParam().sys)), "0");
}

// Receipt 103 needs no preparation because it is already approved. In the last case the header
// itself is not approved: a single approver's mark is enough to keep the question from being
// asked.
INSTANTIATE_TEST_SUITE_P(States, VoidNotAskedTest,
    ::testing::Values(NoVoidCase { "approved", 103, "" },
        NoVoidCase { "posted", 104, "UPDATE INTransHdr SET Posted = 1 WHERE Sys = 104" },
        NoVoidCase {
            "detail_approved", 104, "UPDATE INTransHdrApproval SET Approved = 1 WHERE Sys = 104 AND ApproverNo = 1" }),
    [](const ::testing::TestParamInfo<NoVoidCase>& param) { return std::string(param.param.name); });

TEST_F(DocumentActionsTest, VoidOfARowApprovedMeanwhileIsRefusedByTheServer)
{
    SelectRow(104);
    // Must come after the row is selected. INT4 then still says not approved, so the question is
    // asked, while the table already says approved. The other way round, the action would stop
    // before asking.
    Exec("UPDATE INTransHdr SET Approved = 1 WHERE Sys = 104");
    m_boxes.answers = { Button::Yes };
    EXPECT_EQ(VoidDocument(m_host, kReceiptDocuments), ActionOutcome::GoOn);
    // The first box is the question and the second the server's refusal. The row is refreshed in
    // spite of the refusal, which is how the operator gets to see the approval.
    ASSERT_EQ(m_boxes.boxes.size(), 2U);
    EXPECT_EQ(m_boxes.boxes[1].title, "File Error");
    EXPECT_NE(m_boxes.boxes[1].text.find("is approved"), std::string::npos) << m_boxes.boxes[1].text;
    EXPECT_EQ(Text("SELECT Void_ FROM INTransHdr WHERE Sys = 104"), "0");
    EXPECT_EQ(m_host.calls, (Calls { "refresh" }));
    EXPECT_EQ(INT4.Approved, 1) << "the refreshed row shows the approval";
}

TEST_F(DocumentActionsTest, CreateInvoiceThroughTheSiblingProcedure)
{
    SelectRow(103);
    // The invoice action comes in two halves, and the second may run only if the first answered
    // GoOn. The calls compared below are those of both halves together.
    ASSERT_EQ(CreateInvoiceBefore(m_host, kReceiptDocuments), ActionOutcome::GoOn);
    CreateInvoiceAfter(m_host, kReceiptDocuments);
    // The reset and the second update belong to the path through the sibling procedure; the path
    // through the server, tested next, makes neither.
    EXPECT_EQ(m_host.calls, (Calls { "rights", "update", "reset", "update", "refresh" }));
    EXPECT_EQ(INT4.InvoiceNo.str(), "INV-2612-0001");
    EXPECT_EQ(Text("SELECT TrType FROM RPTransHdr WHERE TRNo = 'INV-2612-0001'"), "INV");
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(DocumentActionsTest, CreateInvoiceThroughTheServerWhenTheTypeInvoicesUnderItsOwnCode)
{
    // Two things lead to the server path: the type's mark for invoicing under its own code, set
    // here, and the invoice type supplied by the host. The invoice then carries the type RCVP
    // instead of INV and a number beginning with GRP.
    Exec("UPDATE ZVTRType SET InvSameType_ = 1 WHERE TrType = 'RCVP'");
    SelectRow(103);
    m_host.invoice_type = "RCVP";
    ASSERT_EQ(CreateInvoiceBefore(m_host, kReceiptDocuments), ActionOutcome::GoOn);
    CreateInvoiceAfter(m_host, kReceiptDocuments);
    EXPECT_EQ(m_host.calls, (Calls { "rights", "update", "refresh" }));
    EXPECT_EQ(INT4.InvoiceNo.str(), "GRP-2612-0002");
    EXPECT_EQ(Text("SELECT TrType || ' ' || Created_by FROM RPTransHdr WHERE TRNo = 'GRP-2612-0002'"), "RCVP CLERK");
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(DocumentActionsTest, AnInvalidInvoiceTypeIsRefusedAndTheRowIsStillReRead)
{
    Exec("UPDATE ZVTRType SET InvSameType_ = 1 WHERE TrType = 'RCVP'");
    SelectRow(103);
    m_host.invoice_type = "INVS";
    // The unsuitable type does not end the first half, so the second half runs as well, and the
    // row is read again although no invoice was made.
    ASSERT_EQ(CreateInvoiceBefore(m_host, kReceiptDocuments), ActionOutcome::GoOn);
    CreateInvoiceAfter(m_host, kReceiptDocuments);
    ExpectOneBox("Access denied !|Invoice Type is not valid.", "Warning", Icon::Stop);
    EXPECT_EQ(m_host.calls, (Calls { "rights", "update", "refresh" }));
    EXPECT_EQ(Count("SELECT count(*) FROM RPTransHdr"), 0);
}

TEST_F(DocumentActionsTest, ALineInQualityControlWithoutInspectionSheetEndsTheInvoiceAction)
{
    // The module setting and the line's location are changed together, and both are in place
    // before the row is selected.
    Exec("UPDATE ZVConfig SET Value = '1' WHERE ConfigKey = 'PP_UseMFModule'");
    Exec("UPDATE INTransDtl SET LocationID = 'JKT-QC' WHERE Sys = 103");
    SelectRow(103);
    EXPECT_EQ(CreateInvoiceBefore(m_host, kReceiptDocuments), ActionOutcome::Ended);
    ExpectOneBox("Access denied !|Any details in QA location have no Inspection Sheet.", "Warning", Icon::Exclamation);
    // The rights were applied again before the check ended the action, but the list was not
    // updated. The second half is not called after Ended.
    EXPECT_EQ(m_host.calls, (Calls { "rights" }));
    EXPECT_EQ(Count("SELECT count(*) FROM RPTransHdr"), 0);
}

TEST_F(DocumentActionsTest, CreateInvoiceSchedulesMakesTheDueReceipts)
{
    // No row is selected first: this action takes no kind of document and finds its work in the
    // database. Afterwards two headers carry the order number.
    CreateInvoiceSchedules(m_host);
    EXPECT_EQ(m_host.calls, (Calls { "update", "reset", "rights" }));
    EXPECT_EQ(Count("SELECT count(*) FROM INTransHdr WHERE OrderNo = 'PO-2612-002'"), 2);
}

TEST_F(DocumentActionsTest, ChangeNoRenumbersThroughItsDialog)
{
    SelectRow(104);
    ScriptedDisplay script;
    script.In("CHANGETRNO").Type("?LOC:NEWTRNO", "GR/MAN/077").Press("?OK");
    {
        // Puts the script in the recorder's place for the dialog only. The inner block ends the
        // scope before the checks, while the script is still there to be asked whether it
        // finished.
        DisplayScope scope(script);
        ChangeNumber(m_host, kReceiptDocuments);
    }
    EXPECT_TRUE(script.Finished()) << script.Account();
    EXPECT_EQ(Text("SELECT TrNo FROM INTransHdr WHERE Sys = 104"), "GR/MAN/077");
    EXPECT_EQ(INT4.TrNo.str(), "GR/MAN/077");
    // A receipt's rights are applied again after the dialog and before the row is refreshed.
    EXPECT_EQ(m_host.calls, (Calls { "update", "reset", "rights", "refresh" }));
}

TEST_F(DocumentActionsTest, ChangeNoOfAReturnDoesNotReapplyTheRights)
{
    // The approval is taken off the header and the approvers' rows alike, so that the return
    // counts as open, and this is done before the row is read into INT4.
    Exec("UPDATE INTransHdr SET Approved = 0 WHERE Sys = 201");
    Exec("UPDATE INTransHdrApproval SET Approved = 0 WHERE Sys = 201");
    SelectRow(201);
    ScriptedDisplay script;
    script.Press("?CANCEL");
    {
        DisplayScope scope(script);
        ChangeNumber(m_host, kReturnDocuments);
    }
    EXPECT_TRUE(script.Finished()) << script.Account();
    EXPECT_EQ(Text("SELECT TrNo FROM INTransHdr WHERE Sys = 201"), "RT-2612-0001");
    // Even a cancelled dialog is followed by update, reset and refresh. The missing "rights" is
    // what sets a return apart from a receipt here.
    EXPECT_EQ(m_host.calls, (Calls { "update", "reset", "refresh" }));
}

// Offers: p, i, v, c = post, invoice, void, change no as "+" enabled, "-" disabled, "=" left as it was.
struct OfferCase {
    const char* name;
    ActionInputs inputs;
    const char* expected; // "post invoice void change caption schedule"
};

// Packs an offer into one comparable text. "++-- &Post = hidden" means post and invoice enabled,
// void and change number disabled, the caption &Post, the schedule button left as it was and not
// shown. An empty caption is written as "-".
std::string Describe(const OfferedActions& offer)
{
    const auto mark = [](const ButtonOffer& button) {
        // The changed mark is looked at first, so the enabled value of an untouched button does
        // not count.
        return !button.changed ? '=' : button.enabled ? '+' : '-';
    };
    return std::string { mark(offer.post), mark(offer.invoice), mark(offer.void_document), mark(offer.change_no), ' ' }
    + (offer.post_caption.empty() ? "-" : offer.post_caption) + " " + mark(offer.create_invoice_schedule)
        + (offer.invoice_schedule_shown ? " shown" : " hidden");
}

class OfferActionsTest : public ::testing::TestWithParam<OfferCase> { };

TEST_P(OfferActionsTest, FollowsTheRow)
{
    EXPECT_EQ(Describe(OfferActions(GetParam().inputs)), GetParam().expected);
}

constexpr ActionInputs Open()
{
    ActionInputs inputs;
    // Status 0 is an open period. It has to be given, because an empty status stands for a period
    // that was not found.
    inputs.period_status = Short { 0 };
    return inputs;
}

// Works on its own copy, so the cases cannot affect each other. The invoice number counts as empty
// unless a case says otherwise.
constexpr ActionInputs With(
    ActionInputs inputs, Short approved, Short posted, Short void_flag, bool detail, bool invoice_empty = true)
{
    inputs.approved = approved;
    inputs.posted = posted;
    inputs.void_flag = void_flag;
    inputs.detail_approved = detail;
    inputs.invoice_no_empty = invoice_empty;
    return inputs;
}

constexpr ActionInputs InPeriod(ActionInputs inputs, std::optional<Short> status)
{
    inputs.period_status = status;
    return inputs;
}

ActionInputs EmptyList()
{
    ActionInputs inputs = Open();
    inputs.list_empty = true;
    // Turned on here to show that the schedule button appears even when the list has no row; the
    // other cases leave it hidden.
    inputs.use_invoice_schedules = true;
    return inputs;
}

ActionInputs HeaderMissing()
{
    ActionInputs inputs = Open();
    inputs.header_found = false;
    return inputs;
}

// Some rows are easy to misjudge. An approved flag of 2 is treated like an open document, while
// approval in the detail alone disables all four buttons. A closed or final period also disables
// the schedule button, whereas a missing period leaves it as it was. An existing invoice number
// takes away the invoice button but not Post.
INSTANTIATE_TEST_SUITE_P(Rows, OfferActionsTest,
    ::testing::Values(OfferCase { "open", With(Open(), 0, 0, 0, false), "--++ - = hidden" },
        OfferCase { "void", With(Open(), 0, 0, 1, false), "---- - = hidden" },
        OfferCase { "approved", With(Open(), 1, 0, 0, false), "++-- &Post = hidden" },
        OfferCase { "approved_posted", With(Open(), 1, 1, 0, false), "++-- &Unpost = hidden" },
        OfferCase { "approved_invoiced", With(Open(), 1, 0, 0, false, false), "+--- &Post = hidden" },
        OfferCase { "approved_in_detail_only", With(Open(), 0, 0, 0, true), "---- - = hidden" },
        OfferCase { "approved_two", With(Open(), 2, 0, 0, false), "--++ - = hidden" },
        OfferCase { "closed_period", InPeriod(With(Open(), 1, 0, 0, false), Short { 1 }), "---- - - hidden" },
        OfferCase { "final_period", InPeriod(With(Open(), 0, 0, 0, false), Short { 2 }), "---- - - hidden" },
        OfferCase { "missing_period", InPeriod(With(Open(), 1, 0, 0, false), std::nullopt), "---- - = hidden" },
        OfferCase { "empty_list", EmptyList(), "---- - = shown" },
        OfferCase { "header_missing", HeaderMissing(), "---- - = hidden" }),
    [](const ::testing::TestParamInfo<OfferCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv
