/*
 * Opens a picker against a scratch database under a scripted operator and records what its window
 * showed. SetUp builds the database, registers the layouts, clears the module's globals and logs
 * the demo session in. A test then fills buffers and queues script steps, and OpenPicker runs the
 * module's entry function until the picker closes. Meanwhile NextAction copies the window's state
 * before it fetches each scripted action. The request and the answer travel through GlobalRequest
 * and GlobalResponse.
 */
#include "module/pickers/tests/picker_fixture.h"

#include "module/frame/entry_table.h"
#include "module/frame/module_objects.h"
#include "module/frame/module_variables.h"
#include "module/pickers/picker_members.h"
#include "platform/m5torv/m5torv.h"
#include "platform/ui/resources.h"
#include "platform/volre/current.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "tests/support/demo_session.h"
#include "tests/support/sql_helpers.h"

#include <fstream>
#include <sstream>

namespace tv::testing {

namespace {

// A file that cannot be opened gives an empty string here, not an error.
std::string LayoutText(const std::string& name)
{
    std::ifstream file(std::string(TV_MODULE_RESOURCES) + "/" + name + ".layout");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

void RegisterLayoutFromSources(const std::string& name)
{
    // SetUp calls this for every picker before every test, so a name that is already registered
    // must keep the layout it has.
    if (!FindResource(name)) {
        RegisterResource(name, LayoutText(name));
    }
}

Layout LoadPickerLayout(const std::string& name)
{
    return ParseLayout(LayoutText(name), name + ".layout");
}

std::vector<std::string> PickerSnapshot::Column(int column) const
{
    std::vector<std::string> cells;
    for (const ListRow& row : rows) {
        // Columns count from 1, so column 3 reads cells[2]. Column 0 wraps to a huge index and
        // gives empty text, as does a row with too few cells; the result therefore keeps one entry
        // per row.
        const auto at = static_cast<std::size_t>(column - 1);
        cells.push_back(at < row.cells.size() ? row.cells[at].ToText() : std::string());
    }
    return cells;
}

OperatorAction PickerDisplay::NextAction(const Window& window)
{
    // Windows of other procedures go straight to the script and leave no snapshot, so tests can
    // count the snapshots of pickers alone.
    if (pickers::FindPicker(window.ProcedureName()) != nullptr) {
        PickerSnapshot snapshot;
        snapshot.procedure = window.ProcedureName();
        snapshot.rows = window.Rows(list_control);
        snapshot.selection = window.Selection(list_control);
        const int columns = static_cast<int>(window.Columns(list_control).size());
        for (int column = 1; column <= columns; ++column) {
            snapshot.pictures.push_back(window.GetProp(list_control, Prop::ColumnPicture, column).ToText());
            snapshot.widths.push_back(
                static_cast<long>(window.GetProp(list_control, Prop::ColumnWidth, column).ToInt()));
            snapshot.headers.push_back(window.ColumnHeader(list_control, column));
        }
        if (const int sort_list = window.Find("?SORTLIST"); sort_list != 0) {
            for (const ListRow& row : window.Rows(sort_list)) {
                snapshot.sort_entries.push_back(row.cells.empty() ? std::string() : row.cells.front().ToText());
            }
        }
        // The maps are keyed by control name: if two controls share a name, the one with the
        // higher number is kept.
        for (int control = 1; control <= window.ControlCount(); ++control) {
            snapshot.visible[window.Name(control)] = window.IsVisible(control);
            snapshot.enabled[window.Name(control)] = window.IsEnabled(control);
            snapshot.texts[window.Name(control)] = window.Text(control);
        }
        snapshots.push_back(std::move(snapshot));
    }
    // The snapshot is stored first, so it shows the window as the coming action finds it. The
    // effect of the last action before closing is in no snapshot.
    return script.NextAction(window);
}

void PickerTest::SetUp()
{
    ScratchDatabaseOptions options;
    options.today = Date::FromYmd(2026, 12, 20);
    const sql::Status created = m_database.Create("pickers", options);
    ASSERT_TRUE(created.IsOk()) << created.Message();
    for (const pickers::PickerMember* member : pickers::AllPickers()) {
        RegisterLayoutFromSources(std::string(member->resource));
    }
    ClearModuleVariables();
    CurrentErrors = &ModuleErrors();
    CurrentINI = &ModuleINI();
    DemoSession session;
    // Read after ClearModuleVariables. Grant passes the same AppNumQueue value, so rights given by
    // a test apply to the application this session logs in to.
    session.rights_app = GLO.AppNumQueue.Get();
    // A fatal assertion inside a helper only leaves that helper; the wrapper makes it end SetUp as
    // well.
    ASSERT_NO_FATAL_FAILURE(StartDemoSession(session));
    // These buffers are globals that outlive a test; a header or line left from the previous one
    // would change which rows the next picker lists.
    INT4.Clear();
    INT2.Clear();
    ZVT.Clear();
    GLO.SiteIDLimited = Byte { 0 };
    GLO.ReceiptBC = Byte { 0 };
    GLO.ReturnToSuppBC = Byte { 0 };
    GLO.ChooseCustomerFirst = Short { 0 };
    GLO.CalculateNetStock = Short { 0 };
    m_display.script.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
}

void PickerTest::TearDown()
{
    m_database.Remove();
}

Byte PickerTest::OpenPicker(const std::string& procedure)
{
    // The scope needs a name so that it lasts until this function returns; an unnamed temporary
    // would end before the picker runs.
    const DisplayScope scope(m_display);
    const TalvorenkishEntry* entry = FindModuleEntry(procedure.c_str());
    EXPECT_NE(entry, nullptr) << procedure;
    // EXPECT and a plain return, because the ASSERT macros cannot be used in a function that
    // returns a value.
    if (entry == nullptr) {
        return 0;
    }
    EXPECT_EQ(entry->built, 1) << procedure;
    GlobalRequest = RequestSelect;
    // Reset so that the answer of an earlier picker cannot pass for this one's.
    GlobalResponse = 0;
    entry->function();
    // Steps the picker never asked for fail the test too.
    EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    return GlobalResponse;
}

void PickerTest::Exec(const std::string& statement, const std::vector<Value>& values)
{
    // The qualified name reaches the free function in tv::testing; a plain Exec would find this
    // member and call itself without end.
    testing::Exec(statement, values);
}

void PickerTest::SetConfig(const std::string& key, const std::string& value)
{
    // Deleting first makes this work whether or not the key already has a row.
    Exec("DELETE FROM ZVConfig WHERE ConfigKey = ?", { Value(key) });
    Exec(
        "INSERT INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES (?, 'G', 'G', ?)", { Value(key), Value(value) });
}

void PickerTest::CopyOrder(
    Long from, Long sys, const std::string& number, const std::string& date, const std::string& project)
{
    // Going through a temporary table carries over all columns without naming them. It must be
    // dropped at the end, since one test may copy several orders.
    Exec("CREATE TEMP TABLE CopiedHdr AS SELECT * FROM PSTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { Value(from) });
    Exec("UPDATE CopiedHdr SET Sys = ?, TRNo = ?, TRDate = ?, ProjectID = ?",
        { Value(sys), Value(number), Value(date), Value(project) });
    Exec("INSERT INTO PSTransHdr SELECT * FROM CopiedHdr");
    Exec("DROP TABLE CopiedHdr");
    Exec("CREATE TEMP TABLE CopiedDtl AS SELECT * FROM PSTransDtl WHERE SiteID = 'JKT' AND Sys = ?", { Value(from) });
    Exec("UPDATE CopiedDtl SET Sys = ?, ProjectID = ?", { Value(sys), Value(project) });
    Exec("INSERT INTO PSTransDtl SELECT * FROM CopiedDtl");
    Exec("DROP TABLE CopiedDtl");
}

void PickerTest::Grant(const std::string& window, std::uint32_t mask, const std::string& login)
{
    ASSERT_TRUE(GrantRights(GLO.AppNumQueue.Get(), window, Grantee::User(login), mask).IsOk());
}

} // namespace tv::testing
