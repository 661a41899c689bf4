/*
 * Gives each test a newly created database, removes it afterwards, and reads single values back
 * from it as text or as a number.
 */
#include "platform/volre/framework/tests/demo_database.h"

#include "tests/support/sql_helpers.h"

#include <exception>

namespace tv::testing {

void DemoDatabase::SetUp()
{
    const sql::Status created = m_database.Create("framework");
    ASSERT_TRUE(created.IsOk()) << created.Message();
}

void DemoDatabase::TearDown()
{
    m_database.Remove();
}

std::string DemoDatabase::Text(const std::string& sql, const std::vector<Value>& values)
{
    const auto row = QueryScalar(sql, values);
    return row ? row->text : "<no row>";
}

std::int64_t DemoDatabase::Count(const std::string& sql, const std::vector<Value>& values)
{
    const std::string text = Text(sql, values);
    try {
        // A text that does not start with a number, such as "<no row>", makes stoll throw; the
        // test then fails with the statement and gets -1, which no row count can equal.
        return std::stoll(text);
    } catch (const std::exception&) {
        ADD_FAILURE() << sql << ": " << text;
        return -1;
    }
}

} // namespace tv::testing
