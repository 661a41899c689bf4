/*
 * Checks date formatting and parsing against tables of cases, then runs the registered SQL
 * functions in real statements while Clock is fixed. The first two groups call the C++ functions
 * directly with values of their own and need no database. The last uses the test database's
 * connection and has to release the clock afterwards.
 */
#include "platform/runtime/clock.h"
#include "platform/server/server_clock.h"
#include "platform/server/tests/test_schema.h"
#include "platform/sql/pass_through.h"

#include <gtest/gtest.h>

namespace tv::server {
namespace {

struct FormatCase {
    const char* format;
    const char* expected;
};

class DateFormatTest : public ::testing::TestWithParam<FormatCase> { };

TEST_P(DateFormatTest, FormatsLikeTheServer)
{
    const Date date = Date::FromYmd(2024, 3, 5);
    const Time time = Time::FromHms(7, 8, 9, 42);
    EXPECT_EQ(FormatDateTime(date, time, GetParam().format), GetParam().expected);
}

// The sample time has different numbers in every part, so a swapped word shows up. "yyyymmdd"
// checks that mm is the month without a separator, and "ss.sss" that 42 hundredths become 420
// thousandths.
INSTANTIATE_TEST_SUITE_P(Formats, DateFormatTest,
    ::testing::Values(FormatCase { "hh:nn:ss", "07:08:09" }, FormatCase { "HH:NN:SS", "07:08:09" },
        FormatCase { "hh:mm", "07:08" }, FormatCase { "yyyy-mm-dd", "2024-03-05" },
        FormatCase { "dd/mm/yy", "05/03/24" }, FormatCase { "dd mmm yyyy", "05 Mar 2024" },
        FormatCase { "ss.sss", "09.420" }, FormatCase { "yyyymmdd", "20240305" }));

struct TimestampCase {
    const char* text;
    bool valid;
    Date date;
    Time time;
};

class TimestampTest : public ::testing::TestWithParam<TimestampCase> { };

TEST_P(TimestampTest, ReadsTheServerForms)
{
    Date date;
    Time time;
    EXPECT_EQ(ParseTimestamp(GetParam().text, date, time), GetParam().valid);
    // A refused text may already have filled in the date, so the results are compared only for
    // valid cases.
    if (GetParam().valid) {
        EXPECT_EQ(date, GetParam().date);
        EXPECT_EQ(time, GetParam().time);
    }
}

// 30 February is well formed but not in the calendar, so digits in the right places are not
// enough. The last case has a good date and a bad hour, and is refused as a whole.
INSTANTIATE_TEST_SUITE_P(Texts, TimestampTest,
    ::testing::Values(TimestampCase { "2024-03-05", true, Date::FromYmd(2024, 3, 5), Time() },
        TimestampCase { "2024-03-05 07:08:09.420000", true, Date::FromYmd(2024, 3, 5), Time::FromHms(7, 8, 9, 42) },
        TimestampCase { "07:08:09", true, Date(), Time::FromHms(7, 8, 9) },
        TimestampCase { "2024-02-30", false, Date(), Time() }, TimestampCase { "soon", false, Date(), Time() },
        TimestampCase { "2024-03-05 25:00:00", false, Date(), Time() }));

class ServerClockTest : public testing::TestDatabase {
protected:
    void TearDown() override
    {
        // The fixed clock is static state that outlives the test; left in place, it would give
        // later tests in this process the wrong time.
        Clock::UseSystem();
        TestDatabase::TearDown();
    }

    std::string Ask(const char* text)
    {
        auto answer = sql::PassThrough(text);
        EXPECT_TRUE(answer.IsOk()) << text << ": " << answer.Message();
        return answer.IsOk() && answer.Value() ? answer.Value()->ToText() : "<none>";
    }
};

TEST_F(ServerClockTest, StatementsAnswerFromTheClockTestsSet)
{
    Clock::SetFixed(Date::FromYmd(1999, 12, 31), Time::FromHms(23, 59, 58, 7));
    EXPECT_EQ(Ask("select current date"), "1999-12-31");
    EXPECT_EQ(Ask("select dateformat(now(*),'hh:nn:ss')"), "23:59:58");
    EXPECT_EQ(Ask("select current time"), "23:59:58");
    EXPECT_EQ(Ask("select now(*)"), "1999-12-31 23:59:58.070000");
    EXPECT_EQ(Ask("select today(*)"), "1999-12-31");
    EXPECT_EQ(Ask("select dateformat(current date, 'dd-mm-yyyy')"), "31-12-1999");
    EXPECT_EQ(Ask("select dateformat(null, 'dd')"), "");

    // Asking the same statements again after moving the clock shows that each run reads it anew.
    Clock::SetFixed(Date::FromYmd(2000, 1, 1), Time::FromHms(0, 0, 1));
    EXPECT_EQ(Ask("select current date"), "2000-01-01");
    EXPECT_EQ(Ask("select dateformat(now(*),'hh:nn:ss')"), "00:00:01");
}

} // namespace
} // namespace tv::server
