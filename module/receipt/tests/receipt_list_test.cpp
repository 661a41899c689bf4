/*
 * Runs the receipt list against demo data with scripted operators and checks what the display
 * recorded. Tests that open the window change rows, rights or settings first, then put the
 * operator's steps in m_display.script, and only then call RunList, which works through them.
 * Afterwards they read m_display: snapshots hold the state of the list at successive moments,
 * boxes the messages and opened the windows. The first two tests look only at the layout and the
 * area names, and the two delete log tests call LogDocumentDelete directly.
 */
#include "module/document/document_list.h"
#include "module/document/document_list_columns.h"
#include "module/receipt/receipt_list_areas.h"
#include "module/receipt/receipt_list_controls.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/m5torv/m5torv.h"
#include "platform/ui/layout.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <algorithm>

namespace tv::testing {
namespace {

using namespace receipt_list;
using namespace document_list;

// Shared by the two tests that press Delete and answer No, so both expect the same wording.
constexpr std::string_view kDeleteQuestionText = "Are you sure you want to delete the highlighted record?";

// In the order the list opens with, by ascending date, so a position here is also a row number:
// ChooseRow with 4 lands on GR/MAN/001, whose Sys is 104.
const std::vector<std::string> kClerkReceipts { "GR1-2612-0001", "GR1-2612-0002", "GRP-2612-0001", "GR/MAN/001" };

// Guards the control numbers the list code uses against a change in the layout source. A control
// added or moved in the layout shifts the numbers after it, and the failure message names the
// first number that no longer fits.
TEST(ReceiptListLayout, NumbersItsControlsAsTheListAddressesThem)
{
    const Layout layout = LoadLayoutFromSources("talvo003");
    const std::vector<std::pair<int, std::string>> expected { { kSearchPrompt, "?SEARCHPROMPT" },
        { kLocatorClear, "?BUTTONLOCATORCLEAR" }, { kLocator, "?LOCATOR" }, { kSortPrompt, "?NQVSORTPROMPT" },
        { kSortList, "?SORTLIST" }, { kSortButton, "?SORTBUTTON" }, { kSheet, "?SHEET1" }, { kTab, "?TAB1" },
        { kList, "?LIST" }, { kInsert, "?INSERT" }, { kChange, "?CHANGE" }, { kDelete, "?DELETE" },
        { kSelect, "?SELECT" }, { kPreview, "?PREVIEW" }, { kApprove, "?APPROVE" }, { kPrintGroup, "?GROUP1" },
        { kPrint, "?PRINT" }, { kReprintGroup, "?GROUPREPRINT" }, { kPost, "?POST" }, { kInvoice, "?INVOICE" },
        { kInvSchGroup, "?GROUPINVSCH" }, { kCreateInvSch, "?CREATEINVSCH" }, { kExit, "?EXIT" },
        { kFurtherPrintsGroup, "?GROUP3" }, { kPrint3, "?PRINT3" }, { 26, "?PRINT4" }, { 27, "?PRINT5" },
        { kPrint6, "?PRINT6" }, { kVoid, "?VOID" }, { kChangeTrNo, "?CHANGETRNO" }, { kGroup2, "?GROUP2" } };
    // Must be an ASSERT: the loop below indexes by control number and would read past the end of a
    // shorter layout.
    ASSERT_EQ(layout.controls.size(), static_cast<std::size_t>(kControlCount));
    for (const auto& [number, name] : expected) {
        // Control numbers start at 1 and the vector at 0, so control 26 is looked up at index 25.
        EXPECT_EQ(layout.controls[static_cast<std::size_t>(number - 1)].name, name) << "control " << number;
    }
    const auto& columns = layout.controls[kList - 1].columns;
    ASSERT_EQ(columns.size(), 17U);
    for (const ListField& field : kListFields) {
        // Fields with column 0 are carried in the list without being shown, so there is no header
        // to check for them.
        if (field.column > 0) {
            EXPECT_FALSE(columns[static_cast<std::size_t>(field.column - 1)].header.empty()) << field.name;
        }
    }
    EXPECT_EQ(columns[kNetAmountColumn - 1].header, "Net Amount");
    // Indexes 0 and 3 are the first and fourth columns of the list.
    EXPECT_TRUE(columns[0].icon && columns[3].icon);
}

TEST(ReceiptListAreas, RegisterTheirThirtyTwoNamesUnderTheProcedure)
{
    const AccessAreas& areas = ReceiptListAreas();
    EXPECT_EQ(areas.registered_name, "TReceipt");
    EXPECT_TRUE(IsAccessAreaList(areas.area_list));
    // The position of a name is the bit that grants it, counted from 0: Access is bit 0, Restrict
    // ChangeNo bit 5 and Price bit 7, the bits that the tests below set or clear. The empty name
    // between Price and Print2 holds bit 8, so dropping it would move Print2 from 9 to 8.
    EXPECT_TRUE(areas.area_list.starts_with("Access|Insert|Change|Delete|Print|Restrict ChangeNo|Void|Price||Print2"));
}

// A login and the receipt numbers it should see, in list order.
struct LoginCase {
    std::string login;
    std::vector<std::string> numbers;
};

// Joins the shared fixture with a parameter, so that TEST_P cases start from the same demo data
// and display as the TEST_F ones. The other parameterized classes below do the same.
class ReceiptListRows
    : public ReceiptListTest
    , public ::testing::WithParamInterface<LoginCase> { };

// Adds two receipts that must stay out of the list, then compares the whole number column. Because
// the vectors are compared as a whole, an extra row, a missing row and a changed order all fail.
TEST_P(ReceiptListRows, ShowOnlyTheUsersSitesEntitiesPeriodAndTypes)
{
    // Outside every user's view: another period, a purchase return, and a type nobody may use.
    Exec("INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, TrNo, TrDate, TrType, TransCode) VALUES"
         " ('JKT', 301, 202611, 'PTA', 'GR1-2611-0009', '2026-11-20', 'RCV1', 1),"
         " ('JKT', 302, 202612, 'PTA', 'GR1-2612-0099', '2026-12-19', 'RCVX', 1)");
    LogIn(GetParam().login);
    // Each login gets the full set of areas, so the differences between the cases come from the
    // data a user may see and not from rights on the window.
    Grant("TReceipt", kAllAreas, GetParam().login);
    m_display.script.In("TReceipt").Close();
    RunList();
    // Calling front on an empty vector is undefined, so the test has to stop here if the window
    // never drew.
    ASSERT_FALSE(m_display.snapshots.empty());
    EXPECT_EQ(m_display.snapshots.front().Column(8), GetParam().numbers);
}

// The three logins cut the same data differently: CLERK sees all four demo receipts, GUEST loses
// GRP-2612-0001 and GR/MAN/001, and APPROVER loses only GRP-2612-0001. The login doubles as the
// test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Logins, ReceiptListRows,
    ::testing::Values(LoginCase { "CLERK", kClerkReceipts },
        LoginCase { "GUEST", { "GR1-2612-0001", "GR1-2612-0002" } },
        // GR/MAN/001 waits for APPROVER, who may use its type.
        LoginCase { "APPROVER", { "GR1-2612-0001", "GR1-2612-0002", "GR/MAN/001" } }),
    [](const auto& tested) { return tested.param.login; });

TEST_F(ReceiptListTest, ShowsStatusIconsAndSetsTheTransactionCode)
{
    // Cleared first, so that the 1 expected at the end can only have been set by running the list.
    GLO.TransCode = Short { 0 };
    m_display.script.In("TReceipt").Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    const auto& rows = m_display.snapshots.front().rows;
    // The checks below index rows directly, so a wrong count has to end the test.
    ASSERT_EQ(rows.size(), 4U);
    // Void, posted, printed, approved.
    EXPECT_EQ(rows[0].icons[0], 0);
    // The first receipt is posted, printed and approved but not void, which gives an empty first
    // icon and three filled ones.
    EXPECT_EQ(rows[0].icons[1], kIconYes);
    EXPECT_EQ(rows[0].icons[2], kIconPrint);
    EXPECT_EQ(rows[0].icons[3], kIconYes);
    // The second receipt is the void one and is not approved, so its first and last icons are the
    // reverse of the first row's.
    EXPECT_EQ(rows[1].icons[0], kIconCancel);
    EXPECT_EQ(rows[1].icons[3], 0);
    EXPECT_EQ(GLO.TransCode.Get(), 1);
}

// Button states after the operator moves to a row.
struct RowCase {
    std::string name;
    // Left empty when the demo data already has the state the case needs.
    std::string setup; // SQL run on the demo data first
    // Counted from 1, as ChooseRow counts.
    int row;
    bool post;
    // Compared only when post is true.
    std::string post_text;
    bool invoice;
    bool void_button;
    bool change_no;
    bool approve;
    bool print;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// RowCase. Without it a failing case would be printed as raw bytes instead of by its name.
void PrintTo(const RowCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class ReceiptListButtons
    : public ReceiptListTest
    , public ::testing::WithParamInterface<RowCase> { };

// Moves to one row and compares the buttons with the case. Snapshot 0 shows the list as it opened
// and snapshot 1 the list after the move, which is why at least two are required.
TEST_P(ReceiptListButtons, FollowTheHighlightedReceipt)
{
    const RowCase& tested = GetParam();
    if (!tested.setup.empty()) {
        Exec(tested.setup);
    }
    m_display.script.In("TReceipt").ChooseRow("?LIST", tested.row).Close();
    RunList();
    ASSERT_GE(m_display.snapshots.size(), 2U);
    const ListSnapshot& seen = m_display.snapshots[1];
    // Makes sure the button states below belong to the intended row and not to the one highlighted
    // at opening.
    EXPECT_EQ(seen.selection, tested.row);
    EXPECT_EQ(seen.At("?POST").enabled, tested.post);
    // A disabled Post keeps whatever caption it had.
    if (tested.post) {
        EXPECT_EQ(seen.At("?POST").text, tested.post_text);
    }
    EXPECT_EQ(seen.At("?INVOICE").enabled, tested.invoice);
    EXPECT_EQ(seen.At("?VOID").enabled, tested.void_button);
    EXPECT_EQ(seen.At("?CHANGETRNO").enabled, tested.change_no);
    EXPECT_EQ(seen.At("?APPROVE").enabled, tested.approve);
    EXPECT_EQ(seen.At("?PRINT").enabled, tested.print);
    // Not part of the case, because Preview stays available for each row tested, the void one
    // included.
    EXPECT_TRUE(seen.At("?PREVIEW").enabled);
}

// Rows 1 to 4 are a posted, a void, an approved and an open receipt; the setups vary one fact at a
// time. Approving only a detail row of receipt 104 already takes away Void and ChangeTrNo,
// although Post stays off. The approval row for 'clerk' in lower case must still match the login
// CLERK and enable Approve. On the posted receipt 101 a similar row must not enable it.
INSTANTIATE_TEST_SUITE_P(Rows, ReceiptListButtons,
    ::testing::Values(
        RowCase { "PostedWithoutInvoiceOffersUnpost", "", 1, true, "&Unpost", true, false, false, false, true },
        RowCase { "VoidOffersNothing", "", 2, false, "&Post", false, false, false, false, false },
        RowCase { "ApprovedOffersPost", "", 3, true, "&Post", true, false, false, false, true },
        RowCase { "ApprovedWithInvoiceNumber", "UPDATE INTransHdr SET InvoiceNo = 'INV-1' WHERE Sys = 103", 3, true,
            "&Post", false, false, false, false, true },
        RowCase { "OpenOffersVoidAndChangeNo", "", 4, false, "&Post", false, true, true, false, true },
        RowCase { "ApprovedInDetailOnly",
            "UPDATE INTransHdrApproval SET Approved = 1 WHERE Sys = 104 AND ApproverNo = 1", 4, false, "&Post", false,
            false, false, false, true },
        RowCase { "OwnApprovalRowOffersApprove",
            "INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) VALUES"
            " ('JKT', 104, 3, 'clerk', 0, 1)",
            4, false, "&Post", false, true, true, true, true },
        RowCase { "ReturnedReceiptIsNotApproved",
            "INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) VALUES"
            " ('JKT', 101, 3, 'CLERK', 0, 1)",
            1, true, "&Unpost", true, false, false, false, true }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ReceiptListTest, EmptyListDisablesTheRowActionsButNotInsert)
{
    // Removes the rows the list would show, while the login and its rights stay as they were; what
    // is disabled below therefore follows from having no row.
    Exec("DELETE FROM INTransHdr WHERE TransCode = 1");
    m_display.script.In("TReceipt").Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    const ListSnapshot& seen = m_display.snapshots.front();
    EXPECT_TRUE(seen.rows.empty());
    for (const char* name :
        { "?CHANGETRNO", "?VOID", "?PRINT", "?PREVIEW", "?POST", "?APPROVE", "?INVOICE", "?GROUP3" }) {
        EXPECT_FALSE(seen.At(name).enabled) << name;
    }
    // Insert needs no highlighted row, so it is the one action expected to survive.
    EXPECT_TRUE(seen.At("?INSERT").enabled);
}

struct PeriodCase {
    std::string name;
    Long period;
};

class ReceiptListClosedPeriod
    : public ReceiptListTest
    , public ::testing::WithParamInterface<PeriodCase> { };

// Puts one approved receipt in the tested period and makes that period current. An approved
// receipt would offer Post in an open period, and without a row the actions would be off anyway,
// so both are needed for the result to show the effect of the period.
TEST_P(ReceiptListClosedPeriod, KeepsEnteringAndPostingDisabledWhateverTheRights)
{
    // The period is bound to the question mark; the other values, the date among them, are the
    // same for the three periods.
    Exec("INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, TrNo, TrDate, TrType, TransCode, Approved) VALUES"
         " ('JKT', 301, ?, 'PTA', 'GR1-OLD-0001', '2026-11-20', 'RCV1', 1, 1)",
        { Value(GetParam().period) });
    GLO.CurrentPeriod = GetParam().period;
    m_display.script.In("TReceipt").ChooseRow("?LIST", 1).Close();
    RunList();
    ASSERT_GE(m_display.snapshots.size(), 2U);
    // Checks the list both at opening and after the move to the row, since either moment could
    // enable a button again.
    for (const ListSnapshot& seen : m_display.snapshots) {
        EXPECT_EQ(seen.rows.size(), 1U);
        for (const char* name : { "?INSERT", "?DELETE", "?POST", "?INVOICE", "?CREATEINVSCH", "?APPROVE", "?VOID" }) {
            EXPECT_FALSE(seen.At(name).enabled) << name;
        }
        // Looking at a receipt and printing it remain possible in these periods.
        EXPECT_TRUE(seen.At("?CHANGE").enabled);
        EXPECT_TRUE(seen.At("?PRINT").enabled);
    }
}

// A period the data does not know, 209901, must behave like a closed one and not like an open one.
INSTANTIATE_TEST_SUITE_P(Periods, ReceiptListClosedPeriod,
    ::testing::Values(
        PeriodCase { "Closed", 202611 }, PeriodCase { "FinallyClosed", 202610 }, PeriodCase { "Missing", 209901 }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ReceiptListTest, WithoutThePriceRightHidesNetAmountAndSorting)
{
    // Bit 7 is Price and bit 5 Restrict ChangeNo in the area list; all other areas stay granted.
    Grant("TReceipt", kAllAreas & ~(1U << 7) & ~(1U << 5));
    m_display.script.In("TReceipt").Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    const ListSnapshot& seen = m_display.snapshots.front();
    // The column is hidden by giving it no width, so the column numbers of the list stay the same.
    EXPECT_EQ(seen.net_amount_width, 0);
    for (const char* name : { "?NQVSORTPROMPT", "?SORTLIST", "?SORTBUTTON" }) {
        EXPECT_FALSE(seen.At(name).visible) << name;
    }
}

// Snapshot 0 is taken without the Price right, then the right is granted, and pressing Insert and
// closing the form makes the list read its rights again before snapshot 1.
TEST_F(ReceiptListTest, GainingThePriceRightBringsBackSortingButNotTheColumn)
{
    Grant("TReceipt", kAllAreas & ~(1U << 7) & ~(1U << 5));
    // Granted while the window is open; the list reads the rights again when the header form returns.
    m_display.after_snapshot[0] = [] {
        Grant("TReceipt", kAllAreas & ~(1U << 5));
    };
    // The steps must follow the order in which the windows get control: the list, the form it
    // opens, then the list again.
    m_display.script.In("TReceipt").Press("?INSERT");
    m_display.script.In("fReceipt").Close();
    m_display.script.In("TReceipt").Close();
    RunList();
    ASSERT_GE(m_display.snapshots.size(), 2U);
    EXPECT_FALSE(m_display.snapshots[0].At("?SORTLIST").visible);
    EXPECT_TRUE(m_display.snapshots[1].At("?SORTLIST").visible);
    EXPECT_TRUE(m_display.snapshots[1].At("?SORTBUTTON").visible);
    // Only the sort controls follow the second reading of the rights; the width set at opening
    // remains 0.
    EXPECT_EQ(m_display.snapshots[1].net_amount_width, 0);
}

TEST_F(ReceiptListTest, WithOnlyAccessTheUpdateButtonsAreDisabledAndTheOthersHidden)
{
    // Bit 0 alone is Access, enough to open the window and nothing more.
    Grant("TReceipt", 1U);
    m_display.script.In("TReceipt").Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    const ListSnapshot& seen = m_display.snapshots.front();
    // The two groups react differently to a missing right: these three stay visible but disabled,
    // those in the next loop disappear.
    for (const char* name : { "?INSERT", "?CHANGE", "?DELETE" }) {
        EXPECT_TRUE(seen.At(name).visible) << name;
        EXPECT_FALSE(seen.At(name).enabled) << name;
    }
    for (const char* name : { "?GROUP1", "?VOID", "?PRINT3", "?APPROVE", "?POST", "?PREVIEW", "?GROUPREPRINT",
             "?INVOICE", "?CHANGETRNO" }) {
        EXPECT_FALSE(seen.At(name).visible) << name;
    }
}

TEST_F(ReceiptListTest, ReprintRightAloneShowsThePrintGroup)
{
    // Access has to be included, because without bit 0 the window would not open and there would
    // be no snapshot.
    Grant("TReceipt", 1U | (1U << kReprintBit));
    m_display.script.In("TReceipt").Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    EXPECT_TRUE(m_display.snapshots.front().At("?GROUP1").visible);
}

// The refusal comes before the window is drawn, so the script holds only the message and no step
// in TReceipt.
TEST_F(ReceiptListTest, WithoutAccessTheWindowDoesNotOpen)
{
    Grant("TReceipt", 0U);
    m_display.script.ExpectMessage(
        std::string(kAccessRestrictedText), std::string(kAccessRestrictedTitle), Icon::Exclamation);
    EXPECT_EQ(RunList(), ResponseCancelled);
    EXPECT_TRUE(m_display.snapshots.empty());
}

// A choice in the sort list, how often the sort button is pressed after it, and the resulting
// order and icon.
struct SortCase {
    std::string choice;
    int presses;
    std::vector<std::string> numbers;
    std::string icon; // the sort button's, showing the direction
};

class ReceiptListSort
    : public ReceiptListTest
    , public ::testing::WithParamInterface<SortCase> { };

// Compares the first snapshot with the opening state and the last with the result, so the number
// of snapshots taken between the presses does not matter.
TEST_P(ReceiptListSort, SortButtonSortsByTheChoiceAndReversesOnTheSecondPressShowingTheDirection)
{
    m_display.script.In("TReceipt").ChooseEntry("?SORTLIST", GetParam().choice);
    // Each press continues in the window named above, so the steps need no further call of In.
    for (int press = 0; press < GetParam().presses; ++press) {
        m_display.script.Press("?SORTBUTTON");
    }
    m_display.script.Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    EXPECT_EQ(m_display.snapshots.back().Column(8), GetParam().numbers);
    EXPECT_EQ(m_display.snapshots.front().sort_icon, kSortUpIcon) << "the list opens in ascending date order";
    EXPECT_EQ(m_display.snapshots.back().sort_icon, GetParam().icon);
}

// Sorted as text, GR/MAN/001 comes first because the slash stands before the digits, and GRP last
// because letters follow them. The second press gives exactly the reverse. By net amount the order
// is different from both, so a sort by the wrong column would be noticed.
INSTANTIATE_TEST_SUITE_P(Choices, ReceiptListSort,
    ::testing::Values(
        SortCase { "No", 1, { "GR/MAN/001", "GR1-2612-0001", "GR1-2612-0002", "GRP-2612-0001" }, kSortUpIcon },
        SortCase { "No", 2, { "GRP-2612-0001", "GR1-2612-0002", "GR1-2612-0001", "GR/MAN/001" }, kSortDownIcon },
        SortCase { "Net Amount", 1, { "GRP-2612-0001", "GR1-2612-0002", "GR/MAN/001", "GR1-2612-0001" }, kSortUpIcon }),
    [](const auto& tested) {
        // Choice and number of presses together keep the names unique, as in No1 and No2.
        std::string name = tested.param.choice + std::to_string(tested.param.presses);
        // GoogleTest refuses spaces in a test name, so Net Amount with one press becomes
        // NetAmount1.
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    });

struct SortChoiceCase {
    std::string choice;
    std::string icon;
};

class ReceiptListSortChoice
    : public ReceiptListTest
    , public ::testing::WithParamInterface<SortChoiceCase> { };

// Choosing a sort does not sort yet: the button tells whether its press applies the choice or reverses the order.
TEST_P(ReceiptListSortChoice, SortButtonShowsWhatItsPressWillDo)
{
    m_display.script.In("TReceipt").ChooseEntry("?SORTLIST", GetParam().choice).Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    EXPECT_EQ(m_display.snapshots.back().sort_icon, GetParam().icon);
}

// The list already opens sorted by Date, so choosing it again leaves the arrow for the current
// direction. No is a new choice that waits for a press, hence the refresh icon.
INSTANTIATE_TEST_SUITE_P(Choices, ReceiptListSortChoice,
    ::testing::Values(SortChoiceCase { "No", "Refresh.gif" }, SortChoiceCase { "Date", kSortUpIcon }),
    [](const auto& tested) { return tested.param.choice; });

struct UpdateCase {
    std::string button;
    // The form's title for the request; a delete asks first.
    std::string title;
    // 0 means that the row handed over is not checked, as for an insert, which is not about an
    // existing receipt.
    Long sys;
};

class ReceiptListUpdate
    : public ReceiptListTest
    , public ::testing::WithParamInterface<UpdateCase> { };

// Presses one update button on row 4 and checks which record the request was about. For Insert and
// Change that is read from the opened form, for Delete from the question box, since answering No
// means no form is expected.
TEST_P(ReceiptListUpdate, OpensTheHeaderFormWithTheRequestAndTheRow)
{
    // An empty title marks the delete case.
    const bool deleting = GetParam().title.empty();
    m_display.script.In("TReceipt").ChooseRow("?LIST", 4).Press(GetParam().button);
    if (deleting) {
        m_display.script.ExpectMessage(std::string(kDeleteQuestionText), "Confirm Delete", Icon::Question)
            .Answer(Button::No);
    } else {
        m_display.script.In("fReceipt").Close();
    }
    m_display.script.In("TReceipt").Close();
    RunList();
    std::string site;
    Long sys = 0;
    if (deleting) {
        ASSERT_EQ(m_display.boxes.size(), 1U);
        site = m_display.boxes[0].site;
        sys = m_display.boxes[0].sys;
    } else {
        // Searched by procedure and not by position, so other windows recorded in opened do not
        // disturb the check.
        const auto form = std::find_if(m_display.opened.begin(), m_display.opened.end(),
            [](const OpenedWindow& window) { return window.procedure == "fReceipt"; });
        ASSERT_NE(form, m_display.opened.end());
        EXPECT_EQ(form->title, GetParam().title);
        site = form->site;
        sys = form->sys;
    }
    if (GetParam().sys != 0) {
        EXPECT_EQ(site, "JKT");
        EXPECT_EQ(sys, GetParam().sys);
    }
    // After the form or the question is closed, the highlight must be back on the row it started
    // from.
    EXPECT_EQ(m_display.snapshots.back().selection, 4);
}

// Drops the question mark, which a test name may not contain: ?INSERT becomes INSERT.
INSTANTIATE_TEST_SUITE_P(Buttons, ReceiptListUpdate,
    ::testing::Values(UpdateCase { "?INSERT", "Receiving - Record Will Be Added", 0 },
        UpdateCase { "?CHANGE", "Receiving - Record Will Be Changed", 104 }, UpdateCase { "?DELETE", "", 104 }),
    [](const auto& tested) { return tested.param.button.substr(1); });

TEST_F(ReceiptListTest, DeleteThatIsNotConfirmedLeavesTheHeaderAsItWas)
{
    // SUPER is not the login that runs the list, so a header rewritten on the way to the question
    // would show up as a changed name.
    Exec("UPDATE INTransHdr SET Changed_by = 'SUPER' WHERE Sys = 104");
    m_display.script.In("TReceipt").ChooseRow("?LIST", 4).Press("?DELETE");
    m_display.script.ExpectMessage(std::string(kDeleteQuestionText), "Confirm Delete", Icon::Question)
        .Answer(Button::No);
    m_display.script.In("TReceipt").Close();
    RunList();
    ASSERT_EQ(m_display.boxes.size(), 1U);
    EXPECT_EQ(Scalar("SELECT Changed_by FROM INTransHdr WHERE Sys = 104").ToText(), "SUPER");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM INTransHdr WHERE Sys = 104").ToInt(), 1);
    // The list shown after the refusal must still hold the four receipts in their order.
    EXPECT_EQ(m_display.snapshots.back().Column(8), kClerkReceipts);
}

// The server's own log routine answers both cases: replacing it would leave the replacement registered
// for every later test of the process.
TEST_F(ReceiptListTest, DeleteLogCarriesTheDeletedHeaderAndTheLogin)
{
    // LogDocumentDelete takes no arguments, so the header it logs is filled into the global INT4
    // record beforehand.
    INT4.TransCode = 1;
    INT4.TrType = "RCVM";
    INT4.TrNo = "GR/MAN/001";
    m_display.boxes_scripted = false;
    // Has to be a named object: a temporary would end with this statement, before
    // LogDocumentDelete runs.
    const DisplayScope scope(m_display);
    LogDocumentDelete();
    // The text after the arrow is evaluated only when the check fails, so front is never called on
    // an empty vector.
    EXPECT_TRUE(m_display.boxes.empty()) << m_display.boxes.front().box.text;
    // Joining the five columns lets one comparison cover them all, and a swapped pair of values
    // would show.
    EXPECT_EQ(Scalar("SELECT App || '|' || TransCode || '|' || TrType || '|' || TrNo || '|' || LoginID "
                     "FROM ZVEditDeleteLog WHERE TrNo = 'GR/MAN/001'")
                  .ToText(),
        "IN|1|RCVM|GR/MAN/001|CLERK");
}

TEST_F(ReceiptListTest, FailedDeleteLogNamesTheRoutineAndGoesOn)
{
    // The routine refuses an entry without a document number.
    INT4.TransCode = 1;
    INT4.TrType = "RCVM";
    INT4.TrNo = "";
    m_display.boxes_scripted = false;
    const DisplayScope scope(m_display);
    LogDocumentDelete();
    // The checks below read box 0, so the test must end here if none was raised.
    ASSERT_EQ(m_display.boxes.size(), 1U);
    // Only the prefix is fixed; the rest of the message comes from the routine.
    EXPECT_TRUE(m_display.boxes[0].box.text.starts_with("ZV_EditDeleteLog : ")) << m_display.boxes[0].box.text;
    EXPECT_TRUE(m_display.boxes[0].box.title.empty());
    EXPECT_EQ(m_display.boxes[0].box.icon, Icon::None);
    EXPECT_EQ(Scalar("SELECT count(*) FROM ZVEditDeleteLog").ToInt(), 0);
}

TEST_F(ReceiptListTest, ReadsItsOpeningSettings)
{
    // Replaces keys that are already present, so the test does not depend on what the demo data
    // sets for them.
    Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES"
         " ('IN_QtyFormat1', 'G', 'G', '4'), ('OtherRef_IN_Receiving', 'G', 'G', '1'),"
         " ('UsePF_and_InvSch', 'G', 'G', '1'), ('Glo:PicturePrice', 'G', 'G', '3')");
    m_display.script.In("TReceipt").Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    const ListSnapshot& seen = m_display.snapshots.front();
    // The 4 set for IN_QtyFormat1 becomes the number of decimals in the picture; the next test
    // shows the default of 2.
    EXPECT_EQ(seen.control_total_picture, "@n-25.4");
    EXPECT_EQ(seen.other_ref_width, 70);
    EXPECT_TRUE(seen.At("?GROUPINVSCH").visible);
    EXPECT_EQ(GLO.PicturePrice.Get(), 3);
}

// Counterpart of the test above: the same three parts of the window with no settings added.
TEST_F(ReceiptListTest, DefaultSettingsHideOtherRefAndInvoiceSchedules)
{
    m_display.script.In("TReceipt").Close();
    RunList();
    ASSERT_FALSE(m_display.snapshots.empty());
    const ListSnapshot& seen = m_display.snapshots.front();
    EXPECT_EQ(seen.control_total_picture, "@n-25.2");
    EXPECT_EQ(seen.other_ref_width, 0);
    EXPECT_FALSE(seen.At("?GROUPINVSCH").visible);
}

} // namespace
} // namespace tv::testing
