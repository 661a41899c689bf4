/*
 * Registers three small routines and drives them through SQL text, to pin down how a routine's
 * value, error or exception reaches the caller and what it leaves in the database. The
 * registrations are namespace-scope objects, so they exist before the first test runs. The writes
 * are chained: a row put into TestDoc fires a trigger, which calls Test_CheckDoc, which writes to
 * ZVHeaderTransaction. The tests count rows in these tables to see what survives a failure.
 */
#include "platform/server/routines.h"
#include "platform/server/tests/test_schema.h"
#include "platform/sql/pass_through.h"
#include "platform/sql/statement.h"
#include "platform/sql/transaction.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace tv::server {
namespace {

// Stores one document with a TrNo built from site and number, such as S1-10, and hands back the
// first failure it checks for. It works on the current connection, so the row belongs to whatever
// transaction is open there.
sql::Status InsertDoc(const Value& site, std::int64_t sys)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.ToStatus();
    }
    auto insert = connection.Value()->Prepare("INSERT INTO TestDoc (SiteID, Sys, TrNo) VALUES (?, ?, ?)");
    if (!insert.IsOk()) {
        return insert.ToStatus();
    }
    sql::Statement& statement = insert.Value();
    if (sql::Status bound = statement.Bind(1, site); !bound.IsOk()) {
        return bound;
    }
    static_cast<void>(statement.BindInt(2, sys));
    static_cast<void>(statement.BindText(3, site.ToText() + "-" + std::to_string(sys)));
    return statement.Run();
}

// Writes two documents, then fails when asked to: nothing of it may remain.
const RoutineRegistration k_add_two_docs { "Test_AddTwoDocs", RoutineKind::Writing,
    [](std::span<const Value> arguments) -> sql::Result<Value> {
        if (arguments.size() != 3) {
            return sql::Error { sql::ErrorCode::StatementFailed, "three arguments expected", 0 };
        }
        // With S1 and 10 this writes documents 10 and 11. Modes 1 and 2 fail only after both
        // inserts, so an empty table afterwards proves an undo and not a call that never wrote.
        for (std::int64_t offset : { 0, 1 }) {
            if (sql::Status inserted = InsertDoc(arguments[0], arguments[1].ToInt() + offset); !inserted.IsOk()) {
                return inserted.GetError();
            }
        }
        if (arguments[2].ToInt() == 1) {
            return sql::Error { sql::ErrorCode::StatementFailed, "asked to fail", 0 };
        }
        if (arguments[2].ToInt() == 2) {
            throw std::runtime_error("thrown on purpose");
        }
        return Value();
    } };

const RoutineRegistration k_sum { "Test_Sum", RoutineKind::Reading,
    [](std::span<const Value> arguments) -> sql::Result<Value> {
        Decimal sum;
        for (const Value& argument : arguments) {
            sum += argument.ToDecimal();
        }
        return Value(sum);
    } };

// Called by the TestDoc trigger: notes the document, and refuses negative numbers after noting it.
const RoutineRegistration k_check_doc { "Test_CheckDoc", RoutineKind::Writing,
    [](std::span<const Value> arguments) -> sql::Result<Value> {
        // The arguments are bound as they come, so the site lands in Transcode and the number in
        // ID.
        auto noted = sql::PassThrough("insert into ZVHeaderTransaction (Transcode, ID) values (?, ?)", arguments);
        if (!noted.IsOk()) {
            return noted.GetError();
        }
        // Refusing after the insert leaves a row to be undone, which the trigger test looks for.
        if (arguments[1].ToInt() < 0) {
            return sql::Error { sql::ErrorCode::StatementFailed, "negative numbers are refused", 0 };
        }
        return Value(1);
    } };

using RoutinesTest = testing::TestDatabase;

struct CallCase {
    const char* name;
    // Passed as the third argument of Test_AddTwoDocs: 0 succeeds, 1 returns an error and 2
    // throws.
    int fail_mode;
    bool succeeds;
    std::int64_t docs_left;
};

class WritingRoutineTest
    : public RoutinesTest
    , public ::testing::WithParamInterface<CallCase> { };

TEST_P(WritingRoutineTest, IsAllOrNothing)
{
    const CallCase& c = GetParam();
    const std::vector<Value> arguments { Value("S1"), Value(10), Value(c.fail_mode) };
    auto called = sql::PassThrough("NoResultCall \"DBA\".Test_AddTwoDocs(?, ?, ?)", arguments);
    EXPECT_EQ(called.IsOk(), c.succeeds) << called.Message();
    if (!c.succeeds) {
        // A returned error and a thrown exception must look alike to the caller: the same code,
        // and the routine's name in the message.
        EXPECT_EQ(called.Code(), sql::ErrorCode::StatementFailed);
        EXPECT_NE(called.Message().find("Test_AddTwoDocs"), std::string::npos) << called.Message();
    }
    EXPECT_EQ(Count("SELECT count(*) FROM TestDoc"), c.docs_left);
    // Success, error and exception alike must leave no transaction open on the connection.
    EXPECT_FALSE(Db().InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Calls, WritingRoutineTest,
    ::testing::Values(
        CallCase { "succeeds", 0, true, 2 }, CallCase { "fails", 1, false, 0 }, CallCase { "throws", 2, false, 0 }),
    [](const ::testing::TestParamInfo<CallCase>& param) { return std::string(param.param.name); });

TEST_F(RoutinesTest, AFailingRoutineInsideATransactionUndoesOnlyItsOwnWork)
{
    sql::Transaction transaction;
    ASSERT_TRUE(transaction.Begun().IsOk());
    // This row is stored by the test itself before the call; the routine's two S1 rows must vanish
    // while this one survives to the commit.
    ASSERT_TRUE(InsertDoc(Value("S2"), 1).IsOk());
    const std::vector<Value> arguments { Value("S1"), Value(10), Value(1) };
    EXPECT_FALSE(sql::PassThrough("NoResultCall DBA.Test_AddTwoDocs(?, ?, ?)", arguments).IsOk());
    ASSERT_TRUE(transaction.Commit().IsOk());
    EXPECT_EQ(Count("SELECT count(*) FROM TestDoc"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM TestDoc WHERE SiteID = 'S2'"), 1);
}

TEST_F(RoutinesTest, AReadingRoutineAnswersThroughSelectWhateverTheCaseOfItsName)
{
    const std::vector<Value> arguments { Value("1.25"), Value(2) };
    auto answer = sql::PassThrough("select dba.test_sum(?, ?)", arguments);
    ASSERT_TRUE(answer.IsOk()) << answer.Message();
    ASSERT_TRUE(answer.Value().has_value());
    // The first argument is text and the second an integer; as decimals, 1.25 + 2 gives 3.25.
    EXPECT_EQ(answer.Value()->ToDecimal(), *Decimal::Parse("3.25"));
    EXPECT_TRUE(IsRoutineRegistered("TEST_SUM"));
}

TEST_F(RoutinesTest, ARoutineCalledByATriggerCanWriteAndItsFailureUndoesTheWholeStatement)
{
    ASSERT_TRUE(InsertDoc(Value("S1"), 5).IsOk());
    EXPECT_EQ(Count("SELECT count(*) FROM ZVHeaderTransaction WHERE ID = '5' AND Transcode = 'S1'"), 1);

    // The refusal arises inside the trigger, yet the insert itself fails with the routine's
    // message, and both the document and the note written for it are gone.
    const sql::Status refused = InsertDoc(Value("S9"), -1);
    EXPECT_EQ(refused.Code(), sql::ErrorCode::StatementFailed);
    EXPECT_NE(refused.Message().find("negative numbers are refused"), std::string::npos) << refused.Message();
    EXPECT_EQ(Count("SELECT count(*) FROM TestDoc WHERE SiteID = 'S9'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM ZVHeaderTransaction WHERE Transcode = 'S9'"), 0);
}

TEST_F(RoutinesTest, AnUnknownRoutineIsAFailedStatement)
{
    auto called = sql::PassThrough("NoResultCall \"DBA\".NoSuchRoutine(1)");
    // A name that is not registered surfaces as an ordinary statement error that quotes the name.
    EXPECT_EQ(called.Code(), sql::ErrorCode::StatementFailed);
    EXPECT_NE(called.Message().find("NoSuchRoutine"), std::string::npos);
}

} // namespace
} // namespace tv::server
