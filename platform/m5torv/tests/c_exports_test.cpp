/*
 * Checks the C entry points by finding them by name in the running process and by calling them
 * with null texts. Rights are stored through the C++ functions and read through the C ones, which
 * shows that both work on the same data.
 */
#include "platform/m5torv/c_exports.h"
#include "platform/m5torv/m5torv.h"
#include "platform/perdovaske/tests/temp_database.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>

namespace tv {
namespace {

TEST(RightsExportsTest, ResolveByNameAndAnswerAsTheLibrary)
{
    testing::TempDatabase database;
    ASSERT_TRUE(GrantRights(4, "fReceiptDtl", Grantee::User("CLERK"), 0x21).IsOk());
    ASSERT_TRUE(SetUserLevel(4, "CLERK", 3).IsOk());
    SetRightsUser("CLERK", "");

    using Allowed = std::int32_t (*)(std::int32_t, std::int32_t, const char*);
    using CurrentLevel = std::int32_t (*)(std::int32_t);
    // dlsym gives an untyped address, so the alias must match the exported signature exactly.
    auto* allowed = reinterpret_cast<Allowed>(dlsym(RTLD_DEFAULT, "ds_Allowed"));
    auto* level = reinterpret_cast<CurrentLevel>(dlsym(RTLD_DEFAULT, "ds_CurrentLevel"));
    ASSERT_NE(allowed, nullptr);
    ASSERT_NE(level, nullptr);
    for (const char* name :
        { "ds_SetAccess", "ds_SecwinMessage", "ds_SetPath", "ds_SetDefaultFont", "ds_CloseTables" }) {
        EXPECT_NE(dlsym(RTLD_DEFAULT, name), nullptr) << name;
    }

    EXPECT_EQ(allowed(4, 0, "fReceiptDtl"), 0x21);
    // A null window counts as an empty name, and StoreRights refuses to store a row under one.
    EXPECT_EQ(allowed(4, 0, nullptr), 0);
    EXPECT_EQ(level(4), 3);
    // The user source is process-wide and would otherwise carry over into later tests.
    ClearRightsUser();
}

TEST(RightsExportsTest, NullTextsCountAsEmpty)
{
    testing::TempDatabase database;
    EXPECT_EQ(::ds_SetAccess(1, nullptr, nullptr), 0);
    EXPECT_EQ(::ds_SecwinMessage(nullptr), 0);
    ::ds_SetPath(nullptr, nullptr, nullptr, 0, 0, 0);
    ::ds_SetDefaultFont(nullptr, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(CurrentRightsPath().path, "");
    EXPECT_EQ(CurrentRightsFont().name, "");
    ::ds_CloseTables();
}

} // namespace
} // namespace tv
