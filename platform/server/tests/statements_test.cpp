/*
 * Runs fixed statement texts through sql::PassThrough and compares what comes back with a known
 * answer. The fixture seeds a few rows and freezes the clock before each case, so that both the
 * table lookups and the date and time texts have predictable results. A case may also expect no
 * row, which counts as a successful run with an empty answer.
 */
#include "platform/runtime/clock.h"
#include "platform/server/tests/test_schema.h"
#include "platform/sql/pass_through.h"

#include <gtest/gtest.h>
#include <optional>

namespace tv::server {
namespace {

struct StatementCase {
    const char* text;
    // Nothing when the statement finds no row.
    std::optional<Value> answer;
};

// The parameter comes in through WithParamInterface because TestDatabase already brings the gtest
// Test base; TestWithParam would add a second one.
class ModuleStatementTest
    : public testing::TestDatabase
    , public ::testing::WithParamInterface<StatementCase> {
protected:
    void SetUp() override
    {
        // The base goes first because the inserts below need its database.
        TestDatabase::SetUp();
        // Hdr1Name alone is filled, so the header query finds this row. The Dtl names are not set,
        // and neither an empty text nor a null satisfies <>'', so the detail query finds nothing.
        Exec("INSERT INTO ZVSetup (ID, Hdr1Name) VALUES (1, 'Colour')");
        // HT1 and NHT carry different codes, so asking for HT1 with 'Purchase Return' finds no row
        // although both values occur. HT2 and DHT are absent altogether.
        Exec("INSERT INTO ZVHeaderTransaction VALUES ('HT1', 'Receiving'), ('NHT', 'Purchase Return')");
        Exec("INSERT INTO ZVDetailTransaction VALUES ('DT1', 'Purchase Return')");
        Exec("INSERT INTO INLotAutonumber VALUES (1)");
        // Both clock statements depend on this: the current date becomes 2024-03-15 and now(*)
        // formats as 13:45:30.
        Clock::SetFixed(Date::FromYmd(2024, 3, 15), Time::FromHms(13, 45, 30));
    }

    void TearDown() override
    {
        // The fixed time is set through a static call and would outlast this fixture, so it is
        // undone before the base is torn down.
        Clock::UseSystem();
        TestDatabase::TearDown();
    }
};

TEST_P(ModuleStatementTest, RunsAsWrittenAndAnswers)
{
    const StatementCase& c = GetParam();
    auto answer = sql::PassThrough(c.text);
    ASSERT_TRUE(answer.IsOk()) << c.text << ": " << answer.Message();
    // Must stop the test on a mismatch, since the comparison below reads the answer whenever one
    // is expected.
    ASSERT_EQ(answer.Value().has_value(), c.answer.has_value()) << c.text;
    if (c.answer) {
        // Compared as text, so the check is on what the answer reads as and not on which kind of
        // Value holds it.
        EXPECT_EQ(answer.Value()->ToText(), c.answer->ToText()) << c.text;
    }
}

// Every statement text the module gives as it stands.
INSTANTIATE_TEST_SUITE_P(ModuleTexts, ModuleStatementTest,
    ::testing::Values(StatementCase { "select current date", Value("2024-03-15") },
        StatementCase { "select dateformat(now(*),'hh:nn:ss')", Value("13:45:30") },
        StatementCase { "select Apply2Receiving_ from DBA.INLotAutonumber", Value(1) },
        StatementCase { "select 1 where exists (select 1 from DBA.ZVSetup where Hdr1Name <>'' or Hdr2Name <>'' or "
                        "Hdr3Name <>'' or Hdr4Name <>'' or Hdr5Name <>'')",
            Value(1) },
        StatementCase { "Select 1 Where Exists (Select 1 From DBA.ZVHeaderTransaction Where ID='HT1' And "
                        "Transcode='Receiving')",
            Value(1) },
        StatementCase { "Select 1 Where Exists (Select 1 From DBA.ZVHeaderTransaction Where ID='HT2' And "
                        "Transcode='Receiving')",
            std::nullopt },
        StatementCase { "select 1 where exists (select 1 from DBA.ZVSetup where Dtl1Name <>'' or Dtl2Name <>'' or "
                        "Dtl3Name <>'' or Dtl4Name <>'' or Dtl5Name <>'')",
            std::nullopt },
        StatementCase { "select 1 where exists (select * from DBA.ZVDetailTransaction where ID='DT1' and "
                        "Transcode='Receiving')",
            std::nullopt },
        StatementCase { "select 1 where exists (select * from DBA.ZVSetup where Hdr1Name <>'' or Hdr2Name <>'' or "
                        "Hdr3Name <>'' or Hdr4Name <>'' or Hdr5Name <>'')",
            Value(1) },
        StatementCase { "Select 1 Where Exists (Select * From DBA.ZVHeaderTransaction Where ID='HT1' And "
                        "Transcode='Purchase Return')",
            std::nullopt },
        StatementCase { "Select 1 Where Exists (Select 1 From DBA.ZVHeaderTransaction Where ID='NHT' And "
                        "Transcode='Purchase Return')",
            Value(1) },
        StatementCase { "Select 1 Where Exists (Select 1 From DBA.ZVHeaderTransaction Where ID='DHT' And "
                        "Transcode='Purchase Return')",
            std::nullopt },
        StatementCase { "select 1 where exists (select * from DBA.ZVSetup where Dtl1Name <>'' or Dtl2Name <>'' or "
                        "Dtl3Name <>'' or Dtl4Name <>'' or Dtl5Name <>'')",
            std::nullopt },
        StatementCase { "select 1 where exists (select * from DBA.ZVDetailTransaction where ID='DT1' and "
                        "Transcode='Purchase Return')",
            Value(1) }));

} // namespace
} // namespace tv::server
