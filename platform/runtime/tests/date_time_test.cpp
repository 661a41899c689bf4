/*
 * Pins down the day and time numbering, the text forms and the clock that the runtime's dates and
 * times rest on. Dates are checked from a table in both directions, then invalid input is shown to
 * give a null value or no parse. The clock test fixes a process-wide time, reads it from several
 * threads and then returns to the system clock.
 */
#include "platform/runtime/clock.h"
#include "platform/runtime/date_time.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace tv {
namespace {

struct DateCase {
    int year;
    int month;
    int day;
    std::int32_t days;
    const char* display;
    const char* server;
};

class DateNumbering : public testing::TestWithParam<DateCase> { };

TEST_P(DateNumbering, CountsDaysAndWritesBothTexts)
{
    const DateCase& c = GetParam();
    const Date date = Date::FromYmd(c.year, c.month, c.day);
    EXPECT_EQ(date.Days(), c.days);
    EXPECT_EQ(date.ToDisplayText(), c.display);
    EXPECT_EQ(date.ToServerText(), c.server);
    EXPECT_EQ(Date::ParseDisplay(c.display), date);
    EXPECT_EQ(Date::ParseServer(c.server), date);
    // Rebuilt from the day number alone, so the way back is tested apart from FromYmd.
    EXPECT_EQ(Date(c.days).Year(), c.year);
    EXPECT_EQ(Date(c.days).Month(), c.month);
    EXPECT_EQ(Date(c.days).Day(), c.day);
}

// Day 1 is 29 December 1800, which makes 1 January 1801 day 4. The other rows sit around leap days
// and at the last date, 31 December 9999.
INSTANTIATE_TEST_SUITE_P(Cases, DateNumbering,
    testing::Values(DateCase { 1800, 12, 29, 1, "29-12-1800", "1800-12-29" },
        DateCase { 1801, 1, 1, 4, "01-01-1801", "1801-01-01" },
        DateCase { 1900, 3, 1, 36222, "01-03-1900", "1900-03-01" },
        DateCase { 2000, 2, 29, 72746, "29-02-2000", "2000-02-29" },
        DateCase { 2024, 2, 29, 81512, "29-02-2024", "2024-02-29" },
        DateCase { 2024, 3, 1, 81513, "01-03-2024", "2024-03-01" },
        DateCase { 9999, 12, 31, 2994626, "31-12-9999", "9999-12-31" }));

TEST(DateValidity, ImpossibleDaysAreNoDate)
{
    EXPECT_TRUE(Date::FromYmd(1900, 2, 29).IsNull());
    EXPECT_TRUE(Date::FromYmd(2023, 2, 29).IsNull());
    EXPECT_TRUE(Date::FromYmd(2024, 13, 1).IsNull());
    EXPECT_TRUE(Date::FromYmd(2024, 4, 31).IsNull());
    // The day before day 1, and below it the day after the last one; both ends of the range are
    // closed.
    EXPECT_TRUE(Date::FromYmd(1800, 12, 28).IsNull());
    EXPECT_TRUE(Date::FromYmd(10000, 1, 1).IsNull());
    EXPECT_TRUE(Date(-3).IsNull());
    EXPECT_EQ(Date().ToDisplayText(), "");
    EXPECT_EQ(Date().Year(), 0);
}

TEST(DateValidity, BadTextsDoNotParse)
{
    for (const char* bad : { "", "2024-02-30", "2024/02/01", "24-02-01", "2024-2-1", "abcd-ef-gh", "2024-02-01x" }) {
        EXPECT_FALSE(Date::ParseServer(bad).has_value()) << bad;
    }
    for (const char* bad : { "", "30-02-2024", "1-2-2024", "01-02-24", "01/02/2024" }) {
        EXPECT_FALSE(Date::ParseDisplay(bad).has_value()) << bad;
    }
    // A time after the date is ignored, unlike the stray "x" refused above.
    EXPECT_EQ(Date::ParseServer("2024-05-06 10:11:12.000"), Date::FromYmd(2024, 5, 6));
}

TEST(TimeOfDay, CountsHundredthsPlusOneBothWays)
{
    EXPECT_EQ(Time::FromHms(0, 0, 0).Count(), 1);
    // The last hundredth of the day is 8,639,999 after midnight; plus one gives 8,640,000.
    EXPECT_EQ(Time::FromHms(23, 59, 59, 99).Count(), Time::kHundredthsPerDay);
    const Time time = Time::FromHms(13, 5, 9, 50);
    EXPECT_EQ(time.ToText(), "13:05:09");
    EXPECT_EQ(time.Hundredths(), 50);
    EXPECT_EQ(Time::Parse("13:05:09"), Time::FromHms(13, 5, 9));
    EXPECT_EQ(Time::Parse("07:30"), Time::FromHms(7, 30, 0));
    for (const char* bad : { "", "24:00:00", "12:60:00", "12:00:61", "1:00:00", "ab:cd:ef" }) {
        EXPECT_FALSE(Time::Parse(bad).has_value()) << bad;
    }
    EXPECT_TRUE(Time::FromHms(-1, 0, 0).IsNull());
    EXPECT_EQ(Time().ToText(), "");
}

TEST(ClockTest, FixedClockIsSeenByEveryThread)
{
    const Date today = Date::FromYmd(2025, 6, 30);
    const Time now = Time::FromHms(9, 15, 0);
    Clock::SetFixed(today, now);
    std::vector<std::thread> threads;
    // Uses int because threads write neighbouring elements at once; std::vector<bool> packs them
    // into shared bits, which would be a data race.
    std::vector<int> seen(4, 0);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i, today, now] { seen[i] = Clock::Today() == today && Clock::Now() == now; });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(seen, std::vector<int>(4, 1));
    // EXPECT checks do not leave the test on failure, so this still runs and later tests do not
    // see the fixed time.
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_GT(Clock::Today().Year(), 2000);
    EXPECT_FALSE(Clock::Now().IsNull());
}

} // namespace
} // namespace tv
