/*
 * Brings each frame test to the same start and undoes it afterwards, and builds windows from
 * layout text for the tests to run.
 */
#include "module/frame/tests/frame_fixture.h"

#include "module/frame/module_objects.h"
#include "module/frame/module_variables.h"
#include "platform/m5torv/rights_user.h"
#include "platform/perdovaske/sibling_call_log.h"
#include "platform/volre/current.h"
#include "tests/support/sql_helpers.h"

namespace tv::testing {

void FrameTest::SetUp()
{
    ScratchDatabaseOptions options;
    options.demo_data = false;
    const sql::Status created = m_database.Create("frame", options);
    // A failure here leaves SetUp at once, so the globals below are not reset and GoogleTest skips
    // the test body.
    ASSERT_TRUE(created.IsOk()) << created.Message();
    ClearModuleVariables();
    CurrentErrors = &ModuleErrors();
    CurrentINI = &ModuleINI();
    ClearSiblingCalls();
}

void FrameTest::TearDown()
{
    ClearRightsUser();
    m_database.Remove();
    CurrentErrors = &ModuleErrors();
    CurrentINI = &ModuleINI();
}

void FrameTest::Exec(const std::string& statement, const std::vector<Value>& values)
{
    testing::Exec(statement, values);
}

std::unique_ptr<Window> MakeWindow(const std::string& layout_text, const std::string& procedure)
{
    // The procedure name also serves as the layout's source name, with ".layout" added.
    auto window = std::make_unique<Window>(ParseLayout(layout_text, procedure + ".layout"));
    window->SetProcedureName(procedure);
    return window;
}

} // namespace tv::testing
