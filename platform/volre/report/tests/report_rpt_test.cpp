/*
 * Tests the report object from opening a report file to the job that reaches the engine. The
 * fixture writes report files into the scratch database's folder, installs a recording engine in
 * place of a printer and lets a scripted display stand for the operator. A test opens a report,
 * logs on, sets parameters and calls ZV_CRPreviewPrint, in that order. It then looks at the
 * recorded jobs, the messages shown and the Printed column of the receipt. The report folder, the
 * engine and the thread's report object outlive a single test, so the fixture resets them.
 */
#include "platform/runtime/date_time.h"
#include "platform/ui/display.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/report/recording_report_engine.h"
#include "platform/volre/report/report_rpt.h"
#include "platform/volre/report/tests/report_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tv {
namespace {

// SiteID and Sys are required and bound into both queries by name; PrintDate is optional and
// appears only in the header. Scale 4 moves the decimal point four places, so a stored 25000
// prints as 2.5.
constexpr const char* kReceiptReport = R"(# Goods receipt note, one page per receipt
report "Goods Receipt Note"
parameter SiteID text required
parameter Sys number required
parameter PrintDate date
header "Receipt No" query "select TrNo from DBA.INTransHdr where SiteID = :SiteID and Sys = :Sys"
header "Printed on" parameter PrintDate
header "Copy" text "Original"
lines "select LineNo, ItemID, QT from DBA.INTransDtl where SiteID = :SiteID and Sys = :Sys order by LineNo"
column "Line" width 4 right
column "Item" width 12
column "Qty" width 10 scale 4 right total
)";

class ReportObjectTest : public testing::ReportDatabase {
protected:
    void SetUp() override
    {
        testing::ReportDatabase::SetUp();
        // Two receipts, both not yet printed, so a test can see that marking one leaves the other
        // alone.
        Exec("insert into DBA.INTransHdr (SiteID, Sys, TrNo, Printed) values ('S1', 7, 'RCV-0007', 0), "
             "('S1', 8, 'RCV-0008', 0)");
        // Quantities are stored as whole ten-thousandths: 2.5 and 125 for receipt 7, and 1 for
        // receipt 8.
        Exec("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, QT) values ('S1', 7, 1, 'BOLT-10', 25000), "
             "('S1', 7, 2, 'NUT-10', 1250000), ('S1', 8, 1, 'WASHER', 10000)");
        WriteFile("receipt.rpt", kReceiptReport);
        ReportRpt::SetReportFolder(m_database.Dir());
        InstallReportEngine(engine);
        // The report object belongs to the thread, so what an earlier test left open would still
        // be there.
        ReportObject().Close();
    }

    void TearDown() override
    {
        // The report is closed while its engine and folder are still set, and the database goes
        // last.
        ReportObject().Close();
        InstallReportEngine(nullptr);
        ReportRpt::SetReportFolder({});
        testing::ReportDatabase::TearDown();
    }

    void WriteFile(const std::string& name, const std::string& text)
    {
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // can be opened at once. Binary mode keeps the line ends as written.
        std::ofstream(m_database.Dir() / name, std::ios::binary) << text;
    }

    // The steps of a print button, up to the call that previews or prints.
    Long Prepare(ReportRpt& report, const std::string& file = "receipt.rpt")
    {
        // Stops at a file that does not open; callers assert 1, so the test ends there with
        // nothing set.
        if (report.Open(file) == 0) {
            return 0;
        }
        (void)report.LogOn("talvorenkish", "", "DEMO", "secret", 0, 0, 1, 0);
        // The value is the second argument for a text but the third for a number or a date. The 1
        // after the values asks to replace a value set earlier.
        report.SetTextParameter("SiteID", "S1", "", 1);
        report.SetNumberParameter("Sys", "", 7.0, 1);
        report.SetDateParameter("PrintDate", "", Date::FromYmd(2026, 12, 26).Days(), 1, 0);
        return 1;
    }

    // Looks up by Sys alone, which is enough because the fixture uses each number once.
    std::int64_t Printed(int sys) { return Number("select Printed from DBA.INTransHdr where Sys = ?", { sys }); }

    std::shared_ptr<RecordingReportEngine> engine = std::make_shared<RecordingReportEngine>();
    ScriptedDisplay display;
};

TEST_F(ReportObjectTest, APreviewIsRecordedWithItsParametersAndMarksNothing)
{
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    ASSERT_EQ(Prepare(report), 1) << report.LastError();
    // The last argument is the permission. With 0, destination 0 gives a preview; with 1, the same
    // destination prints, as the next test shows.
    EXPECT_EQ(report.ZV_CRPreviewPrint(0, "IN Receiving", "IN", "S1", 7, 0), 1) << report.LastError();

    // Kept in a local because job below refers into it.
    const auto jobs = engine->Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    const ReportJob& job = jobs.front();
    EXPECT_EQ(job.mode, ReportMode::Preview);
    EXPECT_FALSE(job.may_print) << "permission 0 keeps it to a preview";
    EXPECT_EQ(job.report_file, "receipt.rpt");
    EXPECT_EQ(job.report_key, "IN Receiving");
    EXPECT_EQ(job.module, "IN");
    EXPECT_EQ(job.site, "S1");
    EXPECT_EQ(job.sys, 7);
    EXPECT_EQ(job.user, "DEMO");
    // Listed in the order Prepare sets them; the date goes in as a day count and is expected back
    // as a date value.
    const std::vector<ReportParameterValue> parameters { { "SiteID", ReportParameterKind::Text, Value("S1") },
        { "Sys", ReportParameterKind::Number, Value(7.0) },
        { "PrintDate", ReportParameterKind::Date, Value(Date::FromYmd(2026, 12, 26)) } };
    EXPECT_EQ(job.parameters.All(), parameters);

    // Widths 4, 12 and 10 with a space between columns make the 28 dashes. The total is 2.5 + 125
    // = 127.5.
    const std::vector<std::string> page { "Goods Receipt Note", "==================", "Receipt No: RCV-0007",
        "Printed on: 26-12-2026", "Copy: Original", "", "Line Item                Qty", "----------------------------",
        "   1 BOLT-10             2.5", "   2 NUT-10              125", "----------------------------",
        "Total                  127.5", "Page 1 of 1" };
    ASSERT_EQ(job.rendered.pages.size(), 1u);
    EXPECT_EQ(job.rendered.pages.front(), page);
    EXPECT_EQ(Printed(7), 0);
    EXPECT_TRUE(display.Messages().empty());
}

TEST_F(ReportObjectTest, PrintingMarksTheDocumentPrinted)
{
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    ASSERT_EQ(Prepare(report), 1);
    EXPECT_EQ(report.ZV_CRPreviewPrint(0, "IN Receiving", "IN", "S1", 7, 1), 1) << report.LastError();
    ASSERT_EQ(engine->Jobs().size(), 1u);
    EXPECT_EQ(engine->Jobs().front().mode, ReportMode::Print);
    EXPECT_EQ(Printed(7), 1);
    EXPECT_EQ(Printed(8), 0) << "only the document printed";
}

// One call to ZV_CRPreviewPrint, the engine's answer to it, and whether receipt 7 must be marked
// afterwards.
struct MarkCase {
    const char* name;
    Byte destination;
    const char* module;
    const char* site;
    Long sys;
    Long permission;
    ReportOutcome engine_answer;
    bool marked;
    const char* message; // what the operator is told, when anything
};

// Joins the database fixture with the parameter, so each case starts with unmarked receipts.
class PrintedMark
    : public ReportObjectTest
    , public ::testing::WithParamInterface<MarkCase> { };

TEST_P(PrintedMark, FollowsWhatTheEngineDid)
{
    const MarkCase& one = GetParam();
    engine->AnswerWith(one.engine_answer);
    if (one.message != nullptr) {
        // Queued only for the cases that end in a message; the check of Finished at the end then
        // fails if the message did not come.
        display.ExpectMessage(
            std::string("The report receipt.rpt cannot be shown.|") + one.message, "Report", Icon::Stop);
    }
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    ASSERT_EQ(Prepare(report), 1);
    (void)report.ZV_CRPreviewPrint(one.destination, "IN Receiving 2", one.module, one.site, one.sys, one.permission);
    // The call's own result is dropped; a case is judged by the mark and the messages.
    EXPECT_EQ(Printed(7), one.marked ? 1 : 0);
    EXPECT_TRUE(display.Finished()) << display.Account();
}

// The mark needs three things together: the engine reports Printed, the permission allows it, and
// the call names the receipt. Each unmarked case lacks one of them. A cancelled print dialog is no
// error and shows no message, while a failure or a print against the permission does.
INSTANTIATE_TEST_SUITE_P(Outcomes, PrintedMark,
    ::testing::Values(MarkCase { "PrintedFromAPreview", 1, "IN", "S1", 7, 1, ReportOutcome::Printed, true, nullptr },
        MarkCase { "PrintDialogCancelled", 0, "IN", "S1", 7, 1, ReportOutcome::Cancelled, false, nullptr },
        MarkCase { "EngineFailed", 0, "IN", "S1", 7, 1, ReportOutcome::Failed, false, "the report engine failed" },
        MarkCase { "NoDocument", 0, "None", "0", 0, 3, ReportOutcome::Printed, false, nullptr },
        MarkCase { "PrintedAlthoughPreviewOnly", 0, "IN", "S1", 7, 0, ReportOutcome::Printed, false,
            "the report engine printed a report that was only to be previewed" }),
    [](const ::testing::TestParamInfo<MarkCase>& param) { return std::string(param.param.name); });

// A report file that Open must refuse, with a part of the error it must leave in LastError.
struct UnopenableCase {
    const char* name;
    const char* file_name;
    const char* text; // written under file_name when not null
    const char* error_part;
};

class Unopenable
    : public ReportObjectTest
    , public ::testing::WithParamInterface<UnopenableCase> { };

TEST_P(Unopenable, AnswersZeroAndShowsNothing)
{
    const UnopenableCase& one = GetParam();
    // A null text writes no file, for the cases where the name itself is at fault.
    if (one.text != nullptr) {
        WriteFile(one.file_name, one.text);
    }
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    EXPECT_EQ(report.Open(one.file_name), 0);
    EXPECT_NE(report.LastError().find(one.error_part), std::string::npos) << report.LastError();
    EXPECT_FALSE(report.IsOpen());
    // Printing after a failed Open answers 0 without a message; the caller learns the reason from
    // LastError.
    EXPECT_EQ(report.ZV_CRPreviewPrint(0, "IN Receiving", "IN", "S1", 7, 1), 0);
    EXPECT_TRUE(engine->Jobs().empty());
    EXPECT_TRUE(display.Messages().empty());
    EXPECT_TRUE(display.Finished()) << display.Account();
    EXPECT_EQ(Printed(7), 0);
}

// Where an error gives a position it is the file name and the line counted from 1: the delete
// stands on the second line, hence "delete.rpt:2". A query must be a single SELECT, so both a lone
// delete and one placed after a select are refused at Open, before anything runs. The names become
// part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(Files, Unopenable,
    ::testing::Values(UnopenableCase { "Missing", "nowhere.rpt", nullptr, "no such report file" },
        UnopenableCase { "EmptyName", "   ", nullptr, "no report file" },
        UnopenableCase { "NoTitle", "untitled.rpt", "page 20\n", "report line" },
        UnopenableCase { "OpenQuote", "quote.rpt", "report \"Goods\n", "quote.rpt:1: a quoted text is not closed" },
        UnopenableCase { "WritingQuery", "delete.rpt",
            "report \"X\"\nlines \"delete from DBA.INTransHdr\"\ncolumn \"A\"\n",
            "delete.rpt:2: a report query is one" },
        UnopenableCase { "TwoStatements", "two.rpt",
            "report \"X\"\nlines \"select 1; delete from DBA.INTransHdr\"\ncolumn \"A\"\n", "one SELECT" },
        UnopenableCase { "UndeclaredHeader", "header.rpt", "report \"X\"\nheader \"Site\" parameter Site\n",
            "undeclared parameter Site" },
        UnopenableCase { "ColumnsWithoutLines", "cols.rpt", "report \"X\"\ncolumn \"A\" width 5\n", "no lines query" },
        UnopenableCase {
            "BadWidth", "width.rpt", "report \"X\"\nlines \"select 1\"\ncolumn \"A\" width 0\n", "width is 1 to 200" },
        UnopenableCase { "UnknownLine", "unknown.rpt", "report \"X\"\nfooter \"Y\"\n", "unknown line" },
        UnopenableCase { "BadPicture", "picture.rpt", "report \"X\"\nlines \"select 1\"\ncolumn \"A\" picture @q9\n",
            "picture \"@q9\" cannot be read" }),
    [](const ::testing::TestParamInfo<UnopenableCase>& param) { return std::string(param.param.name); });

TEST_F(ReportObjectTest, AMissingRequiredParameterIsToldAndNothingIsShown)
{
    // Sys is the one required parameter left unset. PrintDate is unset too, but it is optional and
    // must not be named in the message.
    display.ExpectMessage(
        "The report receipt.rpt cannot be shown.|the report needs the parameter Sys", "Report", Icon::Stop);
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    // Opened directly, since Prepare would set every parameter.
    ASSERT_EQ(report.Open("receipt.rpt"), 1);
    (void)report.LogOn("", "", "", "", 0, 0, 1, 0);
    report.SetTextParameter("SiteID", "S1", "", 1);
    EXPECT_EQ(report.ZV_CRPreviewPrint(0, "IN Receiving", "IN", "S1", 7, 1), 0);
    EXPECT_TRUE(engine->Jobs().empty());
    EXPECT_TRUE(display.Finished()) << display.Account();
    EXPECT_EQ(Printed(7), 0);
}

TEST_F(ReportObjectTest, AQueryParameterNobodySetIsRefused)
{
    // Unlike a header that names an undeclared parameter, this file opens; the unknown :Other is
    // refused only when the report is run.
    WriteFile("stray.rpt",
        "report \"X\"\nlines \"select TrNo from DBA.INTransHdr where Sys = :Other\"\n"
        "column \"No\"\n");
    display.ExpectMessage("The report stray.rpt cannot be shown.|the query uses a parameter that is neither declared "
                          "nor set",
        "Report", Icon::Stop);
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    ASSERT_EQ(report.Open("stray.rpt"), 1) << report.LastError();
    (void)report.LogOn("", "", "", "", 0, 0, 1, 0);
    EXPECT_EQ(report.ZV_CRPreviewPrint(0, "X", "IN", "S1", 7, 0), 0);
    EXPECT_TRUE(display.Finished()) << display.Account();
}

TEST_F(ReportObjectTest, ParametersReachTheQueriesBoundAndTheReplaceFlagIsKept)
{
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    ASSERT_EQ(Prepare(report), 1);
    // A quote in a value stays a value; the first SiteID stays when replacing is not asked.
    report.SetTextParameter("SiteID", "S1' or '1'='1", "", 0);
    // The flag 1 replaces the 7 from Prepare. With SiteID still S1 the queries find receipt 8 and
    // its one line, whose quantity 10000 prints as "1".
    report.SetNumberParameter("Sys", "", 8.0, 1);
    ASSERT_EQ(report.ZV_CRPreviewPrint(1, "IN Receiving", "IN", "S1", 8, 0), 1) << report.LastError();
    const auto jobs = engine->Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    const auto& rendered = jobs.front().rendered;
    EXPECT_EQ(rendered.header.front(), (std::pair<std::string, std::string>("Receipt No", "RCV-0008")));
    ASSERT_EQ(rendered.rows.size(), 1u);
    EXPECT_EQ(rendered.rows.front(), (std::vector<std::string> { "1", "WASHER", "1" }));
}

TEST_F(ReportObjectTest, PrintingWithoutPermissionOrLogOnIsRefused)
{
    // Expected in the order of the two calls below: first no log-on, then no permission.
    display.ExpectMessage("The report receipt.rpt cannot be shown.|the report is not logged on", "Report", Icon::Stop);
    display.ExpectMessage(
        "The report receipt.rpt cannot be shown.|you are not allowed to print this report", "Report", Icon::Stop);
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    // Opened without Prepare, so no log-on has taken place.
    ASSERT_EQ(report.Open("receipt.rpt"), 1);
    EXPECT_EQ(report.ZV_CRPreviewPrint(0, "IN Receiving", "IN", "S1", 7, 1), 0);
    ASSERT_EQ(Prepare(report), 1);
    // Destination 2 without permission is refused outright, whereas destination 0 without
    // permission falls back to a preview.
    EXPECT_EQ(report.ZV_CRPreviewPrint(2, "IN Receiving", "IN", "S1", 7, 0), 0);
    EXPECT_TRUE(engine->Jobs().empty());
    EXPECT_TRUE(display.Finished()) << display.Account();
}

TEST_F(ReportObjectTest, CloseForgetsTheReportAndEachThreadHasItsOwnObject)
{
    ReportRpt& report = ReportObject();
    ASSERT_EQ(Prepare(report), 1);
    const ReportRpt* other = nullptr;
    // Starts as true so that the check below holds only if the thread has really written false.
    bool other_open = true;
    std::thread([&] {
        // Only the address is kept for comparing; the object belongs to a thread that has ended by
        // the time it is compared, so it must not be used through this pointer.
        other = &ReportObject();
        other_open = ReportObject().IsOpen();
    }).join();
    EXPECT_NE(other, &report);
    EXPECT_FALSE(other_open);
    report.Close();
    EXPECT_FALSE(report.IsOpen());
    EXPECT_TRUE(report.Parameters().All().empty());
    EXPECT_EQ(report.ZV_CRPreviewPrint(0, "IN Receiving", "IN", "S1", 7, 1), 0);
}

TEST_F(ReportObjectTest, LongReportsRunOverPagesWithTheirTotalsAtTheEnd)
{
    Exec("with recursive n(i) as (select 3 union all select i + 1 from n where i < 40) "
         "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, QT) select 'S1', 7, i, 'ITEM', 10000 from n");
    WriteFile("long.rpt", std::string(kReceiptReport) + "page 12\n");
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    ASSERT_EQ(Prepare(report, "long.rpt"), 1) << report.LastError();
    ASSERT_EQ(report.ZV_CRPreviewPrint(0, "IN Receiving", "IN", "S1", 7, 0), 1) << report.LastError();
    const auto jobs = engine->Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    const auto& rendered = jobs.front().rendered;
    EXPECT_EQ(rendered.rows.size(), 40u);
    EXPECT_EQ(rendered.totals.back(), "165.5");
    std::size_t rows_on_pages = 0;
    for (const auto& page : rendered.pages) {
        // The limit of 12 covers the whole page, with its headings and page number and not just
        // the report lines.
        EXPECT_LE(page.size(), 12u);
        rows_on_pages += static_cast<std::size_t>(std::count_if(page.begin(), page.end(), [](const std::string& line) {
            // Matches by item name. The search minds capitals, so the column heading "Item" is not
            // counted as a line.
            return line.find("ITEM") != std::string::npos || line.find("BOLT") != std::string::npos
                || line.find("NUT-10") != std::string::npos;
        }));
    }
    EXPECT_EQ(rows_on_pages, 40u);
    const auto& last = rendered.pages.back();
    EXPECT_EQ(
        last.back(), "Page " + std::to_string(rendered.pages.size()) + " of " + std::to_string(rendered.pages.size()));
    // The page number is the last line of a page, so the total stands just above it.
    EXPECT_EQ(last[last.size() - 2].substr(0, 5), "Total");
}

TEST_F(ReportObjectTest, AColumnsPictureShowsItsAmountsAndTheirTotal)
{
    // 5355000000 is 535,500 at scale 4 and no longer fits in 32 bits. Its pictured text
    // "535,500.00" fills the column's width of 10 exactly.
    Exec("update DBA.INTransDtl set QT = 5355000000 where Sys = 7 and LineNo = 1");
    std::string text = kReceiptReport;
    // 13 is the length of the text being replaced. If kReceiptReport no longer held it, replace
    // would throw std::out_of_range.
    text.replace(text.find("scale 4 right"), 13, "scale 4 picture @n-14.2 right");
    WriteFile("pictured.rpt", text);
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    ASSERT_EQ(Prepare(report, "pictured.rpt"), 1) << report.LastError();
    ASSERT_EQ(report.ZV_CRPreviewPrint(0, "IN Receiving", "IN", "S1", 7, 0), 1) << report.LastError();
    const auto jobs = engine->Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    const auto& rendered = jobs.front().rendered;
    ASSERT_EQ(rendered.rows.size(), 2u);
    EXPECT_EQ(rendered.rows[0][2], "535,500.00");
    EXPECT_EQ(rendered.rows[1][2], "125.00");
    EXPECT_EQ(rendered.totals.back(), "535,625.00");
}

TEST_F(ReportObjectTest, TheSampleReportsShowTheDocumentTheCallerNames)
{
    // The sample reports show a date and a supplier, which SetUp does not fill in.
    Exec("update DBA.INTransHdr set TrDate = '2026-12-20', SuppID = 'SUP01' where Sys = 7");
    // Takes the place of the scratch folder for this test; TearDown clears it again.
    ReportRpt::SetReportFolder(TV_SAMPLE_REPORTS);
    DisplayScope scope(display);
    ReportRpt& report = ReportObject();
    for (const char* file : { "in_receiving.rpt", "in_purchase_return.rpt" }) {
        ASSERT_EQ(report.Open(file), 1) << report.LastError();
        (void)report.LogOn("", "", "", "", 0, 0, 1, 0);
        // No parameter is set before this call, so the site "S1" and the number 7 given here are
        // what lead the report to its receipt.
        ASSERT_EQ(report.ZV_CRPreviewPrint(0, "IN Receiving", "IN", "S1", 7, 0), 1) << report.LastError();
        report.Close();
    }
    const auto jobs = engine->Jobs();
    ASSERT_EQ(jobs.size(), 2u);
    for (const auto& job : jobs) {
        EXPECT_TRUE(job.parameters.All().empty()) << "the document's names are not the caller's parameters";
        const auto& header = job.rendered.header;
        ASSERT_GE(header.size(), 3u);
        EXPECT_EQ(header[0].second, "RCV-0007");
        EXPECT_EQ(header[1].second, "2026-12-20");
        EXPECT_EQ(header[2].second, "SUP01");
        EXPECT_EQ(job.rendered.rows.size(), 2u);
        // The same total as in the preview test, but with two decimals.
        EXPECT_EQ(job.rendered.totals.back(), "127.50") << "the quantity's picture";
    }
}

} // namespace
} // namespace tv
