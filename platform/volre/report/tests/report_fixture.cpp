#include "platform/volre/report/tests/report_fixture.h"

#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "platform/volre/current.h"

#include <atomic>
#include <unistd.h>

namespace tv::testing {

void ReportDatabase::SetUp()
{
    static std::atomic<int> counter { 0 };
    m_dir = std::filesystem::temp_directory_path()
        / ("tv_report_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(m_dir);
    server::CreateOptions options;
    options.with_demo_data = false;
    const sql::Status created = server::CreateDatabase((m_dir / "test.db").string(), options);
    ASSERT_TRUE(created.IsOk()) << created.Message();
    m_errors.SetSink([this](const ErrorReport& report) { m_reports.push_back(report); });
    CurrentErrors.store(&m_errors);
}

void ReportDatabase::TearDown()
{
    CurrentErrors.store(nullptr);
    sql::Database::Close();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

void ReportDatabase::Exec(const std::string& sql, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    ASSERT_TRUE(connection.IsOk()) << connection.Message();
    auto statement = connection.Value()->Prepare(sql);
    ASSERT_TRUE(statement.IsOk()) << statement.Message();
    ASSERT_TRUE(statement.Value().BindAll(values).IsOk());
    const sql::Status run = statement.Value().Run();
    ASSERT_TRUE(run.IsOk()) << run.Message();
}

std::int64_t ReportDatabase::Number(const std::string& sql, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    if (!connection) {
        ADD_FAILURE() << connection.Message();
        return -1;
    }
    auto statement = connection.Value()->Prepare(sql);
    if (!statement || !statement.Value().BindAll(values).IsOk()) {
        ADD_FAILURE() << "cannot run " << sql;
        return -1;
    }
    auto row = statement.Value().Step();
    if (!row || !row.Value()) {
        ADD_FAILURE() << "no row from " << sql;
        return -1;
    }
    return statement.Value().ColumnInt(0);
}

} // namespace tv::testing
