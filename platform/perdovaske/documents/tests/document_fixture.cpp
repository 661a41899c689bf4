#include "platform/perdovaske/documents/tests/document_fixture.h"

#include "platform/runtime/clock.h"
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "platform/volre/current.h"
#include "platform/volre/login.h"

#include <atomic>
#include <unistd.h>

namespace tv::testing {

void DemoDocumentTest::SetUp()
{
    static std::atomic<int> counter { 0 };
    m_dir = std::filesystem::temp_directory_path()
        / ("tv_perdovaske_documents_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(m_dir);
    Clock::SetFixed(Date::FromYmd(2026, 12, 20), Time::FromHms(10, 0, 0));
    const sql::Status created = server::CreateDatabase((m_dir / "demo.db").string());
    ASSERT_TRUE(created.IsOk()) << created.Message();
    CurrentErrors.store(&m_errors);
    ASSERT_EQ(Login("CLERK"), 0);
    m_display_scope = std::make_unique<DisplayScope>(m_boxes);
}

void DemoDocumentTest::TearDown()
{
    m_display_scope.reset();
    CurrentErrors.store(nullptr);
    sql::Database::Close();
    Clock::UseSystem();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

void DemoDocumentTest::Exec(const std::string& statement, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    ASSERT_TRUE(connection.IsOk()) << connection.Message();
    auto prepared = connection.Value()->Prepare(statement);
    ASSERT_TRUE(prepared.IsOk()) << prepared.Message();
    ASSERT_TRUE(prepared.Value().BindAll(values).IsOk());
    const sql::Status run = prepared.Value().Run();
    ASSERT_TRUE(run.IsOk()) << run.Message();
}

Value DemoDocumentTest::Query(const std::string& statement, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        ADD_FAILURE() << connection.Message();
        return {};
    }
    auto prepared = connection.Value()->Prepare(statement);
    if (!prepared.IsOk() || !prepared.Value().BindAll(values).IsOk()) {
        ADD_FAILURE() << "cannot run " << statement;
        return {};
    }
    auto row = prepared.Value().Step();
    if (!row.IsOk() || !row.Value()) {
        return {};
    }
    return prepared.Value().ColumnValue(0);
}

std::int64_t DemoDocumentTest::Count(const std::string& statement, const std::vector<Value>& values)
{
    return Query(statement, values).ToInt();
}

std::string DemoDocumentTest::Text(const std::string& statement, const std::vector<Value>& values)
{
    return Query(statement, values).ToText();
}

void DemoDocumentTest::RefuseHeaderUpdates()
{
    Exec("CREATE TRIGGER DBA.refuse_header_update BEFORE UPDATE ON INTransHdr "
         "BEGIN SELECT RAISE(ABORT, 'the header is locked'); END");
}

} // namespace tv::testing
