/*
 * Checks that window positions and plain values survive a trip through a real INI file in the
 * temporary directory. Each test gets its own file and an IniClass already set to it, and the
 * windows are built from a bare layout without a display.
 */
#include "platform/ui/layout.h"
#include "platform/ui/window.h"
#include "platform/volre/framework/ini_class.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tv {
namespace {

Window SmallWindow()
{
    Layout layout;
    layout.resource = "initest";
    layout.window.name = "P1$FORMWINDOW";
    layout.window.title = "Position";
    return Window(std::move(layout));
}

class IniClassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the file name, so tests of this fixture do not share a file.
        // The removal below drops one left by an earlier run, which would otherwise supply saved
        // values.
        m_path = std::filesystem::temp_directory_path()
            / ("framework_ini_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini");
        std::filesystem::remove(m_path);
        m_ini.Init(m_path.string(), 0, 0);
    }

    void TearDown() override { std::filesystem::remove(m_path); }

    std::filesystem::path m_path;
    IniClass m_ini;
};

TEST_F(IniClassTest, SavedPositionComesBackUnderTheProcedureName)
{
    Window first = SmallWindow();
    first.SetProp(0, Prop::XPos, 12);
    first.SetProp(0, Prop::YPos, 34);
    first.SetProp(0, Prop::Width, 200);
    first.SetProp(0, Prop::Height, 150);
    ASSERT_TRUE(m_ini.Update("ChangeUnitID", first));

    // The second window shares nothing with the first but the INI file, so the four values can
    // only have come from there.
    Window second = SmallWindow();
    m_ini.Fetch("ChangeUnitID", second);
    EXPECT_EQ(second.GetProp(0, Prop::XPos).ToInt(), 12);
    EXPECT_EQ(second.GetProp(0, Prop::YPos).ToInt(), 34);
    EXPECT_EQ(second.GetProp(0, Prop::Width).ToInt(), 200);
    EXPECT_EQ(second.GetProp(0, Prop::Height).ToInt(), 150);

    Window other = SmallWindow();
    other.SetProp(0, Prop::Height, 99);
    // Nothing was saved under this procedure, so the fetch gives up at its first key and the 99
    // stays.
    m_ini.Fetch("Csv_Check", other);
    EXPECT_EQ(other.GetProp(0, Prop::Height).ToInt(), 99) << "a procedure never saved keeps its size";
}

// XPos holds a readable 5, but YPos was never written, so the fetch returns before it sets
// anything and the window keeps its 1.
TEST_F(IniClassTest, HalfWrittenPositionIsIgnored)
{
    ASSERT_TRUE(m_ini.Update("ChangeUnitID", "XPos", "5"));
    ASSERT_TRUE(m_ini.Update("ChangeUnitID", "Height", "not a number"));
    Window window = SmallWindow();
    window.SetProp(0, Prop::XPos, 1);
    m_ini.Fetch("ChangeUnitID", window);
    EXPECT_EQ(window.GetProp(0, Prop::XPos).ToInt(), 1);
}

TEST_F(IniClassTest, PlainValuesAndFallbacks)
{
    EXPECT_EQ(m_ini.Fetch("Preserved", "IN:RangeLoc2", "zzzz"), "zzzz");
    ASSERT_TRUE(m_ini.Update("Preserved", "IN:RangeLoc2", "W9"));
    // Section and key are found again in lower case, so their names are compared without regard to
    // case.
    EXPECT_EQ(m_ini.Fetch("preserved", "in:rangeloc2", "zzzz"), "W9");
    // Without Init there is no file name: a read gives the fallback and a write is refused.
    IniClass unset;
    EXPECT_EQ(unset.Fetch("Preserved", "IN:RangeLoc2", "zzzz"), "zzzz");
    EXPECT_FALSE(unset.Update("Preserved", "IN:RangeLoc2", "x"));
}

} // namespace
} // namespace tv
