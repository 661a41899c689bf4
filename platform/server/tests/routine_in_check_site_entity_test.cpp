// IN_CheckSiteEntity: whether a login may work in a site and entity, as the location pickers ask it.
#include "platform/server/tests/routine_document_fixture.h"

namespace tv::server::testing {
namespace {

struct SiteEntityCase {
    const char* name;
    // Statements that change the login's rights before the question is asked. They need no
    // undoing, because each test gets its own database.
    std::vector<const char*> prepare;
    // Sites are allowed as a range in sort order, so AAA falls below the range that starts at JKT,
    // and SBY lies inside the range of CLERK but above that of APPROVER.
    Value site;
    // A value, so that null can be passed: a null entity is answered with 0 and does not fail the
    // statement.
    Value entity;
    // May carry trailing blanks, which do not change the answer. It is bound as a parameter, so a
    // quote inside it just makes a login that does not exist.
    Value login;
    std::int64_t expected;
};

class CheckSiteEntityTest
    : public DemoDocuments
    , public ::testing::WithParamInterface<SiteEntityCase> { };

TEST_P(CheckSiteEntityTest, Answers)
{
    const SiteEntityCase& c = GetParam();
    for (const char* statement : c.prepare) {
        Exec(statement);
    }
    auto answer = sql::PassThrough(
        "select \"DBA\".IN_CheckSiteEntity(?, ?, ?)", std::vector<Value> { c.site, c.entity, c.login });
    ASSERT_TRUE(answer.IsOk()) << answer.Message();
    // A login without rights must still get an answer, namely 0.
    ASSERT_TRUE(answer.Value().has_value());
    EXPECT_EQ(answer.Value()->ToInt(), c.expected);
}

// CLERK works in sites JKT to SBY and in both entities; APPROVER in JKT and PTA only.
INSTANTIATE_TEST_SUITE_P(Logins, CheckSiteEntityTest,
    ::testing::Values(SiteEntityCase { "own_site_and_entity", {}, Value("JKT"), Value("PTA"), Value("CLERK"), 1 },
        SiteEntityCase {
            "padded_login_as_the_global_holds_it", {}, Value("JKT"), Value("PTA"), Value("CLERK       "), 1 },
        SiteEntityCase { "upper_end_of_the_site_range", {}, Value("SBY"), Value("PTB"), Value("CLERK"), 1 },
        SiteEntityCase { "site_above_the_range", {}, Value("SBY"), Value("PTA"), Value("APPROVER"), 0 },
        SiteEntityCase { "site_below_the_range", {}, Value("AAA"), Value("PTA"), Value("CLERK"), 0 },
        SiteEntityCase { "entity_not_of_the_login", {}, Value("JKT"), Value("PTB"), Value("APPROVER"), 0 },
        SiteEntityCase { "entity_unknown", {}, Value("JKT"), Value("PTX"), Value("CLERK"), 0 },
        SiteEntityCase { "unknown_login", {}, Value("JKT"), Value("PTA"), Value("NOBODY"), 0 },
        SiteEntityCase { "blocked_login", { "UPDATE ZVLogin SET Blocked = 1 WHERE LoginID = 'CLERK'" }, Value("JKT"),
            Value("PTA"), Value("CLERK"), 0 },
        SiteEntityCase { "entity_taken_away",
            { "DELETE FROM LoginEntities WHERE LoginID = 'CLERK' AND EntityID = 'PTB'" }, Value("SBY"), Value("PTB"),
            Value("CLERK"), 0 },
        SiteEntityCase { "empty_site", {}, Value(""), Value("PTA"), Value("CLERK"), 0 },
        SiteEntityCase { "null_entity", {}, Value("JKT"), Value(), Value("CLERK"), 0 },
        SiteEntityCase {
            "quote_in_the_login_is_only_a_value", {}, Value("JKT"), Value("PTA"), Value("CLERK' OR '1'='1"), 0 }),
    [](const ::testing::TestParamInfo<SiteEntityCase>& param) { return std::string(param.param.name); });

// A wrong number of arguments fails the statement; an answer of 0 would look like a login without
// rights.
TEST_F(DemoDocuments, CheckSiteEntityWantsThreeArguments)
{
    auto answer = sql::PassThrough(
        "select \"DBA\".IN_CheckSiteEntity(?, ?)", std::vector<Value> { Value("JKT"), Value("PTA") });
    EXPECT_FALSE(answer.IsOk());
}

// The condition the location pickers put last in their where clause, over the demo warehouses.
std::int64_t WarehousesFor(const Value& login)
{
    // Counts the warehouses that the login may use, with the routine called inside a where clause
    // on each row's own site and entity. Returns -1 on failure, a number that no count can equal,
    // so the caller's comparison fails as well.
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        ADD_FAILURE() << connection.Message();
        return -1;
    }
    auto prepared = connection.Value()->PrepareDialect(
        "SELECT COUNT(*) FROM INWarehouse w WHERE \"DBA\".IN_CheckSiteEntity(w.SiteID, w.EntityID, ?) = 1");
    const std::vector<Value> values { login };
    // The order matters: the statement is touched only if preparing it succeeded.
    if (!prepared.IsOk() || !prepared.Value().BindAll(values).IsOk()) {
        ADD_FAILURE() << "cannot run the warehouse condition";
        return -1;
    }
    auto row = prepared.Value().Step();
    // COUNT(*) gives one row even when no warehouse matches, so a missing row is an error and not
    // a count of 0.
    if (!row.IsOk() || !row.Value()) {
        ADD_FAILURE() << "no count";
        return -1;
    }
    return prepared.Value().ColumnValue(0).ToInt();
}

TEST_F(DemoDocuments, CheckSiteEntityFiltersWarehousesInAStatement)
{
    const std::int64_t all = Count("SELECT COUNT(*) FROM INWarehouse");
    // Spells out the rights of APPROVER as plain conditions, so the expected number does not
    // depend on the routine under test.
    const std::int64_t approver_expected
        = Count("SELECT COUNT(*) FROM INWarehouse WHERE SiteID = 'JKT' AND EntityID = 'PTA'");
    // At least one warehouse must lie outside those rights, or a condition that lets every row
    // through would pass.
    EXPECT_GT(all, approver_expected);
    // The login is passed here with its trailing blanks, as the fixture's Login gives it.
    EXPECT_EQ(WarehousesFor(Login()), all);
    EXPECT_EQ(WarehousesFor(Value("APPROVER")), approver_expected);
}

} // namespace
} // namespace tv::server::testing
