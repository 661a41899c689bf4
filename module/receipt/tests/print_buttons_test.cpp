#include "module/document/print_button_parameters.h"
#include "module/document/print_buttons.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/expression.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/report/recording_report_engine.h"
#include "platform/volre/report/report_rpt.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace tv::testing {
namespace {

constexpr int kPrint = 17;
constexpr int kPrintGroup = 16;

// The print routine on the list's window, with the document JKT/104 (not printed, its supplier without a
// form for its type) in the header buffer, a recording report engine and the boxes kept.
class PrintButtonsTest : public ReceiptListTest {
protected:
    void SetUp() override
    {
        ReceiptListTest::SetUp();
        m_display.boxes_scripted = false;
        m_engine = std::make_shared<RecordingReportEngine>();
        InstallReportEngine(m_engine);
        ReportRpt::SetReportFolder(SampleReportFolder());
        ASSERT_EQ(Access::INTRANSHDR.Open(), kErrorNone);
        ThreadBindings().BindField("INT4:SiteID", INT4.SiteID);
        ThreadBindings().BindField("INT4:Sys", INT4.Sys);
        Load("JKT", 104);
        GLO.UseFormSet = Short { 0 };
    }

    void TearDown() override
    {
        ThreadBindings().UnbindAll();
        Access::INTRANSHDR.Close();
        ReportObject().Close();
        InstallReportEngine(nullptr);
        ReportRpt::SetReportFolder({});
        ReceiptListTest::TearDown();
    }

    static void Load(const std::string& site, Long sys)
    {
        INT4.SiteID = site;
        INT4.Sys = sys;
        ASSERT_EQ(Access::INTRANSHDR.TryFetch(INT4.KEY1), kErrorNone);
    }

    // Presses the button as the list's accepted event does; answers how often the row was refreshed.
    int Press(const std::string& control, PrintedDocument document = PrintedDocument::Receipt)
    {
        const DisplayScope scope(m_display);
        DocumentPrintButtons buttons(document);
        int refreshed = 0;
        EXPECT_TRUE(buttons.Pressed(m_window, m_window.Control(control), [&refreshed] { ++refreshed; }));
        EXPECT_FALSE(ReportObject().IsOpen()) << "the report object stays open after " << control;
        return refreshed;
    }

    std::optional<ReportJob> OnlyJob() const
    {
        const auto jobs = m_engine->Jobs();
        EXPECT_EQ(jobs.size(), 1u);
        if (jobs.size() != 1) {
            return std::nullopt;
        }
        return jobs.front();
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const ShownBox& shown : m_display.boxes) {
            texts.push_back(shown.box.title + ": " + shown.box.text);
        }
        return texts;
    }

    static Value Parameter(const ReportJob& job, const std::string& name)
    {
        const ReportParameterValue* found = job.parameters.Find(name);
        return found == nullptr ? Value() : found->value;
    }

    std::shared_ptr<RecordingReportEngine> m_engine;
    Window m_window { LoadLayoutFromSources("talvo003") };
};

TEST_F(PrintButtonsTest, CaptionsComeFromTheServerAndTheKeptOnesAreCut)
{
    Exec("UPDATE ZVReportID SET Label = 'Print the goods receipt' WHERE ReportID = '3000001'");
    const DisplayScope scope(m_display);
    DocumentPrintButtons buttons(PrintedDocument::Receipt);
    buttons.ReadCaptions(m_window);
    EXPECT_EQ(buttons.Captions().print, "Print the go");
    EXPECT_EQ(buttons.Captions().reprint, "Reprint");
    EXPECT_EQ(m_window.Text(kPrint), "Print the go");
    EXPECT_EQ(m_window.Text(m_window.Control("?PRINT3")), "Print2");
    EXPECT_EQ(m_window.Text(m_window.Control("?PRINT6")), "Print5");
    EXPECT_TRUE(m_display.boxes.empty());
}

TEST_F(PrintButtonsTest, AnUnknownCaptionIdShowsTheFileErrorAndLeavesTheCaptionEmpty)
{
    Exec("DELETE FROM ZVReportID WHERE ReportID = '3000003'");
    const DisplayScope scope(m_display);
    DocumentPrintButtons buttons(PrintedDocument::Receipt);
    buttons.ReadCaptions(m_window);
    EXPECT_EQ(m_window.Text(m_window.Control("?PRINT4")), "");
    EXPECT_EQ(m_window.Text(m_window.Control("?PRINT5")), "Print4");
    ASSERT_EQ(m_display.boxes.size(), 1u);
    EXPECT_EQ(m_display.boxes[0].box.title, "File Error");
    EXPECT_NE(m_display.boxes[0].box.text.find("3000003"), std::string::npos) << m_display.boxes[0].box.text;
}

struct PrintButtonCase {
    const char* name;
    Byte printed;
    bool print_allowed;
    bool reprint_allowed;
    bool group_hidden;
    bool visible;
    const char* caption;
};

class PrintButtonStateTest
    : public PrintButtonsTest
    , public ::testing::WithParamInterface<PrintButtonCase> { };

TEST_P(PrintButtonStateTest, FollowsThePrintedMarkAndTheRights)
{
    const PrintButtonCase& row = GetParam();
    const DisplayScope scope(m_display);
    DocumentPrintButtons buttons(PrintedDocument::Receipt);
    buttons.ReadCaptions(m_window);
    if (row.group_hidden) {
        m_window.Hide(kPrintGroup);
    }
    m_window.Hide(kPrint);
    buttons.ShowPrintButton(m_window, row.printed, row.print_allowed, row.reprint_allowed, kPrintGroup);
    m_window.Unhide(kPrintGroup);
    EXPECT_EQ(m_window.IsVisible(kPrint), row.visible);
    EXPECT_EQ(m_window.Text(kPrint), row.caption);
}

INSTANTIATE_TEST_SUITE_P(Rights, PrintButtonStateTest,
    ::testing::Values(PrintButtonCase { "not_printed_with_print", 0, true, false, false, true, "Print" },
        PrintButtonCase { "not_printed_without_print", 0, false, true, false, false, "Print" },
        PrintButtonCase { "printed_with_reprint", 1, false, true, false, true, "Reprint" },
        PrintButtonCase { "printed_without_reprint", 1, true, false, false, false, "Reprint" },
        PrintButtonCase { "hidden_group_keeps_the_button", 1, false, false, true, false, "Reprint" }),
    [](const ::testing::TestParamInfo<PrintButtonCase>& param) { return std::string(param.param.name); });

TEST_F(PrintButtonsTest, PreviewShowsTheDocumentWithoutPermissionAndMarksNothing)
{
    EXPECT_EQ(Press("?PREVIEW"), 1);
    const auto job = OnlyJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->mode, ReportMode::Preview);
    EXPECT_EQ(job->permission, 0);
    EXPECT_EQ(job->report_file, "reports/in_receiving_note.rpt");
    EXPECT_EQ(job->report_key, "IN Receiving");
    EXPECT_EQ(job->module, "IN");
    EXPECT_EQ(job->site, "JKT");
    EXPECT_EQ(job->sys, 104);
    EXPECT_EQ(Parameter(*job, "PrintedBy").ToText(), "CLERK       ");
    EXPECT_EQ(Parameter(*job, "PrintDate"), Value(Date::FromYmd(2026, 12, 20)));
    EXPECT_NE(job->rendered.Text().find("GR/MAN/001"), std::string::npos) << job->rendered.Text();
    EXPECT_EQ(Scalar("SELECT Printed FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104").ToInt(), 0);
    EXPECT_TRUE(m_display.boxes.empty()) << ::testing::PrintToString(BoxTexts());
}

TEST_F(PrintButtonsTest, PrintAsksThePermissionPrintsAndMarksTheReceiptPrinted)
{
    EXPECT_EQ(Press("?PRINT"), 1);
    const auto job = OnlyJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->mode, ReportMode::Print);
    EXPECT_EQ(job->permission, 1);
    EXPECT_EQ(job->site, "JKT");
    EXPECT_EQ(job->sys, 104);
    EXPECT_EQ(Scalar("SELECT Printed FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104").ToInt(), 1);
    EXPECT_TRUE(m_display.boxes.empty()) << ::testing::PrintToString(BoxTexts());
}

TEST_F(PrintButtonsTest, FurtherPrintTakesItsDocumentFromTheParameterRows)
{
    EXPECT_EQ(Press("?PRINT3"), 0);
    const auto job = OnlyJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->report_file, "reports/in_receiving_2.rpt");
    EXPECT_EQ(job->report_key, "IN Receiving 2");
    EXPECT_EQ(job->module, "None");
    EXPECT_EQ(job->site, "0");
    EXPECT_EQ(job->sys, 0);
    EXPECT_EQ(job->mode, ReportMode::Print);
    EXPECT_EQ(Parameter(*job, "SiteID").ToText(), "JKT");
    EXPECT_EQ(Parameter(*job, "Sys").ToDouble(), 104.0);
    EXPECT_EQ(Parameter(*job, "Title").ToText(), "Goods Receipt Note");
    EXPECT_NE(job->rendered.Text().find("GR/MAN/001"), std::string::npos) << job->rendered.Text();
    // Nothing names the document to the component, so nothing is marked.
    EXPECT_EQ(Scalar("SELECT Printed FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104").ToInt(), 0);
}

struct FormSetCase {
    const char* name;
    const char* control;
    Short use_form_set;
    Long sys;
    const char* report_file;
    bool informs;
};

class FormSetTest
    : public PrintButtonsTest
    , public ::testing::WithParamInterface<FormSetCase> { };

TEST_P(FormSetTest, ChoosesTheSuppliersFormOrTheDefault)
{
    const FormSetCase& row = GetParam();
    Exec("INSERT INTO ZVForm (FormSetID, EntityID, TrType, FormKind, ReportFile) VALUES "
         "('STD', 'PTA', 'RCV1', 12, 'reports/forms/pta_receiving.rpt')");
    Exec("DELETE FROM ZVForm WHERE TrType = 'RCVM'"); // receipt 104 of type RCVM then has no form
    GLO.UseFormSet = row.use_form_set;
    Load("JKT", row.sys);
    Press(row.control);
    const auto job = OnlyJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->report_file, row.report_file);
    if (row.informs) {
        ASSERT_EQ(m_display.boxes.size(), 1u);
        EXPECT_EQ(m_display.boxes[0].box.text, "Specified Printout Form not found, using default form");
        EXPECT_EQ(m_display.boxes[0].box.title, "Information");
        EXPECT_EQ(m_display.boxes[0].box.icon, Icon::Information);
    } else {
        EXPECT_TRUE(m_display.boxes.empty()) << ::testing::PrintToString(BoxTexts());
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FormSetTest,
    ::testing::Values(
        FormSetCase { "preview_with_form_sets", "?PREVIEW", 1, 101, "reports/forms/pta_receiving.rpt", false },
        FormSetCase { "preview_without_form_sets", "?PREVIEW", 0, 101, "reports/in_receiving_note.rpt", false },
        FormSetCase { "preview_without_a_form", "?PREVIEW", 1, 104, "reports/in_receiving_note.rpt", true },
        FormSetCase { "print_without_a_form", "?PRINT", 1, 104, "reports/in_receiving_note.rpt", false },
        FormSetCase {
            "further_print_ignores_the_setting", "?PRINT3", 0, 101, "reports/forms/pta_receiving.rpt", false },
        FormSetCase { "further_print_without_a_form", "?PRINT3", 0, 104, "reports/in_receiving_2.rpt", false }),
    [](const ::testing::TestParamInfo<FormSetCase>& param) { return std::string(param.param.name); });

struct ParameterCase {
    const char* name;
    const char* data_type;
    const char* kind;
    const char* value;
    // Empty: no parameter is set.
    std::optional<Value> expected;
};

class ParameterKindTest
    : public PrintButtonsTest
    , public ::testing::WithParamInterface<ParameterCase> { };

TEST_P(ParameterKindTest, SetsTheReportParameter)
{
    const ParameterCase& row = GetParam();
    Exec("DELETE FROM ZV_PrintButtonParameter WHERE ReportID = '3000004'");
    Exec("INSERT INTO ZV_PrintButtonParameter (ReportID, ParamName, DataType, Kind, Value) VALUES "
         "('3000004', 'P', ?, ?, ?), ('3000004', 'SiteID', 'String', 'U', 'JKT'), "
         "('3000004', 'Sys', 'Long', 'U', '104')",
        { Value(row.data_type), Value(row.kind), Value(row.value) });
    Press("?PRINT5");
    const auto job = OnlyJob();
    ASSERT_TRUE(job);
    const ReportParameterValue* found = job->parameters.Find("P");
    if (row.expected) {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->value, *row.expected) << found->value.ToText();
    } else {
        EXPECT_EQ(found, nullptr) << found->value.ToText();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ParameterKindTest,
    ::testing::Values(ParameterCase { "system_site", "String", "S", "CurrentSite", Value("JKT") },
        ParameterCase { "system_login_as_stored", "String", "S", "CurrentLogin", Value("CLERK       ") },
        ParameterCase { "system_period_as_number_text", "String", "S", "CurrentPeriod", Value("202612") },
        ParameterCase { "system_entity", "String", "S", "CurrentEntity", Value("PTA") },
        ParameterCase { "system_start_date", "Date", "S", "StartDate", Value(Date::FromYmd(2026, 12, 1)) },
        ParameterCase { "system_end_date", "Date", "S", "EndDate", Value(Date::FromYmd(2026, 12, 31)) },
        ParameterCase { "system_today", "Date", "S", "Today", Value(Date::FromYmd(2026, 12, 20)) },
        ParameterCase { "system_unknown_name", "String", "S", "CurrentMood", std::nullopt },
        ParameterCase { "expression_text", "String", "E", "INT4:SiteID & '/' & INT4:Sys", Value("JKT/104") },
        ParameterCase { "expression_number", "Long", "E", "INT4:Sys * 2", Value(208.0) },
        ParameterCase { "expression_date", "Date", "E", "DATE(12, 20, 2026)", Value(Date::FromYmd(2026, 12, 20)) },
        ParameterCase { "literal_text_unchanged", "String", "U", "  as typed ", Value("  as typed ") },
        ParameterCase { "literal_date_is_a_day_number", "Date", "U", "81234", Value(Date(81234)) },
        ParameterCase { "literal_date_not_a_number", "Date", "U", "20-12-2026", Value(Date(0)) },
        ParameterCase { "unknown_kind", "String", "C", "Goods", std::nullopt }),
    [](const ::testing::TestParamInfo<ParameterCase>& param) { return std::string(param.param.name); });

TEST_F(PrintButtonsTest, ParameterRowsStopAtTheNextReportIdAndStartAtTheFirstRow)
{
    Exec("DELETE FROM ZV_PrintButtonParameter WHERE ReportID IN ('3000004', '3000005')");
    Exec("INSERT INTO ZV_PrintButtonParameter (ReportID, ParamName, DataType, Kind, Value) VALUES "
         "('3000004', 'Aa', 'String', 'U', 'first'), ('3000004', 'SiteID', 'String', 'U', 'JKT'), "
         "('3000004', 'Sys', 'Long', 'U', '104'), ('3000005', 'Ab', 'String', 'U', 'other report')");
    // A parameter name left in the buffer must not skip the rows before it.
    ZVPBP.ParamName = "Zz";
    Press("?PRINT5");
    const auto job = OnlyJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(Parameter(*job, "Aa").ToText(), "first");
    EXPECT_EQ(job->parameters.Find("Ab"), nullptr);
}

TEST_F(PrintButtonsTest, ABadExpressionIsToldAndNothingIsPrinted)
{
    Exec("UPDATE ZV_PrintButtonParameter SET Value = 'INT4:NoSuchField + 1' WHERE ReportID = '3000002' "
         "AND ParamName = 'Sys'");
    EXPECT_EQ(Press("?PRINT3"), 0);
    EXPECT_TRUE(m_engine->Jobs().empty());
    ASSERT_EQ(m_display.boxes.size(), 1u);
    EXPECT_EQ(m_display.boxes[0].box.title, "Report");
    EXPECT_NE(m_display.boxes[0].box.text.find("Sys"), std::string::npos) << m_display.boxes[0].box.text;
}

TEST_F(PrintButtonsTest, WithoutTheCurrentPeriodTheDatesOfThePeriodAreNotSet)
{
    GLO.CurrentPeriod = Long { 199901 };
    Press("?PRINT6");
    const auto job = OnlyJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->parameters.Find("StartDate"), nullptr);
    EXPECT_EQ(job->parameters.Find("EndDate"), nullptr);
    EXPECT_EQ(Parameter(*job, "Sys").ToDouble(), 104.0);
}

TEST_F(PrintButtonsTest, AnUnknownReportIdShowsTheFileErrorAndPrintsNothing)
{
    Exec("DELETE FROM ZVReportID WHERE ReportID = '3000002'");
    EXPECT_EQ(Press("?PRINT3"), 0);
    EXPECT_TRUE(m_engine->Jobs().empty());
    ASSERT_EQ(m_display.boxes.size(), 1u) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(m_display.boxes[0].box.title, "File Error");
    EXPECT_NE(m_display.boxes[0].box.text.find("3000002 is not set up"), std::string::npos);
}

TEST_F(PrintButtonsTest, AReportFileThatCannotBeOpenedEndsSilently)
{
    Exec("UPDATE ZVReportID SET ReportFile = 'reports/no_such_report.rpt' WHERE ReportID = '3000001'");
    EXPECT_EQ(Press("?PRINT"), 0);
    EXPECT_TRUE(m_engine->Jobs().empty());
    EXPECT_TRUE(m_display.boxes.empty()) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(Scalar("SELECT Printed FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104").ToInt(), 0);
}

struct DocumentCase {
    const char* name;
    PrintedDocument document;
    Long sys;
    const char* number;
};

class EveryReportTest
    : public PrintButtonsTest
    , public ::testing::WithParamInterface<DocumentCase> { };

TEST_P(EveryReportTest, EachButtonRendersItsDocument)
{
    const DocumentCase& row = GetParam();
    Load("JKT", row.sys);
    for (const PrintButton& button : PrintButtonsOf(row.document)) {
        Press(std::string(button.control), row.document);
    }
    const auto jobs = m_engine->Jobs();
    ASSERT_EQ(jobs.size(), kPrintButtonCount) << ::testing::PrintToString(BoxTexts());
    for (const ReportJob& job : jobs) {
        EXPECT_NE(job.rendered.Text().find(row.number), std::string::npos) << job.report_file;
        EXPECT_FALSE(job.rendered.rows.empty()) << job.report_file;
    }
    EXPECT_TRUE(m_display.boxes.empty()) << ::testing::PrintToString(BoxTexts());
}

INSTANTIATE_TEST_SUITE_P(Documents, EveryReportTest,
    ::testing::Values(DocumentCase { "receipt", PrintedDocument::Receipt, 101, "GR1-2612-0001" },
        DocumentCase { "purchase_return", PrintedDocument::PurchaseReturn, 201, "RT-2612-0001" }),
    [](const ::testing::TestParamInfo<DocumentCase>& param) { return std::string(param.param.name); });

TEST(PrintButtonDayNumber, ReadsOnlyWholeDayNumbers)
{
    EXPECT_EQ(DayNumberOf("81234"), 81234);
    EXPECT_EQ(DayNumberOf("81234  "), 81234);
    EXPECT_EQ(DayNumberOf("abc"), 0);
    EXPECT_EQ(DayNumberOf("-5"), 0);
    EXPECT_EQ(DayNumberOf("99999999999999"), 0);
}

} // namespace
} // namespace tv::testing
