/*
 * Tests how reports are laid out on pages and brought out through Qt, from the page arithmetic up
 * to a receipt printed from the demo database. An engine built with a folder and no screen writes
 * PDF files, whose pages are counted from their bytes. An engine built for a screen opens dialogs
 * that block inside Show, so a timer set beforehand answers them. The fixtures share one temporary
 * folder per process, and the sample report tests also install their engine globally, so the
 * tear-down has to undo both.
 */
#include "host/qt/qt_report_engine.h"
#include "host/qt/report_pages.h"
#include "host/qt/tests/qt_test_app.h"
#include "platform/m5torv/demo_rights.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "platform/volre/globals.h"
#include "platform/volre/report/report_rpt.h"

#include <QAction>
#include <QDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTimer>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <unistd.h>

namespace tv::qtview {

// GoogleTest finds PrintTo through the argument's namespace, so this one must stay in tv::qtview
// beside PagePlan and not in the unnamed namespace below.
void PrintTo(const PagePlan& page, std::ostream* out)
{
    *out << "{" << page.first_row << "+" << page.row_count << (page.header ? " header" : "")
         << (page.totals ? " totals" : "") << "}";
}

} // namespace tv::qtview

namespace tv {
namespace {

namespace fs = std::filesystem;
using qtview::PagePlan;
using qtview::PlanPages;
using qtview::TestApplication;

struct PlanCase {
    const char* name;
    int rows;
    int page_lines;
    int header_lines;
    int total_lines;
    // Each entry is the first row, the number of rows, whether the header is on the page and
    // whether the totals are.
    std::vector<PagePlan> expected;
};

void PrintTo(const PlanCase& value, std::ostream* out)
{
    *out << value.name;
}

class PagePlanning : public ::testing::TestWithParam<PlanCase> { };

// Every page has 5 fixed lines in these cases.
TEST_P(PagePlanning, SharesTheRowsOut)
{
    const PlanCase& c = GetParam();
    EXPECT_EQ(PlanPages(c.rows, c.page_lines, 5, c.header_lines, c.total_lines), c.expected);
}

// With 20 lines, 5 fixed and 3 for the header, the first page has room for 12 rows and later ones
// for 15, so 30 rows split into 12, 15 and 3. Ten rows and 2 total lines just fill the 12; twelve
// rows leave no room, and the totals go to a page with no rows. When the fixed lines alone exceed
// the page, each page still takes one row, or the planning would never end.
INSTANTIATE_TEST_SUITE_P(Cases, PagePlanning,
    ::testing::Values(PlanCase { "no rows still one page", 0, 20, 3, 2, { { 0, 0, true, true } } },
        PlanCase { "all on the first page", 10, 20, 3, 2, { { 0, 10, true, true } } },
        PlanCase { "header only on the first", 30, 20, 3, 0,
            { { 0, 12, true, false }, { 12, 15, false, false }, { 27, 3, false, true } } },
        PlanCase { "totals that do not fit go over", 12, 20, 3, 2, { { 0, 12, true, false }, { 12, 0, false, true } } },
        PlanCase { "totals that just fit stay", 10, 20, 3, 2, { { 0, 10, true, true } } },
        PlanCase { "a page too small still moves on", 3, 4, 3, 0,
            { { 0, 1, true, false }, { 1, 1, false, false }, { 2, 1, false, true } } }),
    [](const ::testing::TestParamInfo<PlanCase>& param) {
        std::string name = param.param.name;
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so the
        // spaces of the case names are replaced. Two names must not become equal this way.
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

TEST(ReportColumns, FallBackToTheWidestCellWhenTheFileDoesNotMatch)
{
    RenderedReport report;
    report.headings = { "No", "Item" };
    report.rows = { { "1", "A-LONG-ITEM-CODE" }, { "22", "B" } };

    // One declared column against two headings is a mismatch, so the widths come from the longest
    // text in each column, heading included: "No" and "22" give 2, "A-LONG-ITEM-CODE" gives 16.
    const auto columns = qtview::ColumnsFor(report, { ReportColumn {} });
    ASSERT_EQ(columns.size(), 2U);
    EXPECT_EQ(columns[0].width, 2);
    EXPECT_EQ(columns[1].width, 16);
    EXPECT_FALSE(columns[1].right);

    ReportColumn declared;
    declared.heading = "No";
    declared.width = 6;
    declared.right = true;
    // Now the counts agree, and the declared width of 6 is kept although the widest cell needs
    // only 2.
    const auto kept = qtview::ColumnsFor(report, { declared, ReportColumn {} });
    EXPECT_EQ(kept[0].width, 6);
    EXPECT_TRUE(kept[0].right);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// The pages of a PDF file as its page objects count them; -1 when it is no PDF.
int PdfPages(const fs::path& path)
{
    const std::string bytes = ReadFile(path);
    // A missing or unreadable file reads as empty, so it also ends here with -1 and cannot pass
    // for a PDF without pages.
    if (!bytes.starts_with("%PDF-")) {
        return -1;
    }
    // The last character class keeps out the "/Type /Pages" nodes of the page tree. The search
    // runs over raw bytes, so it counts only page objects that are stored uncompressed.
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

class QtReports : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // The process id keeps test programs that run at the same time out of each other's
        // folders; anything left under the same id is removed first.
        m_dir = fs::temp_directory_path() / ("tv_qt_reports_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }

    void TearDown() override
    {
        // The installed engine is global and would outlive the test, still pointing at the folder
        // deleted below.
        InstallReportEngine(nullptr);
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    static ReportJob JobWithRows(int rows)
    {
        ReportJob job;
        job.report_key = "Test Report";
        job.rendered.title = "Test Report";
        job.rendered.header = { { "Receipt No", "GR-0001" } };
        job.rendered.headings = { "Line", "Item", "Qty" };
        for (int row = 1; row <= rows; ++row) {
            job.rendered.rows.push_back({ std::to_string(row), "ITEM" + std::to_string(row), "1.5" });
        }
        job.rendered.totals = { "", "", std::to_string(rows * 3 / 2) };
        return job;
    }

    fs::path m_dir;
};

TEST_F(QtReports, ManyRowsGoOverSeveralPagesAndFewOnOne)
{
    QtReportEngine engine(false, m_dir);
    ASSERT_TRUE(engine.WritePdf(JobWithRows(3), m_dir / "short.pdf")) << engine.LastError();
    EXPECT_EQ(PdfPages(m_dir / "short.pdf"), 1);

    ASSERT_TRUE(engine.WritePdf(JobWithRows(400), m_dir / "long.pdf")) << engine.LastError();
    EXPECT_GE(PdfPages(m_dir / "long.pdf"), 4) << "400 rows do not fit on an A4 page";
}

struct OutcomeCase {
    const char* name;
    ReportMode mode;
    ReportOutcome expected;
};

class QtReportsToFile
    : public QtReports
    , public ::testing::WithParamInterface<OutcomeCase> { };

TEST_P(QtReportsToFile, WritesOneFileAndAnswersWhatItDid)
{
    // SetUp does not create "out", so the engine has to make the folder itself before it can write
    // there.
    QtReportEngine engine(false, m_dir / "out");
    ReportJob job = JobWithRows(5);
    job.mode = GetParam().mode;
    EXPECT_EQ(engine.Show(job), GetParam().expected) << engine.LastError();
    ASSERT_FALSE(engine.LastFile().empty());
    EXPECT_EQ(engine.LastFile().parent_path(), m_dir / "out");
    EXPECT_EQ(PdfPages(engine.LastFile()), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, QtReportsToFile,
    ::testing::Values(OutcomeCase { "Preview", ReportMode::Preview, ReportOutcome::Previewed },
        OutcomeCase { "Print", ReportMode::Print, ReportOutcome::Printed }),
    [](const ::testing::TestParamInfo<OutcomeCase>& param) { return std::string(param.param.name); });

TEST_F(QtReports, FailsClearlyWhenItCannotWrite)
{
    // A plain file stands where the engine expects its folder, so nothing can be written under it.
    // The temporary stream closes at the end of this statement, before the engine runs.
    std::ofstream(m_dir / "a-file") << "x";
    QtReportEngine blocked(false, m_dir / "a-file");
    EXPECT_EQ(blocked.Show(JobWithRows(1)), ReportOutcome::Failed);
    EXPECT_NE(blocked.LastError().find("a-file"), std::string::npos) << blocked.LastError();
    EXPECT_TRUE(blocked.LastFile().empty());

    // Neither a screen nor a folder: the engine has no way to bring the report out and must say
    // so.
    QtReportEngine nowhere(false, std::nullopt);
    EXPECT_EQ(nowhere.Show(JobWithRows(1)), ReportOutcome::Failed);
    EXPECT_NE(nowhere.LastError().find("no screen"), std::string::npos) << nowhere.LastError();
}

// Answers the dialog the engine opens (a preview or the print dialog) as soon as it shows.
template<class DialogType> void WhenShown(std::function<void(DialogType&)> answer)
{
    // Must be called before Show, which does not return while its dialog is open; the timer fires
    // from the dialog's own event loop. The answer is copied into the lambda because this function
    // has returned by then, but what the answer itself captures by reference must live until Show
    // returns.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<DialogType*>(widget); dialog != nullptr && dialog->isVisible()) {
                // Stopped before the answer, so that events handled during the answer cannot start
                // it a second time. deleteLater keeps the timer, and with it the running lambda,
                // alive until control is back in an event loop.
                timer->stop();
                timer->deleteLater();
                answer(*dialog);
                return;
            }
        }
    });
    timer->start();
}

TEST_F(QtReports, APreviewOffersPrintingOnlyWithPermissionAndClosingItPrintsNothing)
{
    struct Case {
        bool may_print;
        int print_buttons;
    };

    for (const Case c : { Case { false, 0 }, Case { true, 1 } }) {
        QtReportEngine engine(true, std::nullopt);
        ReportJob job = JobWithRows(5);
        job.mode = ReportMode::Preview;
        job.may_print = c.may_print;
        // -1 means the dialog was never seen, which matches neither expected count, so a preview
        // that does not open fails the test.
        int print_buttons = -1;
        WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
            print_buttons = 0;
            // Asks Qt for its own wording of the action, so the comparison also holds when Qt's
            // texts are translated.
            const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
            for (QAction* action : dialog.findChildren<QAction*>()) {
                print_buttons += action->text() == print && action->isVisible() ? 1 : 0;
            }
            dialog.reject();
        });

        EXPECT_EQ(engine.Show(job), ReportOutcome::Previewed) << engine.LastError();
        EXPECT_EQ(print_buttons, c.print_buttons) << "may print: " << c.may_print;
    }
}

TEST_F(QtReports, LeavingThePrintDialogIsACancelNotAPrintout)
{
    QtReportEngine engine(true, std::nullopt);
    ReportJob job = JobWithRows(5);
    job.mode = ReportMode::Print;
    job.may_print = true;
    bool asked = false;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        asked = true;
        dialog.reject();
    });

    EXPECT_EQ(engine.Show(job), ReportOutcome::Cancelled);
    EXPECT_TRUE(asked);
}

// Runs a real report against a fresh demo database. SetUp picks the first receipt that has lines
// and is not yet printed, so that the Printed flag starts at 0 and a change to it can be seen.
class SampleReport : public QtReports {
protected:
    void SetUp() override
    {
        // Comes first because it creates m_dir, where the database and the printouts go.
        QtReports::SetUp();
        const auto created = CreateDemoDatabase((m_dir / "demo.db").string(), GLO.AppNumQueue.Get());
        ASSERT_TRUE(created.IsOk()) << created.Message();
        // The parent folder is set because the report is later opened by a path that itself begins
        // with "reports/".
        ReportRpt::SetReportFolder(fs::path(TV_SAMPLE_REPORTS).parent_path());
        m_engine = std::make_shared<QtReportEngine>(false, m_dir / "printouts");
        InstallReportEngine(m_engine);
        auto connection = sql::Connection::Current();
        ASSERT_TRUE(connection.IsOk()) << connection.Message();
        auto statement = connection.Value()->Prepare(
            "select h.SiteID, h.Sys from INTransHdr h where h.Printed = 0 and exists (select 1 from INTransDtl d "
            "where d.SiteID = h.SiteID and d.Sys = h.Sys) order by h.SiteID, h.Sys limit 1");
        ASSERT_TRUE(statement.IsOk()) << statement.Message();
        auto row = statement.Value().Step();
        ASSERT_TRUE(row.IsOk() && row.Value()) << "the demo data has a receipt with lines";
        m_site = statement.Value().ColumnText(0);
        m_sys = static_cast<Long>(statement.Value().ColumnInt(1));
    }

    void TearDown() override
    {
        // The report and the database are closed before the base class deletes the folder that
        // holds demo.db.
        ReportObject().Close();
        sql::Database::Close();
        QtReports::TearDown();
    }

    // Reads the flag back from the database and not from the report object. Any failure gives -1,
    // which is neither of the values the tests expect.
    std::int64_t Printed()
    {
        auto connection = sql::Connection::Current();
        auto statement = connection.Value()->Prepare("select Printed from INTransHdr where SiteID = ? and Sys = ?");
        if (!statement.IsOk() || !statement.Value().BindText(1, m_site).IsOk()
            || !statement.Value().BindInt(2, m_sys).IsOk()) {
            ADD_FAILURE() << "cannot read the receipt back";
            return -1;
        }
        auto row = statement.Value().Step();
        return row.IsOk() && row.Value() ? statement.Value().ColumnInt(0) : -1;
    }

    // Closes what an earlier call left open, then opens, logs on and runs the report for the
    // chosen receipt. Destination 1 previews and 2 prints; the result is 1 on success, and 0 when
    // the report cannot be opened.
    Long Show(Byte destination, Long permission)
    {
        ReportRpt& report = ReportObject();
        report.Close();
        if (report.Open("reports/in_receiving.rpt") == 0) {
            ADD_FAILURE() << report.LastError();
            return 0;
        }
        EXPECT_EQ(report.LogOn("demo", "", "CLERK", "", 0, 0, 1, 0), 1) << report.LastError();
        return report.ZV_CRPreviewPrint(destination, "IN Receiving", "IN", m_site, m_sys, permission);
    }

    std::shared_ptr<QtReportEngine> m_engine;
    std::string m_site;
    Long m_sys = 0;
};

TEST_F(SampleReport, ThePreviewOfAReceiptIsAPdfWithItsPagesAndMarksNothing)
{
    ASSERT_EQ(Show(1, 0), 1) << ReportObject().LastError();
    const fs::path file = m_engine->LastFile();
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_GE(PdfPages(file), 1);
    EXPECT_EQ(Printed(), 0) << "a preview is not a printout";
}

TEST_F(SampleReport, PrintingAReceiptMarksItPrinted)
{
    // Unlike the preview, this run must change the database: the flag goes from 0 to 1 for this
    // receipt.
    ASSERT_EQ(Show(2, 1), 1) << ReportObject().LastError();
    EXPECT_GE(PdfPages(m_engine->LastFile()), 1);
    EXPECT_EQ(Printed(), 1);
}

} // namespace
} // namespace tv
