// The lot upload of a receipt line over real files in a scratch folder, played by a scripted operator.
#include "module/frame/procedures.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/report/paced_display.h"
#include "tests/support/document_buffers.h"

#include <fstream>
#include <string>

namespace tv::testing {
namespace {

// The tests read the tables with these queries, so a value that reached the INT2 buffer but not
// the database still shows up as a failure.
constexpr const char* kLotsOfLine = "SELECT count(*) FROM INTransLot WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1";
// Qty comes back in ten-thousandths: the 25.5 KG of the line reads 255000.
constexpr const char* kLineQty = "SELECT Qty FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1";

// Line JKT/104/1: 25.5 KG of PET resin in its one lot LOT-R-2612A.
class LotUploadTest : public ReceiptListTest {
protected:
    // The base fixture runs first, and the line is loaded on top of it. The tests rely on INT2
    // holding this line: they compare its quantities and, in one case, swap its item.
    void SetUp() override
    {
        ReceiptListTest::SetUp();
        LoadDocumentLine("JKT", 104, 1);
    }

    std::string File(const std::string& name, const std::string& text)
    {
        const auto path = m_dir / name;
        // Binary mode keeps the bytes as given, so "\r\n" and embedded NULs reach the upload
        // unchanged. The unnamed stream closes at the end of this statement, so the file is
        // complete before its path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Csv_Check as the upload dialog runs it; the operator presses Cancel at that poll of the process (0 never).
    void Check(const std::string& path, Short use_order, Real max_qty, int cancel_at_poll = 0)
    {
        // Csv_Check takes no path argument; it finds the file through this global, which therefore
        // has to be set before the call.
        GLO.FilePath = path;
        PacedDisplay display(m_display.script, cancel_at_poll);
        const DisplayScope scope(display);
        Csv_Check(use_order, max_qty);
        // A script with steps left over fails the test here, so an expected message that is not
        // shown counts as an error, and the account tells how far the script came.
        EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    }

    static std::int64_t Number(const std::string& query) { return Scalar(query).ToInt(); }
};

// This test goes through the dialog itself, from choosing the file to the stored rows. The three
// rows cover a full row, a row with empty optional columns, and quoted fields with a comma and
// doubled quotes inside.
TEST_F(LotUploadTest, TheChosenFileIsStoredAndTheLineFollowsItsLots)
{
    const std::string path = File("lots.csv",
        "LOT-A,SN-1,SN-9,2.5,2027-06-30\r\n"
        "LOT-B,,,1,\r\n"
        "\"LOT,C\",\"say \"\"hi\"\"\",,0.5,\r\n");
    m_display.script.In("UploadCsvReceive").Press("?LOOKUPFILE").ChooseFile(path).Press("?OKBUTTON");
    {
        // The scripted display is in force for the dialog alone; the checks below run after it has
        // been taken down.
        const DisplayScope scope(m_display);
        UploadCsvReceive(1, 40.0);
    }
    EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    // The lot that was there plus the three from the file.
    EXPECT_EQ(Number(kLotsOfLine), 4);
    // 25.5 + 2.5 + 1 + 0.5 = 29.5, which reads 295000. The upload adds to the line's quantity and
    // does not replace it.
    EXPECT_EQ(Number(kLineQty), 295000);
    // The buffer has to agree with the stored row, or a later save from it would put the old
    // quantity back.
    EXPECT_EQ(INT2.Qty.Units(), 295000);
    EXPECT_EQ(INT2.QT.Units(), 295000);
    const std::string lot = "FROM INTransLot WHERE Sys = 104 AND LotID = ";
    EXPECT_EQ(Scalar("SELECT Expired " + lot + "'LOT-A'").ToText(), "2027-06-30");
    EXPECT_EQ(Scalar("SELECT UniqueID2 " + lot + "'LOT-A'").ToText(), "SN-9");
    EXPECT_EQ(Scalar("SELECT Qty " + lot + "'LOT-A'").ToInt(), 25000);
    EXPECT_EQ(Scalar("SELECT QT " + lot + "'LOT-A'").ToInt(), 25000);
    EXPECT_EQ(Scalar("SELECT UnitID " + lot + "'LOT-A'").ToText(), "KG");
    // An empty date column is stored as NULL, not as an empty text or a zero date.
    EXPECT_TRUE(Scalar("SELECT Expired " + lot + "'LOT-B'").IsNull());
    EXPECT_EQ(Scalar("SELECT UniqueID1 " + lot + "'LOT,C'").ToText(), "say \"hi\"");
}

// The script still has Cancel to press after OK, so the test passes when OK without a name leaves
// the window open and no lot is added.
TEST_F(LotUploadTest, OkWithoutAFileNameOnlyMovesToThePath)
{
    m_display.script.In("UploadCsvReceive").Press("?OKBUTTON").Press("?CANCELBUTTON");
    const DisplayScope scope(m_display);
    UploadCsvReceive(1, 40.0);
    EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    EXPECT_EQ(Number(kLotsOfLine), 1);
}

struct UploadFile {
    // Serves as the name of the test case as well as of the file, so it is limited to letters and
    // digits, as GoogleTest requires.
    const char* name;
    const char* text; // with "\0" inside when the file is not text
    std::size_t size; // 0: up to the first NUL
    // With 1 the upload is held to max_qty; with 0 max_qty is ignored, as NoLimitWithoutOrder
    // shows by storing 100 against a maximum of 0.
    Short use_order;
    double max_qty;
    const char* message; // "{file}" stands for the file's name; empty when the upload is stored
    const char* title;
    Icon icon;
    std::int64_t lots_after; // the line's lots afterwards (1 before)
};

// The fixture is already a GoogleTest test class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class UploadFiles
    : public LotUploadTest
    , public ::testing::WithParamInterface<UploadFile> { };

TEST_P(UploadFiles, AreStoredWholeOrRefusedWithTheirLineAndNothingStored)
{
    const UploadFile& c = GetParam();
    const std::string name = std::string(c.name) + ".csv";
    // Building the string from a pointer alone stops at the first NUL. The NotText case gives its
    // size of 16 so that the bytes behind its NULs are written too.
    const std::string text = c.size == 0 ? std::string(c.text) : std::string(c.text, c.size);
    const std::string path = File(name, text);
    std::string message = c.message;
    if (const auto at = message.find("{file}"); at != std::string::npos) {
        // The 6 is the length of "{file}".
        message.replace(at, 6, name);
    }
    // For an accepted file no message is scripted.
    if (!message.empty()) {
        m_display.script.ExpectMessage(message, c.title, c.icon);
    }
    Check(path, c.use_order, c.max_qty);
    EXPECT_EQ(Number(kLotsOfLine), c.lots_after);
    // A refusal must leave the lot count, the stored quantity and the buffer untouched, so the
    // last two are compared as well.
    if (c.lots_after == 1) {
        EXPECT_EQ(Number(kLineQty), 255000) << "a refused file leaves the line as it was";
        EXPECT_EQ(INT2.Qty.Units(), 255000);
    }
}

// Expected texts carry the line and column of the first fault, counted from 1. The accepted rows
// mark the edges: ExactlyWhatRemains adds 3 + 1.5 to 25.5 and reaches 30 exactly, so the limit
// itself is allowed and the count goes from 1 to 3. In TwiceInTheFile "lot-a " collides with
// LOT-A, so neither case nor a trailing space makes a lot different. Title rows are recognised
// with and without spaces in their names.
INSTANTIATE_TEST_SUITE_P(Files, UploadFiles,
    ::testing::Values(
        UploadFile { "QuotedCommaAndQuote", "\"LOT,1\",\"a \"\"b\"\"\",,1,\n", 0, 1, 30, "", "", Icon::None, 2 },
        UploadFile { "TitleRowIsNoLot", "Lot ID,Unique ID 1,Unique ID 2,Qty,Expired\nLOT-A,,,1,\n", 0, 1, 30, "", "",
            Icon::None, 2 },
        UploadFile { "NoLimitWithoutOrder", "LOT-A,,,100,\n", 0, 0, 0, "", "", Icon::None, 2 },
        UploadFile { "FewerColumns", "LOT-A,,,1,\nLOT-B,SN1,SN2,1\n", 0, 1, 30,
            "Uploading Csv File failed.|{file} line 2: 4 columns, but a row has 5|Nothing has been uploaded.", "Error",
            Icon::Stop, 1 },
        UploadFile { "MoreColumns", "LOT-A,,,1,,extra\n", 0, 1, 30,
            "Uploading Csv File failed.|{file} line 1: 6 columns, but a row has at most 5|Nothing has been uploaded.",
            "Error", Icon::Stop, 1 },
        UploadFile { "QuantityNotANumber", "LOT-A,,,1,\nLOT-B,,,ten,\n", 0, 1, 30,
            "Uploading Csv File failed.|{file} line 2: Qty is not a number: \"ten\"|Nothing has been uploaded.",
            "Error", Icon::Stop, 1 },
        UploadFile { "NegativeQuantity", "LOT-A,,,1,\nLOT-B,,,-2,\n", 0, 1, 30,
            "Uploading Lot ID = LOT-B failed.|Qty must be above 0|Line 2, column 4 (Qty). Nothing has been uploaded.",
            "Warning", Icon::Exclamation, 1 },
        UploadFile { "ZeroQuantity", "LOT-A,,,0,\n", 0, 1, 30,
            "Uploading Lot ID = LOT-A failed.|Qty must be above 0|Line 1, column 4 (Qty). Nothing has been uploaded.",
            "Warning", Icon::Exclamation, 1 },
        UploadFile { "EmptyLotId", "LOT-A,,,1,\n,SN-1,,1,\n", 0, 1, 30,
            "Uploading Lot ID =  failed.|The lot ID is empty|Line 2, column 1 (Lot ID). Nothing has been uploaded.",
            "Warning", Icon::Exclamation, 1 },
        UploadFile { "NoSuchDay", "LOT-A,,,1,2027-02-30\n", 0, 1, 30,
            "Uploading Lot ID = LOT-A failed.|Wrong value of Expired date.|Line 1, column 5 (Expired). Nothing has "
            "been uploaded.",
            "Warning", Icon::Exclamation, 1 },
        UploadFile { "DayFirstDate", "LOT-A,,,1,31-12-2027\n", 0, 1, 30,
            "Uploading Lot ID = LOT-A failed.|Wrong value of Expired date.|Line 1, column 5 (Expired). Nothing has "
            "been uploaded.",
            "Warning", Icon::Exclamation, 1 },
        UploadFile { "TwiceInTheFile", "LOT-A,,,1,\nLOT-B,,,1,\nlot-a ,,,1,\n", 0, 1, 30,
            "Uploading Lot ID = lot-a failed.|It has been used in this transaction|Line 3, column 1 (Lot ID). Nothing "
            "has been uploaded.",
            "Warning", Icon::Exclamation, 1 },
        UploadFile { "AlreadyOnTheLine", "LOT-A,,,1,\nLOT-R-2612A,,,1,\n", 0, 1, 30,
            "Uploading Lot ID = LOT-R-2612A failed.|It has been used in this transaction|Line 2, column 1 (Lot ID). "
            "Nothing has been uploaded.",
            "Warning", Icon::Exclamation, 1 },
        // 30 allowed, 25.5 on the line: 4.5 remain; 3 fit, 2 more do not.
        UploadFile { "OverTheOrder", "LOT-A,,,3,\nLOT-B,,,2,\n", 0, 1, 30,
            "Uploading Lot ID = LOT-B failed.|Qty exceeds outstanding order qty|Line 2, column 4 (Qty). Nothing has "
            "been uploaded.",
            "Warning", Icon::Exclamation, 1 },
        UploadFile { "ExactlyWhatRemains", "LOT-A,,,3,\nLOT-B,,,1.5,\n", 0, 1, 30, "", "", Icon::None, 3 },
        UploadFile { "EmptyFile", "", 0, 1, 30, "Uploading Csv File failed.|The file holds no lots.", "Warning",
            Icon::Exclamation, 1 },
        UploadFile { "OnlyTitles", "LotID,UniqueID1,UniqueID2,Qty,Expired\n", 0, 1, 30,
            "Uploading Csv File failed.|The file holds no lots.", "Warning", Icon::Exclamation, 1 },
        UploadFile { "NotText", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16, 1, 30,
            "Uploading Csv File failed.|{file}: the file is not text|Nothing has been uploaded.", "Error", Icon::Stop,
            1 }),
    [](const ::testing::TestParamInfo<UploadFile>& param) { return std::string(param.param.name); });

TEST_F(LotUploadTest, AFileThatIsNotThereStoresNothing)
{
    const std::string path = (m_dir / "missing.csv").string();
    // The message names the full path here, while the faults found inside a file give its name
    // alone.
    m_display.script.ExpectMessage(
        "Uploading Csv File failed.|" + path + ": the file cannot be found|Nothing has been uploaded.", "Error",
        Icon::Stop);
    Check(path, 1, 30.0);
    EXPECT_EQ(Number(kLotsOfLine), 1);
}

TEST_F(LotUploadTest, AnInsertThatFailsTakesTheWholeFileBack)
{
    // RAISE(ABORT) undoes just the failing insert in SQLite. LOT-A and LOT-B, which come before it
    // in the file, have to be taken back by the upload itself, and that is what the count of 1
    // checks.
    Exec("CREATE TRIGGER DBA.refuse_lot BEFORE INSERT ON INTransLot WHEN NEW.LotID = 'LOT-C' "
         "BEGIN SELECT RAISE(ABORT, 'lot LOT-C is blocked'); END");
    const std::string path = File("blocked.csv", "LOT-A,,,1,\nLOT-B,,,1,\nLOT-C,,,1,\n");
    m_display.script.ExpectMessage(
        "Uploading Csv File failed.|Line 3, Lot ID = LOT-C could not be stored: lot LOT-C is blocked|Nothing "
        "has been uploaded.",
        "Error", Icon::Stop);
    Check(path, 1, 30.0);
    EXPECT_EQ(Number(kLotsOfLine), 1);
    EXPECT_EQ(Number(kLineQty), 255000);
    EXPECT_EQ(INT2.Qty.Units(), 255000);
}

TEST_F(LotUploadTest, LotsThatCannotBeReadForTheDuplicateTestRefuseTheFile)
{
    // Renaming the table makes the read of the existing lots fail while the rows themselves
    // survive. The last check has to count them under the new name, since kLotsOfLine would no
    // longer find its table.
    Exec("ALTER TABLE DBA.INTransLot RENAME TO INTransLotAway");
    m_display.script.ExpectMessage(
        "Uploading Csv File failed.|The lots of the line cannot be read: no such table: DBA.INTransLot", "Error",
        Icon::Stop);
    Check(File("lots.csv", "LOT-A,,,1,\n"), 0, 0.0);
    EXPECT_EQ(Number("SELECT count(*) FROM INTransLotAway WHERE Sys = 104"), 1);
}

TEST_F(LotUploadTest, CancelOnTheProgressWindowStoresNothing)
{
    std::string text;
    // The file has to be long enough for the process to be still running at its second poll, where
    // Cancel is pressed. Order checking is off, so the 400 units do not end the upload first.
    for (int row = 1; row <= 400; ++row) {
        text += "LOT-" + std::to_string(row) + ",,,1,\n";
    }
    const std::string path = File("long.csv", text);
    m_display.script.In("Csv_Check").Press("?Progress:Cancel");
    Check(path, 0, 0.0, 2);
    // A cancelled upload reports itself through the global response and shows no message, so the
    // script expects none.
    EXPECT_EQ(GlobalResponse, ResponseCancelled);
    EXPECT_EQ(Number(kLotsOfLine), 1);
}

TEST_F(LotUploadTest, AnItemThatIsNotThereReadsNothing)
{
    // The item is changed in the buffer alone; the stored line keeps its own, so the refusal shows
    // that the upload looks up the item named in INT2.
    INT2.ItemID = "NO-SUCH-ITEM";
    m_display.script.ExpectMessage("Uploading Csv File failed.|Item ID not found.", "Error", Icon::Stop);
    Check(File("lots.csv", "LOT-A,,,1,\n"), 0, 0.0);
    EXPECT_EQ(Number(kLotsOfLine), 1);
}

} // namespace
} // namespace tv::testing
