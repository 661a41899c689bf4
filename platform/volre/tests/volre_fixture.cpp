#include "platform/volre/tests/volre_fixture.h"

#include "platform/server/database_files.h"
#include "platform/server/schema_macros.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "platform/volre/current.h"

#include <atomic>
#include <unistd.h>

namespace tv::testing {

namespace {

#define TV_SCHEMA_LIST "platform/volre/tests/test_records.def"
#define TV_SCHEMA_TABLES k_test_tables
#include "platform/server/schema_expand.h"

server::SchemaSource WithTestTables(std::vector<server::TableDef>& tables)
{
    const server::SchemaSource product = server::ProductSchema();
    tables.assign(product.tables.begin(), product.tables.end());
    for (const server::TableDef& table : k_test_tables) {
        if (table.label != nullptr) {
            tables.push_back(table);
        }
    }
    return server::SchemaSource { tables, product.views, product.triggers, {} };
}

} // namespace

void VolreDatabase::SetUp()
{
    static std::atomic<int> counter { 0 };
    m_dir = std::filesystem::temp_directory_path()
        / ("tv_volre_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(m_dir);
    static std::vector<server::TableDef> tables;
    const server::SchemaSource source = WithTestTables(tables);
    server::CreateOptions options;
    options.with_demo_data = false;
    const sql::Status created = server::CreateDatabase((m_dir / "test.db").string(), source, options);
    ASSERT_TRUE(created.IsOk()) << created.Message();
    m_errors.SetSink([this](const ErrorReport& report) { m_reports.push_back(report); });
    CurrentErrors.store(&m_errors);
}

void VolreDatabase::TearDown()
{
    CurrentErrors.store(nullptr);
    sql::Database::Close();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

sql::Connection& VolreDatabase::Db()
{
    auto connection = sql::Connection::Current();
    EXPECT_TRUE(connection.IsOk()) << connection.Message();
    return *connection.Value();
}

void VolreDatabase::Exec(const std::string& sql, const std::vector<Value>& values)
{
    auto statement = Db().Prepare(sql);
    ASSERT_TRUE(statement.IsOk()) << statement.Message();
    ASSERT_TRUE(statement.Value().BindAll(values).IsOk());
    const sql::Status run = statement.Value().Run();
    ASSERT_TRUE(run.IsOk()) << run.Message();
}

std::int64_t VolreDatabase::Count(const std::string& sql, const std::vector<Value>& values)
{
    auto statement = Db().Prepare(sql);
    EXPECT_TRUE(statement.IsOk()) << statement.Message();
    if (!statement.IsOk() || !statement.Value().BindAll(values).IsOk()) {
        return -1;
    }
    auto row = statement.Value().Step();
    return row.IsOk() && row.Value() ? statement.Value().ColumnInt(0) : -1;
}

std::string VolreDatabase::Text(const std::string& sql, const std::vector<Value>& values)
{
    auto statement = Db().Prepare(sql);
    EXPECT_TRUE(statement.IsOk()) << statement.Message();
    if (!statement.IsOk() || !statement.Value().BindAll(values).IsOk()) {
        return "<failed>";
    }
    auto row = statement.Value().Step();
    return row.IsOk() && row.Value() ? statement.Value().ColumnText(0) : "<no row>";
}

} // namespace tv::testing
