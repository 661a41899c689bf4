/*
 * Checks how preserved values and configuration switches are looked up. Each test puts its sources
 * in place first, as database rows through AddConfig and AddPreserved or as ini files in the
 * test's folder, then calls the reading function and compares the global or the returned value.
 * The user's login is set in SetUp and must match the one AddPreserved writes, or the kept rows
 * belong to somebody else.
 */
#include "module/frame/module_variables.h"
#include "module/frame/settings.h"
#include "module/frame/tests/frame_fixture.h"
#include "platform/runtime/ini.h"
#include "platform/volre/globals.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv {
namespace {

// The preserved-value files are named relative to the working directory, so each test works in a folder of
// its own.
class SettingsTest : public testing::FrameTest {
protected:
    // The base class is set up first because the folder comes from m_database. The old directory
    // is saved before the switch, so TearDown can go back to it.
    void SetUp() override
    {
        FrameTest::SetUp();
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_database.Dir());
        GLO.CurrentLogin = String<12>("clerk");
    }

    // Undoes SetUp in reverse: the working directory leaves the test folder before the base class
    // tears down.
    void TearDown() override
    {
        std::filesystem::current_path(m_previous);
        FrameTest::TearDown();
    }

    static void AddConfig(const std::string& key, const std::string& value)
    {
        Exec("insert into DBA.ZVConfig (ConfigKey, Module, Scope, Value) values (?, 'G', 'G', ?)", { key, value });
    }

    static void AddPreserved(const std::string& module, const std::string& key, const std::string& value)
    {
        Exec("insert into DBA.ZVPreserved (Module, LoginID, KeyName, Section, Value) values (?, 'clerk', ?, "
             "'Preserved', ?)",
            { module, key, value });
    }

    std::filesystem::path m_previous;
};

// The globals start at 5, 9 and 1, so the zeros show that the read really wrote to them.
TEST_F(SettingsTest, WithoutLimitOrFileThePreservedGlobalsAreZero)
{
    Glo.FromSuppGroup = Long { 5 };
    Glo.ToSuppGroup = Long { 9 };
    GLO.UseFormSet = Short { 1 };
    ReadPreservedSupplierGroups();
    ReadPreservedUseFormSet();
    EXPECT_EQ(Glo.FromSuppGroup.Get(), 0);
    EXPECT_EQ(Glo.ToSuppGroup.Get(), 0);
    EXPECT_EQ(GLO.UseFormSet.Get(), 0);
}

TEST_F(SettingsTest, WithoutLimitTheIniFileAnswers)
{
    ASSERT_TRUE(WriteIni("Preserved", "Glo:FromSuppGroup", "3", ".\\ap.ini"));
    ASSERT_TRUE(WriteIni("Preserved", "Glo:ToSuppGroup", "7", ".\\ap.ini"));
    ASSERT_TRUE(WriteIni("Preserved", "IN:RangeLoc1", "W1", ".\\IN.INI"));
    // A value kept for the user counts only when the user is limited.
    AddPreserved("AP", "Glo:FromSuppGroup", "11");
    ReadPreservedSupplierGroups();
    EXPECT_EQ(Glo.FromSuppGroup.Get(), 3);
    EXPECT_EQ(Glo.ToSuppGroup.Get(), 7);
    // RangeLoc1 is in IN.INI and gives W1; RangeLoc2 is in no file, so the default passed in comes
    // back.
    EXPECT_EQ(ReadPreserved(kLocationRangePreserved, "IN:RangeLoc1", Value(std::string("0")), "0"), "W1");
    EXPECT_EQ(ReadPreserved(kLocationRangePreserved, "IN:RangeLoc2", Value(std::string("zzzz")), "zzzz"), "zzzz");
}

// The JUV_UserLimited row switches the lookup from the ini file to the rows kept for the login: 11
// is read from its row, while the 7 in the file is ignored.
TEST_F(SettingsTest, ALimitedUserReadsTheValuesKeptForHim)
{
    AddConfig("JUV_UserLimited", "1");
    AddPreserved("AP", "Glo:FromSuppGroup", "11");
    ASSERT_TRUE(WriteIni("Preserved", "Glo:ToSuppGroup", "7", ".\\ap.ini"));
    Glo.ToSuppGroup = Long { 42 };
    ReadPreservedSupplierGroups();
    EXPECT_EQ(Glo.FromSuppGroup.Get(), 11);
    // Nothing kept: the global's own value stands, whatever the file says.
    EXPECT_EQ(Glo.ToSuppGroup.Get(), 42);
}

// `on` is the answer expected from ConfigIsOn, and `is_code` the one expected from ConfigIs when
// asked about `code`.
struct ConfigCase {
    const char* name;
    const char* stored; // nullptr: no row
    Value default_value;
    bool on;
    const char* code;
    bool is_code;
};

class ConfigTest
    : public SettingsTest
    , public ::testing::WithParamInterface<ConfigCase> { };

// Without a stored row the default decides, and a stored value wins over it: StoredZero is off
// although its default is 1.
TEST_P(ConfigTest, ComparesAsNumberWithZeroOrAsText)
{
    const ConfigCase& c = GetParam();
    if (c.stored != nullptr) {
        AddConfig("IN_QtyFormat1", c.stored);
    }
    EXPECT_EQ(ConfigIsOn("IN_QtyFormat1", c.default_value), c.on);
    EXPECT_EQ(ConfigIs("IN_QtyFormat1", c.default_value, c.code), c.is_code);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Frame, ConfigTest,
    ::testing::Values(ConfigCase { "MissingTakesNumericDefault", nullptr, Value(0), false, "0", true },
        ConfigCase { "MissingTakesTextDefault", nullptr, Value(std::string("2")), true, "2", true },
        ConfigCase { "StoredFour", "4", Value(std::string("2")), true, "4", true },
        ConfigCase { "StoredZero", "0", Value(1), false, "1", false },
        ConfigCase { "StoredText", "Yes", Value(0), false, "Yes", true }),
    [](const ::testing::TestParamInfo<ConfigCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv
