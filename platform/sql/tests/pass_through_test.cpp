/*
 * Runs PassThrough on a two-row table and checks the outcomes a caller must tell apart. A
 * statement that yields a row gives its value, one that yields none or is marked NoResultCall
 * succeeds with an empty optional, and one that fails carries an error code and message.
 */
#include "platform/sql/pass_through.h"
#include "platform/sql/tests/temp_database.h"

#include <gtest/gtest.h>

namespace tv::sql {
namespace {

class PassThroughTest : public testing::TempDatabaseTest {
protected:
    void SetUp() override
    {
        TempDatabaseTest::SetUp();
        Exec("CREATE TABLE DBA.INTransHdr (SiteID TEXT, Sys INTEGER, approved INTEGER, PRIMARY KEY (SiteID, Sys))");
        Exec("INSERT INTO INTransHdr VALUES ('S1', 1, 1), ('S1', 2, 0)");
    }
};

TEST_F(PassThroughTest, ExistsTestAnswersOneWhenARowMatchesAndNothingOtherwise)
{
    const char* text
        = "select 1 where exists (select 1 from DBA.INTransHdr where SiteID = ? and Sys = ? and approved = 1)";
    const std::vector<Value> approved { Value("S1"), Value(1) };
    auto found = PassThrough(text, approved);
    ASSERT_TRUE(found.IsOk()) << found.Message();
    ASSERT_TRUE(found.Value().has_value());
    EXPECT_EQ(found.Value()->ToInt(), 1);

    const std::vector<Value> not_approved { Value("S1"), Value(2) };
    auto none = PassThrough(text, not_approved);
    ASSERT_TRUE(none.IsOk());
    // Finding no row is a success without a value, so callers have to test has_value() as well as
    // IsOk().
    EXPECT_FALSE(none.Value().has_value());
}

TEST_F(PassThroughTest, NoResultCallRunsTheStatementAndReadsNothing)
{
    const std::vector<Value> values { Value(0), Value("S1") };
    auto ran = PassThrough("NoResultCall update DBA.INTransHdr set approved = ? where SiteID = ?", values);
    ASSERT_TRUE(ran.IsOk()) << ran.Message();
    EXPECT_FALSE(ran.Value().has_value());
    // count(*) yields a row even when nothing matches, so a value is present here. Zero shows that
    // the update did run, since one row started out approved.
    auto count = PassThrough("select count(*) from \"DBA\".\"INTransHdr\" where approved = 1");
    ASSERT_TRUE(count.IsOk());
    EXPECT_EQ(count.Value()->ToInt(), 0);
}

TEST_F(PassThroughTest, AFailedStatementAnswersError90)
{
    auto failed = PassThrough("select Nothing from DBA.Nowhere");
    EXPECT_EQ(failed.Code(), ErrorCode::StatementFailed);
    EXPECT_NE(failed.Message().find("Nowhere"), std::string::npos);
}

} // namespace
} // namespace tv::sql
