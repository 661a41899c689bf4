// DateAdd: the month window of the received order-batch pickers and the other date parts.
#include "platform/server/tests/routine_document_fixture.h"

namespace tv::server::testing {
namespace {

// Runs a one-value statement. A refused statement is recorded as a test failure and answered with
// a null value, so a caller that expects null still cannot pass on an error. A successful
// statement with no answer gives null as well.
Value Ask(const std::string& statement, const std::vector<Value>& values)
{
    auto answer = sql::PassThrough(statement, values);
    if (!answer.IsOk()) {
        ADD_FAILURE() << statement << ": " << answer.Message();
        return {};
    }
    return answer.Value().value_or(Value());
}

// The setting is bound with its sign, as the statement itself takes the size and turns it
// backwards: 3 and -3 both become -3 months, so 2026-12-20 gives 2026-09-20.
struct MonthWindowCase {
    const char* name;
    int months;
    const char* document_date;
    const char* expected;
};

class MonthWindowTest
    : public DemoDocuments
    , public ::testing::WithParamInterface<MonthWindowCase> { };

// The statement the received-order pickers send, with the setting and the document date bound.
TEST_P(MonthWindowTest, GivesTheFirstDayOfTheWindow)
{
    const MonthWindowCase& c = GetParam();
    // The date is bound as a parsed date, not as text, and the parse result is used directly, so
    // each document_date must be a date that ParseServer accepts.
    const Value first = Ask("select DateFormat(DateAdd('Month', -1*abs(?), ?), 'yyyy-mm-dd')",
        { Value(c.months), Value(*Date::ParseServer(c.document_date)) });
    EXPECT_EQ(first.ToText(), c.expected);
}

// A day that the target month lacks becomes that month's last day: one month back from 2026-03-31
// would be 31 February, so 2026-02-28 is expected, or 29 February in 2028. The year 2100 has no
// leap day, being divisible by 100 but not by 400. Going 48 months back from 2028-02-29 lands in
// another leap year, so the day stays.
INSTANTIATE_TEST_SUITE_P(Edges, MonthWindowTest,
    ::testing::Values(MonthWindowCase { "twelve_months", 12, "2026-12-20", "2025-12-20" },
        MonthWindowCase { "negative_setting_counts_as_its_size", -3, "2026-12-20", "2026-09-20" },
        MonthWindowCase { "no_months", 0, "2026-12-20", "2026-12-20" },
        MonthWindowCase { "month_end_to_shorter_month", 1, "2026-03-31", "2026-02-28" },
        MonthWindowCase { "month_end_to_leap_february", 1, "2028-03-31", "2028-02-29" },
        MonthWindowCase { "leap_day_a_year_back", 12, "2028-02-29", "2027-02-28" },
        MonthWindowCase { "leap_day_four_years_back", 48, "2028-02-29", "2024-02-29" },
        MonthWindowCase { "across_the_year", 2, "2027-01-15", "2026-11-15" },
        MonthWindowCase { "thirty_first_to_thirtieth", 1, "2026-05-31", "2026-04-30" },
        MonthWindowCase { "century_not_leap", 1, "2100-03-29", "2100-02-28" }),
    [](const ::testing::TestParamInfo<MonthWindowCase>& param) { return std::string(param.param.name); });

// Here the date is bound as text and the part as a value, so one statement serves all the parts
// and spellings.
struct PartCase {
    const char* name;
    const char* part;
    int count;
    const char* date;
    const char* expected;
};

class DateAddPartTest
    : public DemoDocuments
    , public ::testing::WithParamInterface<PartCase> { };

TEST_P(DateAddPartTest, Adds)
{
    const PartCase& c = GetParam();
    EXPECT_EQ(Ask("select DateAdd(?, ?, ?)", { Value(c.part), Value(c.count), Value(c.date) }).ToText(), c.expected);
}

// A week counts as 7 days, so two from 2026-12-20 give 2027-01-03. A quarter counts as three
// months with the same month-end rule: 2026-11-30 would become 30 February and so gives
// 2027-02-28. A date with a time keeps the time and comes back with six fraction digits, while a
// plain date comes back without a time.
INSTANTIATE_TEST_SUITE_P(Parts, DateAddPartTest,
    ::testing::Values(PartCase { "day_over_leap_day", "day", 1, "2028-02-28", "2028-02-29" },
        PartCase { "days_back_over_new_year", "dd", -3, "2027-01-02", "2026-12-30" },
        PartCase { "week", "wk", 2, "2026-12-20", "2027-01-03" },
        PartCase { "quarter_to_month_end", "qq", 1, "2026-11-30", "2027-02-28" },
        PartCase { "year_from_leap_day", "yy", 1, "2028-02-29", "2029-02-28" },
        PartCase { "upper_case_part", "MONTH", 1, "2026-01-31", "2026-02-28" },
        PartCase { "timestamp_keeps_its_time", "mm", 1, "2026-12-20 10:30:00", "2027-01-20 10:30:00.000000" }),
    [](const ::testing::TestParamInfo<PartCase>& param) { return std::string(param.param.name); });

TEST_F(DemoDocuments, DateAddOfNoDateIsNull)
{
    EXPECT_TRUE(Ask("select DateAdd('month', 1, ?)", { Value() }).IsNull());
}

// The fields are values, not numbers or plain text, so that a case can bind an argument of the
// wrong kind, such as a text for the count.
struct RefusedCase {
    const char* name;
    Value part;
    Value count;
    Value date;
};

class DateAddRefusalTest
    : public DemoDocuments
    , public ::testing::WithParamInterface<RefusedCase> { };

TEST_P(DateAddRefusalTest, FailsTheStatement)
{
    const RefusedCase& c = GetParam();
    // Calls PassThrough directly, since Ask would record the expected refusal as a test failure.
    auto answer = sql::PassThrough("select DateAdd(?, ?, ?)", std::vector<Value> { c.part, c.count, c.date });
    EXPECT_FALSE(answer.IsOk());
}

// The two calendar cases start from valid dates and leave the range through the count: 2026 less
// 300 years is 1726, and 3000000 days from 9999-12-01 run far past the year 9999. 2026-02-30 is
// well formed but no day of the calendar, and it is refused, not moved to the month's end.
INSTANTIATE_TEST_SUITE_P(BadArguments, DateAddRefusalTest,
    ::testing::Values(RefusedCase { "unknown_part", Value("fortnight"), Value(1), Value("2026-12-20") },
        RefusedCase { "fractional_count", Value("month"), Value("1.5"), Value("2026-12-20") },
        RefusedCase { "text_count", Value("month"), Value("many"), Value("2026-12-20") },
        RefusedCase { "not_a_date", Value("month"), Value(1), Value("20-12-2026") },
        RefusedCase { "impossible_date", Value("day"), Value(1), Value("2026-02-30") },
        RefusedCase { "before_the_calendar", Value("year"), Value(-300), Value("2026-12-20") },
        RefusedCase { "after_the_calendar", Value("day"), Value(3000000), Value("9999-12-01") }),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::server::testing
