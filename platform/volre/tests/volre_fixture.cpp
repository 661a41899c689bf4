/*
 * Builds the scratch database for the data library's tests and routes error reports into the
 * fixture. SetUp joins the product's schema with the test tables, creates the database and makes
 * m_errors the current error manager; TearDown undoes this in reverse order. The query helpers
 * work on the current connection and turn a missing row into a recognisable value.
 */
#include "platform/volre/tests/volre_fixture.h"

#include "platform/server/schema_macros.h"
#include "platform/volre/current.h"
#include "tests/support/sql_helpers.h"

namespace tv::testing {

namespace {

// Both macros are read by schema_expand.h, which turns the listed declarations into the array
// k_test_tables, so they must be defined before the include.
#define TV_SCHEMA_LIST "platform/volre/tests/test_records.def"
#define TV_SCHEMA_TABLES k_test_tables
#include "platform/server/schema_expand.h"

server::SchemaSource WithTestTables(std::vector<server::TableDef>& tables)
{
    const server::SchemaSource product = server::ProductSchema();
    // Replaces whatever an earlier test left in the vector, so the test tables are not added
    // twice.
    tables.assign(product.tables.begin(), product.tables.end());
    for (const server::TableDef& table : k_test_tables) {
        // Entries without a label are not tables and are left out.
        if (table.label != nullptr) {
            tables.push_back(table);
        }
    }
    return server::SchemaSource { tables, product.views, product.triggers, {} };
}

} // namespace

void VolreDatabase::SetUp()
{
    static std::vector<server::TableDef> tables;
    ScratchDatabaseOptions options;
    options.demo_data = false;
    options.schema = WithTestTables(tables);
    const sql::Status created = m_database.Create("volre", options);
    ASSERT_TRUE(created.IsOk()) << created.Message();
    m_errors.SetSink([this](const ErrorReport& report) { m_reports.push_back(report); });
    CurrentErrors.store(&m_errors);
}

void VolreDatabase::TearDown()
{
    // Detached first, so that nothing reports into this fixture once it is going away.
    CurrentErrors.store(nullptr);
    m_database.Remove();
}

sql::Connection& VolreDatabase::Db()
{
    auto connection = sql::Connection::Current();
    EXPECT_TRUE(connection.IsOk()) << connection.Message();
    return *connection.Value();
}

void VolreDatabase::Exec(const std::string& sql, const std::vector<Value>& values)
{
    // The qualification matters: a plain Exec would call this method again without end.
    testing::Exec(sql, values);
}

std::int64_t VolreDatabase::Count(const std::string& sql, const std::vector<Value>& values)
{
    const auto row = QueryScalar(sql, values);
    // No row gives -1, which cannot be mistaken for a count of 0.
    return row ? row->integer : -1;
}

std::string VolreDatabase::Text(const std::string& sql, const std::vector<Value>& values)
{
    const auto row = QueryScalar(sql, values);
    return row ? row->text : "<no row>";
}

} // namespace tv::testing
