/*
 * Builds a scratch database, error object, session and recording display for a document test and
 * takes them down again, and wraps the SQL helpers so that tests read a single value as a Value,
 * number or text.
 */
#include "platform/perdovaske/documents/tests/document_fixture.h"

#include "platform/volre/current.h"
#include "tests/support/demo_session.h"
#include "tests/support/sql_helpers.h"

namespace tv::testing {

void DemoDocumentTest::SetUp()
{
    ScratchDatabaseOptions options;
    options.today = Date::FromYmd(2026, 12, 20);
    const sql::Status created = m_database.Create("perdovaske_documents", options);
    ASSERT_TRUE(created.IsOk()) << created.Message();
    // Points the shared pointer at this fixture's own member, so TearDown has to clear it before
    // the fixture is destroyed.
    CurrentErrors.store(&m_errors);
    ASSERT_NO_FATAL_FAILURE(StartDemoSession());
    m_display_scope = std::make_unique<DisplayScope>(m_boxes);
}

void DemoDocumentTest::TearDown()
{
    m_display_scope.reset();
    CurrentErrors.store(nullptr);
    m_database.Remove();
}

void DemoDocumentTest::Exec(const std::string& statement, const std::vector<Value>& values)
{
    testing::Exec(statement, values);
}

Value DemoDocumentTest::Query(const std::string& statement, const std::vector<Value>& values)
{
    const auto row = QueryScalar(statement, values);
    // A query that finds no row gives a default Value, so a test cannot tell a missing row from an
    // empty value here.
    return row ? row->value : Value();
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
    // RAISE(ABORT) fails the UPDATE with this text and undoes what that statement changed.
    Exec("CREATE TRIGGER DBA.refuse_header_update BEFORE UPDATE ON INTransHdr "
         "BEGIN SELECT RAISE(ABORT, 'the header is locked'); END");
}

} // namespace tv::testing
