/*
 * Checks the purchase-return list: its layout, access areas, rows and settings, and which buttons
 * it offers for which return. Tests that run the list prepare rows by SQL and queue operator steps
 * first, then call RunList, which plays them. The display keeps a snapshot of the list as it opens
 * and after a row is chosen, so index 0 is the opening state and index 1 the state after the first
 * ChooseRow. Parameterized cases cover the button states, the access masks and the update buttons.
 */
#include "module/document/document_list_columns.h"
#include "module/return/return_list_areas.h"
#include "module/return/tests/return_fixture.h"
#include "platform/m5torv/m5torv.h"
#include "platform/volre/globals.h"

#include <algorithm>

// The purchase-return list as a clerk opens it and moves over its rows.
namespace tv::testing {
namespace {

using namespace document_list;

// In date order, the order in which the list has to show them.
const std::vector<std::string> kClerkReturns { "RT-2612-0001", "RT-2612-0002", "RT-2612-0003" };
constexpr std::string_view kDeleteQuestionText = "Are you sure you want to delete the highlighted record?";

TEST(ReturnListLayout, HasTheReturnsTitleAndNoInvoiceSchedules)
{
    const Layout layout = LoadLayoutFromSources("talvo008");
    EXPECT_EQ(layout.window.title, "Purchase Return");
    EXPECT_EQ(layout.window.icon, "urv-gear.ico");
    const auto named = [&layout](const std::string& name) {
        return std::any_of(layout.controls.begin(), layout.controls.end(),
            [&name](const ControlDef& control) { return control.name == name; });
    };
    for (const char* name : { "?LIST", "?POST", "?INVOICE", "?VOID", "?CHANGETRNO", "?GROUP1", "?GROUPREPRINT",
             "?GROUP3", "?PRINT6", "?SORTBUTTON" }) {
        EXPECT_TRUE(named(name)) << name;
    }
    EXPECT_FALSE(named("?GROUPINVSCH"));
    EXPECT_FALSE(named("?CREATEINVSCH"));
    const auto list = std::find_if(layout.controls.begin(), layout.controls.end(),
        [](const ControlDef& control) { return control.name == "?LIST"; });
    ASSERT_NE(list, layout.controls.end());
    ASSERT_EQ(list->columns.size(), 17U);
    // Column numbers count from 1 and the vector from 0, hence the - 1.
    EXPECT_EQ(list->columns[kNetAmountColumn - 1].header, "Net Amount");
}

TEST(ReturnListAreas, PutReprintAndCreateInvoiceRightAfterPreview)
{
    const AccessAreas& areas = return_list::ReturnListAreas();
    EXPECT_EQ(areas.registered_name, "TReceiptReturn");
    EXPECT_TRUE(IsAccessAreaList(areas.area_list));
    // A name's position, counted from 0, is its bit in the access mask: Access 0, Approve 13,
    // Post/Unpost 14, Reprint 16, Create Invoice 17. The empty name between Price and Print2 holds
    // bit 8, so dropping it would shift the areas after it and change what stored masks grant.
    EXPECT_TRUE(
        areas.area_list.starts_with("Access|Insert|Change|Delete|Print|Restrict ChangeNo|Void|Price||Print2|"
                                    "Print3|Print4|Print5|Approve|Post/Unpost|Preview|Reprint|Create Invoice|"));
}

TEST_F(ReturnListTest, ShowsThePeriodsReturnsWithTheirIconsAndSetsTheTransactionCode)
{
    // Outside the clerk's view: a return of another period and a receipt.
    Exec("INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, TrNo, TrDate, TrType, TransCode) VALUES"
         " ('JKT', 301, 202611, 'PTA', 'RT-2611-0009', '2026-11-20', 'RTN1', 2)");
    // Marks the approved return as printed too, so that the first row has to show two icons, each
    // in its own place.
    Exec("UPDATE INTransHdr SET Printed = 1 WHERE Sys = 201");
    // Cleared first, so the 2 checked below must have been set by the list.
    GLO.TransCode = Short { 0 };
    m_display.script.In("TReceiptReturn").Close();
    EXPECT_EQ(RunList(), ResponseCancelled);
    ASSERT_FALSE(m_display.snapshots.empty());
    const ListSnapshot& seen = m_display.snapshots.front();
    EXPECT_EQ(seen.Column(kNumberColumn), kClerkReturns);
    ASSERT_EQ(seen.rows.size(), 3U);
    // Void, posted, printed, approved.
    const auto icons = [&seen](std::size_t row) {
        // A row with fewer than four icons gives a shorter vector, which fails the comparison
        // instead of reading past the end.
        const std::vector<int>& all = seen.rows[row].icons;
        return std::vector<int>(all.begin(), all.begin() + std::min<std::ptrdiff_t>(4, std::ssize(all)));
    };
    EXPECT_EQ(icons(0), (std::vector<int> { 0, 0, kIconPrint, kIconYes }));
    EXPECT_EQ(icons(1), (std::vector<int> { 0, 0, 0, 0 }));
    EXPECT_EQ(icons(2), (std::vector<int> { kIconCancel, 0, 0, 0 }));
    EXPECT_EQ(GLO.TransCode.Get(), 2);
    const auto list = std::find_if(m_display.opened.begin(), m_display.opened.end(),
        [](const OpenedWindow& window) { return window.procedure == "TReceiptReturn"; });
    ASSERT_NE(list, m_display.opened.end());
    EXPECT_EQ(list->title, "Purchase Return");
    // The settings' defaults: no Other Ref. column, two decimals in the control total.
    EXPECT_EQ(seen.other_ref_width, 0);
    EXPECT_EQ(seen.control_total_picture, "@n-25.2");
}

TEST_F(ReturnListTest, ReadsTheReturnsOwnSettings)
{
    // Format 2 is set to 4 decimals and format 1, further down, to 2, so the picture in the
    // control total tells which of the two keys was read. The second setting widens the Other Ref.
    // column from its default 0 to 70.
    SetConfig("IN_QtyFormat2", "4");
    SetConfig("OtherRef_IN_ReturnToSupplier", "1");
    // The receipt's keys do nothing here.
    SetConfig("IN_QtyFormat1", "2");
    m_display.script.In("TReceiptReturn").Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    EXPECT_EQ(m_display.snapshots.front().other_ref_width, 70);
    EXPECT_EQ(m_display.snapshots.front().control_total_picture, "@n-25.4");
}

// Button states after the operator moves to a row.
struct RowCase {
    std::string name;
    std::string setup; // SQL run on the fixture's data first, ";" between statements
    int row;
    bool post;
    // Compared only when post is true; for a disabled button the text given in the case has no
    // effect.
    std::string post_text;
    bool invoice;
    bool void_button;
    bool change_no;
    bool approve;
    bool print;
};

// GoogleTest finds this function by its name and uses it to show the case's name in a failure, in
// place of the object's raw bytes.
void PrintTo(const RowCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class ReturnListButtons
    : public ReturnListTest
    , public ::testing::WithParamInterface<RowCase> { };

TEST_P(ReturnListButtons, FollowTheHighlightedReturn)
{
    const RowCase& tested = GetParam();
    ExecAll(tested.setup);
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", tested.row).Close();
    RunList();
    ASSERT_GE(m_display.snapshots.size(), 2U);
    // Snapshot 0 is the list as it opened; the states to compare are those after the row was
    // chosen. Preview has no field in RowCase because it is expected for every case, the void
    // return included.
    const ListSnapshot& seen = m_display.snapshots[1];
    EXPECT_EQ(seen.selection, tested.row);
    EXPECT_EQ(seen.At("?POST").enabled, tested.post);
    if (tested.post) {
        EXPECT_EQ(seen.At("?POST").text, tested.post_text);
    }
    EXPECT_EQ(seen.At("?INVOICE").enabled, tested.invoice);
    EXPECT_EQ(seen.At("?VOID").enabled, tested.void_button);
    EXPECT_EQ(seen.At("?CHANGETRNO").enabled, tested.change_no);
    EXPECT_EQ(seen.At("?APPROVE").enabled, tested.approve);
    EXPECT_EQ(seen.At("?PRINT").enabled, tested.print);
    EXPECT_TRUE(seen.At("?PREVIEW").enabled);
}

// Makes CLERK, the user working in the list, the first approver of the open return. The approval
// itself is not given: Approved stays 0.
const std::string kClerkApprovesFirst = "UPDATE INTransHdrApproval SET ApproverID = 'CLERK' WHERE Sys = 202 AND "
                                        "ApproverNo = 1";

// Posting turns the caption into Unpost and leaves Create Invoice on, while an invoice number
// takes Create Invoice away and leaves Post. For the open return, Approve needs both an approval
// row of the clerk's own and no invoice number. An empty setup runs nothing, and ExecAll splits
// the combined one at its ";".
INSTANTIATE_TEST_SUITE_P(Rows, ReturnListButtons,
    ::testing::Values(RowCase { "ApprovedOffersPostAndInvoice", "", 1, true, "&Post", true, false, false, false, true },
        RowCase { "PostedOffersUnpost", "UPDATE INTransHdr SET Posted = 1 WHERE Sys = 201", 1, true, "&Unpost", true,
            false, false, false, true },
        RowCase { "ApprovedWithItsDebitNote", "UPDATE INTransHdr SET InvoiceNo = 'DN-1' WHERE Sys = 201", 1, true,
            "&Post", false, false, false, false, true },
        RowCase { "OpenOffersVoidAndChangeNo", "", 2, false, "&Post", false, true, true, false, true },
        RowCase {
            "OwnApprovalRowOffersApprove", kClerkApprovesFirst, 2, false, "&Post", false, true, true, true, true },
        RowCase { "AnInvoiceNumberTakesApproveAway",
            kClerkApprovesFirst + "; UPDATE INTransHdr SET InvoiceNo = 'DN-9' WHERE Sys = 202", 2, false, "&Post",
            false, true, true, false, true },
        // Approved in its lines only: neither posted nor invoiced, whatever the row before offered.
        RowCase { "ApprovedInDetailOnly",
            "UPDATE INTransHdrApproval SET Approved = 1 WHERE Sys = 202 AND ApproverNo = 1", 2, false, "&Post", false,
            false, false, false, true },
        RowCase { "VoidOffersNothing", "", 3, false, "&Post", false, false, false, false, false }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ReturnListTest, MovingFromAnApprovedRowToOneApprovedInDetailTakesCreateInvoiceAway)
{
    // Approves the open return by its first approver only; the header's Approved stays 0, so the
    // return is neither fully open nor approved.
    Exec("UPDATE INTransHdrApproval SET Approved = 1 WHERE Sys = 202 AND ApproverNo = 1");
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kApprovedRow).ChooseRow("?LIST", kOpenRow).Close();
    RunList();
    // One snapshot for the opening and one for each row chosen. Create Invoice is on for row 1 and
    // has to go off with the move to row 2, not keep the state of the row before.
    ASSERT_EQ(m_display.snapshots.size(), 3U);
    EXPECT_TRUE(m_display.snapshots[1].At("?INVOICE").enabled);
    EXPECT_FALSE(m_display.snapshots[2].At("?INVOICE").enabled);
    EXPECT_FALSE(m_display.snapshots[2].At("?POST").enabled);
}

TEST_F(ReturnListTest, EmptyListDisablesTheRowActionsButNotInsert)
{
    // Removes the returns by their transaction code and touches no other documents, so the list is
    // empty although the table need not be.
    Exec("DELETE FROM INTransHdr WHERE TransCode = 2");
    m_display.script.In("TReceiptReturn").Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    const ListSnapshot& seen = m_display.snapshots.front();
    EXPECT_TRUE(seen.rows.empty());
    for (const char* name :
        { "?CHANGETRNO", "?VOID", "?PRINT", "?PREVIEW", "?POST", "?APPROVE", "?INVOICE", "?GROUP3" }) {
        EXPECT_FALSE(seen.At(name).enabled) << name;
    }
    EXPECT_TRUE(seen.At("?INSERT").enabled);
}

TEST_F(ReturnListTest, AClosedPeriodKeepsEnteringPostingAndApprovingDisabled)
{
    Exec("UPDATE ZVPeriod SET Status = 1 WHERE PeriodID = 202612");
    // In an open period row 1 would offer Post and Create Invoice, and row 2 Void, Change No. and,
    // through this update, Approve. Each of these buttons thus has a row on which the period is
    // what holds it back.
    Exec(kClerkApprovesFirst);
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kApprovedRow).ChooseRow("?LIST", kOpenRow).Close();
    RunList();
    ASSERT_EQ(m_display.snapshots.size(), 3U);
    // Starts at 1 to check the two chosen rows and leave out the opening state.
    for (std::size_t at = 1; at < 3; ++at) {
        const ListSnapshot& seen = m_display.snapshots[at];
        for (const char* name : { "?INSERT", "?DELETE", "?POST", "?INVOICE", "?VOID", "?CHANGETRNO", "?APPROVE" }) {
            EXPECT_FALSE(seen.At(name).enabled) << name << " on snapshot " << at;
        }
        EXPECT_TRUE(seen.At("?PRINT").enabled);
        EXPECT_TRUE(seen.At("?PREVIEW").enabled);
    }
}

TEST_F(ReturnListTest, WithoutAnyAreaTheWindowDoesNotOpen)
{
    // A mask of 0 lacks even the Access bit. No steps are queued for the window, so the message is
    // the one thing the script waits for.
    Grant("TReceiptReturn", 0U);
    m_display.script.ExpectMessage(
        std::string(kAccessRestrictedText), std::string(kAccessRestrictedTitle), Icon::Exclamation);
    EXPECT_EQ(RunList(), ResponseCancelled);
    EXPECT_TRUE(m_display.snapshots.empty());
}

// Areas by the return's own bit layout: Reprint at 16 and Create Invoice at 17.
struct AreaCase {
    std::string name;
    std::uint32_t mask;
    std::vector<std::string> visible;
    std::vector<std::string> hidden;
};

class ReturnListAreasApplied
    : public ReturnListTest
    , public ::testing::WithParamInterface<AreaCase> { };

TEST_P(ReturnListAreasApplied, ShowWhatTheMaskGrants)
{
    Grant("TReceiptReturn", GetParam().mask);
    m_display.script.In("TReceiptReturn").Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    const ListSnapshot& seen = m_display.snapshots.front();
    // Tests visibility, not enabling: an area that is not granted hides its control, whereas the
    // state of the highlighted return merely disables it.
    for (const std::string& name : GetParam().visible) {
        EXPECT_TRUE(seen.At(name).visible) << name;
    }
    for (const std::string& name : GetParam().hidden) {
        EXPECT_FALSE(seen.At(name).visible) << name;
    }
}

// All three masks keep bit 0, Access, and add the areas under test. Reprint alone also has to
// bring up ?GROUP1, the group around it, which stays hidden when just Create Invoice is granted.
INSTANTIATE_TEST_SUITE_P(Masks, ReturnListAreasApplied,
    ::testing::Values(AreaCase { "ReprintAloneShowsThePrintGroup", 1U | (1U << 16), { "?GROUP1", "?GROUPREPRINT" },
                          { "?INVOICE", "?POST", "?APPROVE" } },
        AreaCase { "CreateInvoiceAlone", 1U | (1U << 17), { "?INVOICE" }, { "?GROUP1", "?GROUPREPRINT", "?POST" } },
        AreaCase { "PostAndApprove", 1U | (1U << 13) | (1U << 14), { "?POST", "?APPROVE" }, { "?INVOICE" } }),
    [](const auto& tested) { return tested.param.name; });

struct UpdateCase {
    std::string button;
    // The form's title for the request; a delete asks first.
    std::string title;
    // The Sys of the selected return, or 0 for an insert, where there is no stored row yet and the
    // form's site and number are not compared.
    Long sys;
};

class ReturnListUpdate
    : public ReturnListTest
    , public ::testing::WithParamInterface<UpdateCase> { };

// Each update button opens the return's header form on the selected row; a delete declined in its question
// stamps nothing and keeps the row.
TEST_P(ReturnListUpdate, OpensTheHeaderFormWithTheRequestAndTheRow)
{
    // The header form has an access grant of its own, apart from the list's.
    Grant("fReceiptReturn", kAllAreas);
    // SUPER is put in as the last user to change the header and the line, so a stamp by the clerk
    // would overwrite it and fail the checks at the end.
    Exec("UPDATE INTransHdr SET Changed_by = 'SUPER' WHERE Sys = 202");
    Exec("UPDATE INTransDtl SET Changed_by = 'SUPER' WHERE Sys = 202");
    const bool deleting = GetParam().title.empty();
    m_display.script.In("TReceiptReturn").ChooseRow("?LIST", kOpenRow).Press(GetParam().button);
    // For a delete the question takes the place of the form's steps; answering No has to bring the
    // operator straight back to the list.
    if (deleting) {
        m_display.script.ExpectMessage(std::string(kDeleteQuestionText), "Confirm Delete", Icon::Question)
            .Answer(Button::No);
    } else {
        m_display.script.In("fReceiptReturn").Close();
    }
    m_display.script.In("TReceiptReturn").Close();
    RunList();
    if (deleting) {
        ASSERT_EQ(m_display.boxes.size(), 1U);
        // The box records the return that was current when the question was asked, which shows
        // that the delete was aimed at the selected row.
        EXPECT_EQ(m_display.boxes[0].sys, GetParam().sys);
    } else {
        const auto form = std::find_if(m_display.opened.begin(), m_display.opened.end(),
            [](const OpenedWindow& window) { return window.procedure == "fReceiptReturn"; });
        ASSERT_NE(form, m_display.opened.end());
        EXPECT_EQ(form->title, GetParam().title);
        if (GetParam().sys != 0) {
            EXPECT_EQ(form->site, "JKT");
            EXPECT_EQ(form->sys, GetParam().sys);
        }
    }
    EXPECT_EQ(HeaderText("Changed_by", 202), "SUPER");
    EXPECT_EQ(Scalar("SELECT Changed_by FROM INTransDtl WHERE Sys = 202").ToText(), "SUPER");
    // Expected after each of the three buttons, since none of the runs saves anything: the same
    // rows, the selection still on the open return, and no entry in the log.
    EXPECT_EQ(Last().Column(kNumberColumn), kClerkReturns);
    EXPECT_EQ(Last().selection, kOpenRow);
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZVEditDeleteLog").ToInt(), 0);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the leading "?" of
// the button is cut off.
INSTANTIATE_TEST_SUITE_P(Buttons, ReturnListUpdate,
    ::testing::Values(UpdateCase { "?INSERT", "Purchase Return - Record Will Be Added", 0 },
        UpdateCase { "?CHANGE", "Purchase Return - Record Will Be Changed", 202 }, UpdateCase { "?DELETE", "", 202 }),
    [](const auto& tested) { return tested.param.button.substr(1); });

} // namespace
} // namespace tv::testing
