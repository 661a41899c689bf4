/*
 * Pins down how statements in the server's dialect are turned into SQLite's, as a table of texts
 * with their expected results. Each case checks the rewritten SQL together with what the
 * translation says about it: whether it returns nothing, whether it calls a routine, and which
 * one. Only strings are compared and no database is opened, so a case shows the rewriting and not
 * that the result runs. Many cases expect the text back unchanged, which guards against rewriting
 * words that merely look like dialect.
 */
#include "platform/sql/dialect.h"

#include <gtest/gtest.h>

namespace tv::sql {
namespace {

struct DialectCase {
    const char* name;
    const char* text;
    // Compared character by character, so spacing and letter case count. FIRST and TOP n become a
    // LIMIT at the end of their own select: `(select top 2 c from U order by c)` gives `(select c
    // from U order by c LIMIT 2)`, inside the parenthesis, and a closing semicolon stays behind
    // the LIMIT.
    const char* sql;
    // Follows the NoResultCall prefix, whatever comes after it: `NoResultCall update ...` sets
    // this while `is_call` stays false.
    bool returns_nothing;
    // True for a routine inside a select as well, as in `select DBA.GetPK_Approval(?, ?, 'IN')`,
    // which does return a row.
    bool is_call;
    // The bare name, without owner, quotes or brackets, and empty when no routine is called. The
    // SQL keeps the quoting where the name needs it: `"f(0) OR 1 --"` stays quoted there, or its
    // content would be read as SQL, while this field holds f(0) OR 1 --.
    const char* routine;
};

class DialectTest : public ::testing::TestWithParam<DialectCase> { };

TEST_P(DialectTest, TranslatesToSqlite)
{
    const DialectCase& c = GetParam();
    const Translation translation = TranslateDialect(c.text);
    EXPECT_EQ(translation.sql, c.sql);
    EXPECT_EQ(translation.returns_nothing, c.returns_nothing);
    EXPECT_EQ(translation.is_routine_call, c.is_call);
    EXPECT_EQ(translation.routine, c.routine);
}

// Several cases come in pairs, where the same word is dialect in one place and ordinary SQL in
// another. `isnull(` becomes `coalesce(`, but the operator in `ProjectID isnull` stays. Month is
// quoted as the first argument of DateAdd, but not as a column. An owner before a name with
// parentheses is a call, except after INSERT INTO or CREATE TABLE, where the parentheses hold
// columns. Words inside text literals and comments are left alone.
INSTANTIATE_TEST_SUITE_P(Statements, DialectTest,
    ::testing::Values(
        DialectCase { "current_date", "select current date", "select tv_current_date()", false, false, "" },
        DialectCase { "server_time", "select dateformat(now(*),'hh:nn:ss')", "select dateformat(now(*),'hh:nn:ss')",
            false, false, "" },
        DialectCase { "current_time_words", "SELECT CURRENT TIME", "SELECT tv_current_time()", false, false, "" },
        DialectCase { "sqlite_current_date", "select current_date", "select tv_current_date()", false, false, "" },
        DialectCase { "no_result_quoted_owner", "NoResultCall \"DBA\".IN_Void(?,?,?)", "SELECT IN_Void(?,?,?)", true,
            true, "IN_Void" },
        DialectCase { "no_result_upper", "NORESULTCALL DBA.INCreate_INTransHdr_Approval(?, ?, ?, ?)",
            "SELECT INCreate_INTransHdr_Approval(?, ?, ?, ?)", true, true, "INCreate_INTransHdr_Approval" },
        DialectCase { "no_result_call_word", "NoResultCall call DBA.IN_UnPosting(?,?,?)", "SELECT IN_UnPosting(?,?,?)",
            true, true, "IN_UnPosting" },
        DialectCase { "select_routine", "select DBA.GetPK_Approval(?, ?, 'IN')", "select GetPK_Approval(?, ?, 'IN')",
            false, true, "GetPK_Approval" },
        DialectCase { "quoted_routine", "select \"DBA\".\"ZV_CallReportID\"(?)", "select ZV_CallReportID(?)", false,
            true, "ZV_CallReportID" },
        DialectCase { "no_result_update", "NoResultCall update DBA.INTransDtl set Changed_by = ? where SiteID = ?",
            "update DBA.INTransDtl set Changed_by = ? where SiteID = ?", true, false, "" },
        DialectCase { "exists_unchanged",
            "select 1 where exists (select 1 from DBA.ZVSetup where Hdr1Name <>'' or Hdr2Name <>'')",
            "select 1 where exists (select 1 from DBA.ZVSetup where Hdr1Name <>'' or Hdr2Name <>'')", false, false,
            "" },
        DialectCase { "quoted_routine_name_that_is_not_a_name", "NoResultCall \"DBA\".\"f(0) OR 1 --\"(?)",
            "SELECT \"f(0) OR 1 --\"(?)", true, true, "f(0) OR 1 --" },
        DialectCase {
            "bracketed_routine_name", "call DBA.[g() OR 1](?)", "SELECT [g() OR 1](?)", false, true, "g() OR 1" },
        DialectCase { "parameter_that_is_no_number", "NoResultCall \"DBA\".IN_Void(?abc, ?99999999999)",
            "SELECT IN_Void(?abc, ?99999999999)", true, true, "IN_Void" },
        DialectCase { "quoted_table_unchanged", "select count(*) from \"DBA\".\"INTransHdr\"",
            "select count(*) from \"DBA\".\"INTransHdr\"", false, false, "" },
        DialectCase { "constant_select", "select Apply2Receiving_ from DBA.INLotAutonumber",
            "select Apply2Receiving_ from DBA.INLotAutonumber", false, false, "" },
        DialectCase { "isnull", "select isnull(ProjectID, '') from DBA.INTransHdr",
            "select coalesce(ProjectID, '') from DBA.INTransHdr", false, false, "" },
        DialectCase { "date_part_word_becomes_text", "select DateFormat(DateAdd(Month, -1*abs(?), ?), 'yyyy-mm-dd')",
            "select DateFormat(DateAdd('Month', -1*abs(?), ?), 'yyyy-mm-dd')", false, false, "" },
        DialectCase {
            "date_part_column_elsewhere_kept", "select Month from T", "select Month from T", false, false, "" },
        DialectCase { "isnull_operator_kept", "select 1 where ProjectID isnull", "select 1 where ProjectID isnull",
            false, false, "" },
        DialectCase { "if_endif", "select if Qty > 0 then 1 else 0 endif from T",
            "select CASE WHEN Qty > 0 then 1 else 0 END from T", false, false, "" },
        DialectCase { "text_is_never_rewritten", "select 'current date', 'DBA.X(1)', 'NoResultCall'",
            "select 'current date', 'DBA.X(1)', 'NoResultCall'", false, false, "" },
        DialectCase { "comment_is_never_rewritten", "select 1 -- current date\n", "select 1 -- current date\n", false,
            false, "" },
        DialectCase { "today", "select today(*)", "select today(*)", false, false, "" },
        DialectCase { "select_first",
            "select first VersionNo from DBA.INPriceMaster where PriceID = ? order by VersionNo",
            "select VersionNo from DBA.INPriceMaster where PriceID = ? order by VersionNo LIMIT 1", false, false, "" },
        DialectCase {
            "select_first_before_semicolon", "SELECT FIRST x FROM T;", "SELECT x FROM T LIMIT 1;", false, false, "" },
        DialectCase { "select_top_in_subquery",
            "select a from T where b = (select top 2 c from U order by c) and d = 1",
            "select a from T where b = (select c from U order by c LIMIT 2) and d = 1", false, false, "" },
        DialectCase { "first_as_a_column_kept", "select first from T", "select first from T", false, false, "" },
        DialectCase { "owner_table_with_columns_is_no_call", "INSERT INTO DBA.T (a, b) VALUES (?, ?)",
            "INSERT INTO DBA.T (a, b) VALUES (?, ?)", false, false, "" },
        DialectCase { "owner_table_created_is_no_call", "CREATE TABLE IF NOT EXISTS DBA.T (a TEXT)",
            "CREATE TABLE IF NOT EXISTS DBA.T (a TEXT)", false, false, "" }),
    [](const ::testing::TestParamInfo<DialectCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::sql
