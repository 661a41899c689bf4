/*
 * Prepares what the database tests of this module stand on: a fresh scratch database with a fixed
 * date, the module's managers, a recording display and filled header and line buffers. The buffers
 * and managers are globals, so SetUp clears or sets them again for each test. INT4 and INT2 only
 * describe document JKT 9; a test that needs its rows inserts them itself.
 */
#include "module/line_amounts/tests/line_tables_fixture.h"

#include "module/frame/module_objects.h"
#include "module/frame/module_variables.h"
#include "platform/volre/current.h"
#include "platform/volre/records.h"
#include "tests/support/sql_helpers.h"

namespace tv::testing {

void LineTablesTest::SetUp()
{
    ScratchDatabaseOptions options;
    options.today = Date::FromYmd(2026, 12, 20);
    const sql::Status created = m_database.Create("line_amounts", options);
    // Without a database nothing below makes sense, so a failure ends SetUp here with the reason.
    ASSERT_TRUE(created.IsOk()) << created.Message();
    ClearModuleVariables();
    CurrentErrors = &ModuleErrors();
    CurrentINI = &ModuleINI();
    m_scope.emplace(m_display);
    INT4.Clear();
    INT4.SiteID = "JKT";
    INT4.Sys = 9;
    INT4.TransCode = 1;
    INT4.TrDate = Date::FromYmd(2026, 12, 20);
    INT4.CurrencyID = "IDR";
    INT4.XRPeriod = 202612;
    INT4.SuppID = "S001";
    INT4.TaxCalc = "E";
    INT4.PriceID = "PL-LOCAL";
    INT4.TOP_ID = "N30";
    INT2.Clear();
    INT2.SiteID = "JKT";
    INT2.Sys = 9;
    INT2.LineNo = 1;
    INT2.LineType = "N";
}

void LineTablesTest::TearDown()
{
    // The display is released before the database is removed.
    m_scope.reset();
    m_database.Remove();
}

void LineTablesTest::Exec(const std::string& statement, const std::vector<Value>& values)
{
    // The qualified name is needed: a plain Exec would find this member and call itself without
    // end.
    testing::Exec(statement, values);
}

void LineTablesTest::SetConfig(const std::string& key, const std::string& value)
{
    // Deleting first leaves one row for the key, whether or not it was already set.
    Exec("DELETE FROM ZVConfig WHERE ConfigKey = ?", { Value(key) });
    Exec(
        "INSERT INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES (?, 'G', 'G', ?)", { Value(key), Value(value) });
}

} // namespace tv::testing
