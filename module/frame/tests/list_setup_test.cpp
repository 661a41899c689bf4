/*
 * Checks that a list described by a setup table is filled, ordered and tied to its controls, and
 * that a fault in the table is reported instead of half applied. The fixture stores a few
 * configuration rows; a test takes the sound setup, changes what it needs and runs it in a small
 * list window. That window performs the setup in Init and copies the outcome into members, which
 * the test reads after the run.
 */
#include "module/frame/list_setup.h"
#include "module/frame/module_error_status.h"
#include "module/frame/tests/frame_fixture.h"
#include "platform/volre/browse/nqv_loc_manager.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/records.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv {
namespace {

constexpr const char* kLayout = R"(window P1$BROWSEWINDOW "Settings"
prompt ?SEARCHPROMPT "&Search:"
button ?BUTTONLOCATORCLEAR "Clear Locator"
entry ?LOCATOR use LOC:Locator picture @s200
list ?LIST format "80L(2)|M~Key~@s60@80L(2)|M~Value~@s60@"
button ?INSERT "&Insert"
button ?CHANGE "&Change"
button ?DELETE "&Delete"
button ?SELECT "&Select"
button ?EXIT "E&xit"
)";

// A list window that sets its list up from a table, as the module's lists and pickers do.
class SettingsList final : public WindowManager {
public:
    SettingsList(Window& window, ListSetup setup)
        : WindowManager(window)
        , m_setup(std::move(setup))
    {
    }

    // The table is opened and the window is up before the list is set up, since the setup reads
    // rows from the one and looks up controls in the other.
    Byte Init() override
    {
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        Access::ZVCONFIG.Open();
        Open(GetWindow(), nullptr);
        set_up = SetUpList(list, *this, m_setup);
        // Copied while the window is still running, so the test does not depend on what the list
        // holds after Kill.
        rows = list.Page().size();
        for (const BrowseRow& row : list.Page()) {
            keys.push_back(row.shown.cells[0].ToText());
        }
        return LevelGoOn;
    }

    // Undoes Init in reverse: the base shuts down first, while the table is still open.
    Byte Kill() override
    {
        const Byte answer = WindowManager::Kill();
        Access::ZVCONFIG.Close();
        return answer;
    }

    NqvSql1 list;
    bool set_up = false;
    std::size_t rows = 0;
    std::vector<std::string> keys;

private:
    ListSetup m_setup;
};

class ListSetupTest : public testing::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // Three rows belong to module G. The fourth repeats the key IN_QtyFormat1 under module X,
        // so a filter that failed would show a fourth entry.
        for (const auto& [key, module, value] :
            std::vector<std::tuple<std::string, std::string, std::string>> { { "IN_QtyFormat1", "G", "4" },
                { "AP_UseParentSupplier", "G", "1" }, { "IN_QuickForm1", "G", "0" }, { "IN_QtyFormat1", "X", "2" } }) {
            Exec("insert into DBA.ZVConfig (ConfigKey, Module, Scope, Value) values (?, ?, 'G', ?)",
                { key, module, value });
        }
    }

    // Runs the window to its end and returns the finished object, which the fixture owns, so the
    // reference is good for the rest of the test.
    SettingsList& RunList(ListSetup setup)
    {
        m_window = testing::MakeWindow(kLayout, "SettingsList");
        m_list = std::make_unique<SettingsList>(*m_window, std::move(setup));
        DisplayScope scope(m_display);
        m_list->Run();
        return *m_list;
    }

    testing::RecordingDisplay m_display;
    // Declared before the list window, which holds a reference to it; members are destroyed in
    // reverse order, so the window outlives its user.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<SettingsList> m_list;
    NqvLocManager m_locator;
};

// The leading numbers identify the fields; the setup's order refers to them, so 2 sorts by
// ZVCF:Value.
const ListSelectField kFields[] = {
    { 1, "ZVCF:ConfigKey", &ZVCF, "ZVCF:KEY1" },
    { 2, "ZVCF:Value", &ZVCF },
    { 3, "ZVCF:Module", &ZVCF },
};

// Columns 1 and 2 match the two columns of the layout's list; ZVCF:Module has 0 and gets no
// visible column.
const ListQueueField kColumns[] = { { 1, "ZVCF:ConfigKey" }, { 2, "ZVCF:Value" }, { 0, "ZVCF:Module" } };

// A setup that works as it stands. Tests change single members of the returned object, and members
// not named here keep their defaults.
ListSetup SettingsSetup()
{
    return ListSetup { .object_name = "SQL1",
        .main_file = &Access::ZVCONFIG,
        .alias = "ZVCF",
        .fields = kFields,
        .columns = kColumns,
        .global_filter = "ZVCF.\"Module\" = ?",
        .global_values = { Value(std::string("G")) },
        .order = 2,
        .insert = "?INSERT",
        .change = "?CHANGE",
        .remove = "?DELETE",
        .select = "?SELECT",
        .close = "?EXIT" };
}

TEST_F(ListSetupTest, ListsTheFilteredRowsInTheChosenOrder)
{
    ListSetup setup = SettingsSetup();
    setup.locator = ListLocator { "?LOCATOR", "?BUTTONLOCATORCLEAR", "?SEARCHPROMPT", &m_locator };
    SettingsList& list = RunList(std::move(setup));

    ASSERT_TRUE(list.set_up) << list.list.LastError();
    // Sorted by value, 0, 1, 4, which differs from the order by key, where AP_UseParentSupplier
    // would come first.
    EXPECT_EQ(list.keys, (std::vector<std::string> { "IN_QuickForm1", "AP_UseParentSupplier", "IN_QtyFormat1" }));
    EXPECT_EQ(list.list.ObjectName(), "SQL1");
    // The setup names neither a format file nor a date picture, so this value and the "@D10-"
    // below come from the list setup itself.
    EXPECT_EQ(list.list.FormatFile(), "talvorenkish.INI");
    EXPECT_FALSE(list.list.SavesFormat());
    EXPECT_EQ(list.list.InsertControl(), m_window->Control("?INSERT"));
    EXPECT_EQ(list.list.DeleteControl(), m_window->Control("?DELETE"));
    EXPECT_EQ(list.list.CloseControl(), m_window->Control("?EXIT"));
    EXPECT_EQ(m_locator.LocatorControl(), m_window->Control("?LOCATOR"));
    EXPECT_EQ(m_locator.DatePicture(), "@D10-");
    EXPECT_TRUE(m_display.boxes.empty());
}

// Three rows match the filter, so an empty page shows that loading was skipped while the setup
// still succeeded.
TEST_F(ListSetupTest, ALeftOutLoadLeavesTheListEmpty)
{
    ListSetup setup = SettingsSetup();
    setup.load = false;
    SettingsList& list = RunList(std::move(setup));
    EXPECT_TRUE(list.set_up);
    EXPECT_EQ(list.rows, 0U);
}

// A named fault; spoil damages one member of an otherwise sound setup, so a failure can be traced
// to that member.
struct FaultCase {
    const char* name;
    void (*spoil)(ListSetup&);
};

const ListSelectField kMisnamedFields[] = { { 1, "ZVCF:NoSuchField", &ZVCF } };
const ListQueueField kMisnamedColumns[] = { { 1, "ZVCF:NoSuchField" } };

class ListSetupFaultTest
    : public ListSetupTest
    , public ::testing::WithParamInterface<FaultCase> { };

TEST_P(ListSetupFaultTest, AFaultOfTheTableIsToldAndLoadsNothing)
{
    ListSetup setup = SettingsSetup();
    GetParam().spoil(setup);
    const std::size_t reports_before = ModuleErrorStatus().ReportCount();
    SettingsList& list = RunList(std::move(setup));

    EXPECT_FALSE(list.set_up);
    EXPECT_EQ(list.rows, 0U);
    // Asks for at least one new report, without fixing how many a fault may cause.
    EXPECT_GT(ModuleErrorStatus().ReportCount(), reports_before);
}

INSTANTIATE_TEST_SUITE_P(Frame, ListSetupFaultTest,
    ::testing::Values(FaultCase { "MisnamedField",
                          [](ListSetup& setup) {
                              setup.fields = kMisnamedFields;
                          } },
        FaultCase { "MisnamedColumn",
            [](ListSetup& setup) {
                setup.columns = kMisnamedColumns;
            } },
        FaultCase { "MissingButton",
            [](ListSetup& setup) {
                setup.insert = "?NOSUCHBUTTON";
            } },
        FaultCase { "MissingList",
            [](ListSetup& setup) {
                setup.list_control = "?LIST:9";
            } }),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv
