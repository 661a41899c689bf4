#include "module/document/approval.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/m5torv/m5torv.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <string>

// The Approve button of the receipt list under the demo's sequential rule without groups for GR/MAN/001
// (JKT/104): APPROVER approves first, SUPER (a level-3 supervisor) second.
namespace tv::testing {
namespace {

constexpr const char* kNumber = "GR/MAN/001";
constexpr const char* kOutOfTurn = "Access denied !|Another user must approve first.";

// What the operator saw in one session of the list: the row highlighted, then after pressing Approve.
struct ApproveSession {
    ControlState before;
    ControlState after;
    ControlState post_after;
    std::vector<ShownBox> boxes;
};

class ReceiptListApproval : public ReceiptListTest {
protected:
    void SetUp() override
    {
        ReceiptListTest::SetUp();
        m_display.boxes_scripted = false;
    }

    ApproveSession PressApproveAs(const std::string& login)
    {
        LogIn(login);
        const std::size_t first = m_display.snapshots.size();
        const std::size_t boxes = m_display.boxes.size();
        m_display.script.In("TReceipt").ChooseRowWith("?LIST", kNumber).Press("?APPROVE").Close();
        RunList();
        ApproveSession session;
        if (m_display.snapshots.size() != first + 3) {
            ADD_FAILURE() << login << ": " << m_display.snapshots.size() - first << " snapshots";
            return session;
        }
        session.before = m_display.snapshots[first + 1].At("?APPROVE");
        session.after = m_display.snapshots[first + 2].At("?APPROVE");
        session.post_after = m_display.snapshots[first + 2].At("?POST");
        session.boxes.assign(m_display.boxes.begin() + static_cast<std::ptrdiff_t>(boxes), m_display.boxes.end());
        return session;
    }

    // The Approve button as the login finds it on the receipt, without pressing it.
    ControlState ApproveButtonFor(const std::string& login)
    {
        LogIn(login);
        const std::size_t first = m_display.snapshots.size();
        m_display.script.In("TReceipt").ChooseRowWith("?LIST", kNumber).Close();
        RunList();
        if (m_display.snapshots.size() != first + 2) {
            ADD_FAILURE() << login << ": " << m_display.snapshots.size() - first << " snapshots";
            return {};
        }
        return m_display.snapshots[first + 1].At("?APPROVE");
    }

    // The header form's unapproval of approval row `number` by `login`; a passed unapproval shows nothing.
    approval::Outcome Unapprove(const std::string& login, Short number)
    {
        LogIn(login);
        const DisplayScope scope(m_display);
        const std::size_t boxes = m_display.boxes.size();
        Access::INTRANSHDR.Open();
        Access::INTRANSHDRAPPROVAL.Open();
        INT4.SiteID = "JKT";
        INT4.Sys = 104;
        INT6.SiteID = "JKT";
        INT6.Sys = 104;
        INT6.ApproverNo = number;
        approval::Outcome outcome = approval::Outcome::RowMissing;
        if (Access::INTRANSHDR.TryFetch(INT4.KEY1) == 0 && Access::INTRANSHDRAPPROVAL.TryFetch(INT6.KEY1) == 0) {
            const approval::FormButton button
                = approval::FormApproveButton(true, false, ds_CurrentLevel(GLO.AppNumQueue.Get()));
            EXPECT_EQ(button.caption, "Unapprove") << login;
            EXPECT_TRUE(button.enabled) << login;
            outcome = approval::UnapproveTransaction(
                approval::kReceipt, button.approver, approval::ReadRule(approval::Path::Form));
        }
        Access::INTRANSHDRAPPROVAL.Close();
        Access::INTRANSHDR.Close();
        EXPECT_EQ(m_display.boxes.size(), boxes) << m_display.boxes.back().box.text;
        return outcome;
    }

    static std::string RowsApproved()
    {
        return Scalar("SELECT group_concat(Approved, '') FROM (SELECT Approved FROM INTransHdrApproval "
                      "WHERE Sys = 104 ORDER BY ApproverNo)")
            .ToText();
    }

    static long HeaderApproved()
    {
        return static_cast<long>(Scalar("SELECT Approved FROM INTransHdr WHERE Sys = 104").ToInt());
    }
};

TEST_F(ReceiptListApproval, SecondApproverOutOfTurnIsRefusedAndNothingIsWritten)
{
    const ApproveSession session = PressApproveAs("SUPER");
    EXPECT_TRUE(session.before.enabled);
    EXPECT_EQ(session.before.text, "&Approve");
    ASSERT_EQ(session.boxes.size(), 1U);
    EXPECT_EQ(session.boxes[0].box.text, kOutOfTurn);
    EXPECT_EQ(session.boxes[0].box.title, "Warning");
    EXPECT_EQ(session.boxes[0].box.icon, Icon::Stop);
    EXPECT_EQ(session.boxes[0].number, kNumber);
    // Refused: the row is still the supervisor's to approve once the first approver has.
    EXPECT_TRUE(session.after.enabled);
    EXPECT_EQ(RowsApproved(), "00");
    EXPECT_EQ(
        Scalar("SELECT count(*) FROM INTransHdrApproval WHERE Sys = 104 AND ApprovedDate IS NOT NULL").ToInt(), 0);
}

TEST_F(ReceiptListApproval, ApproversInTurnApproveTheReceiptAndUnapprovalOpensItAgain)
{
    const ApproveSession first = PressApproveAs("APPROVER");
    EXPECT_TRUE(first.before.enabled);
    EXPECT_TRUE(first.boxes.empty()) << first.boxes.front().box.text;
    EXPECT_FALSE(first.after.enabled);
    EXPECT_EQ(first.after.text, "&Approve");
    EXPECT_FALSE(first.post_after.enabled);
    EXPECT_EQ(RowsApproved(), "10");
    EXPECT_EQ(Scalar("SELECT ApprovedDate FROM INTransHdrApproval WHERE Sys = 104 AND ApproverNo = 1").ToText(),
        "2026-12-20");
    EXPECT_EQ(HeaderApproved(), 0);

    const ApproveSession second = PressApproveAs("SUPER");
    EXPECT_TRUE(second.before.enabled);
    EXPECT_TRUE(second.boxes.empty()) << second.boxes.front().box.text;
    EXPECT_FALSE(second.after.enabled);
    // The last approval approves the receipt: the list now offers posting.
    EXPECT_TRUE(second.post_after.enabled);
    EXPECT_EQ(second.post_after.text, "&Post");
    EXPECT_EQ(RowsApproved(), "11");
    EXPECT_EQ(HeaderApproved(), 1);

    // Unapproval is the header form's: the last approver first, then the first approver.
    EXPECT_EQ(Unapprove("SUPER", 2), approval::Outcome::Written);
    EXPECT_EQ(RowsApproved(), "10");
    EXPECT_TRUE(ApproveButtonFor("SUPER").enabled);
    EXPECT_EQ(Unapprove("APPROVER", 1), approval::Outcome::Written);
    EXPECT_EQ(RowsApproved(), "00");
    EXPECT_EQ(HeaderApproved(), 0);
    EXPECT_TRUE(ApproveButtonFor("APPROVER").enabled);

    // Approved again, then taken back by the supervisor on the first approver's row.
    EXPECT_TRUE(PressApproveAs("APPROVER").boxes.empty());
    EXPECT_FALSE(ApproveButtonFor("APPROVER").enabled);
    EXPECT_EQ(Unapprove("SUPER", 1), approval::Outcome::Written);
    EXPECT_EQ(RowsApproved(), "00");
    EXPECT_TRUE(ApproveButtonFor("APPROVER").enabled);

    EXPECT_EQ(Scalar("SELECT group_concat(Text, ' / ') FROM (SELECT Text FROM ZVExceptionLog ORDER BY LogID)").ToText(),
        "User SUPER unapprove trno: GR/MAN/001 / User APPROVER unapprove trno: GR/MAN/001"
        " / Supervisor (SUPER) unapprove trno: GR/MAN/001");
    EXPECT_EQ(
        Scalar("SELECT count(*) FROM INTransHdrApproval WHERE Sys = 104 AND ApprovedDate IS NOT NULL").ToInt(), 0);
}

// While the approver looks at the receipt, another window prints it, invoices it and notes something on
// it: approving writes the approval row and nothing of the header the list read before.
TEST_F(ReceiptListApproval, ApprovingKeepsWhatAnotherWindowStoredOnTheHeaderMeanwhile)
{
    LogIn("APPROVER");
    m_display.after_snapshot[1] = [] {
        Exec("UPDATE INTransHdr SET Printed = 1, InvoiceNo = 'INV-9', HeaderNote = 'Checked at the dock' "
             "WHERE Sys = 104");
    };
    m_display.script.In("TReceipt").ChooseRowWith("?LIST", kNumber).Press("?APPROVE").Close();
    RunList();
    EXPECT_EQ(RowsApproved(), "10");
    EXPECT_EQ(
        Scalar("SELECT Printed || ' ' || InvoiceNo || ' ' || HeaderNote FROM INTransHdr WHERE Sys = 104").ToText(),
        "1 INV-9 Checked at the dock");
}

// Logins without a row of their own on the receipt find the button disabled.
TEST_F(ReceiptListApproval, ALoginWithoutAnApprovalRowCannotApprove)
{
    const ControlState button = ApproveButtonFor("CLERK");
    EXPECT_FALSE(button.enabled);
    EXPECT_EQ(button.text, "&Approve");
}

} // namespace
} // namespace tv::testing
