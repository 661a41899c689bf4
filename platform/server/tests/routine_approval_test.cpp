/*
 * Tests the approval routines of inventory documents through the SQL calls the module makes,
 * against the demo documents. Most tests follow one path: change the amount or the approver set,
 * rebuild the approval rows, mark some of them, then read the header's flag or ask who may act
 * next. The marks are written straight to the approval rows, so the header's flag has to be
 * derived by the database. The remaining tests cover inspection impact, fixed assets, the
 * exception log and two approvers working at once.
 */
#include "platform/server/tests/routine_document_fixture.h"

#include <thread>

namespace tv::server::testing {
namespace {

// Calls written as SELECT bring back a value, read by Answer. Those written as NoResultCall go
// through Call, which gives the error text, or "" on success.
constexpr const char* kRule = "SELECT \"DBA\".GetPK_Approval(?, ?, ?)";
constexpr const char* kRebuild = "NoResultCall \"DBA\".INCreate_INTransHdr_Approval(?, ?, ?, ?)";
constexpr const char* kAllowedToApprove = "SELECT \"DBA\".ZV_AllowedToApprove(?, ?, ?, ?, ?)";
constexpr const char* kAllowedToUnapprove = "SELECT \"DBA\".ZV_AllowedToUnapprove(?, ?, ?, ?)";
constexpr const char* kImpact = "SELECT \"DBA\".IN_UnapproveImpactHdr(?, ?, ?)";
constexpr const char* kFixedAssets = "SELECT \"DBA\".FA_ValidityTRType(?, ?)";
constexpr const char* kLog = "NoResultCall \"DBA\".ZVInsert_ZVExceptionLog(?, ?, ?, ?, ?)";

// Receipt 104 (type RCVM, 589,050 net) falls in the band of rule 1: APPROVER then SUPER, in turn.
constexpr const char* kLargeAmount = "UPDATE INTransDtl SET NetAmt = 200000000000 WHERE SiteID = 'JKT' AND Sys = 104";
// Without a set no rule applies: the rule routine answers 0, and a rebuild lists every user of the
// type in one group.
constexpr const char* kTypeWithoutSet = "UPDATE ZVTRType SET AppSetID = '' WHERE TrType = 'RCVM'";

class ApprovalRoutines : public DemoDocuments {
protected:
    // A routine's answer, read as the module reads it; a failure reads as -1.
    static std::int64_t Answer(const char* call, const std::vector<Value>& arguments)
    {
        auto answered = sql::PassThrough(call, arguments);
        if (!answered.IsOk()) {
            ADD_FAILURE() << answered.Message();
            // No expected answer in these tests is negative, so a failed call cannot pass for a
            // real one. An answer without a value reads as 0.
            return -1;
        }
        return answered.Value().has_value() ? answered.Value()->ToInt() : 0;
    }

    static std::int64_t HeaderApproved(std::int64_t sys = 104)
    {
        return Count("SELECT Approved FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { Value(sys) });
    }

    static std::string Rows(std::int64_t sys = 104)
    {
        // The ordered inner query fixes the order in which group_concat joins the rows. Each one
        // reads number, login, group, mark: "1:APPROVER:1:0" is the first approver, in group 1,
        // not yet approved.
        return Text("SELECT group_concat(ApproverNo || ':' || ApproverID || ':' || GroupNo || ':' || Approved, ' ') "
                    "FROM (SELECT * FROM INTransHdrApproval WHERE SiteID = 'JKT' AND Sys = ? ORDER BY ApproverNo)",
            { Value(sys) });
    }

    static void Mark(const char* login, int approved, std::int64_t sys = 104)
    {
        // Touches the approval row only. The header is left alone so that HeaderApproved shows
        // what was derived from the rows.
        Exec("UPDATE INTransHdrApproval SET Approved = ? WHERE SiteID = 'JKT' AND Sys = ? AND ApproverID = ?",
            { Value(approved), Value(sys), Value(std::string(login)) });
    }

    static void Rebuild(const char* amount)
    {
        // The document number goes in as text and the type with a trailing blank, so the routine
        // has to cope with both. A failed ASSERT leaves only this helper, and the test that called
        // it goes on.
        ASSERT_EQ(Call(kRebuild, { Value("JKT"), Value("104"), Value("RCVM "), Value(std::string(amount)) }), "");
    }
};

TEST_F(ApprovalRoutines, TheRuleFollowsTheTypesSetAndTheAmountBand)
{
    // The demo amount gives rule 1, and an unknown document gives 0 without an error. Raising the
    // line amount alone moves the same receipt to rule 2, so the band follows the stored lines.
    // Clearing the type's set then gives 0 despite the amount, and another module is an error.
    EXPECT_EQ(Answer(kRule, { Value("JKT"), Value(104), Value("IN") }), 1);
    EXPECT_EQ(Answer(kRule, { Value("JKT"), Value(999), Value("IN") }), 0);
    Exec(kLargeAmount);
    EXPECT_EQ(Answer(kRule, { Value("JKT"), Value(104), Value("IN") }), 2);
    Exec(kTypeWithoutSet);
    EXPECT_EQ(Answer(kRule, { Value("JKT"), Value(104), Value("IN") }), 0);
    EXPECT_NE(Call(kRule, { Value("JKT"), Value(104), Value("AP") }).find("module IN only"), std::string::npos);
}

struct RebuildCase {
    const char* name;
    const char* prepare;
    const char* amount;
    const char* rows;
};

class ApprovalRebuild
    : public ApprovalRoutines
    , public ::testing::WithParamInterface<RebuildCase> { };

TEST_P(ApprovalRebuild, MakesTheRowsOfTheRuleForTheAmount)
{
    if (*GetParam().prepare != '\0') {
        Exec(GetParam().prepare);
    }
    // The band comes from the amount passed here and not from the stored lines: "by_groups"
    // changes no line, yet 20000000.5 produces the three rows of the higher band.
    Rebuild(GetParam().amount);
    EXPECT_EQ(Rows(), GetParam().rows);
    EXPECT_EQ(HeaderApproved(), 0);
}

// The lower band lists APPROVER and SUPER in groups 1 and 2; the higher one adds CLERK to group 1.
// In the last case APPROVER's mark survives the change of band while CLERK starts unmarked, and
// the header stays at 0 because group 2 is still open. The names may hold only letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Rules, ApprovalRebuild,
    ::testing::Values(RebuildCase { "in_turn", "", "589050", "1:APPROVER:1:0 2:SUPER:2:0" },
        RebuildCase { "by_groups", "", "20000000.5", "1:APPROVER:1:0 2:CLERK:1:0 3:SUPER:2:0" },
        RebuildCase {
            "no_set_every_user_of_the_type", kTypeWithoutSet, "589050", "1:APPROVER:1:0 2:CLERK:1:0 3:SUPER:1:0" },
        RebuildCase { "an_approver_who_stays_keeps_the_approval",
            "UPDATE INTransHdrApproval SET Approved = 1, ApprovedDate = '2026-12-19' "
            "WHERE Sys = 104 AND ApproverID = 'APPROVER'",
            "20000000", "1:APPROVER:1:1 2:CLERK:1:0 3:SUPER:2:0" }),
    [](const ::testing::TestParamInfo<RebuildCase>& param) { return std::string(param.param.name); });

TEST_F(ApprovalRoutines, RebuildRefusesWhatItCannotDoAndKeepsTheRows)
{
    // Receipt 101 is posted, so the call must fail and leave its rows as they were.
    const std::string before = Rows(101);
    EXPECT_NE(Call(kRebuild, { Value("JKT"), Value("101"), Value("RCV1"), Value("1") }).find("posted or void"),
        std::string::npos);
    EXPECT_EQ(Rows(101), before);
    EXPECT_NE(Call(kRebuild, { Value("JKT"), Value("104"), Value("RCVM"), Value("12x") }).find("not a number"),
        std::string::npos);
    EXPECT_NE(Call(kRebuild, { Value("JKT"), Value("999"), Value("RCVM"), Value("1") }), "");
    // The bad amount was sent for this receipt, and its rows are still the original ones.
    EXPECT_EQ(Rows(), "1:APPROVER:1:0 2:SUPER:2:0");
}

struct StateCase {
    const char* name;
    const char* prepare; // "" or a statement that sets the rule up
    // Applied from first to last, so a later entry can take back an earlier one, as
    // "unapproved_again" does with SUPER.
    std::vector<std::pair<const char*, int>> marks;
    std::int64_t approved;
};

class DerivedApproval
    : public ApprovalRoutines
    , public ::testing::WithParamInterface<StateCase> { };

TEST_P(DerivedApproval, TheHeaderFlagFollowsTheRows)
{
    if (*GetParam().prepare != '\0') {
        Exec(GetParam().prepare);
        // The amount has to match the band that was prepared, or the rows would belong to one rule
        // and the header be judged by another. The comparison goes through std::string so that it
        // compares text and not pointers.
        Rebuild(GetParam().prepare == std::string(kLargeAmount) ? "20000000" : "589050");
    }
    for (const auto& [login, approved] : GetParam().marks) {
        Mark(login, approved);
    }
    EXPECT_EQ(HeaderApproved(), GetParam().approved);
}

// Rule 1 needs both of its approvers. In the higher band one mark per group is enough: CLERK and
// SUPER approve the header, while APPROVER and CLERK are both in group 1 and leave group 2 open.
// Without a rule a single mark is enough.
INSTANTIATE_TEST_SUITE_P(Rules, DerivedApproval,
    ::testing::Values(StateCase { "first_of_two_in_turn", "", { { "APPROVER", 1 } }, 0 },
        StateCase { "both_in_turn", "", { { "APPROVER", 1 }, { "SUPER", 1 } }, 1 },
        StateCase { "unapproved_again", "", { { "APPROVER", 1 }, { "SUPER", 1 }, { "SUPER", 0 } }, 0 },
        StateCase { "one_group_of_two", kLargeAmount, { { "APPROVER", 1 }, { "CLERK", 1 } }, 0 },
        StateCase { "both_groups", kLargeAmount, { { "CLERK", 1 }, { "SUPER", 1 } }, 1 },
        StateCase { "no_rule_one_approval", kTypeWithoutSet, { { "CLERK", 1 } }, 1 }),
    [](const ::testing::TestParamInfo<StateCase>& param) { return std::string(param.param.name); });

TEST_F(ApprovalRoutines, DroppedRowsAndPostedDocumentsAreDerivedSoundly)
{
    Mark("APPROVER", 1);
    Mark("SUPER", 1);
    ASSERT_EQ(HeaderApproved(), 1);
    // The one row left is approved, yet the header falls back to 0. The flag is measured against
    // what the rule asks for, not only against the rows that remain.
    Exec("DELETE FROM INTransHdrApproval WHERE Sys = 104 AND ApproverNo = 2");
    EXPECT_EQ(HeaderApproved(), 0);
    // Receipt 101 is posted: its approval stands whatever happens to its rows.
    Mark("SUPER", 0, 101);
    EXPECT_EQ(HeaderApproved(101), 1);
}

struct OrderCase {
    const char* name;
    std::vector<std::pair<const char*, int>> marks;
    // The group that asks. The two fields after it are the expected answers, 1 for allowed and 0
    // for not.
    std::int64_t group;
    std::int64_t may_approve;
    std::int64_t may_unapprove;
};

class GroupOrder
    : public ApprovalRoutines
    , public ::testing::WithParamInterface<OrderCase> { };

TEST_P(GroupOrder, LowerGroupsApproveFirstAndHigherGroupsUnapproveFirst)
{
    Exec(kLargeAmount);
    Rebuild("20000000");
    for (const auto& [login, approved] : GetParam().marks) {
        Mark(login, approved);
    }
    const std::int64_t group = GetParam().group;
    EXPECT_EQ(Answer(kAllowedToApprove, { Value("JKT"), Value(104), Value("IN"), Value(group), Value(group) }),
        GetParam().may_approve);
    EXPECT_EQ(
        Answer(kAllowedToUnapprove, { Value("JKT"), Value(104), Value("IN"), Value(group) }), GetParam().may_unapprove);
}

// With no marks, group 2 may not approve. CLERK's mark alone opens the way for it, though APPROVER
// has not approved. Once SUPER has approved too, group 1 may no longer take its approval back,
// because group 2 has to go first.
INSTANTIATE_TEST_SUITE_P(Groups, GroupOrder,
    ::testing::Values(OrderCase { "first_group_always_may_approve", {}, 1, 1, 1 },
        OrderCase { "second_group_waits_for_the_first", {}, 2, 0, 1 },
        OrderCase { "one_approval_completes_a_group", { { "CLERK", 1 } }, 2, 1, 1 },
        OrderCase { "first_group_waits_for_the_second_to_unapprove", { { "CLERK", 1 }, { "SUPER", 1 } }, 1, 1, 0 }),
    [](const ::testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.name); });

TEST_F(ApprovalRoutines, InspectionImpactAndFixedAssetValidity)
{
    // This routine takes the group first, then the site and the document.
    const std::vector<Value> group1 { Value(1), Value("JKT"), Value(103) };
    EXPECT_EQ(Answer(kImpact, group1), 0);
    // The sheet has a document number of its own and is tied to the receipt through OrderNo, which
    // holds the receipt's TrNo.
    Exec("INSERT INTO INItemInspectSheet (SiteID, Sys, TRNo, OrderNo, Void_) "
         "SELECT 'JKT', 900, 'QA-1', TrNo, 0 FROM INTransHdr WHERE Sys = 103");
    // Group 2 still holds an approval, so taking back group 1's leaves the receipt approved.
    EXPECT_EQ(Answer(kImpact, group1), 0);
    // With all rows in group 1, taking back that group's approval leaves none, so the inspection
    // sheet is now affected and the answer changes to 1.
    Exec("UPDATE INTransHdrApproval SET GroupNo = 1 WHERE Sys = 103");
    EXPECT_EQ(Answer(kImpact, group1), 1);

    // Lines without an asset number are valid. Naming FA-9 makes the receipt invalid until a fixed
    // asset transaction with that number exists, and its Approved value of 0 does not matter. An
    // unknown document answers 0.
    EXPECT_EQ(Answer(kFixedAssets, { Value("JKT"), Value(104) }), 1);
    Exec("UPDATE INTransDtl SET FA_No = 'FA-9' WHERE Sys = 104");
    EXPECT_EQ(Answer(kFixedAssets, { Value("JKT"), Value(104) }), 0);
    Exec("INSERT INTO FA_Trans (SiteID, Sys, Transcode, TRNo, Approved) VALUES ('JKT', 9, 1, 'FA-9', 0)");
    EXPECT_EQ(Answer(kFixedAssets, { Value("JKT"), Value(104) }), 1);
    EXPECT_EQ(Answer(kFixedAssets, { Value("JKT"), Value(999) }), 0);
}

TEST_F(ApprovalRoutines, ExceptionLogNotesTheEntryWithTheServerClockAndTheConnectionsLogin)
{
    sql::Database::SetLogin("SUPER");
    ASSERT_EQ(Call(kLog,
                  { Value(0), Value("Supervisor (SUPER) unapprove trno: GR/MAN/001"), Value("IN"),
                      Value("Transactions"), Value("Approve") }),
        "");
    // The date and the login are not among the arguments: the date comes from the server's clock
    // and the login from SetLogin.
    EXPECT_EQ(Text("SELECT LogID || '|' || LogDate || '|' || Number || '|' || Text || '|' || App || '|' || Menu || "
                   "'|' || Action FROM ZVExceptionLog"),
        "1|2026-12-20|0|Supervisor (SUPER) unapprove trno: GR/MAN/001|IN|Transactions|Approve");
    EXPECT_EQ(Text("SELECT LoginID FROM ZVExceptionLog"), "SUPER");
    // The login is static state, so it is cleared again. The call that follows has neither a login
    // nor any text; it must fail, and the count shows that it added no row.
    sql::Database::SetLogin("");
    EXPECT_NE(Call(kLog, { Value(0), Value(" "), Value("IN"), Value("Transactions"), Value("Approve") }), "");
    EXPECT_EQ(Count("SELECT count(*) FROM ZVExceptionLog"), 1);
}

// Two approvers mark their rows of one document at the same moment, each on a connection of its own.
TEST_F(ApprovalRoutines, ConcurrentApprovalsAreEachMarkedOnceAndDeriveTheHeader)
{
    // Two approvers of one group, CLERK and SUPER, both needed.
    Exec("DELETE FROM ZVTRTypeUsers WHERE TrType = 'RCVM' AND LoginID = 'APPROVER'");
    // The order of these steps matters. Rebuilding without a set puts CLERK and SUPER, the users
    // left for the type, into one group. The set is put back only afterwards, so that its rule
    // judges these rows without a rebuild replacing them.
    Exec(kTypeWithoutSet);
    Rebuild("589050");
    Exec("UPDATE ZVApprovalSetDtl SET Partial = 0, Sequential = 0");
    Exec("UPDATE ZVTRType SET AppSetID = 'APS-RCV' WHERE TrType = 'RCVM'");
    std::atomic<int> ready { 0 };
    std::atomic<int> failures { 0 };
    auto approve = [&](const char* login) {
        // Each thread reports in and then spins until both have, so that the two updates start as
        // close together as possible.
        ++ready;
        while (ready.load() < 2) {
            std::this_thread::yield();
        }
        auto connection = sql::Connection::Current();
        if (!connection.IsOk()) {
            ++failures;
            return;
        }
        const std::vector<Value> values { Value(std::string(login)) };
        auto statement
            = connection.Value()->Prepare("UPDATE INTransHdrApproval SET Approved = 1, ApprovedDate = '2026-12-20' "
                                          "WHERE SiteID = 'JKT' AND Sys = 104 AND ApproverID = ? AND Approved = 0");
        // The update matches only an unmarked row, so exactly one changed row means that this
        // thread made the mark. An error or a count other than one is tallied and checked after
        // both threads have been joined.
        if (!statement.IsOk() || !statement.Value().BindAll(values).IsOk() || !statement.Value().Run().IsOk()
            || connection.Value()->Changes() != 1) {
            ++failures;
        }
    };
    std::thread clerk(approve, "CLERK");
    std::thread super(approve, "SUPER");
    clerk.join();
    super.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Rows(), "1:CLERK:1:1 2:SUPER:1:1");
    // Rule 1 without partial approval needs both rows: a lost mark would leave the header open.
    EXPECT_EQ(HeaderApproved(), 1);
}

} // namespace
} // namespace tv::server::testing
