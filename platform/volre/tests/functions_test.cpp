/*
 * Checks the shared functions for settings, preserved values, approvals, login, window counts and
 * start-up. The database tests insert rows by plain SQL, call one function and compare its answer,
 * the GLO context or the reports. The last two tests need no database and work on counters and
 * pointers that outlive a single call, so they measure from a starting value or put things back at
 * the end.
 */
#include "platform/sql/database.h"
#include "platform/volre/current.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/globals.h"
#include "platform/volre/login.h"
#include "platform/volre/records.h"
#include "platform/volre/table_catalog.h"
#include "platform/volre/tests/volre_fixture.h"
#include "platform/volre/volre_functions.h"
#include "platform/volre/volre_init.h"

#include <gtest/gtest.h>
#include <string>

namespace tv {
namespace {

using VolreFunctionsTest = testing::VolreDatabase;

TEST_F(VolreFunctionsTest, GetConfigReadsTheSettingOrGivesTheDefault)
{
    // A marker goes into the shared record first, so that a lookup that used this buffer would
    // show in the last check.
    ZVCF.Clear();
    ZVCF.ConfigKey = "mine";
    Exec("INSERT INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('IN_QtyFormat1', 'G', 'G', '4')");
    Exec("INSERT INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('IN_UseLotAutonumber', 'G', 'G', '1')");
    EXPECT_EQ(GETCONFIG("IN_QtyFormat1", "G", "G", Value("2")), "4");
    // The key exists, but under module G; another module gives the default.
    EXPECT_EQ(GETCONFIG("IN_QtyFormat1", "X", "G", Value("2")), "2");
    // The default may be a number, and the answer is still text.
    EXPECT_EQ(GETCONFIG("JUV_UserLimited", "G", "G", Value(0)), "0");
    EXPECT_EQ(GETCONFIG("IN_UseLotAutonumber ", "G", "G", Value("0")), "1") << "a key's trailing blank does not count";
    // Pasted into the SQL text, this key would match every row. As a bound value it is only a key
    // that no row has.
    EXPECT_EQ(GETCONFIG("x' OR '1'='1", "G", "G", Value("none")), "none");
    EXPECT_EQ(ZVCF.ConfigKey.str(), "mine") << "the shared buffer is not touched";
}

TEST_F(VolreFunctionsTest, GetPreservedReadsTheLoginsValueOrGivesTheDefault)
{
    Exec("INSERT INTO ZVPreserved (Module, LoginID, KeyName, Section, Value) "
         "VALUES ('AP', 'CLERK', 'Glo:FromSuppGroup', 'Preserved', '3')");
    // The login is passed once as a fixed-length String and further down as a plain literal.
    const String<12> login = "CLERK";
    EXPECT_EQ(GETPRESERVED("AP", login, "Glo:FromSuppGroup", Value(0), "Preserved"), "3");
    EXPECT_EQ(GETPRESERVED("IN", login, "Glo:FromSuppGroup", Value(0), "Preserved"), "0");
    EXPECT_EQ(GETPRESERVED("AP", "OTHER", "Glo:FromSuppGroup", Value(5), "Preserved"), "5");
}

TEST_F(VolreFunctionsTest, FailingDatabaseGivesTheDefaultAndAReport)
{
    // Without its table the lookup fails instead of finding nothing. The caller gets the default
    // in both cases, but here a report names the table.
    Exec("DROP TABLE ZVConfig");
    EXPECT_EQ(GETCONFIG("IN_QtyFormat1", "G", "G", Value("2")), "2");
    ASSERT_FALSE(m_reports.empty());
    EXPECT_EQ(m_reports.back().table, "ZVCONFIG");
}

TEST_F(VolreFunctionsTest, DetailApprovedWhenAnyApproverHasApproved)
{
    // In site S1, document 1 has no approval, document 2 only that of its second approver, and
    // document 3 that of its single approver. Document 1 of S2 is approved, which must not count
    // for document 1 of S1.
    Exec("INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) VALUES "
         "('S1', 1, 1, 'A', 0), ('S1', 1, 2, 'B', 0), "
         "('S1', 2, 1, 'A', 0), ('S1', 2, 2, 'B', 1), "
         "('S1', 3, 1, 'A', 1), ('S2', 1, 1, 'A', 1)");
    EXPECT_EQ(GETDETAILAPPROVED("S1", 1, "IN"), 0);
    EXPECT_EQ(GETDETAILAPPROVED("S1", 2, "IN"), 1);
    EXPECT_EQ(GETDETAILAPPROVED("S1", 3, "IN"), 1);
    // A document without approval rows counts as not approved.
    EXPECT_EQ(GETDETAILAPPROVED("S1", 4, "IN"), 0);
    // The same document is approved in the rows above, but they do not count for module AP.
    EXPECT_EQ(GETDETAILAPPROVED("S2", 1, "AP"), 0);
}

TEST_F(VolreFunctionsTest, LoginFillsTheUserContext)
{
    // CLERK is a sound login, GONE is blocked, and ASTRAY names entity E7, which has no row in
    // ZVEntity.
    Exec("INSERT INTO ZVLogin (LoginID, UserName, UserGroup, SiteID, EntityID, PeriodID, SiteID1, SiteID2, Entity1, "
         "Entity2, SiteIDLimited, Blocked) VALUES ('CLERK', 'Clerk', 'changeno', 'S1', 'E1', 202501, 'S0', 'S9', 'E0', "
         "'E9', 1, 0), ('GONE', 'Gone', 'G', 'S1', 'E1', 1, '', '', '', '', 0, 1), "
         "('ASTRAY', 'Astray', 'G', 'S1', 'E7', 1, '', '', '', '', 0, 0)");
    Exec("INSERT INTO ZVEntity (EntityID, Name_, CurrencyID, SysErrorCOA) VALUES ('E1', 'Entity one', 'SGD', 1)");
    ASSERT_EQ(Login("CLERK"), kErrorNone);
    // The login comes back padded to 12 characters, five letters and seven blanks, while the site
    // below has no padding.
    EXPECT_EQ(GLO.CurrentLogin.Get().str(), "CLERK       ");
    EXPECT_EQ(GLO.CurrentSiteID.Get().str(), "S1");
    EXPECT_EQ(GLO.CurrentEntityID.Get().str(), "E1");
    EXPECT_EQ(GLO.CurrentPeriod.Get(), 202501);
    EXPECT_EQ(GLO.CurrentUserGroup.Get().str(), "changeno");
    EXPECT_EQ(GLO.SiteID2.Get().str(), "S9");
    EXPECT_EQ(GLO.Entity1.Get().str(), "E0");
    EXPECT_EQ(GLO.SiteIDLimited.Get(), 1);
    EXPECT_EQ(GLO.CCY1.Get().str(), "SGD") << "the home currency is the entity's";
    EXPECT_EQ(GLO.CCY2.Get().str(), "SGD");
    EXPECT_EQ(sql::Database::Login(), "CLERK") << "the connections act as the login";

    EXPECT_EQ(Login("GONE"), kErrorLoginBlocked);
    EXPECT_EQ(Login("ASTRAY"), kErrorLoginNoEntity) << "an entity that is missing leaves the currencies unknown";
    EXPECT_EQ(Login("NOBODY"), kErrorNoRecord);
    EXPECT_EQ(GLO.CurrentSiteID.Get().str(), "S1") << "a refused login keeps the context";
}

TEST(VolreWindowCounts, ListsAndProceduresAreCounted)
{
    // The count may already be above zero, so the test compares with its first answer. An argument
    // of 1 counts up, 0 counts down, and the new count is returned.
    const Long base = SETCOUNTWINDOW(1);
    EXPECT_EQ(SETCOUNTWINDOW(1), base + 1);
    EXPECT_EQ(SETCOUNTWINDOW(0), base);
    EXPECT_EQ(SETCOUNTWINDOW(0), base - 1);
    EXPECT_EQ(MYACCESSECURITY(1, "TReceipt"), 1);
    // The name is counted ignoring case, so this is the second window of the same procedure. An
    // argument of 2 counts down again.
    EXPECT_EQ(MYACCESSECURITY(1, "TRECEIPT"), 2);
    EXPECT_EQ(MYACCESSECURITY(2, "TReceipt"), 1);
    EXPECT_EQ(MYACCESSECURITY(2, "TReceipt"), 0);
    EXPECT_EQ(MYACCESSECURITY(2, "TReceipt"), 0) << "never below zero";
}

TEST(VolreInitialisation, ActsOnTheFirstCallOnly)
{
    ErrorClass first;
    ErrorClass second;
    // Start from no error manager, so that the pointer checked below can only come from
    // VOLRE_INIT(). This must be the first such call, since a later one changes nothing.
    CurrentErrors.store(nullptr);
    VOLRE_INIT(&first, nullptr);
    EXPECT_TRUE(VolreInitDone());
    EXPECT_EQ(CurrentErrors.load(), &first);
    // The call also hands the error manager to the tables of this thread.
    EXPECT_EQ(Access::INTRANSHDR.Errors(), &first);
    VOLRE_INIT(&second, nullptr);
    EXPECT_EQ(CurrentErrors.load(), &first);
    VOLRE_KILL();
    VOLRE_KILL();
    EXPECT_TRUE(VolreKillDone());
    // The error managers are locals of this test, so the tables and the global pointer must let go
    // of them before it returns.
    SetErrorsOnThisThread(nullptr);
    CurrentErrors.store(nullptr);
}

} // namespace
} // namespace tv
