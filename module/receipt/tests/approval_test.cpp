/*
 * Tests receipt approval against a database: who may approve or unapprove and in which order, what
 * blocks an approval, what is logged, and how the form's button looks. An ApprovalPaths case
 * alters rows by SQL, logs in, loads the header and runs one action, then compares the outcome,
 * the message box and the stored Approved values. INT4 and INT6 are shared buffers, so the header
 * and the approval row have to be fetched before the code under test is called.
 */
#include "module/document/approval.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/volre/records.h"

#include <vector>

namespace tv::testing {
namespace {

using namespace tv::approval;

// Receipt 104 (GR/MAN/001, type RCVM) is open; rule 1 has APPROVER (1, group 1) then SUPER (2, group 2).
constexpr const char* kApproveFirst = "UPDATE INTransHdrApproval SET Approved = 1, ApprovedDate = '2026-12-19' "
                                      "WHERE Sys = 104 AND ApproverNo = 1";
// Together with kApproveFirst this leaves both rows approved, the starting point of the unapproval
// tests.
constexpr const char* kApproveSecond = "UPDATE INTransHdrApproval SET Approved = 1, ApprovedDate = '2026-12-19' "
                                       "WHERE Sys = 104 AND ApproverNo = 2";
// Sets the amount on each line of the receipt; LaterGroupWaits uses it together with the approver
// rows of set 2.
constexpr const char* kByGroups = "UPDATE INTransDtl SET NetAmt = 200000000000 WHERE Sys = 104";
// Adds one unapproved row for each user of set 2 with the number raised by 10, so user 1 becomes
// approver 11. LaterGroupWaits deletes the old rows first and expects "000" afterwards, which
// means the set has three users.
constexpr const char* kRebuildByGroups
    = "INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) "
      "SELECT 'JKT', 104, ApproverNo + 10, ApproverID, 0, GroupNo FROM ZVApprovalSetUser WHERE PK = 2";

// List and Form are separate entry points because the same refusal can look different: an approval
// out of turn shows the Stop icon from the list and Exclamation from the form.
enum class Action { List, Form, Unapprove, Immediate };

struct ApprovalCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* login;
    // Run in the order given, before the login; in LaterGroupWaits the delete has to come before
    // the rebuild.
    std::vector<const char*> prepare;
    Action action;
    Short row; // the approval row acted on; 0: the login's own
    Outcome outcome;
    const char* message; // the box shown, "" for none
    Icon icon;
    const char* rows; // Approved of each row in approver order
    // Expected INTransHdr.Approved: 1 with rows "11", but also with "01" in NoRuleNoOrder, where
    // the type's AppSetID is empty. It is 0 while an approval is still due.
    Short header_approved;
};

class ApprovalPaths
    : public ReceiptListTest
    , public ::testing::WithParamInterface<ApprovalCase> {
protected:
    void SetUp() override
    {
        ReceiptListTest::SetUp();
        m_display.boxes_scripted = false;
    }

    // Returns void because ASSERT_EQ needs that; a failed fetch ends this helper, not the test
    // that called it.
    static void LoadHeader()
    {
        Access::INTRANSHDR.Open();
        INT4.SiteID = "JKT";
        INT4.Sys = 104;
        ASSERT_EQ(Access::INTRANSHDR.Fetch(INT4.KEY1), 0);
        Access::INTRANSHDR.Close();
    }

    // Number 0 searches by login instead: on the unaltered receipt APPROVER gives number 1 in
    // group 1, SUPER number 2 in group 2. Another number picks that row whoever is logged in,
    // which is how a supervisor acts on someone else's.
    static Approver RowOf(Short number, const std::string& login)
    {
        const std::string where
            = number != 0 ? "ApproverNo = " + std::to_string(number) : "ApproverID = '" + login + "'";
        return { static_cast<Short>(
                     Scalar("SELECT ApproverNo FROM INTransHdrApproval WHERE Sys = 104 AND " + where).ToInt()),
            static_cast<Byte>(Scalar("SELECT GroupNo FROM INTransHdrApproval WHERE Sys = 104 AND " + where).ToInt()) };
    }
};

TEST_P(ApprovalPaths, ChecksInOrderThenMarksOnlyTheApproversRow)
{
    const ApprovalCase& c = GetParam();
    const DisplayScope scope(m_display);
    for (const char* statement : c.prepare) {
        Exec(statement);
    }
    LogIn(c.login);
    LoadHeader();
    // Looked up after the prepare statements, so LaterGroupWaits gets the rebuilt row of SUPER
    // with its raised number.
    const Approver approver = RowOf(c.row, c.login);
    const InvoiceFacts facts;
    const FormHooks hooks;
    Outcome outcome = Outcome::Ended;
    Short sequential = 1;
    switch (c.action) {
    case Action::List:
        outcome = ApproveFromList(kReceipt, approver, facts);
        break;
    case Action::Form:
        // ReadRule is given only the path and no receipt, so it is called after LoadHeader has
        // filled the buffer.
        outcome = ApproveFromForm(kReceipt, approver, ReadRule(Path::Form), facts, hooks);
        break;
    case Action::Unapprove:
        outcome = UnapproveTransaction(kReceipt, approver, ReadRule(Path::Form));
        break;
    case Action::Immediate:
        outcome = ApproveImmediately(kReceipt, true, sequential, facts);
        break;
    }
    EXPECT_EQ(outcome, c.outcome);
    // An empty message means that no box may have opened. The text of the first box is read only
    // when this check fails, and then there is one.
    if (*c.message == '\0') {
        EXPECT_TRUE(m_display.boxes.empty()) << m_display.boxes.front().box.text;
    } else {
        // Exactly one box is expected, so a second one fails as well; the assertion also stops the
        // test before front() is used on an empty list.
        ASSERT_EQ(m_display.boxes.size(), 1U);
        EXPECT_EQ(m_display.boxes.front().box.text, c.message);
        EXPECT_EQ(m_display.boxes.front().box.icon, c.icon);
    }
    // The inner SELECT sorts first, so the values are joined in approver order: row 1 approved and
    // row 2 open give "10".
    EXPECT_EQ(Scalar("SELECT group_concat(Approved, '') FROM (SELECT Approved FROM INTransHdrApproval "
                     "WHERE Sys = 104 ORDER BY ApproverNo)")
                  .ToText(),
        c.rows);
    EXPECT_EQ(Scalar("SELECT Approved FROM INTransHdr WHERE Sys = 104").ToInt(), c.header_approved);
}

// FirstApproverInTurn starts from "00" and ends with "10", the header still at 0; with
// kApproveFirst run beforehand, SUPER's approval gives "11" and the header turns to 1. A Refused
// case expects the rows just as its statements left them, which proves that nothing was written.
// Ended in ImmediateWithoutARow is different from a refusal: CLERK has no row, so no box opens and
// nothing changes.
INSTANTIATE_TEST_SUITE_P(Receipt, ApprovalPaths,
    ::testing::Values(ApprovalCase { "FirstApproverInTurn", "APPROVER", {}, Action::List, 0, Outcome::Written, "",
                          Icon::None, "10", 0 },
        ApprovalCase { "SecondApproverOutOfTurn", "SUPER", {}, Action::List, 0, Outcome::Refused,
            "Access denied !|Another user must approve first.", Icon::Stop, "00", 0 },
        ApprovalCase { "SecondApproverOutOfTurnOnTheForm", "SUPER", {}, Action::Form, 0, Outcome::Refused,
            "Access denied !|Another user must approve first.", Icon::Exclamation, "00", 0 },
        ApprovalCase { "LastApproverCompletesTheApproval", "SUPER", { kApproveFirst }, Action::List, 0,
            Outcome::Written, "", Icon::None, "11", 1 },
        ApprovalCase { "ProvisionalNumber", "APPROVER", { "UPDATE INTransHdr SET TrNo = ':0007' WHERE Sys = 104" },
            Action::List, 0, Outcome::Refused, "Cannot approve document with malformed transaction number (:nnn...).",
            Icon::Stop, "00", 0 },
        ApprovalCase { "ProvisionalNumberOnTheForm", "APPROVER",
            { "UPDATE INTransHdr SET TrNo = ':0007' WHERE Sys = 104" }, Action::Form, 0, Outcome::Refused,
            "Cannot approve document with malformed transaction number (:nnn...).", Icon::Exclamation, "00", 0 },
        ApprovalCase { "ExtraFieldNotSet", "APPROVER",
            { "UPDATE INTransHdr SET String1 = '' WHERE Sys = 104",
                "INSERT OR IGNORE INTO ZVHeaderTransaction (ID, Transcode) VALUES ('HT1', 'Receiving')" },
            Action::List, 0, Outcome::Refused, "Access denied !|One or more extra fields has not been set.", Icon::Stop,
            "00", 0 },
        ApprovalCase { "NoLines", "APPROVER", { "DELETE FROM INTransDtl WHERE Sys = 104" }, Action::List, 0,
            Outcome::Refused, "Access denied !|Transaction detail is empty.", Icon::Stop, "00", 0 },
        ApprovalCase { "LineWithoutQuantity", "APPROVER", { "UPDATE INTransDtl SET QT = 0 WHERE Sys = 104" },
            Action::List, 0, Outcome::Refused, "Access denied !|One or more item(s) has no quantity.", Icon::Stop, "00",
            0 },
        ApprovalCase { "FixedAssetUnknown", "APPROVER", { "UPDATE INTransDtl SET FA_No = 'FA-404' WHERE Sys = 104" },
            Action::List, 0, Outcome::Refused, "Access denied !|Fixed Asset Type for Entity PTA is not valid.",
            Icon::Exclamation, "00", 0 },
        ApprovalCase { "OnlyAllocatedTrailers", "APPROVER",
            { "UPDATE INTransDtl SET LineType = 'T', Minus_ = 1 WHERE Sys = 104" }, Action::Immediate, 0,
            Outcome::Refused, "Cannot approve! Trailer items allocated to non-existent normal items.", Icon::Stop, "00",
            0 },
        ApprovalCase { "TrailersWithoutBasisPass", "APPROVER",
            { "UPDATE INTransDtl SET LineType = 'T', Minus_ = 0 WHERE Sys = 104" }, Action::List, 0, Outcome::Written,
            "", Icon::None, "10", 0 },
        ApprovalCase { "LaterGroupWaits", "SUPER",
            { kByGroups, "DELETE FROM INTransHdrApproval WHERE Sys = 104", kRebuildByGroups,
                "UPDATE ZVApprovalSetDtl SET Sequential = 1 WHERE PK = 2" },
            Action::List, 0, Outcome::Refused, "Access denied !|Another group must approve first.", Icon::Stop, "000",
            0 },
        ApprovalCase { "NoRuleNoOrder", "SUPER", { "UPDATE ZVTRType SET AppSetID = '' WHERE TrType = 'RCVM'" },
            Action::List, 0, Outcome::Written, "", Icon::None, "01", 1 },
        ApprovalCase { "ImmediateForTheLoginsRow", "APPROVER", {}, Action::Immediate, 0, Outcome::Written, "",
            Icon::None, "10", 0 },
        ApprovalCase {
            "ImmediateWithoutARow", "CLERK", {}, Action::Immediate, 0, Outcome::Ended, "", Icon::None, "00", 0 },
        ApprovalCase { "LastApproverUnapproves", "SUPER", { kApproveFirst, kApproveSecond }, Action::Unapprove, 0,
            Outcome::Written, "", Icon::None, "10", 0 },
        ApprovalCase { "FirstApproverMustWaitForTheLater", "APPROVER", { kApproveFirst, kApproveSecond },
            Action::Unapprove, 0, Outcome::Refused, "Access denied !|Another user must unapprove first.",
            Icon::Exclamation, "11", 1 },
        ApprovalCase { "SupervisorUnapprovesAnotherRow", "SUPER", { kApproveFirst }, Action::Unapprove, 1,
            Outcome::Written, "", Icon::None, "00", 0 },
        ApprovalCase { "UsedByAnInspectionSheet", "SUPER",
            { kApproveFirst,
                "INSERT INTO INItemInspectSheet (SiteID, Sys, TRNo, OrderNo, Void_) "
                "VALUES ('JKT', 900, 'QA-1', 'GR/MAN/001', 0)" },
            Action::Unapprove, 1, Outcome::Refused, "Cannot approve! This Receiving has used in Inspection Sheet.",
            Icon::Stop, "10", 0 }),
    [](const auto& tested) { return std::string(tested.param.name); });

class ApprovalLog : public ReceiptListTest { };

// SUPER takes back two rows: row 2 is its own and is logged as "User", row 1 belongs to APPROVER
// and is logged as "Supervisor". Row 2 goes first because an earlier approver's row has to wait
// for the later one.
TEST_F(ApprovalLog, UnapprovalNamesTheUserOrTheSupervisor)
{
    m_display.boxes_scripted = false;
    const DisplayScope scope(m_display);
    Exec(kApproveFirst);
    Exec(kApproveSecond);
    LogIn("SUPER");
    Access::INTRANSHDR.Open();
    INT4.SiteID = "JKT";
    INT4.Sys = 104;
    ASSERT_EQ(Access::INTRANSHDR.Fetch(INT4.KEY1), 0);
    const Rule rule = ReadRule(Path::Form);
    ASSERT_EQ(UnapproveTransaction(kReceipt, { 2, 2 }, rule), Outcome::Written);
    // The first unapproval sets the stored header's Approved back to 0, as LastApproverUnapproves
    // shows, so INT4 is read again before the second call.
    ASSERT_EQ(Access::INTRANSHDR.Fetch(INT4.KEY1), 0);
    ASSERT_EQ(UnapproveTransaction(kReceipt, { 1, 1 }, rule), Outcome::Written);
    Access::INTRANSHDR.Close();
    // Sorted by LogID to keep the order of writing; the comparison also fails if anything else was
    // logged.
    EXPECT_EQ(Scalar("SELECT group_concat(Text, ' / ') FROM (SELECT Text FROM ZVExceptionLog ORDER BY LogID)").ToText(),
        "User SUPER unapprove trno: GR/MAN/001 / Supervisor (SUPER) unapprove trno: GR/MAN/001");
    // Both rows got a date from the preparing statements, so 0 shows that unapproving clears the
    // date along with the mark.
    EXPECT_EQ(
        Scalar("SELECT count(*) FROM INTransHdrApproval WHERE Sys = 104 AND ApprovedDate IS NOT NULL").ToInt(), 0);
}

struct ButtonCase {
    const char* name;
    const char* login;
    const char* prepare;
    // The approval row loaded into INT6; it need not belong to the login.
    Short row;
    // The supervisor cases pass 3 and the others 1.
    Long level;
    const char* caption;
    bool enabled;
};

class FormApprovalButton
    : public ReceiptListTest
    , public ::testing::WithParamInterface<ButtonCase> { };

// FormApproveButton receives neither the header nor the row, so both must be in their buffers
// before it is called.
TEST_P(FormApprovalButton, CaptionAndEnablingFollowTheSelectedRow)
{
    const ButtonCase& c = GetParam();
    if (*c.prepare != '\0') {
        Exec(c.prepare);
    }
    LogIn(c.login);
    Access::INTRANSHDR.Open();
    Access::INTRANSHDRAPPROVAL.Open();
    INT4.SiteID = "JKT";
    INT4.Sys = 104;
    ASSERT_EQ(Access::INTRANSHDR.Fetch(INT4.KEY1), 0);
    // Site, receipt and approver number together pick the one approval row, so all three are set
    // before the fetch.
    INT6.SiteID = "JKT";
    INT6.Sys = 104;
    INT6.ApproverNo = c.row;
    ASSERT_EQ(Access::INTRANSHDRAPPROVAL.Fetch(INT6.KEY1), 0);
    const FormButton button = FormApproveButton(true, false, c.level);
    EXPECT_EQ(button.caption, c.caption);
    EXPECT_EQ(button.enabled, c.enabled);
    // The button carries the number of the selected row, not of the login's own: AnotherLoginsRow
    // logs in as APPROVER and expects 2.
    EXPECT_EQ(button.approver.number, c.row);
    Access::INTRANSHDRAPPROVAL.Close();
    Access::INTRANSHDR.Close();
}

// The caption follows the row's mark, while enabling depends on who is logged in: level 3 may
// unapprove another login's row but not approve it. PostedDocument differs from OwnOpenRow only in
// Posted, which is enough to disable the button.
INSTANTIATE_TEST_SUITE_P(Rows, FormApprovalButton,
    ::testing::Values(ButtonCase { "OwnOpenRow", "APPROVER", "", 1, 1, "Approve", true },
        ButtonCase { "OwnApprovedRow", "APPROVER", kApproveFirst, 1, 1, "Unapprove", true },
        ButtonCase { "AnotherLoginsRow", "APPROVER", "", 2, 1, "Approve", false },
        ButtonCase { "SupervisorOnAnApprovedRow", "CLERK", kApproveFirst, 1, 3, "Unapprove", true },
        ButtonCase { "SupervisorOnAnOpenRow", "CLERK", "", 1, 3, "Approve", false },
        ButtonCase {
            "PostedDocument", "APPROVER", "UPDATE INTransHdr SET Posted = 1 WHERE Sys = 104", 1, 1, "Approve", false }),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace tv::testing
