#include "module/frame/tests/frame_fixture.h"

#include "module/frame/module_objects.h"
#include "module/frame/module_variables.h"
#include "platform/m5torv/rights_user.h"
#include "platform/perdovaske/sibling_call_log.h"
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "platform/volre/current.h"

#include <atomic>
#include <unistd.h>

namespace tv::testing {

void FrameTest::SetUp()
{
    static std::atomic<int> counter { 0 };
    m_dir = std::filesystem::temp_directory_path()
        / ("tv_frame_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(m_dir);
    server::CreateOptions options;
    options.with_demo_data = false;
    const sql::Status created = server::CreateDatabase((m_dir / "frame.db").string(), options);
    ASSERT_TRUE(created.IsOk()) << created.Message();
    ClearModuleVariables();
    CurrentErrors = &ModuleErrors();
    CurrentINI = &ModuleINI();
    ClearSiblingCalls();
}

void FrameTest::TearDown()
{
    ClearRightsUser();
    sql::Database::Close();
    CurrentErrors = &ModuleErrors();
    CurrentINI = &ModuleINI();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

void FrameTest::Exec(const std::string& statement, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    ASSERT_TRUE(connection.IsOk()) << connection.Message();
    auto prepared = connection.Value()->Prepare(statement);
    ASSERT_TRUE(prepared.IsOk()) << prepared.Message();
    ASSERT_TRUE(prepared.Value().BindAll(values).IsOk());
    const sql::Status run = prepared.Value().Run();
    ASSERT_TRUE(run.IsOk()) << run.Message();
}

std::unique_ptr<Window> MakeWindow(const std::string& layout_text, const std::string& procedure)
{
    auto window = std::make_unique<Window>(ParseLayout(layout_text, procedure + ".layout"));
    window->SetProcedureName(procedure);
    return window;
}

} // namespace tv::testing
