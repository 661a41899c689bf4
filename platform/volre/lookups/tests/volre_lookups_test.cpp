// VOLRE's value pickers on the demo database: the operator's choice is left in the table's buffer.
#include "platform/server/database_files.h"
#include "platform/sql/database.h"
#include "platform/ui/display.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/lookups/volre_lookups.h"
#include "platform/volre/records.h"
#include "tests/support/scratch_database.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace tv::testing {
namespace {

struct PickerCase {
    std::string name;
    std::function<void()> open;
    std::string procedure;
    int row; // 0: the row highlighted when the list opens
    std::string button;
    Byte response;
    std::function<std::string()> chosen;
    std::string expected;
};

class VolreLookupTest : public ::testing::TestWithParam<PickerCase> {
protected:
    void SetUp() override
    {
        m_dir = testing::UniqueScratchFolder("volre_lookups");
        ASSERT_FALSE(m_dir.empty());
        const sql::Status created = server::CreateDatabase((m_dir / "demo.db").string());
        ASSERT_TRUE(created.IsOk()) << created.Message();
        CurrentErrors.store(&m_errors);
        ZVD.Clear();
        ZVX3.Clear();
    }

    void TearDown() override
    {
        CurrentErrors.store(nullptr);
        sql::Database::Close();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::filesystem::path m_dir;
    ErrorClass m_errors;
};

TEST_P(VolreLookupTest, LeavesTheChoiceInTheBuffer)
{
    const PickerCase& picked = GetParam();
    ScriptedDisplay display;
    display.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
    display.In(picked.procedure);
    if (picked.row != 0) {
        display.ChooseRow("?LIST", picked.row);
    }
    display.Press(picked.button);
    {
        DisplayScope scope(display);
        picked.open();
    }
    EXPECT_TRUE(display.Finished()) << display.Account();
    EXPECT_EQ(framework::ResponseGlobal(), picked.response);
    if (picked.response == ResponseCompleted) {
        EXPECT_EQ(picked.chosen(), picked.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Pickers, VolreLookupTest,
    ::testing::Values(PickerCase { "DeliveryMethodChosen", [] { TZVDELIVERYMTD(); }, "TZVDELIVERYMTD", 2, "?SELECT",
                          ResponseCompleted, [] { return ZVD.DeliveryMtdID.Trimmed(); }, "PICKUP" },
        PickerCase { "DeliveryMethodCancelled", [] { TZVDELIVERYMTD(); }, "TZVDELIVERYMTD", 2, "?CANCEL",
            ResponseCancelled, [] { return std::string(); }, "" },
        PickerCase { "RatePeriodGivenIsHighlighted", [] { SELECTVIEWXRRATE(202612); }, "SELECTVIEWXRRATE", 0, "?SELECT",
            ResponseCompleted, [] { return std::to_string(ZVX3.PeriodID); }, "202612" },
        PickerCase { "RatePeriodChosen", [] { SELECTVIEWXRRATE(202612); }, "SELECTVIEWXRRATE", 3, "?SELECT",
            ResponseCompleted, [] { return std::to_string(ZVX3.PeriodID); }, "202701" }),
    [](const auto& tested) { return tested.param.name; });

} // namespace
} // namespace tv::testing
