/*
 * Checks that the library falls back to the logged-in user in GLO, that a fixed user takes
 * precedence, and that clearing it brings the fallback back.
 */
#include "platform/m5torv/m5torv.h"
#include "platform/perdovaske/tests/temp_database.h"
#include "platform/volre/globals.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// Without a user of its own the library answers for whoever the data library has logged in.
TEST(DefaultRightsUserTest, AnswersForTheLoggedInUserContext)
{
    testing::TempDatabase database;
    ASSERT_TRUE(GrantRights(1, "TReceipt", Grantee::Group("PURCHASING"), 0x03).IsOk());
    ASSERT_TRUE(SetUserLevel(1, "CLERK", 1).IsOk());
    ClearRightsUser();
    // The test overwrites these globals, so their values are kept and put back at the end.
    const auto saved_login = GLO.CurrentLogin.Get();
    const auto saved_group = GLO.CurrentUserGroup.Get();

    GLO.CurrentLogin = "CLERK";
    GLO.CurrentUserGroup = "PURCHASING";
    // CLERK has no mask of its own here; 0x03 comes from the PURCHASING row.
    EXPECT_EQ(ds_Allowed(1, 0, "TReceipt"), 0x03);
    EXPECT_EQ(ds_CurrentLevel(1), 1);

    SetRightsUser("SOMEONE", "ELSE");
    EXPECT_EQ(ds_Allowed(1, 0, "TReceipt"), 0);

    ClearRightsUser();
    GLO.CurrentLogin = "";
    GLO.CurrentUserGroup = "";
    EXPECT_EQ(ds_Allowed(1, 0, "TReceipt"), 0);

    GLO.CurrentLogin = saved_login;
    GLO.CurrentUserGroup = saved_group;
}

} // namespace
} // namespace tv
