/*
 * Asks the report identifier routines for a label, a file or a permission, one call per case, and
 * compares the text that comes back. Answer folds the possible outcomes, a value, no row or an
 * error, into one string, so a single table can list successes and refusals side by side. Expected
 * texts that start with "refused: " are matched by a part of the message, the others exactly.
 */
#include "platform/server/tests/routine_document_fixture.h"

#include <string>

namespace tv::server::testing {
namespace {

// The identifier as the list passes it: blank-padded to 32 characters.
Value Padded(const std::string& id)
{
    // The id must not be longer than 32 characters, as the unsigned subtraction would wrap round.
    // For 3000001R this adds 24 blanks, and an empty id becomes 32 blanks.
    return Value(id + std::string(32 - id.size(), ' '));
}

std::string Answer(const std::string& statement, const std::vector<Value>& arguments)
{
    auto called = sql::PassThrough(statement, arguments);
    if (!called.IsOk()) {
        return "refused: " + called.Message();
    }
    return called.Value() ? called.Value()->ToText() : std::string("no row");
}

struct ReportIdCase {
    const char* name;
    const char* statement;
    std::vector<Value> arguments;
    // The answer, or the start of "refused: " and a part of the reason.
    std::string expected;
};

class ReportIdRoutines
    : public DemoDocuments
    , public ::testing::WithParamInterface<ReportIdCase> { };

TEST_P(ReportIdRoutines, AnswerFromTheReportIdentifiers)
{
    // Adds a report of module AP for the report_of_another_module case, which asks for it from IN
    // and must get 0.
    Exec("INSERT INTO ZVReportID (ReportID, Label, ReportFile, Module, Permission) VALUES "
         "('9000001', 'AP form', 'reports/ap.rpt', 'AP', 1)");
    const ReportIdCase& row = GetParam();
    const std::string answer = Answer(row.statement, row.arguments);
    if (row.expected.starts_with("refused: ")) {
        // The prefix is 9 characters long, so substr(9) leaves the bare reason, which may stand
        // anywhere in the message.
        EXPECT_NE(answer.find(row.expected.substr(9)), std::string::npos) << answer;
        // Without this check a plain value that happens to contain the reason would pass as a
        // refusal.
        EXPECT_TRUE(answer.starts_with("refused: ")) << answer;
    } else {
        EXPECT_EQ(answer, row.expected);
    }
}

// A permission question can be turned down in two ways: with 0 when the document or the module
// does not fit, and with a refusal when the report or the print level is unknown. At level 2 an
// unknown document gives 0, while the level 3 case answers 1 with an empty document number.
INSTANTIATE_TEST_SUITE_P(Demo, ReportIdRoutines,
    ::testing::Values(
        ReportIdCase { "label_of_print", "select DBA.ZV_LabelReportID(?)", { Padded("3000001") }, "Print" },
        ReportIdCase { "label_of_reprint", "select DBA.ZV_LabelReportID(?)", { Padded("3000001R") }, "Reprint" },
        ReportIdCase {
            "file_of_print2", "select DBA.ZV_CallReportID(?)", { Padded("3000002") }, "reports/in_receiving_2.rpt" },
        ReportIdCase { "file_of_return", "select ZV_CallReportID(?)", { Padded("3000006") },
            "reports/in_purchase_return_note.rpt" },
        ReportIdCase { "unknown_label", "select DBA.ZV_LabelReportID(?)", { Padded("3999999") },
            "refused: 3999999 is not set up" },
        ReportIdCase {
            "unknown_file", "select DBA.ZV_CallReportID(?)", { Padded("3999999") }, "refused: 3999999 is not set up" },
        ReportIdCase { "blank_id", "select DBA.ZV_CallReportID(?)", { Padded("") }, "refused: no report identifier" },
        ReportIdCase { "wrong_argument_count", "select DBA.ZV_LabelReportID(?, ?)", { Value("3000001"), Value(1) },
            "refused: expects 1" },
        ReportIdCase { "print_of_a_stored_receipt", "select DBA.ZV_PermissionReportID(?, ?, ?, ?)",
            { Padded("3000001"), Value("GR1-2612-0001"), Value("IN"), Value(2) }, "1" },
        ReportIdCase { "print_of_an_unknown_document", "select DBA.ZV_PermissionReportID(?, ?, ?, ?)",
            { Padded("3000001"), Value("GR-NOWHERE"), Value("IN"), Value(2) }, "0" },
        ReportIdCase { "further_print_needs_no_document", "select DBA.ZV_PermissionReportID(?, ?, ?, ?)",
            { Padded("3000003"), Value(""), Value("IN"), Value(3) }, "1" },
        ReportIdCase { "report_of_another_module", "select DBA.ZV_PermissionReportID(?, ?, ?, ?)",
            { Padded("9000001"), Value("GR1-2612-0001"), Value("IN"), Value(3) }, "0" },
        ReportIdCase { "unknown_level", "select DBA.ZV_PermissionReportID(?, ?, ?, ?)",
            { Padded("3000001"), Value("GR1-2612-0001"), Value("IN"), Value(1) }, "refused: print level 1" },
        ReportIdCase { "unknown_report_permission", "select DBA.ZV_PermissionReportID(?, ?, ?, ?)",
            { Padded("3999999"), Value("GR1-2612-0001"), Value("IN"), Value(2) }, "refused: 3999999 is not set up" }),
    [](const ::testing::TestParamInfo<ReportIdCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::server::testing
