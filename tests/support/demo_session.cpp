/*
 * Brings a test to a logged-in state, seeding rights before the login.
 */
#include "tests/support/demo_session.h"

#include "platform/m5torv/demo_rights.h"
#include "platform/volre/login.h"

#include <gtest/gtest.h>

namespace tv::testing {

void StartDemoSession(const DemoSession& session)
{
    if (session.rights_app) {
        const sql::Status seeded = SeedDemoRights(*session.rights_app);
        // ASSERT macros return from this function only; the calling test runs on unless it checks
        // for a fatal failure.
        ASSERT_TRUE(seeded.IsOk()) << seeded.Message();
    }
    ASSERT_EQ(Login(session.login), 0) << session.login;
}

} // namespace tv::testing
