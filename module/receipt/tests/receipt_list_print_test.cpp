/*
 * Checks which jobs the receipt list's Preview and Print buttons hand to the report engine, and
 * what the list shows and stores afterwards. The fixture installs a RecordingReportEngine on top
 * of the base set-up, and each test scripts a row choice and some buttons, calls RunList, then
 * reads back jobs, boxes, snapshots and the Printed column. Snapshot 0 is the list as it opened,
 * so the state after the script's first step is at index 1. A parameterised suite then checks that
 * the printed mark decides the caption while the login's rights decide whether the button is
 * visible.
 */
#include "module/document/document_list_columns.h"
#include "module/receipt/receipt_list_controls.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/runtime/clock.h"
#include "platform/volre/report/recording_report_engine.h"
#include "platform/volre/report/report_rpt.h"

#include <memory>

// Preview and Print pressed on the receipt list, with a recording report engine in place of the printer.
namespace tv::testing {
namespace {

using namespace receipt_list;
using namespace document_list;

// Rows count from 1 and depend on the demo data and the order the list opens in; a change to
// either moves these receipts.
constexpr int kPrintedRow = 1; // GR1-2612-0001, printed
constexpr int kOpenRow = 4; // GR/MAN/001 (JKT/104), not printed
constexpr int kPrintIconColumn = 3;

class ReceiptListPrinting : public ReceiptListTest {
protected:
    void SetUp() override
    {
        ReceiptListTest::SetUp();
        // Boxes get their default button and are kept, so a script needs no step for them and a
        // test can check them afterwards.
        m_display.boxes_scripted = false;
        m_engine = std::make_shared<RecordingReportEngine>();
        InstallReportEngine(m_engine);
        ReportRpt::SetReportFolder(SampleReportFolder());
    }

    void TearDown() override
    {
        // The report object and engine are released before the base class closes the database and
        // deletes its folder.
        ReportObject().Close();
        InstallReportEngine(nullptr);
        ReportRpt::SetReportFolder({});
        ReceiptListTest::TearDown();
    }

    // A parameter the job lacks comes back as a default Value, so a test fails on the comparison
    // instead of following a null pointer.
    static Value Parameter(const ReportJob& job, const std::string& name)
    {
        const ReportParameterValue* found = job.parameters.Find(name);
        return found == nullptr ? Value() : found->value;
    }

    static int PrintIcon(const ListSnapshot& seen, int row)
    {
        // Row 4 and column 3 read rows.at(3).icons.at(2). The at() calls throw when the list is
        // shorter than expected, which fails the test instead of reading out of bounds.
        return seen.rows.at(static_cast<std::size_t>(row - 1)).icons.at(kPrintIconColumn - 1);
    }

    std::shared_ptr<RecordingReportEngine> m_engine;
};

TEST_F(ReceiptListPrinting, PreviewThenPrintMarksTheReceiptAndTheButtonTurnsToReprint)
{
    // With these form rows gone the preview falls back to the default form, which is what brings
    // up the box checked below.
    Exec("DELETE FROM ZVForm WHERE TrType = 'RCVM'");
    m_display.script.In("TReceipt").ChooseRow("?LIST", kOpenRow).Press("?PREVIEW").Press("?PRINT").Close();
    RunList();
    // The clerk works with form sets and the receipt's supplier has none of its kind: only Preview says so.
    ASSERT_EQ(m_display.boxes.size(), 1U);
    EXPECT_EQ(m_display.boxes[0].box.text, "Specified Printout Form not found, using default form");
    EXPECT_EQ(m_display.boxes[0].box.title, "Information");

    const auto jobs = m_engine->Jobs();
    // Fatal, because both jobs are indexed below.
    ASSERT_EQ(jobs.size(), 2U);
    const ReportJob& preview = jobs[0];
    EXPECT_EQ(preview.mode, ReportMode::Preview);
    EXPECT_EQ(preview.permission, 0);
    EXPECT_EQ(preview.report_key, "IN Receiving");
    EXPECT_EQ(preview.module, "IN");
    EXPECT_EQ(preview.site, "JKT");
    EXPECT_EQ(preview.sys, 104);
    // The login reaches the report with its padding: five letters and seven blanks, twelve
    // characters in all. A trimmed name would not match.
    EXPECT_EQ(Parameter(preview, "PrintedBy").ToText(), "CLERK       ");
    EXPECT_EQ(Parameter(preview, "PrintDate"), Value(Date::FromYmd(2026, 12, 20)));
    // Looks in the rendered text, so the report must really have read this receipt and not just
    // been given its key.
    EXPECT_NE(preview.rendered.Text().find("GR/MAN/001"), std::string::npos) << preview.rendered.Text();
    const ReportJob& print = jobs[1];
    EXPECT_EQ(print.mode, ReportMode::Print);
    EXPECT_EQ(print.permission, 1);
    EXPECT_EQ(print.site, "JKT");
    EXPECT_EQ(print.sys, 104);
    EXPECT_EQ(Parameter(print, "PrintedBy").ToText(), "CLERK       ");

    // Start, row chosen, after Preview, after Print.
    ASSERT_EQ(m_display.snapshots.size(), 4U);
    // Index 2 was taken after Preview and before Print, so this also proves that previewing does
    // not mark the receipt as printed.
    for (std::size_t at = 1; at <= 2; ++at) {
        const ListSnapshot& seen = m_display.snapshots[at];
        EXPECT_EQ(seen.At("?PRINT").text, "Print") << "snapshot " << at;
        EXPECT_TRUE(seen.At("?PRINT").visible) << "snapshot " << at;
        EXPECT_EQ(PrintIcon(seen, kOpenRow), 0) << "snapshot " << at;
    }
    const ListSnapshot& printed = m_display.snapshots[3];
    // The list must stay on the same receipt after printing, or the caption below would belong to
    // another row.
    EXPECT_EQ(printed.selection, kOpenRow);
    EXPECT_EQ(printed.At("?PRINT").text, "Reprint");
    EXPECT_TRUE(printed.At("?PRINT").enabled);
    EXPECT_EQ(PrintIcon(printed, kOpenRow), kIconPrint);
    EXPECT_EQ(Scalar("SELECT Printed FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104").ToInt(), 1);
}

TEST_F(ReceiptListPrinting, AReportThatCannotBeOpenedPrintsNothingAndLeavesTheCaption)
{
    Exec("UPDATE ZVReportID SET ReportFile = 'reports/no_such_report.rpt' WHERE ReportID = '3000001'");
    Exec("DELETE FROM ZVForm WHERE TrType = 'RCVM'"); // the receipt's own form would not be the broken file
    m_display.script.In("TReceipt").ChooseRow("?LIST", kOpenRow).Press("?PRINT").Close();
    RunList();
    EXPECT_TRUE(m_engine->Jobs().empty());
    // The streamed front() is evaluated only when the check fails, and then there is a box to
    // read.
    EXPECT_TRUE(m_display.boxes.empty()) << m_display.boxes.front().box.text;
    ASSERT_EQ(m_display.snapshots.size(), 3U);
    EXPECT_EQ(m_display.snapshots[2].At("?PRINT").text, "Print");
    // The mark must stay off when no job went out; with it set, the next attempt would fall under
    // the Reprint right.
    EXPECT_EQ(Scalar("SELECT Printed FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104").ToInt(), 0);
}

// The Print button of a row: the Print right governs it before the receipt is printed, the Reprint right after.
struct PrintRightCase {
    const char* name;
    const char* login;
    std::uint32_t mask;
    int row;
    bool visible;
    const char* caption;
};

// Takes the report engine set-up from one base and the case from the other, so each case runs on
// its own fresh database.
class ReceiptListPrintRights
    : public ReceiptListPrinting
    , public ::testing::WithParamInterface<PrintRightCase> { };

TEST_P(ReceiptListPrintRights, CaptionAndVisibilityFollowThePrintedMark)
{
    const PrintRightCase& c = GetParam();
    LogIn(c.login);
    Grant("TReceipt", c.mask, c.login);
    m_display.script.In("TReceipt").ChooseRow("?LIST", c.row).Close();
    RunList();
    ASSERT_EQ(m_display.snapshots.size(), 2U);
    const ListSnapshot& seen = m_display.snapshots[1];
    // The group around the button is visible in every case, so a hidden Print button is down to
    // its own right and not to its container.
    EXPECT_TRUE(seen.At("?GROUP1").visible);
    EXPECT_EQ(seen.At("?PRINT").visible, c.visible);
    EXPECT_EQ(seen.At("?PRINT").text, c.caption);
}

// The masks are built from bit positions, so rights combine with |. A clerk's case grants either
// Print or Reprint, never both, to show that one does not stand in for the other. SUPER gets
// neither bit and must still see the button on both rows.
constexpr std::uint32_t kAccess = 1U;
constexpr std::uint32_t kPrintRight = 1U << kPrintBit;
constexpr std::uint32_t kReprintRight = 1U << kReprintBit;

INSTANTIATE_TEST_SUITE_P(Rights, ReceiptListPrintRights,
    ::testing::Values(
        PrintRightCase { "PrintRightOnAnOpenRow", "CLERK", kAccess | kPrintRight, kOpenRow, true, "Print" },
        PrintRightCase { "PrintRightOnAPrintedRow", "CLERK", kAccess | kPrintRight, kPrintedRow, false, "Reprint" },
        PrintRightCase { "ReprintRightOnAnOpenRow", "CLERK", kAccess | kReprintRight, kOpenRow, false, "Print" },
        PrintRightCase { "ReprintRightOnAPrintedRow", "CLERK", kAccess | kReprintRight, kPrintedRow, true, "Reprint" },
        PrintRightCase { "SupervisorOnAPrintedRow", "SUPER", kAccess, kPrintedRow, true, "Reprint" },
        PrintRightCase { "SupervisorOnAnOpenRow", "SUPER", kAccess, kOpenRow, true, "Print" }),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace tv::testing
