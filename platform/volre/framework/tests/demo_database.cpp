#include "platform/volre/framework/tests/demo_database.h"

#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"

#include <atomic>
#include <unistd.h>

namespace tv::testing {

void DemoDatabase::SetUp()
{
    static std::atomic<int> counter { 0 };
    m_dir = std::filesystem::temp_directory_path()
        / ("tv_framework_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(m_dir);
    const sql::Status created = server::CreateDatabase((m_dir / "demo.db").string());
    ASSERT_TRUE(created.IsOk()) << created.Message();
}

void DemoDatabase::TearDown()
{
    sql::Database::Close();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

std::string DemoDatabase::Text(const std::string& sql, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return "<failed: " + connection.Message() + ">";
    }
    auto statement = connection.Value()->Prepare(sql);
    if (!statement.IsOk()) {
        return "<failed: " + statement.Message() + ">";
    }
    if (const auto bound = statement.Value().BindAll(values); !bound.IsOk()) {
        return "<failed: " + bound.Message() + ">";
    }
    auto row = statement.Value().Step();
    if (!row.IsOk()) {
        return "<failed: " + row.Message() + ">";
    }
    return row.Value() ? statement.Value().ColumnText(0) : "<no row>";
}

std::int64_t DemoDatabase::Count(const std::string& sql, const std::vector<Value>& values)
{
    const std::string text = Text(sql, values);
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        ADD_FAILURE() << sql << ": " << text;
        return -1;
    }
}

} // namespace tv::testing
