// The shared test database: what it leaves behind, and how its statement helpers report what they ran.
#include "platform/runtime/clock.h"
#include "platform/sql/database.h"
#include "tests/support/scratch_database.h"
#include "tests/support/sql_helpers.h"

#include <filesystem>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>

namespace tv::testing {
namespace {

// Checks that a scratch database cleans up after itself and that the statement helpers report
// failures through the running test. The tests create a database without demo data, then look at
// what the process shares: the open sql::Database and the Clock. The helper tests get a new
// database, holding one supplier, from their fixture before each test.
ScratchDatabaseOptions EmptyProductDatabase()
{
    ScratchDatabaseOptions options;
    options.demo_data = false;
    return options;
}

TEST(ScratchDatabaseTest, RemovingClosesTheDatabaseDeletesItsFolderAndFreesTheClock)
{
    ScratchDatabase database;
    ScratchDatabaseOptions options = EmptyProductDatabase();
    options.today = Date::FromYmd(2026, 12, 20);
    const sql::Status created = database.Create("support", options);
    ASSERT_TRUE(created.IsOk()) << created.Message();
    // Kept before Remove, so the check for the deleted folder does not depend on what Dir() gives
    // afterwards.
    const std::filesystem::path dir = database.Dir();
    EXPECT_TRUE(std::filesystem::exists(database.Path()));
    EXPECT_EQ(sql::Database::Path(), database.Path());
    EXPECT_EQ(Clock::Today().Days(), Date::FromYmd(2026, 12, 20).Days());
    // The options set only the date; the time of day comes from Create.
    EXPECT_EQ(Clock::Now().ToText(), "10:00:00");

    database.Remove();
    EXPECT_FALSE(sql::Database::IsOpen());
    EXPECT_FALSE(std::filesystem::exists(dir));
    EXPECT_FALSE(Clock::IsFixed());
}

TEST(ScratchDatabaseTest, LeavesAClockFixedByTheTestItself)
{
    // Fixed before Create, and the options name no date, so the database's destructor at the end
    // of the inner scope must leave this clock alone.
    Clock::SetFixed(Date::FromYmd(2025, 1, 2), Time::FromHms(8, 0, 0));
    {
        ScratchDatabase database;
        ASSERT_TRUE(database.Create("support", EmptyProductDatabase()).IsOk());
    }
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::Today().Days(), Date::FromYmd(2025, 1, 2).Days());
    Clock::UseSystem();
}

TEST(ScratchDatabaseTest, CreatingAgainStartsFromAnEmptyDatabaseAndDropsTheOldOne)
{
    ScratchDatabase database;
    ASSERT_TRUE(database.Create("support", EmptyProductDatabase()).IsOk());
    const std::filesystem::path first = database.Dir();
    // Without this row a count of 0 would also pass on a reused database.
    Exec("INSERT INTO APSupplier (SuppID, SuppName) VALUES (?, ?)", { Value("S1"), Value("Alpha") });

    ASSERT_TRUE(database.Create("support", EmptyProductDatabase()).IsOk());
    EXPECT_NE(database.Dir(), first);
    EXPECT_FALSE(std::filesystem::exists(first));
    const auto count = QueryScalar("SELECT COUNT(*) FROM APSupplier");
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(count->integer, 0);
}

class SqlHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_database.Create("support", EmptyProductDatabase()).IsOk());
        // The quote in the key would end an SQL literal early, so finding this row shows that
        // values are bound.
        Exec("INSERT INTO APSupplier (SuppID, SuppName) VALUES (?, ?)", { Value("S'1"), Value("Alpha 7") });
    }

    ScratchDatabase m_database;
};

TEST_F(SqlHelpersTest, ReadsTheFirstColumnEachWayAndBindsValuesAsTheyStand)
{
    const auto found = QueryScalar("SELECT SuppName FROM APSupplier WHERE SuppID = ?", { Value("S'1") });
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->text, "Alpha 7");
    EXPECT_EQ(found->value.ToText(), "Alpha 7");

    const auto counted = QueryScalar("SELECT COUNT(*) FROM APSupplier WHERE SuppID = ?", { Value("S'1") });
    ASSERT_TRUE(counted.has_value());
    EXPECT_EQ(counted->integer, 1);
    EXPECT_EQ(counted->text, "1");
}

TEST_F(SqlHelpersTest, NoRowIsNothingAndNoFailure)
{
    // S1 differs from the stored S'1 only by the quote, so nothing matches.
    EXPECT_FALSE(QueryScalar("SELECT SuppName FROM APSupplier WHERE SuppID = ?", { Value("S1") }).has_value());
}

TEST_F(SqlHelpersTest, AStatementThatCannotRunIsATestFailureNamingIt)
{
    // The macro accepts exactly one failure, so the inner EXPECT_FALSE has to pass: QueryScalar
    // reports the error and still returns nothing.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_FALSE(QueryScalar("SELECT Missing FROM NoSuchTable").has_value()), "SELECT Missing FROM NoSuchTable");
    EXPECT_FATAL_FAILURE(Exec("INSERT INTO NoSuchTable VALUES (1)"), "INSERT INTO NoSuchTable VALUES (1)");
    // The statement itself is valid; two values for one placeholder make it fail.
    EXPECT_FATAL_FAILURE(Exec("INSERT INTO APSupplier (SuppID) VALUES (?)", { Value("S1"), Value("extra") }),
        "INSERT INTO APSupplier (SuppID) VALUES (?)");
}

} // namespace
} // namespace tv::testing
