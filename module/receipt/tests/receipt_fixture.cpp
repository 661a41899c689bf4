/*
 * Supplies the set-up, display and database helpers that the receipt list tests run on. SetUp
 * builds a scratch database and logs in, a test fills m_display.script, and RunList calls the
 * list's entry function while m_display answers it. ObservingDisplay records each opened window,
 * box and list state before it consults the script, so a recording shows what led up to an answer,
 * not its result. The recordings pile up over several RunList calls in one test, so such tests
 * count from the size they started with. INT4, GLO and GlobalRequest are shared with the module,
 * which is why their values are copied at the moment of the event.
 */
#include "module/receipt/tests/receipt_fixture.h"

#include "module/document/document_list_columns.h"
#include "module/frame/entry_table.h"
#include "module/frame/module_objects.h"
#include "module/frame/module_variables.h"
#include "platform/m5torv/demo_rights.h"
#include "platform/m5torv/m5torv.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/expression.h"
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "platform/ui/resources.h"
#include "platform/volre/current.h"
#include "platform/volre/globals.h"
#include "platform/volre/login.h"
#include "platform/volre/records.h"
#include "tests/support/scratch_database.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tv::testing {

namespace {

std::string LayoutText(const std::string& name)
{
    std::ifstream file(std::string(TV_MODULE_RESOURCES) + "/" + name + ".layout");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void RegisterLayoutFromSources(const std::string& name)
{
    // A name that already has a resource is left alone, so SetUp can ask for the same layouts
    // before each test.
    if (!FindResource(name)) {
        RegisterResource(name, LayoutText(name));
    }
}

} // namespace

Layout LoadLayoutFromSources(const std::string& name)
{
    return ParseLayout(LayoutText(name), name + ".layout");
}

std::filesystem::path SampleReportFolder()
{
    // Starts from the path this source was compiled under, so the source tree must be present at
    // run time. Three steps up from module/receipt/tests is the root.
    return std::filesystem::path(__FILE__).parent_path() / "../../../platform/volre/report";
}

const ControlState& ListSnapshot::At(const std::string& name) const
{
    // Static because a reference is returned. An unknown name reads as disabled, hidden and
    // without text, so a check that a control is disabled also holds for a name the snapshot does
    // not have.
    static const ControlState missing;
    const auto found = controls.find(name);
    return found == controls.end() ? missing : found->second;
}

std::vector<std::string> ListSnapshot::Column(int column) const
{
    std::vector<std::string> cells;
    for (const ListRow& row : rows) {
        // Column 1 reads cells[0]. Column 0 turns into a huge index and, like a column past the
        // row's end, gives an empty text, so the result keeps one entry per row.
        const auto at = static_cast<std::size_t>(column - 1);
        cells.push_back(at < row.cells.size() ? row.cells[at].ToText() : std::string());
    }
    return cells;
}

void ObservingDisplay::WindowOpened(const Window& window)
{
    opened.push_back({ window.ProcedureName(), window.Title(), false, INT4.SiteID.Trimmed(), INT4.Sys });
    script.WindowOpened(window);
}

Button ObservingDisplay::Ask(const MessageBox& box)
{
    // The request and header buffer are taken before the box is answered, as the code that runs
    // after the answer may change them.
    boxes.push_back({ box, GlobalRequest, INT4.SiteID.Trimmed(), INT4.Sys, INT4.TrNo.Trimmed() });
    return boxes_scripted ? script.Ask(box) : box.DefaultButton();
}

OperatorAction ObservingDisplay::NextAction(const Window& window)
{
    // Searches from the newest opening, because a procedure opened twice has two entries. The
    // break leaves the older ones alone, and the waited flag keeps the title of the first wait.
    for (auto seen = opened.rbegin(); seen != opened.rend(); ++seen) {
        if (seen->procedure == window.ProcedureName()) {
            if (!seen->waited) {
                seen->title = window.Title();
                seen->waited = true;
            }
            break;
        }
    }
    // Other windows go straight to the script. A script of ChooseRow, Press and Close leaves three
    // snapshots: at the start, after the row and after the press; nothing is taken after Close.
    if (window.ProcedureName() == list_procedure) {
        using namespace document_list;
        const int list = window.Control("?LIST");
        ListSnapshot snapshot;
        for (int control = 1; control <= window.ControlCount(); ++control) {
            snapshot.controls[window.Name(control)]
                = { window.IsEnabled(control), window.IsVisible(control), window.Text(control) };
        }
        snapshot.rows = window.Rows(list);
        snapshot.selection = window.Selection(list);
        if (const int sort_button = window.Find("?SORTBUTTON")) {
            snapshot.sort_icon = window.GetProp(sort_button, Prop::Icon).ToText();
        }
        // The document lists' columns; a shorter list (a line's links) has none of them.
        if (window.Columns(list).size() >= static_cast<std::size_t>(kControlTotalColumn)) {
            snapshot.net_amount_width
                = static_cast<long>(window.GetProp(list, Prop::ColumnWidth, kNetAmountColumn).ToInt());
            snapshot.other_ref_width
                = static_cast<long>(window.GetProp(list, Prop::ColumnWidth, kOtherRefColumn).ToInt());
            snapshot.control_total_picture = window.GetProp(list, Prop::ColumnPicture, kControlTotalColumn).ToText();
        }
        snapshots.push_back(std::move(snapshot));
        // The key is the index of the snapshot just stored, so 0 means the first. The hook is
        // moved out and erased before it runs, so it runs once and may itself change the map.
        // Whatever it does falls between what the operator saw and their next action.
        if (const auto hook = after_snapshot.find(snapshots.size() - 1); hook != after_snapshot.end()) {
            const auto run = std::move(hook->second);
            after_snapshot.erase(hook);
            run();
        }
    }
    return script.NextAction(window);
}

void ReceiptListTest::SetUp()
{
    m_dir = UniqueScratchFolder("receipt");
    // A fatal failure here ends SetUp; the test body is then skipped but TearDown still runs, so
    // TearDown must cope with a half-built state.
    ASSERT_FALSE(m_dir.empty());
    const sql::Status created = server::CreateDatabase((m_dir / "demo.db").string());
    ASSERT_TRUE(created.IsOk()) << created.Message();
    RegisterLayoutFromSources("talvo003");
    RegisterLayoutFromSources("talvo008");
    ClearModuleVariables();
    CurrentErrors = &ModuleErrors();
    CurrentINI = &ModuleINI();
    ASSERT_TRUE(SeedDemoRights(GLO.AppNumQueue.Get()).IsOk());
    LogIn("CLERK");
    Clock::SetFixed(Date::FromYmd(2026, 12, 20), Time::FromHms(10, 0, 0));
    m_display.script.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
}

void ReceiptListTest::TearDown()
{
    // The list binds the header's fields for filter expressions on the thread; a later test binds its own.
    ThreadBindings().UnbindAll();
    Clock::UseSystem();
    // The database is closed before its folder is deleted. The error code keeps a failed removal
    // from throwing out of TearDown.
    sql::Database::Close();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

Byte ReceiptListTest::RunList()
{
    const DisplayScope scope(m_display);
    const TalvorenkishEntry* entry = FindModuleEntry(m_display.list_procedure.c_str());
    EXPECT_NE(entry, nullptr);
    if (entry == nullptr) {
        return 0;
    }
    EXPECT_EQ(entry->built, 1);
    entry->function();
    // Scripted steps left over when the list returns are a failure too, so a list that closes
    // early does not pass unnoticed.
    EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    return GlobalResponse;
}

// A failed ASSERT returns from this helper only; the calling test carries on with its next
// statement.
void ReceiptListTest::Exec(const std::string& statement, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    ASSERT_TRUE(connection.IsOk()) << connection.Message();
    auto prepared = connection.Value()->Prepare(statement);
    ASSERT_TRUE(prepared.IsOk()) << prepared.Message();
    ASSERT_TRUE(prepared.Value().BindAll(values).IsOk());
    const sql::Status run = prepared.Value().Run();
    ASSERT_TRUE(run.IsOk()) << run.Message();
}

// Reports problems with ADD_FAILURE because ASSERT cannot be used in a function that returns a
// value. A query without a row gives a default Value and no failure.
Value ReceiptListTest::Scalar(const std::string& statement, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        ADD_FAILURE() << connection.Message();
        return Value();
    }
    auto prepared = connection.Value()->Prepare(statement);
    if (!prepared.IsOk() || !prepared.Value().BindAll(values).IsOk()) {
        ADD_FAILURE() << prepared.Message();
        return Value();
    }
    auto stepped = prepared.Value().Step();
    if (!stepped.IsOk() || !stepped.Value()) {
        return Value();
    }
    return prepared.Value().ColumnValue(0);
}

void ReceiptListTest::Grant(const std::string& window, std::uint32_t mask, const std::string& login)
{
    ASSERT_TRUE(GrantRights(GLO.AppNumQueue.Get(), window, Grantee::User(login), mask).IsOk());
}

void ReceiptListTest::LogIn(const std::string& login)
{
    ASSERT_EQ(Login(login), 0);
}

} // namespace tv::testing
