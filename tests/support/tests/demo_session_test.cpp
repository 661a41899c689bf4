// The demo session logs the asked user in on the demo database and stops a test whose login is refused.
#include "platform/volre/globals.h"
#include "tests/support/demo_session.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace tv::testing {
namespace {

class DemoSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const sql::Status created = m_database.Create("support_demo");
        ASSERT_TRUE(created.IsOk()) << created.Message();
    }

    ScratchDatabase m_database;
};

TEST_F(DemoSessionTest, SeedsTheAskedRightsAndLogsTheUserIn)
{
    DemoSession session;
    session.rights_app = 7;
    ASSERT_NO_FATAL_FAILURE(StartDemoSession(session));
    EXPECT_EQ(GLO.CurrentLogin.Get().Trimmed(), "CLERK");
}

TEST_F(DemoSessionTest, ARefusedLoginStopsTheTest)
{
    EXPECT_FATAL_FAILURE(StartDemoSession(DemoSession { .login = "NOBODY", .rights_app = std::nullopt }), "NOBODY");
}

} // namespace
} // namespace tv::testing
