/*
 * Runs a ReportManager over 1,000 rows and checks how the run ends, which records it took and what
 * the progress window showed. The fixture fills and opens the table, and each test builds a
 * CollectingProcess over the fixture's window and a source. Run makes a display current just for
 * the call. The display decides whether a cancel arrives, and the process itself can stop the run
 * from its record handler.
 */
#include "platform/ui/layout.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/procedure_view.h"
#include "platform/volre/records.h"
#include "platform/volre/report/paced_display.h"
#include "platform/volre/report/report_manager.h"
#include "platform/volre/report/tests/report_fixture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv {
namespace {

// The tests look these controls up by name. The user text starts as "Reading" so that a test can
// see the run clear it.
constexpr const char* kProgressLayout = R"(window ProgressWindow "Uploading..."
progress ?Progress:Thermometer
string ?Progress:UserString "Reading"
string ?Progress:PctText "Working"
button ?Progress:Cancel "Cancel"
)";

// Remembers every record it is given; can stop the run itself at one record.
class CollectingProcess final : public ReportManager {
public:
    // A stop_at of 0 means no early stop: the count already includes the record in hand, so it is
    // at least 1 when compared.
    CollectingProcess(Window& window, ProcessSource& source, std::int64_t stop_at = 0)
        : ReportManager(window, source)
        , m_stop_at(stop_at)
    {
    }

    Byte TakeRecord() override
    {
        // The record is not passed in; it is read from the global ZVPBP.
        seen.push_back(ZVPBP.ParamName.str());
        return RecordsProcessed() == m_stop_at ? LevelCancel : LevelGoOn;
    }

    std::vector<std::string> seen;

private:
    std::int64_t m_stop_at;
};

class ProcessTest : public testing::ReportDatabase {
protected:
    void SetUp() override
    {
        testing::ReportDatabase::SetUp();
        // Counts from 1 to 1,000 in the query itself. The names are padded to four digits so that
        // text order is number order: P0002 comes before P0010.
        Exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000) "
             "insert into DBA.ZV_PrintButtonParameter (ReportID, ParamName, DataType, Kind, Value) "
             "select 'R1', printf('P%04d', i), 'String', 'U', 'x' from n");
        ASSERT_EQ(Access::ZV_PRINTBUTTONPARAMETER.Open(), kErrorNone);
    }

    void TearDown() override
    {
        // Closes as often as the table is open, which may be no times at all when a test has
        // closed it, and does so before the base class removes the database.
        while (Access::ZV_PRINTBUTTONPARAMETER.OpenCount() > 0) {
            Access::ZV_PRINTBUTTONPARAMETER.Close();
        }
        testing::ReportDatabase::TearDown();
    }

    static std::string Name(int row)
    {
        // "P1000" needs five characters and the closing null, so eight are enough for the rows
        // used here.
        char text[8];
        std::snprintf(text, sizeof text, "P%04d", row);
        return text;
    }

    // The names of rows 1 to count in key order, to compare with what a process has seen.
    static std::vector<std::string> Names(int count)
    {
        std::vector<std::string> names;
        for (int row = 1; row <= count; ++row) {
            names.push_back(Name(row));
        }
        return names;
    }

    Byte Run(CollectingProcess& process, Display& display)
    {
        DisplayScope scope(display);
        return process.Run();
    }

    Window window { ParseLayout(kProgressLayout, "progress.layout") };
    // Built with the fixture, so before SetUp opens the table.
    FileProcessSource source { Access::ZV_PRINTBUTTONPARAMETER, "FK_ZV_PRINTBUTTONREPORTFILE" };
    ScriptedDisplay script;
};

TEST_F(ProcessTest, CancelHalfWayStopsTheRecordsThere)
{
    script.Press("?Progress:Cancel");
    PacedDisplay display(script, 20); // 25 records a cycle: after 500 of the 1,000
    CollectingProcess process(window, source);
    // 20 cycles of 25 records make 500, and 500 of 1,000 is the 50% expected below.
    process.SetRecordsPerCycle(25);

    EXPECT_EQ(Run(process, display), ResponseCancelled);
    EXPECT_TRUE(script.Finished()) << script.Account();
    EXPECT_EQ(process.RecordsProcessed(), 500);
    EXPECT_EQ(process.seen, Names(500)) << "records come one by one in key order";
    EXPECT_FALSE(process.ReachedEnd());
    EXPECT_EQ(process.PercentCompleted(), 50);
    const auto percent = display.TextsOf("?Progress:PctText");
    ASSERT_FALSE(percent.empty());
    EXPECT_EQ(percent.front(), "0% Completed");
    EXPECT_EQ(percent.back(), "50% Completed");
    EXPECT_EQ(window.Text(window.Control("?Progress:Thermometer")), "50");
    EXPECT_EQ(window.Text(window.Control("?Progress:UserString")), "") << "the user text starts cleared";
}

TEST_F(ProcessTest, RunsToTheEndWhenNobodyCancels)
{
    PacedDisplay display(script, 0);
    CollectingProcess process(window, source);

    EXPECT_EQ(Run(process, display), ResponseCompleted);
    EXPECT_TRUE(script.Finished()) << script.Account();
    EXPECT_EQ(process.RecordsProcessed(), 1000);
    EXPECT_TRUE(process.ReachedEnd());
    const auto percent = display.TextsOf("?Progress:PctText");
    ASSERT_FALSE(percent.empty());
    EXPECT_EQ(percent.back(), "100% Completed");
    // The text climbs and never goes back.
    for (std::size_t at = 1; at < percent.size(); ++at) {
        // std::stoi stops at the percent sign, so "50% Completed" reads as 50.
        EXPECT_LE(std::stoi(percent[at - 1]), std::stoi(percent[at]));
    }
}

TEST_F(ProcessTest, ADisplayThatCannotBeAskedRunsToTheEnd)
{
    CollectingProcess process(window, source);
    // The script is passed without a PacedDisplay around it, and the run must still finish.
    EXPECT_EQ(Run(process, script), ResponseCompleted);
    EXPECT_TRUE(script.Finished()) << script.Account();
    EXPECT_EQ(process.RecordsProcessed(), 1000);
}

TEST_F(ProcessTest, TheRecordHandlerCanEndTheRun)
{
    // The handler answers LevelCancel at the tenth record, which has been noted by then, so ten
    // names are expected and not nine.
    CollectingProcess process(window, source, 10);
    EXPECT_EQ(Run(process, script), ResponseCancelled);
    EXPECT_EQ(process.seen, Names(10));
}

TEST_F(ProcessTest, ATableThatIsNotOpenIsReportedAndNothingRuns)
{
    // Undoes the open from SetUp, so the run meets a closed table.
    while (Access::ZV_PRINTBUTTONPARAMETER.OpenCount() > 0) {
        Access::ZV_PRINTBUTTONPARAMETER.Close();
    }
    CollectingProcess process(window, source);
    EXPECT_EQ(Run(process, script), ResponseCancelled);
    EXPECT_TRUE(process.seen.empty());
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_NE(m_reports.front().database_message.find("ZV_PRINTBUTTONPARAMETER"), std::string::npos)
        << m_reports.front().text;
}

TEST_F(ProcessTest, AViewIsReadInItsOrderWithTheCountItWasGiven)
{
    // Leaves P0001 to P0004; the padded names make the text comparison work as one of numbers.
    Exec("delete from DBA.ZV_PrintButtonParameter where ParamName > 'P0004'");
    ProcedureView view(Access::ZV_PRINTBUTTONPARAMETER);
    ASSERT_EQ(view.Open(), kErrorNone);
    view.SetOrder({ "ParamName DESC" });
    // The 4 matches the rows left, so the last record brings the progress to 100%.
    ViewProcessSource by_view(view, 4);
    PacedDisplay display(script, 0);
    CollectingProcess process(window, by_view);

    EXPECT_EQ(Run(process, display), ResponseCompleted);
    EXPECT_EQ(process.seen, (std::vector<std::string> { "P0004", "P0003", "P0002", "P0001" }));
    EXPECT_EQ(display.TextsOf("?Progress:PctText").back(), "100% Completed");
    // TearDown closes the table but knows nothing of this view.
    view.Close();
}

} // namespace
} // namespace tv
