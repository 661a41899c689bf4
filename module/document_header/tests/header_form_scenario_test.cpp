#include "module/document_header/tests/header_form_fixture.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <algorithm>

namespace tv::testing {
namespace {

// CLERK becomes the first of the two approvers of small receipts, so a new receipt can be approved at once.
const std::string kClerkApprovesFirst
    = "UPDATE ZVApprovalSetUser SET ApproverID = 'CLERK' WHERE PK = 1 AND ApproverNo = 1";

TEST_F(HeaderFormTest, OkOnANewHeaderWithoutLinesStoresItBeforeTheApproversAreRebuilt)
{
    Exec(kClerkApprovesFirst);
    GLO.InTrType = String<5>("RCVL");
    // The login's preference ticks "Immediate Approve" on every new receipt.
    GLO.ImmediateApprove = 1;
    const long headers = Count("SELECT COUNT(*) FROM INTransHdr");
    m_form_display.script.In("fReceipt").Type("?INT4:SUPPID", "S001");
    m_form_display.script.ExpectMessage(
        "Supplier Ship To is not set. Please insert manually.", "Warning", Icon::Exclamation);
    m_form_display.script.In("fReceipt")
        .Type("?INT4:SUPPSHIPTO", "S001-CKR")
        .Type("?INT4:STRING1", "WHS")
        .Type("?INT4:STRING2", "CC-100")
        .Press("?OK");
    // The rebuild found the stored header and gave CLERK a row; approving a receipt without lines is refused,
    // which does not stop the completion.
    m_form_display.script.ExpectMessage("Access denied !|Transaction detail is empty.", "Warning", Icon::Exclamation);
    EXPECT_EQ(RunForm(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers + 1);
    const Value sys = Scalar("SELECT Sys FROM INTransHdr WHERE TrNo = 'GRL-2612-0001' AND Saved_ = 1");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = ?", { sys }), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = ? AND ApproverID = 'CLERK'"
                    " AND Approved = 0",
                  { sys }),
        1);
}

// GR/MAN/001 nets 589,050: within the band of two approvers in turn, far below the band that adds CLERK.
TEST_F(HeaderFormTest, OkRebuildsTheApproversForTheDocumentsAmountItself)
{
    Exec("DELETE FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = 104");
    Exec("UPDATE INTransHdr SET SuppID = 'S001', SuppShipTo = 'S001-CKR' WHERE SiteID = 'JKT' AND Sys = 104");
    LoadHeader("JKT", 104);
    m_form_display.script.In("fReceipt").Press("?OK");
    EXPECT_EQ(RunForm(RequestChange), ResponseCompleted);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = 104"), 2);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = 104 AND ApproverID = 'CLERK'"),
        0);
}

// GR/MAN/001 waits for APPROVER, then SUPER. APPROVER approves it on the form's approval tab, and takes the
// approval back there: the button follows the selected row and the form the document's state.
TEST_F(HeaderFormTest, TheApprovalTabsButtonApprovesAndUnapprovesTheSelectedRow)
{
    LogIn("APPROVER");
    Grant("fReceipt", kAllAreas, "APPROVER");
    // The approver's row after one press of the button on a form opened for change.
    auto press_approve = [this] {
        LoadHeader("JKT", 104);
        m_form_display.script.In("fReceipt").ChooseRowWith("?LIST:2", "APPROVER").Press("?APPROVE").Press("?CANCEL");
        EXPECT_EQ(RunForm(RequestChange), ResponseCancelled);
        return Count("SELECT Approved FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = 104 AND ApproverNo = 1");
    };
    EXPECT_EQ(press_approve(), 1);
    EXPECT_EQ(Scalar("SELECT ApprovedDate FROM INTransHdrApproval WHERE Sys = 104 AND ApproverNo = 1").ToText(),
        "2026-12-20");
    ASSERT_FALSE(m_form_display.snapshots.empty());
    EXPECT_EQ(m_form_display.snapshots.back().At("?APPROVE").text, "Unapprove");

    EXPECT_EQ(press_approve(), 0);
    EXPECT_EQ(Scalar("SELECT Text || '|' || LoginID FROM ZVExceptionLog ORDER BY LogID DESC LIMIT 1").ToText(),
        "User APPROVER unapprove trno: GR/MAN/001|APPROVER");
}

// Insert from the list of a one-order receipt: the operator picks the supplier and its order, the server
// downloads the order's lines, OK numbers, stores and approves the receipt at once; then it is changed and viewed.
TEST_F(HeaderFormTest, AOneOrderReceiptInsertedFromTheListIsDownloadedNumberedAndApprovedAtOnce)
{
    Exec(kClerkApprovesFirst);
    GLO.ImmediateApprove = 1;
    const long headers = Count("SELECT COUNT(*) FROM INTransHdr");
    const long outstanding = Count("SELECT COUNT(*) FROM vSO_Outstanding WHERE TRNo = 'PO-2612-001'");
    ASSERT_GT(outstanding, 0);
    ScriptedDisplay& script = m_display.script;
    script.In("TReceipt").Press("?INSERT");
    script.In("fReceipt").Press("?CALLLOOKUP");
    script.In("SelectSuppID2").ChooseRowWith("?LIST", "S001").Key(13);
    // S001 is not its own parent; the order brings its ship-to address.
    script.ExpectMessage("Supplier Ship To is not set. Please insert manually.", "Warning", Icon::Exclamation);
    script.In("fReceipt").Press("?CALLLOOKUP:2");
    script.In("Select_POBatchOut_NoProject").ChooseRowWith("?LIST", "PO-2612-001").Key(13);
    script.In("fReceipt").Press("?OK");
    script.In("TReceipt").Close();
    RunList();
    EXPECT_TRUE(script.Finished()) << script.Account();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers + 1);
    const Value sys
        = Scalar("SELECT Sys FROM INTransHdr WHERE TrNo = 'GR1-2612-0003' AND Saved_ = 1 AND TrType = 'RCV1'"
                 " AND OrderNo = 'PO-2612-001' AND SuppID = 'S001' AND SuppShipTo = 'S001-CKR'");
    ASSERT_FALSE(sys.IsNull());
    // The order's outstanding lines, counted before the receipt took them.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = ?", { sys }), outstanding);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = ? AND ApproverID = 'CLERK'"
                    " AND Approved = 1",
                  { sys }),
        1);
    ASSERT_FALSE(m_display.snapshots.empty());
    const std::vector<std::string> numbers = m_display.snapshots.back().Column(8);
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), "GR1-2612-0003"), numbers.end());

    // Its approval has begun, so a change finds the header locked; OK completes and stores nothing new.
    script.In("TReceipt").ChooseRowWith("?LIST", "GR1-2612-0003").Press("?CHANGE");
    script.In("fReceipt").Press("?OK");
    script.In("TReceipt").Close();
    RunList();
    EXPECT_TRUE(script.Finished()) << script.Account();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers + 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = ? AND ApproverID = 'CLERK'"
                    " AND Approved = 1",
                  { sys }),
        1);

    // A view opens no lookup (a picker window would find the script empty) and closes on OK.
    LoadHeader("JKT", static_cast<Long>(sys.ToInt()));
    m_form_display.script.In("fReceipt").Press("?CALLLOOKUP:10").Press("?OK");
    EXPECT_EQ(RunForm(RequestView), ResponseCancelled);
}

} // namespace
} // namespace tv::testing
