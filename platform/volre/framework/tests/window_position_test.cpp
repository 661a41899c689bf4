// A dialog keeps its window position in the INI manager under its procedure name.
#include "platform/ui/display.h"
#include "platform/ui/resources.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/current.h"
#include "platform/volre/framework/ini_class.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/framework/window_procedure.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace tv {
namespace {

using namespace framework;

constexpr const char* kDialogResource = "framework_test$dialog";
// Fixes the order of the numbers in a Place: left, top, width, height.
constexpr std::array kPlace { Prop::XPos, Prop::YPos, Prop::Width, Prop::Height };

using Place = std::array<int, kPlace.size()>;

// Control 0 addresses the window itself.
Place PlaceOf(const Window& window)
{
    Place place {};
    for (std::size_t at = 0; at < kPlace.size(); ++at) {
        place[at] = static_cast<int>(window.GetProp(0, kPlace[at]).ToInt());
    }
    return place;
}

// A dialog as the module writes one: the position fetched after the window opens, saved by Kill when the
// window was opened. ?MOVE stands in for the operator dragging the window.
class PlacedDialog final : public WindowManager {
public:
    // Keeps a reference to `shown`, so the caller's variable must outlive the dialog.
    PlacedDialog(Window& window, Place& shown)
        : WindowManager(window)
        , m_shown(shown)
    {
    }

    Byte Init() override
    {
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        AddItem(GetWindow().Control("?CLOSE"), ResponseCompleted);
        Open(GetWindow(), nullptr);
        // A procedure with nothing saved yet keeps the place its layout gives. Without an INI
        // manager the step is skipped.
        if (IniClass* ini = CurrentINI.load()) {
            ini->Fetch(GetWindow().ProcedureName(), GetWindow());
        }
        // Read before the first event, so a later ?MOVE does not show in the result.
        m_shown = PlaceOf(GetWindow());
        return LevelGoOn;
    }

    Byte TakeAccepted() override
    {
        // ?MOVE has no response attached, so the base class leaves the window open and the script
        // can go on to ?CLOSE.
        if (Field() == GetWindow().Control("?MOVE")) {
            const Place moved { 120, 80, 300, 150 };
            for (std::size_t at = 0; at < kPlace.size(); ++at) {
                GetWindow().SetProp(0, kPlace[at], moved[at]);
            }
        }
        return WindowManager::TakeAccepted();
    }

    Byte Kill() override
    {
        // Taken before the base class closes the window. A dialog that never opened must not save
        // a place.
        const bool opened = Opened();
        // A second Kill gets LevelConsumed from the base class and returns here, so the place is
        // saved once.
        if (const Byte answer = WindowManager::Kill(); answer != LevelGoOn) {
            return answer;
        }
        if (IniClass* ini = CurrentINI.load(); ini != nullptr && opened) {
            (void)ini->Update(GetWindow().ProcedureName(), GetWindow());
        }
        return LevelGoOn;
    }

private:
    Place& m_shown;
};

class WindowPositionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A static local runs its initializer once in the process, so the resource is registered
        // once however many tests use the fixture.
        static const bool registered = RegisterResource(kDialogResource,
            "window P1$FORMWINDOW \"Change Unit\" at 10,20 size 200,100\nbutton ?MOVE \"&Move\"\n"
            "button ?CLOSE \"&Close\"\n");
        (void)registered;
        // The process id keeps test programs that run at the same time from sharing a file. A
        // leftover with the same name is removed before the INI manager starts.
        m_file = std::filesystem::temp_directory_path() / ("tv_positions_" + std::to_string(::getpid()) + ".ini");
        std::filesystem::remove(m_file);
        m_ini.Init(m_file.string());
        CurrentINI.store(&m_ini);
    }

    void TearDown() override
    {
        // Withdrawn before the manager ends, so no dialog can find it through the global
        // afterwards.
        CurrentINI.store(nullptr);
        m_ini.Kill();
        std::filesystem::remove(m_file);
    }

    // Runs one dialog under the given procedure name and returns the place it had on opening, not
    // the one it was moved to.
    Place Open(const std::string& procedure, bool move)
    {
        ScriptedDisplay display;
        if (move) {
            display.Press("?MOVE");
        }
        display.Press("?CLOSE");
        Place shown {};
        DisplayScope scope(display);
        RunWindowProcedure<PlacedDialog>(procedure, nullptr, kDialogResource, nullptr, shown);
        EXPECT_TRUE(display.Finished()) << display.Account();
        return shown;
    }

    std::filesystem::path m_file;
    IniClass m_ini;
};

TEST_F(WindowPositionTest, MovedDialogReopensWhereItWasLeftUnderItsOwnName)
{
    const Place layout { 10, 20, 200, 100 };
    // The first run opens at 10,20 with size 200,100, moves to 120,80 with size 300,150 and saves
    // that on closing. The second run finds it under the same name, while the third name has no
    // entry.
    EXPECT_EQ(Open("ChangeUnitID", true), layout) << "nothing saved yet: the layout's place";
    EXPECT_EQ(Open("ChangeUnitID", false), (Place { 120, 80, 300, 150 }));
    EXPECT_EQ(Open("ChangePriceReceive", false), layout) << "another procedure has its own place";
    EXPECT_EQ(m_ini.Fetch("ChangeUnitID", "XPos"), "120");
}

} // namespace
} // namespace tv
