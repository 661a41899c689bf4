/*
 * Runs a small list window against a scripted display to check how toolbar buttons find their
 * target and how the resizer moves controls. ItemsWindow registers both items in its Init; the
 * toolbar test then lets Run drive the scripted presses, while the resizer test calls Init,
 * changes the window's size and calls Resize itself. The targets and the window record what they
 * are offered, so the tests can tell who was asked from who took the action.
 */
#include "platform/ui/layout.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/report/resizer.h"
#include "platform/volre/report/toolbar.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv {
namespace {

// The numbers matter to the resizer test: ?INGROUP lies 10 to the right of ?GROUP1 and 5 below its
// top, in a window of 200 by 100.
constexpr const char* kListLayout = R"(window ListWindow "Items" size 200,100
group ?GROUP1 at 100,50 size 50,20
  button ?INGROUP "In" at 110,55 size 10,10
button ?Toolbar:Insert "Insert" at 20,10 size 40,14
button ?Toolbar:Bottom "Bottom" at 20,30 size 40,14
button ?CLOSE "Close" at 20,70 size 40,14
)";

class Target final : public ToolbarTarget {
public:
    explicit Target(bool takes)
        : m_takes(takes)
    {
    }

    bool TakeToolbar(ToolbarAction action) override
    {
        // Recorded before the answer, so the list holds the actions offered, including those a
        // declining target turns down.
        taken.push_back(action);
        return m_takes;
    }

    bool ToolbarActive() const override { return active; }

    std::vector<ToolbarAction> taken;
    bool active = true;

private:
    bool m_takes;
};

// A list window with a toolbar and a resizer, as the procedures build them.
class ItemsWindow final : public WindowManager {
public:
    ItemsWindow(Window& window, ToolbarClass& toolbar, Resizer& resizer)
        : WindowManager(window)
        , m_toolbar(toolbar)
        , m_resizer(resizer)
    {
    }

    Byte Init() override
    {
        // Any answer other than LevelGoOn is passed on before an item is added or the window
        // opened.
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        AddItem(m_toolbar);
        m_resizer.Init(2, true, false);
        m_resizer.SetParentDefaults();
        AddItem(m_resizer);
        AddItem(GetWindow().Control("?CLOSE"), 2);
        Open(GetWindow(), nullptr);
        return LevelGoOn;
    }

    Byte TakeAccepted() override
    {
        // Noted before the base class acts, so a name in this list shows that the event got past
        // the toolbar.
        reached_window.push_back(GetWindow().Name(Field()));
        return WindowManager::TakeAccepted();
    }

    std::vector<std::string> reached_window;

private:
    ToolbarClass& m_toolbar;
    Resizer& m_resizer;
};

TEST(Toolbar, AButtonGoesToTheLastActiveTargetThatTakesIt)
{
    Window window(ParseLayout(kListLayout, "items.layout"));
    ToolbarClass toolbar;
    Resizer resizer;
    Target declines(false);
    Target first(true);
    Target hidden(true);
    // It would take the action, so its empty list at the end shows that being inactive alone kept
    // it from being asked.
    hidden.active = false;
    // Targets are asked from the last added back: hidden is passed over, declines is asked and
    // refuses, and first takes the action.
    toolbar.AddTarget(first);
    toolbar.AddTarget(declines);
    toolbar.AddTarget(hidden);
    ScriptedDisplay display;
    display.Press("?Toolbar:Insert").Press("?Toolbar:Bottom").Press("?CLOSE");
    DisplayScope scope(display);
    ItemsWindow manager(window, toolbar, resizer);

    manager.Run();
    EXPECT_TRUE(display.Finished()) << display.Account();
    EXPECT_EQ(first.taken, (std::vector<ToolbarAction> { ToolbarAction::Insert, ToolbarAction::Bottom }));
    EXPECT_EQ(declines.taken, first.taken) << "asked first, it declined";
    EXPECT_TRUE(hidden.taken.empty());
    EXPECT_EQ(manager.reached_window, (std::vector<std::string> { "?CLOSE" })) << "a taken button ends there";
}

TEST(Toolbar, ButtonNamesGiveTheirAction)
{
    // Case is ignored. The bare prefix names no action, and an action without the prefix is not a
    // toolbar button.
    EXPECT_EQ(ToolbarActionFromControl("?TOOLBAR:PAGEDOWN"), ToolbarAction::PageDown);
    EXPECT_EQ(ToolbarActionFromControl("?Toolbar:"), std::nullopt);
    EXPECT_EQ(ToolbarActionFromControl("?INSERT"), std::nullopt);
}

TEST(Resizer, SpreadsControlsKeepsChildrenWithTheirGroupAndTheMinimumSize)
{
    Window window(ParseLayout(kListLayout, "items.layout"));
    ToolbarClass toolbar;
    Resizer resizer;
    ScriptedDisplay display;
    display.Press("?CLOSE");
    DisplayScope scope(display);
    ItemsWindow manager(window, toolbar, resizer);
    // Init opens the window and sets the resizer up, so the sizes below can be changed without
    // running the event loop.
    ASSERT_EQ(manager.Init(), LevelGoOn);

    // Control 0 stands for the window itself. Both sides double, which takes the group from 100,50
    // to 200,100.
    window.SetProp(0, Prop::Width, 400);
    window.SetProp(0, Prop::Height, 200);
    resizer.Resize();
    const int group = window.Control("?GROUP1");
    const int child = window.Control("?INGROUP");
    EXPECT_EQ(window.GetProp(group, Prop::XPos).ToInt(), 200);
    EXPECT_EQ(window.GetProp(group, Prop::YPos).ToInt(), 100);
    EXPECT_EQ(window.GetProp(group, Prop::Width).ToInt(), 50) << "spreading keeps sizes";
    // Scaled on its own the child would land at 220,110; it keeps its distance of 10,5 from the
    // group instead.
    EXPECT_EQ(window.GetProp(child, Prop::XPos).ToInt(), 210) << "10 to the right of its group, as designed";
    EXPECT_EQ(window.GetProp(child, Prop::YPos).ToInt(), 105);

    // 50 is below the opening width of 200, and Resize puts the window back to 200.
    window.SetProp(0, Prop::Width, 50);
    resizer.Resize();
    EXPECT_EQ(window.GetProp(0, Prop::Width).ToInt(), 200) << "not below the size it opened with";
    (void)manager.Kill();
}

} // namespace
} // namespace tv
