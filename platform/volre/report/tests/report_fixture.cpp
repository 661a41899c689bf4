/*
 * Gives each test a scratch database and collects error reports in m_reports. SetUp publishes
 * m_errors through CurrentErrors, and TearDown withdraws it before the database goes.
 */
#include "platform/volre/report/tests/report_fixture.h"

#include "platform/volre/current.h"
#include "tests/support/sql_helpers.h"

namespace tv::testing {

void ReportDatabase::SetUp()
{
    ScratchDatabaseOptions options;
    options.demo_data = false;
    const sql::Status created = m_database.Create("report", options);
    ASSERT_TRUE(created.IsOk()) << created.Message();
    m_errors.SetSink([this](const ErrorReport& report) { m_reports.push_back(report); });
    CurrentErrors.store(&m_errors);
}

void ReportDatabase::TearDown()
{
    CurrentErrors.store(nullptr);
    m_database.Remove();
}

void ReportDatabase::Exec(const std::string& sql, const std::vector<Value>& values)
{
    // The qualifier picks the free helper; a bare Exec would call this method again.
    testing::Exec(sql, values);
}

std::int64_t ReportDatabase::Number(const std::string& sql, const std::vector<Value>& values)
{
    const auto row = QueryScalar(sql, values);
    // A missing row fails the test, yet the caller goes on with -1.
    if (!row) {
        ADD_FAILURE() << "no row from " << sql;
        return -1;
    }
    return row->integer;
}

} // namespace tv::testing
