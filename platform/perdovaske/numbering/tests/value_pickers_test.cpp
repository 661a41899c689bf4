// The value pickers on the demo database, played by a scripted operator.
#include "platform/perdovaske/documents/tests/document_fixture.h"
#include "platform/perdovaske/numbering/value_pickers.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/records.h"

#include <functional>

namespace tv::testing {
namespace {

// One run of a picker: seed prepares the buffer the picker starts from, row and button are the
// operator's moves, and chosen reads back what the buffer then holds.
struct PickerCase {
    std::string name;
    std::function<void()> seed;
    void (*open)();
    std::string procedure;
    int row; // 0: the row highlighted when the list opens
    std::string button;
    Byte response;
    // A function, so that the buffer is read after the picker has closed and not when the table of
    // cases is built.
    std::function<std::string()> chosen;
    std::string expected;
};

class ValuePickerTest
    : public DemoDocumentTest
    , public ::testing::WithParamInterface<PickerCase> { };

TEST_P(ValuePickerTest, LeavesTheChoiceInTheTablesBuffer)
{
    const PickerCase& picked = GetParam();
    // Must come before the picker opens, because the picker takes its current value from this
    // buffer.
    picked.seed();
    ScriptedDisplay display;
    display.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
    display.In(picked.procedure);
    // With row 0 the script makes no choice in the list, so the outcome rests on the row the
    // picker highlights by itself.
    if (picked.row != 0) {
        display.ChooseRow("?LIST", picked.row);
    }
    display.Press(picked.button);
    {
        DisplayScope scope(display);
        picked.open();
    }
    EXPECT_TRUE(display.Finished()) << display.Account();
    // The response is what tells a choice from a cancelled list; the buffer alone would not.
    EXPECT_EQ(framework::ResponseGlobal(), picked.response);
    EXPECT_EQ(picked.chosen(), picked.expected);
}

// CC-200 is seeded and comes back without a row being chosen, which shows that the current value
// is highlighted. The seeded PRJ-X is not in the list, so the highlight falls on the first open
// project, PRJ-A. The cancelled case reads no buffer: its chosen returns an empty string, and only
// the response is really tested.
INSTANTIATE_TEST_SUITE_P(Pickers, ValuePickerTest,
    ::testing::Values(
        // A blocked value can be chosen; the header's rule keeps it.
        PickerCase { "BlockedExtraValueChosen", [] { ZVH.Clear(); }, TZVHEADER1, "TZVHEADER1", 1, "?SELECT",
            ResponseCompleted, [] { return ZVH.ID.Trimmed(); }, "ADM" },
        PickerCase { "SeededExtraValueHighlighted", [] { ZVH2.ID = "CC-200"; }, TZVHEADER2, "TZVHEADER2", 0, "?SELECT",
            ResponseCompleted, [] { return ZVH2.ID.Trimmed(); }, "CC-200" },
        PickerCase { "ExtraValueCancelled", [] { ZVH3.Clear(); }, TZVHEADER3, "TZVHEADER3", 0, "?CANCEL",
            ResponseCancelled, [] { return std::string(); }, "" },
        PickerCase { "TaxPeriodChosen", [] { PTAX.Clear(); }, SELECTZVXRPERIODTAX, "SELECTZVXRPERIODTAX", 2, "?SELECT",
            ResponseCompleted, [] { return std::to_string(PTAX.PeriodID); }, "202612" },
        // PRJ-X is closed: the open projects are PRJ-A and PRJ-B only.
        PickerCase { "ClosedProjectNotOffered", [] { ZVP2.ProjectID = "PRJ-X"; }, SELECTZVPROJECTS_SHIP,
            "SELECTZVPROJECTS_SHIP", 0, "?SELECT", ResponseCompleted, [] { return ZVP2.ProjectID.Trimmed(); },
            "PRJ-A" },
        PickerCase { "ProjectChosen", [] { ZVP2.Clear(); }, SELECTZVPROJECTS_SHIP, "SELECTZVPROJECTS_SHIP", 2,
            "?SELECT", ResponseCompleted, [] { return ZVP2.ProjectID.Trimmed(); }, "PRJ-B" }),
    [](const auto& tested) { return tested.param.name; });

} // namespace
} // namespace tv::testing
