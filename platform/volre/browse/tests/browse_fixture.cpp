/*
 * Builds the database, field binding and window that the browse tests work on, and takes them down
 * again. SetUp creates a scratch database, registers the error object, binds the records and
 * locals, and then builds the window and its manager on top. TearDown undoes this in reverse, and
 * the helpers run SQL on the same database.
 */
#include "platform/volre/browse/tests/browse_fixture.h"

#include "platform/ui/layout.h"
#include "platform/volre/current.h"
#include "platform/volre/records.h"
#include "tests/support/sql_helpers.h"

namespace tv::testing {

// The order of the controls matters, because tests address them by position: ?LIST is the 4th,
// ?INT4:ENTITYID the 10th and ?INT2:LINETYPE the 11th.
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
    ScratchDatabaseOptions options;
    options.demo_data = false;
    const sql::Status created = m_database.Create("browse", options);
    ASSERT_TRUE(created.IsOk()) << created.Message();
    // A global pointer now refers to a member of this fixture, so TearDown must clear it before
    // the fixture is destroyed.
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
    m_database.Remove();
}

void BrowseDatabase::Exec(const std::string& sql, const std::vector<Value>& values)
{
    testing::Exec(sql, values);
}

std::int64_t BrowseDatabase::Count(const std::string& sql, const std::vector<Value>& values)
{
    const auto row = QueryScalar(sql, values);
    // No row gives -1, which a test can tell from a count of 0.
    return row ? row->integer : -1;
}

// Site S1 and period 1 are fixed, and the manual reference comes from the key: sys 7 gets ref7.
void BrowseDatabase::AddReceipt(int sys, const std::string& number, const std::string& date,
    const std::string& supplier, std::int64_t net_units, int trans_code)
{
    Exec("INSERT INTO INTransHdr (SiteID, Sys, TrNo, TrDate, SuppID, NetAmt, TransCode, PeriodID, TrManualRef) "
         "VALUES ('S1', ?, ?, ?, ?, ?, ?, 1, ?)",
        { Value(sys), Value(number), Value(date), Value(supplier), Value(net_units), Value(trans_code),
            Value("ref" + std::to_string(sys)) });
}

} // namespace tv::testing
