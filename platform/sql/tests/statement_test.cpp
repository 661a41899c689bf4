/*
 * Exercises Statement through Connection::Prepare on a table of five rows: binding by number and
 * by name, stepping, reading columns back, and failing. Values are bound, stored or selected, and
 * read again, so a mistake on either side shows. The later tests cover what must not happen: bound
 * text acting as SQL, a second statement in the same text being run, and two users of one text
 * disturbing each other. Several of them count the table's rows at the end, and five means nothing
 * was lost.
 */
#include "platform/sql/statement.h"
#include "platform/sql/tests/temp_database.h"

#include <gtest/gtest.h>

namespace tv::sql {
namespace {

class StatementTest : public testing::TempDatabaseTest {
protected:
    void SetUp() override
    {
        TempDatabaseTest::SetUp();
        Exec("CREATE TABLE DBA.Hdr (SiteID TEXT NOT NULL, Sys INTEGER NOT NULL, Note TEXT, Amount INTEGER,"
             " Rate REAL, TrDate TEXT, TrTime INTEGER, PRIMARY KEY (SiteID, Sys))");
        // Leaves site A with 1, 3 and 5 and site B with 2 and 4. The tests below rely on these
        // keys and on the total of five.
        for (int sys = 1; sys <= 5; ++sys) {
            auto insert = Db().Prepare("INSERT INTO Hdr (SiteID, Sys, Note) VALUES (?1, ?2, ?3)");
            ASSERT_TRUE(insert.IsOk());
            ASSERT_TRUE(insert.Value().BindText(1, sys % 2 == 0 ? "B" : "A").IsOk());
            ASSERT_TRUE(insert.Value().BindInt(2, sys).IsOk());
            ASSERT_TRUE(insert.Value().BindText(3, "note " + std::to_string(sys)).IsOk());
            ASSERT_TRUE(insert.Value().Run().IsOk());
        }
    }
};

TEST_F(StatementTest, KeyedFetchFindsTheRowAndAMissingKeyFindsNone)
{
    auto fetch = Db().Prepare("SELECT Note FROM DBA.Hdr WHERE SiteID = :site AND Sys = :sys");
    ASSERT_TRUE(fetch.IsOk()) << fetch.Message();
    Statement& statement = fetch.Value();
    // One name is given without its colon and the next with it; both must find their parameter.
    ASSERT_TRUE(statement.Bind("site", Value("B")).IsOk());
    ASSERT_TRUE(statement.Bind(":sys", Value(4)).IsOk());
    auto row = statement.Step();
    ASSERT_TRUE(row.IsOk());
    EXPECT_TRUE(row.Value());
    EXPECT_EQ(statement.ColumnText(0), "note 4");

    // Reset keeps the bindings, so the site is still B when only `sys` is bound anew. Row 3
    // belongs to site A, hence no match.
    statement.Reset();
    ASSERT_TRUE(statement.Bind("sys", Value(3)).IsOk());
    auto missing = statement.Step();
    ASSERT_TRUE(missing.IsOk());
    EXPECT_FALSE(missing.Value());
}

TEST_F(StatementTest, ScanReturnsTheRowsInKeyOrder)
{
    auto scan = Db().Prepare("SELECT Sys FROM Hdr WHERE SiteID = ? ORDER BY SiteID, Sys DESC");
    ASSERT_TRUE(scan.IsOk());
    ASSERT_TRUE(scan.Value().Bind(1, Value("A")).IsOk());
    std::vector<std::int64_t> seen;
    for (;;) {
        auto row = scan.Value().Step();
        ASSERT_TRUE(row.IsOk());
        if (!row.Value()) {
            break;
        }
        seen.push_back(scan.Value().ColumnInt(0));
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t> { 5, 3, 1 }));
}

TEST_F(StatementTest, EveryKindOfValueAndNullReadsBackAsStored)
{
    auto update = Db().Prepare(
        "UPDATE Hdr SET Note = ?, Amount = ?, Rate = ?, TrDate = ?, TrTime = ? WHERE SiteID = 'A' AND Sys = 1");
    ASSERT_TRUE(update.IsOk());
    Statement& u = update.Value();
    ASSERT_TRUE(u.BindText(1, "text").IsOk());
    // -12.34565 is -123456.5 units of 10^-4, exactly halfway between two counts, so this value
    // shows which way the binding rounds.
    ASSERT_TRUE(u.BindDecimalUnits(2, *Decimal::Parse("-12.34565"), 4).IsOk());
    ASSERT_TRUE(u.BindReal(3, 0.125).IsOk());
    ASSERT_TRUE(u.BindDate(4, Date::FromYmd(2024, 2, 29)).IsOk());
    ASSERT_TRUE(u.BindTime(5, Time::FromHms(13, 5, 9)).IsOk());
    ASSERT_TRUE(u.Run().IsOk());

    auto read = Db().Prepare("SELECT Note, Amount, Rate, TrDate, TrTime, typeof(TrDate) FROM Hdr WHERE Sys = 1");
    ASSERT_TRUE(read.IsOk());
    Statement& r = read.Value();
    ASSERT_TRUE(r.Step().Value());
    EXPECT_EQ(r.ColumnText(0), "text");
    EXPECT_EQ(r.ColumnInt(1), -123457); // half away from zero, in units of 10^-4
    EXPECT_EQ(r.ColumnDecimalUnits(1, 4), *Decimal::Parse("-12.3457"));
    EXPECT_DOUBLE_EQ(r.ColumnReal(2), 0.125);
    EXPECT_EQ(r.ColumnDate(3), Date::FromYmd(2024, 2, 29));
    EXPECT_EQ(r.ColumnText(3), "2024-02-29");
    EXPECT_EQ(r.ColumnTime(4), Time::FromHms(13, 5, 9));
    EXPECT_EQ(r.ColumnText(5), "text");
}

struct BindCase {
    const char* name;
    Value value;
    // The storage class as SQLite's typeof() names it.
    const char* storage;
    // Differs from `value` for kinds the engine does not have: the decimal 10.50 comes back as the
    // integer 105000, which is 10.50 * 10^4, and a date as its text. An empty Date or Time comes
    // back as a plain null.
    Value read_back;
};

class BindValueTest
    : public StatementTest
    , public ::testing::WithParamInterface<BindCase> { };

TEST_P(BindValueTest, GenericValueIsStoredInItsColumnKind)
{
    const BindCase& c = GetParam();
    // The parameter is selected directly and not stored in a column first, because a column's type
    // affinity could convert the value and hide what Bind sent.
    auto select = Db().Prepare("SELECT typeof(?1), ?1");
    ASSERT_TRUE(select.IsOk());
    ASSERT_TRUE(select.Value().Bind(1, c.value).IsOk());
    ASSERT_TRUE(select.Value().Step().Value());
    EXPECT_EQ(select.Value().ColumnText(0), c.storage);
    EXPECT_EQ(select.Value().ColumnValue(1), c.read_back);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BindValueTest,
    ::testing::Values(BindCase { "null", Value(), "null", Value() },
        BindCase { "integer", Value(-42), "integer", Value(-42) }, BindCase { "real", Value(2.5), "real", Value(2.5) },
        BindCase { "decimal", Value(*Decimal::Parse("10.50")), "integer", Value(105000) },
        BindCase { "text", Value("abc"), "text", Value("abc") },
        BindCase { "date", Value(Date::FromYmd(1801, 1, 1)), "text", Value("1801-01-01") },
        BindCase { "no_date", Value(Date()), "null", Value() },
        BindCase { "time", Value(Time::FromHms(0, 0, 1)), "integer", Value(101) },
        BindCase { "no_time", Value(Time()), "null", Value() }),
    [](const ::testing::TestParamInfo<BindCase>& param) { return std::string(param.param.name); });

class HostileTextTest
    : public StatementTest
    , public ::testing::WithParamInterface<const char*> { };

TEST_P(HostileTextTest, TextRoundTripsUnchangedAndChangesNoSql)
{
    const std::string hostile = GetParam();
    auto update = Db().Prepare("UPDATE Hdr SET Note = ? WHERE SiteID = ? AND Sys = 2");
    ASSERT_TRUE(update.IsOk());
    ASSERT_TRUE(update.Value().Bind(1, Value(hostile)).IsOk());
    ASSERT_TRUE(update.Value().Bind(2, Value("B")).IsOk());
    ASSERT_TRUE(update.Value().Run().IsOk());
    // One changed row shows that the text stayed a value; had any of it been read as SQL, the
    // WHERE clause might no longer pick just this row.
    EXPECT_EQ(Db().Changes(), 1);

    auto by_text = Db().Prepare("SELECT Sys, Note FROM Hdr WHERE Note = ?");
    ASSERT_TRUE(by_text.IsOk());
    ASSERT_TRUE(by_text.Value().Bind(1, Value(hostile)).IsOk());
    ASSERT_TRUE(by_text.Value().Step().Value());
    EXPECT_EQ(by_text.Value().ColumnInt(0), 2);
    EXPECT_EQ(by_text.Value().ColumnText(1), hostile);
    // The text must match the one row it was written to and no other.
    EXPECT_FALSE(by_text.Value().Step().Value());

    auto count = Db().Prepare("SELECT count(*) FROM Hdr");
    ASSERT_TRUE(count.Value().Step().Value());
    EXPECT_EQ(count.Value().ColumnInt(0), 5);
}

// Each text would alter a statement if pasted into it, or could be damaged on the way: quotes,
// comment marks, parameter names, a line break, trailing blanks.
INSTANTIATE_TEST_SUITE_P(Texts, HostileTextTest,
    ::testing::Values("O'Brien", "x'; DROP TABLE Hdr; --", "a\"b\"", "semi;colon", "-- comment", "/* open", "close */",
        "?1 :name", "line\nbreak", "trailing  "));

struct FailureCase {
    const char* name;
    const char* sql;
};

class StatementFailureTest
    : public StatementTest
    , public ::testing::WithParamInterface<FailureCase> { };

TEST_P(StatementFailureTest, FailsWithCode90AndTheEngineMessage)
{
    auto prepared = Db().Prepare(GetParam().sql);
    // Either stage may be the one that fails. `SELEC 1` is refused when prepared, while the
    // duplicate key prepares well and fails only when run, because SetUp has already stored ('A',
    // 1). The code must be the same in both cases.
    if (prepared.IsOk()) {
        Status ran = prepared.Value().Run();
        EXPECT_EQ(ran.Code(), ErrorCode::StatementFailed);
        EXPECT_FALSE(ran.Message().empty());
    } else {
        EXPECT_EQ(prepared.Code(), ErrorCode::StatementFailed);
        EXPECT_FALSE(prepared.Message().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Statements, StatementFailureTest,
    ::testing::Values(FailureCase { "syntax", "SELEC 1" }, FailureCase { "no_table", "SELECT * FROM Nowhere" },
        FailureCase { "duplicate_key", "INSERT INTO Hdr (SiteID, Sys) VALUES ('A', 1)" },
        FailureCase { "two_statements", "SELECT 1; DELETE FROM Hdr" }, FailureCase { "empty", "  " }),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

// The sv literals carry their length, so the NUL and what follows it are part of the text; a plain
// char pointer would end at the NUL. Both ways of preparing must refuse each text, and the final
// count shows that the DELETE never ran.
TEST_F(StatementTest, TwoStatementsTextRunsNeither)
{
    using namespace std::string_view_literals;
    // Text after a NUL byte is never read by the engine: it is refused as a second statement is.
    for (const std::string_view text :
        { "SELECT 1; DELETE FROM Hdr"sv, "SELECT 1;\0 DELETE FROM Hdr"sv, "SELECT 1\0 OR 1"sv, "SELECT 1;\0"sv }) {
        EXPECT_FALSE(Db().Prepare(text).IsOk()) << text.size();
        EXPECT_FALSE(Db().PrepareDialect(text).IsOk()) << text.size();
    }
    auto count = Db().Prepare("SELECT count(*) FROM Hdr");
    ASSERT_TRUE(count.Value().Step().Value());
    EXPECT_EQ(count.Value().ColumnInt(0), 5);
}

TEST_F(StatementTest, BindingBeyondTheParametersIsAnErrorNotACrash)
{
    auto select = Db().Prepare("SELECT ?");
    ASSERT_TRUE(select.IsOk());
    // The statement has a single parameter, so index 2 is out of range and must come back as a
    // failed Status.
    EXPECT_EQ(select.Value().BindInt(2, 1).Code(), ErrorCode::StatementFailed);
    EXPECT_FALSE(select.Value().Bind("nope", Value(1)).IsOk());
    const std::vector<Value> too_many { Value(1), Value(2) };
    EXPECT_FALSE(select.Value().BindAll(too_many).IsOk());
    // Column 7 does not exist and no row has been read, and the answer is still null.
    EXPECT_TRUE(select.Value().IsNull(7));
}

TEST_F(StatementTest, TheSameTextMayBeInUseTwiceAtOnce)
{
    const std::string sql = "SELECT Sys FROM Hdr ORDER BY Sys";
    auto outer = Db().Prepare(sql);
    ASSERT_TRUE(outer.IsOk());
    ASSERT_TRUE(outer.Value().Step().Value());
    {
        // `outer` stands on its first row, so this must be a separate engine statement. If both
        // shared one, the two steps below would move `outer` on, and its next row would not be 2.
        auto inner = Db().Prepare(sql);
        ASSERT_TRUE(inner.IsOk());
        ASSERT_TRUE(inner.Value().Step().Value());
        ASSERT_TRUE(inner.Value().Step().Value());
        EXPECT_EQ(inner.Value().ColumnInt(0), 2);
    }
    ASSERT_TRUE(outer.Value().Step().Value());
    EXPECT_EQ(outer.Value().ColumnInt(0), 2);
    // Reused from the cache, it starts afresh with no bindings left over.
    auto again = Db().Prepare(sql);
    ASSERT_TRUE(again.Value().Step().Value());
    EXPECT_EQ(again.Value().ColumnInt(0), 1);
}

} // namespace
} // namespace tv::sql
