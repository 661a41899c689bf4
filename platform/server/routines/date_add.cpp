// DateAdd(part, count, date): the date `count` parts after `date` (before it for a negative count), in the
// server's calendar arithmetic. Parts: year (yy, yyyy), quarter (qq, q), month (mm, m), week (wk, ww) and
// day (dd, d), in any letter case. Adding months or years keeps the day of the month where the target month
// has it and otherwise takes the month's last day (31 March less one month is 28 or 29 February). A date
// answers 'yyyy-mm-dd'; a timestamp keeps its time. A null date answers null; an unknown part, a count that
// is not a whole number, a text that is no date, or a result outside the calendar fail the statement.
#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/server/server_clock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tv::server {

namespace {

using namespace documents;

enum class DatePart { Year, Quarter, Month, Week, Day };

struct PartName {
    std::string_view name;
    DatePart part;
};

constexpr std::array kPartNames { PartName { "year", DatePart::Year }, PartName { "yy", DatePart::Year },
    PartName { "yyyy", DatePart::Year }, PartName { "quarter", DatePart::Quarter },
    PartName { "qq", DatePart::Quarter }, PartName { "q", DatePart::Quarter }, PartName { "month", DatePart::Month },
    PartName { "mm", DatePart::Month }, PartName { "m", DatePart::Month }, PartName { "week", DatePart::Week },
    PartName { "wk", DatePart::Week }, PartName { "ww", DatePart::Week }, PartName { "day", DatePart::Day },
    PartName { "dd", DatePart::Day }, PartName { "d", DatePart::Day } };

std::optional<DatePart> PartOf(const Value& argument)
{
    const std::string name = Upper(Trim(argument.ToText()));
    for (const PartName& candidate : kPartNames) {
        if (name == Upper(candidate.name)) {
            return candidate.part;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> CountOf(const Value& argument)
{
    const std::optional<Decimal> number
        = argument.IsNumber() ? std::optional<Decimal>(argument.ToDecimal()) : Decimal::Parse(Trim(argument.ToText()));
    if (!number || Decimal(number->ToInt()) != *number) {
        return std::nullopt;
    }
    return number->ToInt();
}

// Whole months from year 0; the day is then fitted into the month reached.
std::optional<Date> AddMonths(Date date, std::int64_t months)
{
    constexpr std::int64_t kMonthsLimit = 12 * 10000;
    if (months > kMonthsLimit || months < -kMonthsLimit) {
        return std::nullopt;
    }
    const std::int64_t index = std::int64_t { date.Year() } * 12 + (date.Month() - 1) + months;
    if (index < 0) {
        return std::nullopt;
    }
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    if (!Date::IsValidYmd(year, month, 1)) {
        return std::nullopt;
    }
    const int day = date.Day() <= Date::DaysInMonth(year, month) ? date.Day() : Date::DaysInMonth(year, month);
    const Date moved = Date::FromYmd(year, month, day);
    return moved.IsNull() ? std::nullopt : std::optional<Date>(moved);
}

std::optional<Date> AddDays(Date date, std::int64_t days)
{
    const std::int64_t moved = std::int64_t { date.Days() } + days;
    if (moved < 1 || moved > Date::FromYmd(9999, 12, 31).Days()) {
        return std::nullopt;
    }
    return Date(static_cast<std::int32_t>(moved));
}

std::optional<Date> Add(Date date, DatePart part, std::int64_t count)
{
    constexpr std::int64_t kDaysLimit = 7 * 4000000;
    switch (part) {
    case DatePart::Year:
        return count > 10000 || count < -10000 ? std::nullopt : AddMonths(date, count * 12);
    case DatePart::Quarter:
        return count > 40000 || count < -40000 ? std::nullopt : AddMonths(date, count * 3);
    case DatePart::Month:
        return AddMonths(date, count);
    case DatePart::Week:
        return count > kDaysLimit / 7 || count < -kDaysLimit / 7 ? std::nullopt : AddDays(date, count * 7);
    case DatePart::Day:
        return count > kDaysLimit || count < -kDaysLimit ? std::nullopt : AddDays(date, count);
    }
    return std::nullopt;
}

sql::Result<Value> DateAdd(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 3, "date part, count, date"); !counted.IsOk()) {
        return counted.GetError();
    }
    const std::optional<DatePart> part = PartOf(arguments[0]);
    if (!part) {
        return Refusal("DateAdd: unknown date part '" + arguments[0].ToText() + "'");
    }
    if (arguments[1].IsNull() || arguments[2].IsNull()) {
        return Value();
    }
    const std::optional<std::int64_t> count = CountOf(arguments[1]);
    if (!count) {
        return Refusal("DateAdd: the count '" + arguments[1].ToText() + "' is not a whole number");
    }
    const std::string text = arguments[2].ToText();
    Date date;
    Time time;
    if (!ParseTimestamp(text, date, time) || date.IsNull()) {
        return Refusal("DateAdd: '" + text + "' is not a date");
    }
    const std::optional<Date> moved = Add(date, *part, *count);
    if (!moved) {
        return Refusal("DateAdd: the result falls outside the calendar");
    }
    if (Trim(text).size() > 10) {
        return Value(FormatDateTime(*moved, time, "yyyy-mm-dd hh:nn:ss.ssssss"));
    }
    return Value(moved->ToServerText());
}

const RoutineRegistration k_date_add { "DateAdd", RoutineKind::Reading, DateAdd };

} // namespace

} // namespace tv::server
