/*
 * Runs four document routines while the database refuses commits, and checks that the caller hears
 * of it and that nothing is kept. Each case supplies a call and a query that condenses what the
 * call changes into one text. That text is read before the call, after the refused call and after
 * a repeat of it, so it must stay the same the first time and differ the second. The readings go
 * through a separate connection, so work that was written but not committed does not count.
 */
#include "platform/server/tests/routine_document_fixture.h"
#include "tests/support/commit_refusal.h"

namespace tv::server::testing {
namespace {

struct CommitCase {
    const char* name;
    const char* call;
    std::vector<Value> arguments;
    // Must be a query with at least one row, as StoredState expects a row and reads its first
    // column.
    const char* state; // what the routine changes, as one text
    const char* prepare = ""; // a statement that makes the call possible, or ""
};

class RoutineCommitFailure
    : public DemoDocuments
    , public ::testing::WithParamInterface<CommitCase> {
protected:
    // The state as a new connection to the file sees it, as after a restart.
    std::string StoredState() const
    {
        // The current connection would show its own uncommitted writes, and a half-finished
        // routine could then pass for a stored one.
        auto reopened = sql::Connection::OpenPrivate(m_database.Path());
        EXPECT_TRUE(reopened.IsOk()) << reopened.Message();
        auto query = reopened.Value()->Prepare(GetParam().state);
        EXPECT_TRUE(query.IsOk()) << query.Message();
        auto row = query.Value().Step();
        EXPECT_TRUE(row.IsOk() && row.Value()) << row.Message();
        return query.Value().ColumnText(0);
    }
};

TEST_P(RoutineCommitFailure, IsReportedAndLeavesTheDocumentAsStored)
{
    const CommitCase& c = GetParam();
    // Runs ahead of the first reading, so that the change it makes is part of the state to be
    // kept.
    if (*c.prepare != '\0') {
        Exec(c.prepare);
    }
    const std::string before = StoredState();

    std::string failure;
    {
        // Lives for this block alone: the later readings and the repeated call need it gone.
        const tv::testing::CommitRefusal refusal;
        ASSERT_TRUE(refusal.Active());
        failure = Call(c.call, c.arguments);
    }

    // An empty failure, meaning that the call reported success, fails here too.
    EXPECT_NE(failure.find("could not be committed"), std::string::npos) << failure;
    EXPECT_EQ(StoredState(), before);
    auto connection = sql::Connection::Current();
    ASSERT_TRUE(connection.IsOk());
    EXPECT_FALSE(connection.Value()->InTransaction());

    // Nothing stays stuck: the same call goes through once the database takes commits again.
    EXPECT_EQ(Call(c.call, c.arguments), "");
    // Shows that the state query does notice the routine's work; without this, the equality above
    // could hold for a query that sees nothing.
    EXPECT_NE(StoredState(), before);
}

INSTANTIATE_TEST_SUITE_P(Routines, RoutineCommitFailure,
    ::testing::Values(CommitCase { "void", "NoResultCall \"DBA\".IN_Void(?, ?, ?)",
                          { Value("JKT"), Value(104), Value("CLERK       ") },
                          "SELECT Void_ || '|' || Changed_by FROM DBA.INTransHdr WHERE SiteID = 'JKT' AND Sys = 104" },
        CommitCase { "unposting", "NoResultCall \"DBA\".IN_UnPosting(?, ?, ?)",
            { Value("JKT"), Value(101), Value("CLERK       ") },
            "SELECT Posted || '|' || (SELECT count(*) FROM DBA.INStockMovement) FROM DBA.INTransHdr "
            "WHERE SiteID = 'JKT' AND Sys = 101" },
        CommitCase { "invoice", "NoResultCall \"DBA\".IN_CreateRP(?, ?, ?, 0, ?)",
            { Value("JKT"), Value(103), Value("RCVP"), Value("CLERK       ") },
            "SELECT coalesce(InvoiceNo, '') || '|' || (SELECT count(*) FROM DBA.RPTransHdr) FROM DBA.INTransHdr "
            "WHERE SiteID = 'JKT' AND Sys = 103",
            "UPDATE ZVTRType SET InvSameType_ = 1 WHERE TrType = 'RCVP'" },
        CommitCase { "approval_rows", "NoResultCall \"DBA\".INCreate_INTransHdr_Approval(?, ?, ?, ?)",
            { Value("JKT"), Value("104"), Value("RCVM "), Value("20000000.5") },
            "SELECT group_concat(ApproverNo || ':' || ApproverID, ' ') FROM DBA.INTransHdrApproval "
            "WHERE SiteID = 'JKT' AND Sys = 104" }),
    [](const ::testing::TestParamInfo<CommitCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::server::testing
