/*
 * Refuses the commit of the transaction that a routine call takes for itself, and checks that the
 * caller hears of it and that the write does not turn up later. Keep does the writing, Call drives
 * the statement along the path of the case, and KeptOnFile counts what was really committed. Each
 * case runs its call twice on the same statement: first while commits are refused, then with the
 * refusal gone.
 */
#include "platform/sql/statement.h"
#include "platform/sql/tests/temp_database.h"
#include "tests/support/commit_refusal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tv::sql {
namespace {

// A routine that writes: Keep(n) stores n and answers it.
void Keep(sqlite3_context* context, int /*count*/, sqlite3_value** values)
{
    sqlite3_stmt* insert = nullptr;
    // The insert uses the connection that is running the call, so its row belongs to the call's
    // own transaction and is kept or lost with it.
    sqlite3_prepare_v2(sqlite3_context_db_handle(context), "INSERT INTO DBA.Kept VALUES (?1)", -1, &insert, nullptr);
    sqlite3_bind_value(insert, 1, values[0]);
    const int rc = sqlite3_step(insert);
    sqlite3_finalize(insert);
    if (rc != SQLITE_DONE) {
        sqlite3_result_error(context, "Keep could not write", -1);
        return;
    }
    sqlite3_result_value(context, values[0]);
}

enum class CallPath { RunToTheEnd, StepToTheRow, StepToNoRow };

struct CommitCase {
    const char* name;
    const char* text;
    CallPath path;
};

class CallCommitFailure
    : public testing::TempDatabaseTest
    , public ::testing::WithParamInterface<CommitCase> {
protected:
    void SetUp() override
    {
        TempDatabaseTest::SetUp();
        Exec("CREATE TABLE DBA.Kept (N INTEGER)");
        ASSERT_EQ(
            sqlite3_create_function_v2(Db().Handle(), "Keep", 1, SQLITE_UTF8, nullptr, Keep, nullptr, nullptr, nullptr),
            SQLITE_OK);
    }

    // Counts through a second, private connection, which sees only committed rows. Db() would also
    // count rows still pending in its own transaction.
    std::int64_t KeptOnFile()
    {
        auto reopened = Connection::OpenPrivate(m_path);
        EXPECT_TRUE(reopened.IsOk()) << reopened.Message();
        auto count = reopened.Value()->Prepare("SELECT count(*) FROM DBA.Kept");
        EXPECT_TRUE(count.IsOk() && count.Value().Step().IsOk());
        return count.Value().ColumnInt(0);
    }

    // The call's outcome along its path: "" when done, else the message.
    std::string Call(Statement& statement)
    {
        if (GetParam().path == CallPath::RunToTheEnd) {
            const Status ran = statement.Run();
            return ran.IsOk() ? "" : ran.Message();
        }
        auto stepped = statement.Step();
        if (!stepped.IsOk()) {
            return stepped.Message();
        }
        // A single Step has to be enough: a commit that fails is reported by the Step that reaches
        // the row or the end, not by a later one.
        EXPECT_EQ(stepped.Value(), GetParam().path == CallPath::StepToTheRow);
        return "";
    }
};

TEST_P(CallCommitFailure, ReachesTheCallerAndNothingIsCommittedLater)
{
    auto prepared = Db().PrepareDialect(GetParam().text);
    ASSERT_TRUE(prepared.IsOk()) << prepared.Message();
    Statement& statement = prepared.Value();

    {
        // Lives only until the end of this block, so the repeated call below can commit.
        const tv::testing::CommitRefusal refusal;
        const std::string failure = Call(statement);
        EXPECT_NE(failure.find("could not be committed"), std::string::npos) << failure;
        EXPECT_FALSE(Db().InTransaction());
        statement.Reset();
    }
    EXPECT_EQ(KeptOnFile(), 0);

    // Nothing of the failed call stays pending: the call goes through again, and the statement goes back to
    // its cache without another commit.
    EXPECT_EQ(Call(statement), "");
    const std::int64_t kept = KeptOnFile();
    EXPECT_GT(kept, 0);
    // Assigning over `prepared` gives up the statement it held, which is the moment a leftover
    // commit would show.
    prepared = Db().Prepare("SELECT 1");
    EXPECT_EQ(KeptOnFile(), kept);
    EXPECT_FALSE(Db().InTransaction());
}

// In `call_without_a_row` the WHERE runs Keep(4), which stores 4 and answers 4. As 4 < 0 is false
// no row comes back, yet there is a write to commit.
INSTANTIATE_TEST_SUITE_P(Paths, CallCommitFailure,
    ::testing::Values(CommitCase { "no_result_call_run", "NoResultCall \"DBA\".Keep(1)", CallPath::RunToTheEnd },
        CommitCase { "call_read_at_its_row", "call DBA.Keep(2)", CallPath::StepToTheRow },
        CommitCase { "call_without_a_row", "call DBA.Keep(3) WHERE Keep(4) < 0", CallPath::StepToNoRow }),
    [](const ::testing::TestParamInfo<CommitCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::sql
