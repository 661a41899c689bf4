#include "module/document/document_list_columns.h"
#include "module/receipt/tests/receipt_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

// The document buttons of the receipt list, pressed by a clerk on the demo database.
namespace tv::testing {
namespace {

using namespace document_list;

// Rows of the demo list, by date: 1 posted, 2 void, 3 approved, 4 open.
constexpr int kPostedRow = 1;
constexpr int kApprovedRow = 3;
constexpr int kOpenRow = 4;
constexpr int kNumberColumn = 8;
constexpr int kInvoiceNoColumn = 16;

class ReceiptActionsTest : public ReceiptListTest {
protected:
    static void SetConfig(const std::string& key, const std::string& value)
    {
        Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES (?, 'G', 'G', ?)",
            { Value(key), Value(value) });
    }

    // What posting left of a receipt: its posted flag, its stock movements and its journal rows.
    static std::string PostingState(Long sys)
    {
        const std::vector<Value> key { Value(sys) };
        return Scalar("SELECT Posted FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", key).ToText() + " "
            + Scalar("SELECT count(*) FROM INStockMovement WHERE SiteID = 'JKT' AND Sys = ?", key).ToText() + " "
            + Scalar("SELECT count(*) FROM GLJournal WHERE SiteID = 'JKT' AND Sys = ?", key).ToText();
    }

    static std::string HeaderText(const std::string& field, Long sys)
    {
        return Scalar("SELECT " + field + " FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { Value(sys) }).ToText();
    }

    // The list as the clerk saw it last, before closing it.
    const ListSnapshot& Last() const { return m_display.snapshots.back(); }

    // The highlighted row's cell of the last snapshot.
    std::string CellOfLast(int row, int column) const
    {
        const std::vector<std::string> cells = Last().Column(column);
        const auto at = static_cast<std::size_t>(row - 1);
        return at < cells.size() ? cells[at] : std::string();
    }
};

struct PostingCase {
    std::string name;
    std::string without_journal; // "JUV_IN_PostWithoutJurnal"
    std::string prepare; // what the posting checks would refuse, had they run
    std::string after_post;
};

class ReceiptPostAndUnpost
    : public ReceiptActionsTest
    , public ::testing::WithParamInterface<PostingCase> { };

TEST_P(ReceiptPostAndUnpost, FlipTheCaptionAndWhatThePostingLeaves)
{
    SetConfig("JUV_IN_PostWithoutJurnal", GetParam().without_journal);
    if (!GetParam().prepare.empty()) {
        Exec(GetParam().prepare);
    }
    std::string posted_state;
    m_display.after_snapshot[2] = [&posted_state] {
        posted_state = PostingState(103);
    };
    m_display.script.In("TReceipt").ChooseRow("?LIST", kApprovedRow).Press("?POST").Press("?POST").Close();
    RunList();
    ASSERT_EQ(m_display.snapshots.size(), 4U);
    EXPECT_EQ(m_display.snapshots[1].At("?POST").text, "&Post");
    EXPECT_EQ(posted_state, GetParam().after_post);
    const ListSnapshot& posted = m_display.snapshots[2];
    EXPECT_EQ(posted.selection, kApprovedRow);
    EXPECT_TRUE(posted.At("?POST").enabled);
    EXPECT_EQ(posted.At("?POST").text, "&Unpost");
    EXPECT_EQ(posted.rows[kApprovedRow - 1].icons[1], kIconYes);
    EXPECT_EQ(Last().At("?POST").text, "&Post");
    EXPECT_EQ(Last().rows[kApprovedRow - 1].icons[1], 0);
    EXPECT_EQ(PostingState(103), "0 0 0");
    EXPECT_TRUE(m_display.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, ReceiptPostAndUnpost,
    ::testing::Values(PostingCase { "WithJournal", "0", "", "1 1 2" },
        // The entity's error account is missing, which would refuse a real posting.
        PostingCase {
            "WithoutJournal", "1", "UPDATE ZVEntity SET SysErrorCOA = 4242 WHERE EntityID = 'PTA'", "1 0 0" }),
    [](const auto& tested) { return tested.param.name; });

// Whatever highlights another row sets the buttons for that row: a sort highlights the list's first row, the
// open receipt and then the posted one, and the Post button follows each.
TEST_F(ReceiptActionsTest, TheButtonsFollowTheRowASortHighlights)
{
    m_display.script.In("TReceipt")
        .ChooseRow("?LIST", kApprovedRow)
        .ChooseEntry("?SORTLIST", "Date")
        .Press("?SORTBUTTON")
        .Press("?SORTBUTTON")
        .Close();
    RunList();
    ASSERT_EQ(m_display.snapshots.size(), 5U);
    EXPECT_EQ(m_display.snapshots[1].At("?POST").text, "&Post");
    EXPECT_TRUE(m_display.snapshots[1].At("?POST").enabled);
    const ListSnapshot& reversed = m_display.snapshots[3];
    ASSERT_EQ(reversed.Column(kNumberColumn).at(static_cast<std::size_t>(reversed.selection - 1)), "GR/MAN/001");
    EXPECT_FALSE(reversed.At("?POST").enabled) << "an open receipt cannot be posted";
    const ListSnapshot& again = Last();
    ASSERT_EQ(CellOfLast(again.selection, kNumberColumn), "GR1-2612-0001");
    EXPECT_TRUE(again.At("?POST").enabled);
    EXPECT_EQ(again.At("?POST").text, "&Unpost");
}

// Another clerk posts the receipt while this list still offers to post it: pressing Post then unposts
// nothing; the button shows what the stored receipt calls for.
TEST_F(ReceiptActionsTest, APostOfferedForAnEarlierStateNeverUnposts)
{
    m_display.after_snapshot[1] = [] {
        Exec("UPDATE INTransHdr SET Posted = 1 WHERE SiteID = 'JKT' AND Sys = 103");
    };
    m_display.script.In("TReceipt").ChooseRow("?LIST", kApprovedRow).Press("?POST").Close();
    RunList();
    ASSERT_GE(m_display.snapshots.size(), 3U);
    EXPECT_EQ(m_display.snapshots[1].At("?POST").text, "&Post");
    EXPECT_EQ(PostingState(103), "1 0 0") << "still posted, and nothing was unposted";
    EXPECT_EQ(Last().At("?POST").text, "&Unpost");
    EXPECT_TRUE(m_display.boxes.empty());
}

struct UnpostRefusalCase {
    std::string name;
    std::vector<std::string> prepare; // also what the later checks would refuse, so the order shows
    std::string text;
    std::string title;
    Icon icon;
};

const std::string kJournalPosted = "UPDATE GLTrHdr SET Posted = 1 WHERE Sys = 101";
const std::string kAssetPosted = "UPDATE INTransDtl SET FA_No = 'FA-1' WHERE Sys = 101 AND LineNo = 1; "
                                 "INSERT INTO FA_Trans (SiteID, Sys, Transcode, TRNo, Approved, Posted) "
                                 "VALUES ('JKT', 1, 1, 'FA-1', 1, 1)";
const std::string kInvoicePosted = "UPDATE INTransHdr SET InvoiceNo = 'INV-2612-0009' WHERE Sys = 101; "
                                   "INSERT INTO RPTransHdr (SiteID, Sys, TRNo, Transcode, Posted, Void_) "
                                   "VALUES ('JKT', 9, 'INV-2612-0009', 1, 1, 0)";

void PrintTo(const UnpostRefusalCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class ReceiptUnpostRefusal
    : public ReceiptActionsTest
    , public ::testing::WithParamInterface<UnpostRefusalCase> { };

TEST_P(ReceiptUnpostRefusal, ComesInOrderAndChangesNothing)
{
    for (const std::string& statement : GetParam().prepare) {
        for (std::size_t from = 0; from < statement.size();) {
            const std::size_t end = std::min(statement.find(';', from), statement.size());
            Exec(statement.substr(from, end - from));
            from = end + 1;
        }
    }
    m_display.script.In("TReceipt").ChooseRow("?LIST", kPostedRow).Press("?POST");
    m_display.script.ExpectMessage(GetParam().text, GetParam().title, GetParam().icon);
    m_display.script.Close();
    RunList();
    ASSERT_EQ(m_display.boxes.size(), 1U);
    EXPECT_EQ(PostingState(101), "1 2 2");
    EXPECT_EQ(Last().At("?POST").text, "&Unpost");
}

INSTANTIATE_TEST_SUITE_P(Order, ReceiptUnpostRefusal,
    ::testing::Values(UnpostRefusalCase { "Journal", { kJournalPosted, kAssetPosted, kInvoicePosted },
                          "Error : Cannot unpost because computer generated journal in G/L has been posted.",
                          "Unposting IN Receipt", Icon::Stop },
        UnpostRefusalCase { "FixedAsset", { kAssetPosted, kInvoicePosted },
            "Error : Cannot unpost because fixed assets additional has been posted. |Please Unposting first!.",
            "Unposting IN Receiving", Icon::Exclamation },
        UnpostRefusalCase { "Invoice", { kInvoicePosted }, "Error : Receiving Invoice has been posted.",
            "Unposting Inventory Transaction", Icon::Stop }),
    [](const auto& tested) { return tested.param.name; });

struct VoidCase {
    std::string name;
    Button answer;
    std::string void_flag;
    bool void_offered_after;
    int void_icon;
};

class ReceiptVoid
    : public ReceiptActionsTest
    , public ::testing::WithParamInterface<VoidCase> { };

TEST_P(ReceiptVoid, AsksFirstAndVoidsOnlyOnYes)
{
    m_display.script.In("TReceipt").ChooseRow("?LIST", kOpenRow).Press("?VOID");
    m_display.script
        .ExpectMessage(
            "Are you sure you want to void this record ?|Voided records can not be restored.", "Void", Icon::Question)
        .Answer(GetParam().answer);
    m_display.script.Close();
    RunList();
    ASSERT_EQ(m_display.boxes.size(), 1U);
    EXPECT_EQ(m_display.boxes[0].box.default_button, Button::No);
    EXPECT_EQ(HeaderText("Void_", 104), GetParam().void_flag);
    EXPECT_EQ(Last().selection, kOpenRow);
    EXPECT_EQ(Last().At("?VOID").enabled, GetParam().void_offered_after);
    EXPECT_EQ(Last().At("?CHANGETRNO").enabled, GetParam().void_offered_after);
    EXPECT_EQ(Last().rows[kOpenRow - 1].icons[0], GetParam().void_icon);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReceiptVoid,
    ::testing::Values(
        VoidCase { "No", Button::No, "0", true, 0 }, VoidCase { "Yes", Button::Yes, "1", false, kIconCancel }),
    [](const auto& tested) { return tested.param.name; });

struct InvoiceRouteCase {
    std::string name;
    std::string prepare;
    std::string invoice_no;
    std::string invoice_type;
};

class ReceiptCreateInvoice
    : public ReceiptActionsTest
    , public ::testing::WithParamInterface<InvoiceRouteCase> { };

TEST_P(ReceiptCreateInvoice, ShowsTheNewInvoiceNumberAndOffersNoSecondInvoice)
{
    if (!GetParam().prepare.empty()) {
        Exec(GetParam().prepare);
    }
    m_display.script.In("TReceipt").ChooseRow("?LIST", kApprovedRow).Press("?INVOICE").Close();
    RunList();
    EXPECT_TRUE(m_display.boxes.empty());
    EXPECT_EQ(HeaderText("InvoiceNo", 103), GetParam().invoice_no);
    EXPECT_EQ(Scalar("SELECT TrType FROM RPTransHdr WHERE TRNo = ?", { Value(GetParam().invoice_no) }).ToText(),
        GetParam().invoice_type);
    EXPECT_EQ(CellOfLast(kApprovedRow, kInvoiceNoColumn), GetParam().invoice_no);
    EXPECT_FALSE(Last().At("?INVOICE").enabled);
    EXPECT_TRUE(Last().At("?POST").enabled);
}

INSTANTIATE_TEST_SUITE_P(Routes, ReceiptCreateInvoice,
    ::testing::Values(InvoiceRouteCase { "ThroughTheSiblingLibrary", "", "INV-2612-0001", "INV" },
        InvoiceRouteCase { "ThroughTheServer", "UPDATE ZVTRType SET InvSameType_ = 1 WHERE TrType = 'RCVP'",
            "GRP-2612-0002", "RCVP" }),
    [](const auto& tested) { return tested.param.name; });

struct InvoiceRefusalCase {
    std::string name;
    std::string prepare;
    // Run while the row is highlighted, before the button is pressed.
    std::string meanwhile;
    std::string text;
    Icon icon;
};

class ReceiptCreateInvoiceRefusal
    : public ReceiptActionsTest
    , public ::testing::WithParamInterface<InvoiceRefusalCase> { };

TEST_P(ReceiptCreateInvoiceRefusal, MakesNoInvoiceAndKeepsOfferingIt)
{
    if (!GetParam().prepare.empty()) {
        Exec(GetParam().prepare);
    }
    if (!GetParam().meanwhile.empty()) {
        m_display.after_snapshot[1] = [statement = GetParam().meanwhile] {
            Exec(statement);
        };
    }
    m_display.script.In("TReceipt").ChooseRow("?LIST", kApprovedRow).Press("?INVOICE");
    m_display.script.ExpectMessage(GetParam().text, "Warning", GetParam().icon);
    m_display.script.Close();
    RunList();
    EXPECT_EQ(Scalar("SELECT count(*) FROM RPTransHdr").ToInt(), 0);
    EXPECT_EQ(HeaderText("InvoiceNo", 103), "");
    EXPECT_TRUE(Last().At("?INVOICE").enabled);
}

INSTANTIATE_TEST_SUITE_P(Refusals, ReceiptCreateInvoiceRefusal,
    ::testing::Values(
        // The list read the type when it made no invoices; it was set to invoice under its own code meanwhile.
        InvoiceRefusalCase { "InvalidInvoiceType", "UPDATE ZVTRType SET MakeInvoice_ = 0 WHERE TrType = 'RCVP'",
            "UPDATE ZVTRType SET InvSameType_ = 1 WHERE TrType = 'RCVP'", "Access denied !|Invoice Type is not valid.",
            Icon::Stop },
        InvoiceRefusalCase { "NoInspectionSheet", "UPDATE ZVConfig SET Value = '1' WHERE ConfigKey = 'PP_UseMFModule'",
            "UPDATE INTransDtl SET LocationID = 'JKT-QC' WHERE Sys = 103",
            "Access denied !|Any details in QA location have no Inspection Sheet.", Icon::Exclamation }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ReceiptActionsTest, ChangeNoRenumbersThroughItsDialogAndTheListShowsTheNewNumber)
{
    // Renumbering is restricted to the group that may do it.
    Exec("UPDATE ZVLogin SET UserGroup = 'CHANGENO' WHERE LoginID = 'CLERK'");
    LogIn("CLERK");
    m_display.script.In("TReceipt").ChooseRow("?LIST", kOpenRow).Press("?CHANGETRNO");
    m_display.script.In("CHANGETRNO").Type("?LOC:NEWTRNO", "GR/MAN/077").Press("?OK");
    m_display.script.In("TReceipt").Close();
    RunList();
    EXPECT_EQ(HeaderText("TrNo", 104), "GR/MAN/077");
    EXPECT_EQ(Last().selection, kOpenRow);
    EXPECT_EQ(CellOfLast(kOpenRow, kNumberColumn), "GR/MAN/077");
}

TEST_F(ReceiptActionsTest, CreateInvSchMakesTheDueReceiptsOfTheDemoSchedule)
{
    SetConfig("UsePF_and_InvSch", "1");
    m_display.script.In("TReceipt").Press("?CREATEINVSCH");
    m_display.script.ExpectMessage("2 receipt(s) created: GR1-2612-0003, GR1-2612-0004.",
        "Create Receiving from Invoice Schedule", Icon::Information);
    m_display.script.Close();
    RunList();
    EXPECT_EQ(Scalar("SELECT count(*) FROM INTransHdr WHERE OrderNo = 'PO-2612-002' AND TransCode = 1").ToInt(), 2);
    EXPECT_EQ(Scalar("SELECT group_concat(ReceiptNo, ',') FROM (SELECT ReceiptNo FROM INInvoiceSchedule"
                     " WHERE Done_ = 1 ORDER BY SchedID)")
                  .ToText(),
        "GR1-2612-0003,GR1-2612-0004");
    EXPECT_EQ(Scalar("SELECT count(*) FROM INInvoiceSchedule WHERE coalesce(Done_, 0) = 0").ToInt(), 1);
}

} // namespace
} // namespace tv::testing
