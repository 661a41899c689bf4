/*
 * Builds the small test schema and gives each test a fresh database made from it. TestSchema joins
 * the tables expanded from the .def list with two views and a trigger. SetUp hands that schema to
 * a scratch database without demo data, tests reach it through Db, Exec and Count, and TearDown
 * removes it.
 */
#include "platform/server/tests/test_schema.h"

#include "platform/server/schema_macros.h"
#include "platform/sql/statement.h"

namespace tv::server::testing {

namespace {

// Both macros have to be defined before schema_expand.h is included, since they tell it which list
// to read and what to name the array.
#define TV_SCHEMA_LIST "platform/server/tests/test_schema.def"
#define TV_SCHEMA_TABLES k_test_tables
#include "platform/server/schema_expand.h"

// Declared in reverse of their dependency, so that the builder must order them.
const EmbeddedSql k_views[] = {
    { "VTestApprovedSites", "CREATE VIEW VTestApprovedSites AS SELECT DISTINCT SiteID FROM VTestApproved" },
    { "VTestApproved", "CREATE VIEW VTestApproved AS SELECT SiteID, Sys FROM DBA.TestDoc WHERE Approved = 1" },
};

const EmbeddedSql k_triggers[] = {
    { "TestDoc_checked",
        "CREATE TRIGGER TestDoc_checked AFTER INSERT ON TestDoc\n"
        "BEGIN\n"
        "  SELECT Test_CheckDoc(NEW.SiteID, NEW.Sys);\n"
        "END;" },
};

} // namespace

SchemaSource TestSchema()
{
    // The span stops one short of the array, so the last element of k_test_tables is not handed on
    // as a table.
    return { std::span<const TableDef>(k_test_tables, std::size(k_test_tables) - 1), k_views, k_triggers, {} };
}

void TestDatabase::SetUp()
{
    tv::testing::ScratchDatabaseOptions options;
    options.demo_data = false;
    options.schema = TestSchema();
    const sql::Status created = m_database.Create("server", options);
    m_dir = m_database.Dir();
    m_path = m_database.Path();
    ASSERT_TRUE(created.IsOk()) << created.Message();
}

void TestDatabase::TearDown()
{
    m_database.Remove();
}

sql::Connection& TestDatabase::Db()
{
    auto connection = sql::Connection::Current();
    EXPECT_TRUE(connection.IsOk()) << connection.Message();
    return *connection.Value();
}

void TestDatabase::Exec(const std::string& sql)
{
    const sql::Status status = Db().Execute(sql);
    ASSERT_TRUE(status.IsOk()) << status.Message();
}

// Gives -1 when the statement cannot be prepared, the step fails or no row comes back, which keeps
// these cases apart from a real count of 0.
std::int64_t TestDatabase::Count(const std::string& sql)
{
    auto statement = Db().Prepare(sql);
    EXPECT_TRUE(statement.IsOk()) << statement.Message();
    if (!statement.IsOk()) {
        return -1;
    }
    auto row = statement.Value().Step();
    return row.IsOk() && row.Value() ? statement.Value().ColumnInt(0) : -1;
}

} // namespace tv::server::testing
