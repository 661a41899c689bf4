/*
 * Checks how a rights mask, a user level and a user group together change the controls of a small
 * probe window. Each window test stores rights for the user CLERK through Grant, builds
 * AccessRights over a table of controls, and reads the window's properties back. The refusal tests
 * need no window, because the constructor itself decides whether entry is refused. The last test
 * checks the form of the area list that gives the mask bits their names.
 */
#include "module/frame/access_rights.h"
#include "module/frame/tests/frame_fixture.h"
#include "platform/m5torv/m5torv.h"
#include "platform/m5torv/rights_user.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/globals.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tv {
namespace {

// The third column of ?LIST is 70 wide here; kControls repeats that number as its design width,
// and the tests expect it back.
constexpr const char* kListLayout = R"(window P1$BROWSEWINDOW "Rights Probe"
list ?LIST format "24R(2)|M~No~L@n-14@63L(2)|M~Item ID~@s30@70R(2)|M~Net Amount~@n-25.4@"
button ?INSERT "&Insert"
button ?CHANGE "&Change"
button ?DELETE "&Delete"
button ?PRINT "Pri&nt"
button ?APPROVE "&Approve"
button ?CHANGENO "Change No"
button ?ROUNDING "Rounding"
entry ?AMOUNT picture @n-25.4
)";

// A name's position is its bit number: Access is bit 0, Insert bit 1, Amount bit 9. The empty
// names fill the list up to 32, one for each bit of the mask.
constexpr std::string_view kAreaList = "Access|Insert|Change|Delete|Print|Approve|Price|Restrict ChangeNo|Restrict "
                                       "Rounding|Amount||||||||||||||||||||||";
// A miscounted separator stops the build here instead of shifting the meaning of bits at run time.
static_assert(IsAccessAreaList(kAreaList));

// Each bit must match the position of its area in kAreaList. For most actions a missing bit takes
// something away; for Restrict a held bit is what hides the control.
constexpr AccessControl kControls[] = {
    { "?INSERT", 1, AccessAction::Disable },
    { "?CHANGE", 2, AccessAction::Disable },
    { "?DELETE", 3, AccessAction::Disable },
    { .control = "?PRINT", .bit = 4, .action = AccessAction::Hide, .level3_grants = true },
    { "?APPROVE", 5, AccessAction::Hide },
    { .control = "?LIST", .bit = 6, .action = AccessAction::ZeroColumn, .column = 3, .design_width = 70 },
    { .control = "?CHANGENO", .bit = 7, .action = AccessAction::Restrict, .restrict_group = "CHANGENO" },
    { "?ROUNDING", 8, AccessAction::Restrict },
    { "?AMOUNT", 9, AccessAction::ReadOnly },
};

constexpr AccessAreas kAreas { "RightsProbe", kAreaList, kControls };

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

struct ControlState {
    bool disabled;
    bool hidden;
    bool read_only;
};

// One row of rights and the window state expected from them.
struct RightsCase {
    const char* name;
    std::uint32_t mask;
    // Level 3 brings back ?PRINT and both restricted controls, but not the update buttons,
    // ?APPROVE, the column or ?AMOUNT.
    Long level;
    // Matters only to ?CHANGENO, whose row names a group; the rows use "changeno" and "CHANGENO"
    // to show that case is ignored.
    const char* group;
    // Insert, Change, Delete disabled.
    bool updates_disabled;
    bool print_hidden;
    bool approve_hidden;
    // Width of column 3: 70 when bit 6 is held, 0 when it is not.
    int net_width;
    bool change_no_hidden;
    bool rounding_hidden;
    bool amount_read_only;
};

class AccessRightsTest
    : public testing::FrameTest
    , public ::testing::WithParamInterface<RightsCase> {
protected:
    // Stores the group both for the rights library and in the global, so the two agree. Call it
    // before AccessRights is constructed, since the constructor already tests bit 0; a later
    // change is picked up through Refresh.
    void Grant(std::uint32_t mask, Long level, const char* group)
    {
        SetRightsUser("CLERK", group);
        GLO.CurrentUserGroup = CString<11>(group);
        ASSERT_TRUE(GrantRights(GLO.AppNumQueue.Get(), kAreas.registered_name, Grantee::User("CLERK"), mask).IsOk());
        ASSERT_TRUE(SetUserLevel(GLO.AppNumQueue.Get(), "CLERK", level).IsOk());
    }

    bool Flag(const Window& window, const char* control, Prop prop)
    {
        return window.GetProp(window.Control(control), prop).ToInt() != 0;
    }
};

TEST_P(AccessRightsTest, EachGovernedControlGetsItsAreasAction)
{
    const RightsCase& c = GetParam();
    Grant(c.mask, c.level, c.group);
    auto window = testing::MakeWindow(kListLayout, "RightsProbe");
    AccessRights rights(kAreas);
    // A refused entry would make the property checks below meaningless, so the test ends here.
    ASSERT_FALSE(rights.RefusedAtInit());
    rights.ResetAccessRights(*window);
    rights.ApplyAccessRights(*window);

    for (const char* button : { "?INSERT", "?CHANGE", "?DELETE" }) {
        EXPECT_EQ(Flag(*window, button, Prop::Disabled), c.updates_disabled) << button;
        // The update buttons are governed by Disable, so they must stay visible even when they
        // cannot be used.
        EXPECT_FALSE(Flag(*window, button, Prop::Hidden)) << button;
    }
    EXPECT_EQ(Flag(*window, "?PRINT", Prop::Hidden), c.print_hidden);
    EXPECT_EQ(Flag(*window, "?APPROVE", Prop::Hidden), c.approve_hidden);
    EXPECT_EQ(window->GetProp(window->Control("?LIST"), Prop::ColumnWidth, 3).ToInt(), c.net_width);
    EXPECT_EQ(Flag(*window, "?CHANGENO", Prop::Hidden), c.change_no_hidden);
    EXPECT_EQ(Flag(*window, "?ROUNDING", Prop::Hidden), c.rounding_hidden);
    EXPECT_EQ(Flag(*window, "?AMOUNT", Prop::ReadOnly), c.amount_read_only);
    EXPECT_EQ(Flag(*window, "?AMOUNT", Prop::Skip), c.amount_read_only) << "read-only leaves the Tab order too";
}

// Example: mask 0x1 with group STAFF and level 0 hides ?CHANGENO, because the user is outside its
// group, yet shows ?ROUNDING, which has no group and whose restriction bit 8 is clear. With the
// full mask both are hidden by their bits, and level 3 shows both again.
INSTANTIATE_TEST_SUITE_P(Frame, AccessRightsTest,
    ::testing::Values(RightsCase { "OnlyAccessDisablesTheUpdatesAndHidesTheRest", 0x1, 0, "STAFF", true, true, true, 0,
                          true, false, true },
        RightsCase {
            "EveryAreaLeavesTheWindowAsDesigned", kAll, 0, "STAFF", false, false, false, 70, true, true, false },
        RightsCase {
            "SupervisorSeesPrintAndTheRestrictedControls", 0x1, 3, "STAFF", true, false, true, 0, false, false, true },
        RightsCase { "SupervisorHoldingTheRestrictionsStillSeesThem", kAll, 3, "STAFF", false, false, false, 70, false,
            false, false },
        RightsCase { "ChangeNoGroupSeesChangeNoWithoutTheRestriction", 0x1, 0, "changeno", true, true, true, 0, false,
            false, true },
        RightsCase { "ChangeNoGroupHoldingTheRestrictionDoesNotSeeIt", 0x1 | (1U << 7), 0, "CHANGENO", true, true, true,
            0, true, false, true }),
    [](const ::testing::TestParamInfo<RightsCase>& param) { return std::string(param.param.name); });

// The same rights object and window go through both grants, so the second Refresh has to undo real
// changes and not merely leave a fresh window alone.
TEST_F(AccessRightsTest, RefreshTakesBackWhatTheOldRightsPutOn)
{
    Grant(0x1, 0, "STAFF");
    auto window = testing::MakeWindow(kListLayout, "RightsProbe");
    AccessRights rights(kAreas);
    rights.Refresh(*window);
    ASSERT_TRUE(Flag(*window, "?INSERT", Prop::Disabled));

    Grant(kAll, 0, "STAFF");
    rights.Refresh(*window);

    EXPECT_FALSE(Flag(*window, "?INSERT", Prop::Disabled));
    EXPECT_FALSE(Flag(*window, "?APPROVE", Prop::Hidden));
    EXPECT_FALSE(Flag(*window, "?AMOUNT", Prop::ReadOnly));
    EXPECT_FALSE(Flag(*window, "?AMOUNT", Prop::Skip));
    // The column stood at 0 after the first Refresh, so the 70 can only come from the design width
    // in the table.
    EXPECT_EQ(window->GetProp(window->Control("?LIST"), Prop::ColumnWidth, 3).ToInt(), 70);
}

// Without a design width there is no number to restore, so the column stays at 0 even after the
// full mask is granted.
TEST_F(AccessRightsTest, AColumnWithoutDesignWidthIsNotGivenBack)
{
    static constexpr AccessControl controls[]
        = { { .control = "?LIST", .bit = 6, .action = AccessAction::ZeroColumn, .column = 3 } };
    static constexpr AccessAreas areas { "RightsProbe", kAreaList, controls };
    Grant(0x1, 0, "STAFF");
    auto window = testing::MakeWindow(kListLayout, "RightsProbe");
    AccessRights rights(areas);
    rights.Refresh(*window);
    Grant(kAll, 0, "STAFF");
    rights.Refresh(*window);
    EXPECT_EQ(window->GetProp(window->Control("?LIST"), Prop::ColumnWidth, 3).ToInt(), 0);
}

TEST_F(AccessRightsTest, AMaskOfZeroRefusesWithTheLibrarysMessage)
{
    // Level 3 is used on purpose: it does not make up for a missing bit 0.
    Grant(0x0, 3, "STAFF");
    testing::RecordingDisplay display;
    // The display must be in place before AccessRights is constructed, as the constructor shows
    // the message box.
    DisplayScope scope(display);
    // Cleared first, so that the cancelled response must come from the constructor.
    framework::ResponseGlobal() = 0;
    AccessRights rights(kAreas);

    EXPECT_TRUE(rights.RefusedAtInit());
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCancelled);
    ASSERT_EQ(display.boxes.size(), 1U);
    EXPECT_EQ(display.boxes[0].text, kAccessRestrictedText);
    EXPECT_EQ(display.boxes[0].title, kAccessRestrictedTitle);
}

TEST_F(AccessRightsTest, AMaskWithoutBitZeroRefusesWhateverElseItGrants)
{
    // The mask is 0xFFFFFFFE: 31 areas are granted and entry is still refused.
    Grant(kAll & ~1U, 0, "STAFF");
    testing::RecordingDisplay display;
    DisplayScope scope(display);
    AccessRights rights(kAreas);
    EXPECT_TRUE(rights.RefusedAtInit());
    EXPECT_EQ(display.boxes.size(), 1U);
}

struct AreaListCase {
    std::string_view list;
    bool valid;
};

// 32 names need 31 separators. The second row has exactly that, the third gives 31 names and the
// fourth 33. The last two have the right length but fail on the first name: Access must come
// first, and AccessX shows that the whole name is compared.
TEST(AccessAreaListTest, HoldsExactly32NamesBeginningWithAccess)
{
    const std::vector<AreaListCase> cases {
        { kAreaList, true },
        { "Access|||||||||||||||||||||||||||||||", true },
        { "Access||||||||||||||||||||||||||||||", false },
        { "Access||||||||||||||||||||||||||||||||", false },
        { "Insert|Access||||||||||||||||||||||||||||||", false },
        { "AccessX|||||||||||||||||||||||||||||||", false },
    };
    for (const AreaListCase& c : cases) {
        EXPECT_EQ(IsAccessAreaList(c.list), c.valid) << c.list;
    }
}

} // namespace
} // namespace tv
