#include "platform/volre/browse/tests/browse_fixture.h"

#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "platform/ui/layout.h"
#include "platform/volre/current.h"
#include "platform/volre/records.h"

#include <atomic>
#include <unistd.h>

namespace tv::testing {

const char* BrowseDatabase::ListLayout()
{
    return R"(window P1$BROWSEWINDOW "Receiving"
prompt ?SEARCHPROMPT "Search:"
button ?BUTTONLOCATORCLEAR "Clear Locator"
entry ?LOCATOR use LOC:Locator picture @s200
list ?LIST format "60L(2)|~No~@s15@45L(2)|~Date~@d6-@80L(2)|~Supplier Name~@s50@70R(2)|~Net Amount~@n-25.4@"
button ?INSERT "Insert"
button ?CHANGE "Change"
button ?DELETE "Delete"
button ?SELECT "Select"
button ?EXIT "E&xit"
droplist ?INT4:ENTITYID use INT4:EntityID format "40L(2)|~Entity ID~@s10@"
droplist ?INT2:LINETYPE use INT2:LineType from "Normal|#N|Trailer|#T"
)";
}

void BrowseDatabase::SetUp()
{
    static std::atomic<int> counter { 0 };
    m_dir = std::filesystem::temp_directory_path()
        / ("tv_browse_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(m_dir);
    server::CreateOptions options;
    options.with_demo_data = false;
    const sql::Status created = server::CreateDatabase((m_dir / "test.db").string(), options);
    ASSERT_TRUE(created.IsOk()) << created.Message();
    CurrentErrors.store(&m_errors);
    Exec("INSERT INTO APSupplier (SuppID, SuppName) VALUES ('S1', 'Alpha Supplies'), ('S2', 'Beta Trading')");
    m_locals.Define("LOC:Locator", Value(std::string()));
    m_binding.AddRecord(INT4);
    m_binding.AddRecord(INT2);
    m_binding.SetLocals(&m_locals);
    m_window = std::make_unique<Window>(ParseLayout(ListLayout(), "browse_test.layout"));
    m_window->SetBinding(&m_binding);
    m_manager = std::make_unique<WindowManager>(*m_window);
}

void BrowseDatabase::TearDown()
{
    m_manager.reset();
    m_window.reset();
    CurrentErrors.store(nullptr);
    sql::Database::Close();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

void BrowseDatabase::Exec(const std::string& sql, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    ASSERT_TRUE(connection.IsOk()) << connection.Message();
    auto statement = connection.Value()->Prepare(sql);
    ASSERT_TRUE(statement.IsOk()) << statement.Message();
    ASSERT_TRUE(statement.Value().BindAll(values).IsOk());
    const sql::Status run = statement.Value().Run();
    ASSERT_TRUE(run.IsOk()) << run.Message();
}

std::int64_t BrowseDatabase::Count(const std::string& sql, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    auto statement = connection.Value()->Prepare(sql);
    if (!statement.IsOk() || !statement.Value().BindAll(values).IsOk()) {
        return -1;
    }
    auto stepped = statement.Value().Step();
    return stepped.IsOk() && stepped.Value() ? statement.Value().ColumnInt(0) : -1;
}

void BrowseDatabase::AddReceipt(int sys, const std::string& number, const std::string& date,
    const std::string& supplier, std::int64_t net_units, int trans_code)
{
    Exec("INSERT INTO INTransHdr (SiteID, Sys, TrNo, TrDate, SuppID, NetAmt, TransCode, PeriodID, TrManualRef) "
         "VALUES ('S1', ?, ?, ?, ?, ?, ?, 1, ?)",
        { Value(sys), Value(number), Value(date), Value(supplier), Value(net_units), Value(trans_code),
            Value("ref" + std::to_string(sys)) });
}

} // namespace tv::testing
