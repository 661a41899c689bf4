/*
 * Stops the program on purpose and checks what is shown and how it ends. The fixture intercepts
 * the stop, collects the message and throws ProgramStopped, so the test process survives. The last
 * test runs without the fixture and meets the default behaviour.
 */
#include "platform/runtime/program_stop.h"
#include "platform/runtime/runtime_error.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv {
namespace {

class ProgramStopTest : public testing::Test {
protected:
    // Must come before the interception, whose callback appends to it, so that it is built earlier
    // and destroyed later.
    std::vector<std::string> m_shown;
    ScopedStopInterception m_interception { [this](std::string_view message) { m_shown.emplace_back(message); },
        ThrowingStopHandler() };
};

TEST_F(ProgramStopTest, ShowsTheMessageThenStops)
{
    bool went_on = false;
    try {
        StopProgram("Record not found (DUMMYTOTALS)");
        // Not reached, because StopProgram must not return to its caller.
        went_on = true;
    } catch (const ProgramStopped& stopped) {
        EXPECT_EQ(stopped.Request().message, "Record not found (DUMMYTOTALS)");
        EXPECT_EQ(stopped.Request().exit_code, 1);
    }
    EXPECT_FALSE(went_on);
    EXPECT_EQ(m_shown, std::vector<std::string> { "Record not found (DUMMYTOTALS)" });
}

TEST_F(ProgramStopTest, ViewSetupEnteredAgainRaisesError411)
{
    ViewSetupMark mark;
    ASSERT_TRUE(mark.Begin("fReceiptDtl"));
    EXPECT_EQ(mark.Get(), ViewSetupMark::SettingUp);
    // Begin during a set-up in progress stops the program and shows the message once. After Finish
    // it returns false, which tells the caller that nothing is left to set up.
    EXPECT_THROW(mark.Begin("fReceiptDtl"), ProgramStopped);
    ASSERT_EQ(m_shown.size(), 1U);
    EXPECT_EQ(m_shown[0],
        "Runtime error 411: views set up again while their set-up is in progress on this thread (fReceiptDtl)");
    mark.Finish();
    EXPECT_FALSE(mark.Begin("fReceiptDtl"));
    EXPECT_EQ(RuntimeErrorCode(RuntimeError::ViewSetupReentered), 411);
}

TEST(ProgramStopDefault, ExitsWithCodeOneAfterShowingTheMessage)
{
    // The statement runs in a child process, so the real exit does not end the test run; the
    // message is matched against its error output.
    EXPECT_EXIT(StopProgram("File Error: disk full"), testing::ExitedWithCode(1), "File Error: disk full");
}

} // namespace
} // namespace tv
