/*
 * Checks the masks and levels that the demo data gives its logins, asked through ds_Allowed and
 * ds_CurrentLevel. The scratch database is seeded before a suite's first test and shared by its
 * tests, which switch the current user between questions. Seeding again must therefore leave the
 * rights unchanged.
 */
#include "platform/m5torv/demo_rights.h"
#include "platform/m5torv/m5torv.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tv {
namespace {

constexpr Long kApp = 7;

// ds_Allowed answers a signed number, so expected bits are converted the same way: 0xFFFFFFFF
// becomes -1.
constexpr Long Mask(std::uint32_t bits)
{
    return static_cast<Long>(bits);
}

// The product's demo database, made afresh for the suite.
class DemoRightsTest : public ::testing::Test {
protected:
    // The database has to exist before it is seeded. A failed assertion returns at once, so
    // seeding is not tried without one.
    static void SetUpTestSuite()
    {
        const auto created = s_database.Create("demo_rights");
        ASSERT_TRUE(created.IsOk()) << created.Message();
        const auto seeded = SeedDemoRights(kApp);
        ASSERT_TRUE(seeded.IsOk()) << seeded.Message();
    }

    static void TearDownTestSuite() { s_database.Remove(); }

    void TearDown() override { ClearRightsUser(); }

    static testing::ScratchDatabase s_database;
};

testing::ScratchDatabase DemoRightsTest::s_database;

struct DemoCase {
    const char* login;
    const char* window;
    Long expected_mask;
};

void PrintTo(const DemoCase& c, std::ostream* os)
{
    *os << c.login << " on " << c.window;
}

// GoogleTest treats this as a suite of its own, so the inherited set-up and tear-down run for it
// separately.
class DemoMaskTest
    : public DemoRightsTest
    , public ::testing::WithParamInterface<DemoCase> { };

TEST_P(DemoMaskTest, DemoLoginHoldsItsRights)
{
    // With an empty group, the mask can come only from the login's own row.
    SetRightsUser(GetParam().login, "");
    EXPECT_EQ(ds_Allowed(kApp, 0, GetParam().window), GetParam().expected_mask);
}

// ~(1u << 5) grants every area but 5. 0x7FE covers bits 1 to 10, so GUEST lacks areas 1 to 10 and
// 18 on fReceiptDtl. The two zeros stand for a window and a login without rights.
const DemoCase kDemoCases[] = {
    { "CLERK", "TReceipt", Mask(~(1u << 5)) },
    { "APPROVER", "fReceipt", Mask(0xFFFFFFFFu) },
    { "SUPER", "fReceiptDtl", Mask(~(1u << 18)) },
    { "CLERK", "fReceiptReturnDtl", Mask(~(1u << 17)) },
    { "CLERK", "SelectPOWithP", Mask(0xFFFFFFFFu) },
    { "GUEST", "TReceipt", Mask(~((1u << 5) | (1u << 7))) },
    { "GUEST", "fReceiptDtl", Mask(~((1u << 18) | 0x7FEu)) },
    { "GUEST", "SelectPONoP", Mask(~(1u << 1)) },
    { "GUEST", "Browse_ReceiptRetDtl", Mask(0xFFFFFFFFu) },
    { "GUEST", "NotAGovernedWindow", 0 },
    { "NOBODY", "TReceipt", 0 },
};

INSTANTIATE_TEST_SUITE_P(DemoLogins, DemoMaskTest, ::testing::ValuesIn(kDemoCases));

TEST_F(DemoRightsTest, LevelsComeFromTheLogins)
{
    SetRightsUser("SUPER", "");
    EXPECT_EQ(ds_CurrentLevel(kApp), 3);
    SetRightsUser("APPROVER", "");
    EXPECT_EQ(ds_CurrentLevel(kApp), 2);
    SetRightsUser("GUEST", "");
    EXPECT_EQ(ds_CurrentLevel(kApp), 0);
}

TEST_F(DemoRightsTest, SeedingAgainKeepsTheSameRights)
{
    ASSERT_TRUE(SeedDemoRights(kApp).IsOk());
    SetRightsUser("GUEST", "");
    EXPECT_EQ(ds_Allowed(kApp, 0, "SelectPONoP"), Mask(~(1u << 1)));
}

} // namespace
} // namespace tv
