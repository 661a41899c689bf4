/*
 * Exercises the rights calls against a temporary database: which row decides a mask, how area
 * lists are checked and replaced, how levels are looked up, and what happens when the database
 * changes or is absent. Rows are mostly written through the administration functions and read back
 * through the ds_ calls, with SetRightsUser choosing who asks. The user is process-wide state, so
 * tests that set it must clear it again.
 */
#include "platform/m5torv/m5torv.h"
#include "platform/m5torv/rights_error.h"
#include "platform/perdovaske/tests/temp_database.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tv {
namespace {

constexpr Long kApp = 12;

// A list of exactly 32 names: the given ones, then empty places.
std::string AreaList(std::vector<std::string> names)
{
    // Fills up with empty strings, and would cut a longer list down to 32.
    names.resize(32);
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The bar goes before each name but the first: one given name yields that name followed by
        // 31 bars.
        list += (i == 0 ? "" : "|") + names[i];
    }
    return list;
}

class RightsTest : public ::testing::Test {
protected:
    void TearDown() override { ClearRightsUser(); }

    // GoogleTest builds a new fixture object for each test, so no test sees rows written by
    // another.
    testing::TempDatabase m_database;
};

struct StoredRow {
    Grantee grantee;
    std::uint32_t mask;
};

struct MaskCase {
    const char* name;
    std::vector<StoredRow> rows; // all on window "fReceipt" of kApp
    const char* login;
    const char* group;
    Long app;
    // Passed straight to ds_Allowed, which refuses anything but 0; the login being asked for is
    // set separately.
    Long user;
    const char* window;
    Long expected;
};

void PrintTo(const MaskCase& c, std::ostream* os)
{
    *os << c.name;
}

class AllowedTest
    : public RightsTest
    , public ::testing::WithParamInterface<MaskCase> { };

TEST_P(AllowedTest, AnswersTheStoredMaskOfTheLoginOrItsGroup)
{
    const MaskCase& c = GetParam();
    for (const StoredRow& row : c.rows) {
        const auto granted = GrantRights(kApp, "fReceipt", row.grantee, row.mask);
        ASSERT_TRUE(granted.IsOk()) << granted.Message();
    }
    SetRightsUser(c.login, c.group);
    EXPECT_EQ(ds_Allowed(c.app, c.user, c.window), c.expected);
}

// The two cases that hold both kinds of row grant them in opposite orders, so the login's row must
// win by its kind and not by when it was written. The last case expects -1, which is 0xFFFFFFFF
// read as a signed 32-bit number.
const MaskCase kMaskCases[] = {
    { "UnknownWindow", { { Grantee::User("CLERK"), 0xFF } }, "CLERK", "STAFF", kApp, 0, "fReceiptDtl", 0 },
    { "UnknownUser", { { Grantee::User("CLERK"), 0xFF } }, "NOBODY", "", kApp, 0, "fReceipt", 0 },
    { "NobodyLoggedIn", { { Grantee::Group("STAFF"), 0xFF } }, "", "STAFF", kApp, 0, "fReceipt", 0 },
    { "OwnRow", { { Grantee::User("CLERK"), 0x0B } }, "CLERK", "STAFF", kApp, 0, "fReceipt", 0x0B },
    { "GroupRowWhenNoOwnRow", { { Grantee::Group("STAFF"), 0x07 } }, "CLERK", "STAFF", kApp, 0, "fReceipt", 0x07 },
    { "OwnRowOverGroupRow", { { Grantee::Group("STAFF"), 0xFF }, { Grantee::User("CLERK"), 0x01 } }, "CLERK", "STAFF",
        kApp, 0, "fReceipt", 0x01 },
    { "OwnRowOfNoRightsOverGroupRow", { { Grantee::User("CLERK"), 0 }, { Grantee::Group("STAFF"), 0xFF } }, "CLERK",
        "STAFF", kApp, 0, "fReceipt", 0 },
    { "OtherGroupsRowIgnored", { { Grantee::Group("BOSS"), 0xFF } }, "CLERK", "STAFF", kApp, 0, "fReceipt", 0 },
    { "UserNamedLikeAGroupIsNotTheGroup", { { Grantee::User("STAFF"), 0xFF } }, "CLERK", "STAFF", kApp, 0, "fReceipt",
        0 },
    { "LoginComparedInCapitalsWithoutBlanks", { { Grantee::User("Clerk"), 0x03 } }, "clerk  ", "", kApp, 0, "fReceipt",
        0x03 },
    { "GroupComparedInCapitals", { { Grantee::Group("staff"), 0x05 } }, "CLERK", "Staff ", kApp, 0, "fReceipt", 0x05 },
    { "OtherApplication", { { Grantee::User("CLERK"), 0xFF } }, "CLERK", "STAFF", kApp + 1, 0, "fReceipt", 0 },
    { "OnlyTheCurrentLoginIsAnswered", { { Grantee::User("CLERK"), 0xFF } }, "CLERK", "STAFF", kApp, 5, "fReceipt", 0 },
    { "AllThirtyTwoBits", { { Grantee::User("CLERK"), 0xFFFFFFFFu } }, "CLERK", "", kApp, 0, "fReceipt", -1 },
};

// GoogleTest requires these names to be unique and made of letters, digits or underscores, which
// rules out blanks in MaskCase::name.
INSTANTIATE_TEST_SUITE_P(StoredRights, AllowedTest, ::testing::ValuesIn(kMaskCases),
    [](const ::testing::TestParamInfo<MaskCase>& param) { return std::string(param.param.name); });

TEST_F(RightsTest, ChangedRightsAreAnsweredAtTheNextAsk)
{
    SetRightsUser("CLERK", "STAFF");
    ASSERT_TRUE(GrantRights(kApp, "TReceipt", Grantee::User("CLERK"), 0x0F).IsOk());
    EXPECT_EQ(ds_Allowed(kApp, 0, "TReceipt"), 0x0F);
    // The same key again updates the stored row, and the next ask must read 0x01 and not a
    // remembered 0x0F.
    ASSERT_TRUE(GrantRights(kApp, "TReceipt", Grantee::User("CLERK"), 0x01).IsOk());
    EXPECT_EQ(ds_Allowed(kApp, 0, "TReceipt"), 0x01);
}

TEST_F(RightsTest, RegisteringAgainReplacesTheAreaList)
{
    const std::string first = AreaList({ "Access", "Insert", "Change" });
    const std::string second = AreaList({ "Access", "Price" });
    EXPECT_EQ(ds_SetAccess(kApp, "SelectPONoP", first), 1);
    EXPECT_EQ(ds_SetAccess(kApp, "SelectPONoP", second), 1);

    const auto stored = rights_store::ReadAreaList(kApp, "SelectPONoP");
    ASSERT_TRUE(stored.IsOk()) << stored.Message();
    EXPECT_EQ(stored.Value(), std::optional<std::string>(second));
}

TEST_F(RightsTest, RefusesAMalformedAreaListAndKeepsTheRegisteredOne)
{
    const std::string registered = AreaList({ "Access", "Price" });
    ASSERT_EQ(ds_SetAccess(kApp, "SelectPOWithP", registered), 1);

    // The list ends in a bar because its last places are empty. Dropping that one character leaves
    // 30 bars, hence 31 names.
    std::string too_short = registered.substr(0, registered.size() - 1);
    // The second list has 32 bars and so 33 names; the third has the right count but does not
    // start with "Access".
    const std::vector<std::string> refused { too_short, registered + "|", AreaList({ "Price", "Access" }) };
    for (const std::string& list : refused) {
        EXPECT_EQ(ds_SetAccess(kApp, "SelectPOWithP", list), 0) << list;
        EXPECT_FALSE(LastRightsError().empty());
    }
    // The list is valid here, so the refusal is due to the empty window name.
    EXPECT_EQ(ds_SetAccess(kApp, "", registered), 0);

    const auto stored = rights_store::ReadAreaList(kApp, "SelectPOWithP");
    ASSERT_TRUE(stored.IsOk()) << stored.Message();
    EXPECT_EQ(stored.Value(), std::optional<std::string>(registered));
}

TEST_F(RightsTest, CurrentLevelOfTheLogin)
{
    // Stored as "BOSS", which is also what "BOSS " becomes at the lookup below.
    ASSERT_TRUE(SetUserLevel(kApp, "boss", 3).IsOk());
    ASSERT_TRUE(SetUserLevel(kApp, "CLERK", 1).IsOk());
    // Replaces the level 1 stored just before; 2 is expected further down.
    ASSERT_TRUE(SetUserLevel(kApp, "CLERK", 2).IsOk());

    SetRightsUser("BOSS ", "");
    EXPECT_EQ(ds_CurrentLevel(kApp), 3);
    // Levels are kept per application, so the same login has none under another number.
    EXPECT_EQ(ds_CurrentLevel(kApp + 1), 0);
    SetRightsUser("CLERK", "");
    EXPECT_EQ(ds_CurrentLevel(kApp), 2);
    SetRightsUser("GUEST", "");
    EXPECT_EQ(ds_CurrentLevel(kApp), 0);
    ClearRightsUser();
    // Now GLO decides who is asking; the test counts on nobody with a stored level being logged in
    // there.
    EXPECT_EQ(ds_CurrentLevel(kApp), 0);
}

TEST_F(RightsTest, AdministrationRefusesNamelessRows)
{
    // Blanks are trimmed first, so this name counts as empty.
    EXPECT_FALSE(GrantRights(kApp, "fReceipt", Grantee::User("  "), 1).IsOk());
    EXPECT_FALSE(GrantRights(kApp, "", Grantee::User("CLERK"), 1).IsOk());
    EXPECT_FALSE(SetUserLevel(kApp, "", 3).IsOk());
}

TEST_F(RightsTest, TablesAreMadeAgainForAnotherDatabase)
{
    SetRightsUser("CLERK", "");
    ASSERT_TRUE(GrantRights(kApp, "fReceipt", Grantee::User("CLERK"), 0x03).IsOk());
    // Forgets only that the tables were checked. Making them again uses IF NOT EXISTS, so the row
    // granted above is still there.
    ds_CloseTables();
    EXPECT_EQ(ds_Allowed(kApp, 0, "fReceipt"), 0x03);

    // Opening another database must change its generation. Otherwise the tables would still count
    // as ready and the next read would fail on a missing one.
    testing::TempDatabase other;
    EXPECT_EQ(ds_Allowed(kApp, 0, "fReceipt"), 0);
    // An empty reason shows that the 0 above means no stored rights and not a failed call.
    EXPECT_EQ(LastRightsError(), "");
    EXPECT_TRUE(GrantRights(kApp, "fReceipt", Grantee::User("CLERK"), 0x01).IsOk());
    EXPECT_EQ(ds_Allowed(kApp, 0, "fReceipt"), 0x01);
}

// Uses no fixture, so no temporary database is opened for it.
TEST(RightsWithoutDatabaseTest, AnswersNoRightsAndSaysWhy)
{
    // A login is needed: an empty one is answered with 0 before the connection is asked for, and
    // no reason would be left.
    SetRightsUser("CLERK", "");
    EXPECT_EQ(ds_Allowed(kApp, 0, "fReceipt"), 0);
    EXPECT_FALSE(LastRightsError().empty());
    EXPECT_EQ(ds_CurrentLevel(kApp), 0);
    // The list passes the check, so the 0 comes from the missing database.
    EXPECT_EQ(ds_SetAccess(kApp, "fReceipt", AreaList({ "Access" })), 0);
    ClearRightsUser();
}

TEST(RightsSettingsTest, PathAndFontAreKeptAsGiven)
{
    ds_SetPath("SEC", "", "", 0, 1, 1);
    // Of the seven numbers after the name, 8 is the second and 400 the sixth, which Size() and
    // Weight() read at indexes 1 and 5.
    ds_SetDefaultFont("Ms Sans Serif", 0, 8, 0, 0, 0, 400, 0);

    const RightsPath path = CurrentRightsPath();
    EXPECT_EQ(path.path, "SEC");
    EXPECT_EQ(path.numbers, (std::array<Long, 3> { 0, 1, 1 }));
    const RightsFont font = CurrentRightsFont();
    EXPECT_EQ(font.name, "Ms Sans Serif");
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Weight(), 400);
}

} // namespace
} // namespace tv
