/*
 * Checks how access rights steer a window, using two probe windows that follow the module's
 * pattern. Each test grants the user a mask of areas, runs a window on a scripted or recording
 * display and then looks at what reached the window and how its controls ended up. The mask is
 * read during Init, so it has to be granted before Run. The browse probe covers refusal, the
 * access rights key, dropped events and reapplied rights; the form probe covers refusal by kind of
 * request.
 */
#include "module/frame/access_rights.h"
#include "module/frame/governed_events.h"
#include "module/frame/tests/frame_fixture.h"
#include "platform/m5torv/m5torv.h"
#include "platform/m5torv/rights_store.h"
#include "platform/m5torv/rights_user.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/globals.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv {
namespace {

using framework::RequestGlobal;

constexpr const char* kLayout = R"(window P1$BROWSEWINDOW "Governed Probe"
button ?INSERT "&Insert"
button ?APPROVE "&Approve"
button ?EXIT "E&xit"
)";

// Area names in order, separated by bars, with the unused places left empty. A name's position,
// counted from zero, is its bit in the granted mask.
constexpr std::string_view kAreaList = "Access|Insert|Approve|||||||||||||||||||||||||||||";
static_assert(IsAccessAreaList(kAreaList));
// The number is the position in the area list: Insert is 1 (mask 0x2) and Approve is 2 (mask 0x4).
// Access, position 0, is tied to no control, since it decides about the window as a whole.
constexpr AccessControl kControls[]
    = { { "?INSERT", 1, AccessAction::Disable }, { "?APPROVE", 2, AccessAction::Hide } };
constexpr AccessAreas kAreas { "GovernedProbe", kAreaList, kControls };

// A governed window as the module writes one; it notes what reached its own handling.
class GovernedProbe final : public WindowManager {
public:
    GovernedProbe(Window& window, std::vector<std::pair<Event, int>> posted)
        : WindowManager(window)
        , m_posted(std::move(posted))
    {
    }

    // The order matters: refusal is settled before the base initialises, the rights are applied
    // once the window is open, and the events are posted after that, so they meet controls already
    // in their governed state.
    Byte Init() override
    {
        if (rights.RefusedAtInit()) {
            return LevelCancel;
        }
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        Open(GetWindow(), nullptr);
        rights.ResetAccessRights(GetWindow());
        rights.ApplyAccessRights(GetWindow());
        for (const auto& [event, control] : m_posted) {
            Post(event, control);
        }
        SetAlerts();
        return LevelGoOn;
    }

    // Adds the access rights key to the base's alerts, so that pressing it arrives as an alert
    // event.
    void SetAlerts() override
    {
        WindowManager::SetAlerts();
        AlertAccessRightsKey(GetWindow());
    }

    // Hands the window's own handling to the governed layer as a callback. An event that layer
    // drops never gets into the lambda, so the two lists hold what was let through.
    Byte TakeEvent() override
    {
        return TakeGovernedEvent(*this, rights, [this] {
            if (EventNumber() == Event::Accepted) {
                accepted.push_back(GetWindow().Name(Field()));
            }
            if (EventNumber() == Event::AlertKey) {
                // Read when the callback runs, after the governed layer has had its turn with the
                // key; a key it has dealt with shows as 0.
                keys.push_back(Keycode());
            }
            // Something of the window's own that the rights then put right again.
            GetWindow().SetProp(GetWindow().Control("?APPROVE"), Prop::Hidden, Value(0));
            return WindowManager::TakeEvent();
        });
    }

    AccessRights rights { kAreas };
    std::vector<std::string> accepted;
    std::vector<int> keys;

private:
    std::vector<std::pair<Event, int>> m_posted;
};

// The base goes first, since it creates the database the grants are written to; its TearDown also
// clears the user set here.
class GovernedEventsTest : public testing::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        SetRightsUser("CLERK", "STAFF");
    }

    // Bit n stands for area n: 0x7 grants Access, Insert and Approve, 0x3 leaves out Approve, and
    // 0x6 leaves out Access.
    void Grant(std::uint32_t mask)
    {
        ASSERT_TRUE(GrantRights(GLO.AppNumQueue.Get(), kAreas.registered_name, Grantee::User("CLERK"), mask).IsOk());
    }
};

TEST_F(GovernedEventsTest, TheAccessRightsKeyRegistersTheAreasAndDoesNothingElse)
{
    Grant(0x7);
    auto window = testing::MakeWindow(kLayout, "GovernedProbe");
    ScriptedDisplay display;
    // The script presses the key and then closes the window; Finished below confirms that both
    // steps were used up.
    display.In("GovernedProbe").Key(AccessRightsKey).Close();
    DisplayScope scope(display);
    GovernedProbe probe(*window, {});
    probe.Run();

    EXPECT_TRUE(display.Finished()) << display.Account();
    const auto stored = rights_store::ReadAreaList(GLO.AppNumQueue.Get(), "GovernedProbe");
    // Two separate conditions guard the dereference: the read itself worked, and an area list was
    // stored under that name.
    ASSERT_TRUE(stored.IsOk()) << stored.Message();
    ASSERT_TRUE(stored.Value().has_value());
    EXPECT_EQ(*stored.Value(), kAreaList);
    // The window's own handling saw the key already reset.
    EXPECT_EQ(probe.keys, std::vector<int> { 0 });
}

// A state of the ?EXIT control and whether its accepted event should get through; a non-zero
// accept_filter lets it through despite the control being disabled.
struct AcceptedCase {
    const char* name;
    bool disabled;
    int accept_filter;
    bool reaches_the_window;
};

class DisabledAcceptedTest
    : public GovernedEventsTest
    , public ::testing::WithParamInterface<AcceptedCase> { };

TEST_P(DisabledAcceptedTest, AnAcceptedEventOfADisabledControlIsDropped)
{
    const AcceptedCase& c = GetParam();
    Grant(0x7);
    auto window = testing::MakeWindow(kLayout, "GovernedProbe");
    // A control the rights leave alone, so that its state is the test's.
    const int exit = window->Control("?EXIT");
    window->SetProp(exit, Prop::Disabled, Value(c.disabled ? 1 : 0));
    window->SetProp(exit, Prop::AcceptFilter, Value(c.accept_filter));
    testing::RecordingDisplay display;
    DisplayScope scope(display);
    // The event is posted by Init instead of coming from a click, so it is queued even for a
    // disabled control.
    GovernedProbe probe(*window, { { Event::Accepted, exit } });
    probe.Run();

    const std::vector<std::string> expected
        = c.reaches_the_window ? std::vector<std::string> { "?EXIT" } : std::vector<std::string> {};
    EXPECT_EQ(probe.accepted, expected);
}

INSTANTIATE_TEST_SUITE_P(Frame, DisabledAcceptedTest,
    ::testing::Values(AcceptedCase { "Enabled", false, 0, true }, AcceptedCase { "Disabled", true, 0, false },
        AcceptedCase { "DisabledButLetThrough", true, 1, true }),
    [](const ::testing::TestParamInfo<AcceptedCase>& param) { return std::string(param.param.name); });

// With 0x3 Approve is missing, so its button starts hidden. The probe's callback shows it again on
// each event it gets, which means it can end up hidden only if the rights are applied after the
// callback.
TEST_F(GovernedEventsTest, TheRightsAreAppliedAgainAtTheEndOfEveryEvent)
{
    Grant(0x3);
    auto window = testing::MakeWindow(kLayout, "GovernedProbe");
    testing::RecordingDisplay display;
    DisplayScope scope(display);
    GovernedProbe probe(*window, { { Event::NewSelection, 0 } });
    probe.Run();

    EXPECT_TRUE(window->GetProp(window->Control("?APPROVE"), Prop::Hidden).ToInt() != 0);
    EXPECT_FALSE(window->GetProp(window->Control("?INSERT"), Prop::Disabled).ToInt() != 0);
}

// 0x6 holds Insert and Approve but not Access, so Init returns LevelCancel before the base
// initialises; the refusal still shows its one box.
TEST_F(GovernedEventsTest, WithoutAccessTheWindowNeverOpens)
{
    Grant(0x6);
    auto window = testing::MakeWindow(kLayout, "GovernedProbe");
    testing::RecordingDisplay display;
    DisplayScope scope(display);
    GovernedProbe probe(*window, {});

    EXPECT_EQ(probe.Run(), ResponseCancelled);
    EXPECT_FALSE(probe.Opened());
    ASSERT_EQ(display.boxes.size(), 1U);
    EXPECT_EQ(display.boxes[0].title, kAccessRestrictedTitle);
}

constexpr const char* kFormLayout = R"(window P1$QUICKWINDOW "Governed Form"
entry ?LOC:NOTE use LOC:Note picture @s20
button ?OK "OK" default
button ?CANCEL "Cancel"
)";

// A form as the module writes one: refused for insert, it still initialises and then closes itself.
class GovernedForm final : public WindowManager {
public:
    using WindowManager::WindowManager;

    Byte Init() override
    {
        // Asked once and kept, since the answer is needed twice and the test expects a single
        // refusal message.
        const bool refused = rights.RefusedAtInit();
        // A refused change ends here, unopened. A refused insert goes on, opens the form and is
        // closed further down.
        if (refused && RequestGlobal() != RequestInsert) {
            return LevelCancel;
        }
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        SetOkControl(GetWindow().Control("?OK"));
        Open(GetWindow(), nullptr);
        // Set after Open, so true means that the form got through its initialisation and not
        // merely into it.
        initialised = true;
        if (refused) {
            CloseRefusedInsertForm(*this);
        }
        return LevelGoOn;
    }

    AccessRights rights { kAreas };
    bool initialised = false;
};

struct RefusedFormCase {
    const char* name;
    Byte request;
    bool initialised;
};

class RefusedFormTest
    : public GovernedEventsTest
    , public ::testing::WithParamInterface<RefusedFormCase> { };

// Runs the same refusal for an insert and a change; both answer cancelled and differ in whether
// the form was initialised.
TEST_P(RefusedFormTest, WithoutAccessTheFormAnswersCancelledAndSavesNothing)
{
    const RefusedFormCase& c = GetParam();
    Grant(0x0);
    auto window = testing::MakeWindow(kFormLayout, "GovernedProbe");
    // An operator who would press OK if the form stayed open.
    ScriptedDisplay display;
    display.In("").ExpectMessage(
        std::string(kAccessRestrictedText), std::string(kAccessRestrictedTitle), Icon::Exclamation);
    DisplayScope scope(display);
    // Has to be set before Run, because the form's Init reads it to choose between cancelling and
    // closing itself.
    RequestGlobal() = c.request;
    GovernedForm form(*window);

    EXPECT_EQ(form.Run(), ResponseCancelled);
    EXPECT_EQ(form.initialised, c.initialised);
    EXPECT_TRUE(display.Finished()) << display.Account();
    // These checks make sense for the insert alone; the refused change never opened a window that
    // could be closed.
    if (c.initialised) {
        EXPECT_FALSE(window->IsVisible(window->Control("?OK")));
        EXPECT_TRUE(window->IsClosed());
    }
}

INSTANTIATE_TEST_SUITE_P(Frame, RefusedFormTest,
    ::testing::Values(RefusedFormCase { "InsertInitialisesThenCloses", RequestInsert, true },
        RefusedFormCase { "ChangeNeverOpens", RequestChange, false }),
    [](const ::testing::TestParamInfo<RefusedFormCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv
