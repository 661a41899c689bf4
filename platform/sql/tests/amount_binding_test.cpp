/*
 * Checks that an amount is bound by where its parameter stands in the statement. The table of
 * texts pins down which parameter numbers TranslateDialect reports as arguments of a routine. The
 * fixture then prepares real statements through PrepareDialect on a temporary database, where a
 * small SQL function plays the routine, and reads back what Bind sent. The first part covers
 * finding the arguments, the second the choice between exact text and units.
 */
#include "platform/sql/dialect.h"
#include "platform/sql/statement.h"
#include "platform/sql/tests/temp_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tv::sql {
namespace {

struct RoutineArgumentCase {
    const char* name;
    const char* text;
    std::vector<int> arguments;
};

class RoutineArguments : public ::testing::TestWithParam<RoutineArgumentCase> { };

TEST_P(RoutineArguments, AreTheParametersInsideTheRoutinesParentheses)
{
    EXPECT_EQ(TranslateDialect(GetParam().text).routine_arguments, GetParam().arguments);
}

// The expected lists hold parameter numbers, not places in the text: in `numbered` the call
// contains ?2, which is written before ?1, so the answer is { 2 }. In `nested_function` the
// parameter inside abs( ) still counts, because it lies within the outer routine's parentheses.
INSTANTIATE_TEST_SUITE_P(Texts, RoutineArguments,
    ::testing::Values(RoutineArgumentCase { "no_result_call",
                          "NoResultCall \"DBA\".INCreate_INTransHdr_Approval(?, ?, ?, ?)", { 1, 2, 3, 4 } },
        RoutineArgumentCase { "call_word", "NoResultCall call DBA.IN_UnPosting(?,?,?)", { 1, 2, 3 } },
        RoutineArgumentCase { "bare_call", "IN_Void(?, ?)", { 1, 2 } },
        RoutineArgumentCase { "nested_function", "select DBA.F(abs(?), ?)", { 1, 2 } },
        RoutineArgumentCase {
            "routine_in_a_condition", "select a from T where Amt > ? and DBA.F(?) = 1 and b = ?", { 2 } },
        RoutineArgumentCase { "numbered", "select DBA.F(?2) from T where Amt = ?1", { 2 } },
        RoutineArgumentCase { "plain_select", "select a from DBA.T where Amt = ? and b in (?, ?)", {} },
        RoutineArgumentCase { "sql_function_is_no_routine", "select coalesce(Amt, ?) from T", {} },
        RoutineArgumentCase { "insert_with_columns", "INSERT INTO DBA.T (a, b) VALUES (?, ?)", {} }),
    [](const ::testing::TestParamInfo<RoutineArgumentCase>& param) { return std::string(param.param.name); });

// Echo(x) answers what it was given, as a routine would read it.
void Echo(sqlite3_context* context, int /*count*/, sqlite3_value** values)
{
    sqlite3_result_value(context, values[0]);
}

class AmountBinding : public testing::TempDatabaseTest {
protected:
    void SetUp() override
    {
        TempDatabaseTest::SetUp();
        Exec("CREATE TABLE DBA.Doc (Sys INTEGER, NetAmt INTEGER)");
        // 1100 is 11000000 units of 10^-4, so row 1 is the right match. Row 2 holds a bare 1100
        // and would be found instead if the amount were bound unscaled.
        Exec("INSERT INTO DBA.Doc VALUES (1, 11000000), (2, 1100)");
        ASSERT_EQ(
            sqlite3_create_function_v2(Db().Handle(), "Echo", 1, SQLITE_UTF8, nullptr, Echo, nullptr, nullptr, nullptr),
            SQLITE_OK);
    }
};

TEST_F(AmountBinding, AnAmountReachesARoutineAsItselfAndAColumnAsItsUnits)
{
    const Value amount(*Decimal::Parse("1100"));
    auto statement = Db().PrepareDialect("select DBA.Echo(?), Sys from DBA.Doc where NetAmt = ?");
    ASSERT_TRUE(statement.IsOk()) << statement.Message();
    ASSERT_TRUE(statement.Value().Bind(1, amount).IsOk());
    ASSERT_TRUE(statement.Value().Bind(2, amount).IsOk());
    ASSERT_TRUE(statement.Value().Step().Value());
    EXPECT_EQ(statement.Value().ColumnText(0), "1100") << "the routine is given the amount, not its units";
    EXPECT_EQ(statement.Value().ColumnInt(1), 1) << "the stored column is compared in its units";
    EXPECT_FALSE(statement.Value().Step().Value());
}

TEST_F(AmountBinding, AStatementReusedFromTheCacheKeepsItsRule)
{
    // The first round's statement is destroyed at the end of the loop body, so the second round
    // can get it from the cache. Without its list of routine arguments -0.25 would then arrive as
    // -2500 units.
    for (int round = 0; round < 2; ++round) {
        auto call = Db().PrepareDialect("select DBA.Echo(?)");
        ASSERT_TRUE(call.IsOk()) << call.Message();
        ASSERT_TRUE(call.Value().Bind(1, Value(*Decimal::Parse("-0.25"))).IsOk());
        ASSERT_TRUE(call.Value().Step().Value());
        EXPECT_EQ(call.Value().ColumnText(0), "-0.25") << round;
    }
}

} // namespace
} // namespace tv::sql
