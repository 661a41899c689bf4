/*
 * Converts between calendar dates or clock times and the single integers that Date and Time hold,
 * and reads and writes their text forms. Dates go through a day count based on 1970 that is
 * shifted by kEpochOffset; times are hundredths of a second since midnight plus one. The factories
 * answer a default-constructed value for input out of range, while the parsers answer nullopt. A
 * null value reads as 0 in its parts and as empty text.
 */
#include "platform/runtime/date_time.h"

#include <array>
#include <cstdio>
#include <ostream>

namespace tv {

namespace {

constexpr int kFirstYear = 1800;
constexpr int kLastYear = 9999;

// Days from 1 Jan 1970 in the proleptic Gregorian calendar.
constexpr std::int64_t DaysFromCivil(int year, int month, int day)
{
    // The year is taken to start in March, which puts the leap day at its very end, so it shifts
    // no later month.
    const int y = month <= 2 ? year - 1 : year;
    // Division that rounds down for negative years too; an era is 400 years, after which the
    // calendar repeats.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = month > 2 ? month - 3 : month + 9;
    // Gives the days before each month counted from March: 0 for March, 155 / 5 = 31 for April,
    // 308 / 5 = 61 for May.
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 is the count that 1 Jan 1970 reaches from 1 March of year
    // 0, so that day becomes 0.
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

// Makes 1 Jan 1801 day number 4, and so 29 Dec 1800 day number 1.
constexpr std::int64_t kEpochOffset = DaysFromCivil(1801, 1, 1) - 4;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads exactly `width` digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t width)
{
    if (pos + width > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        // Signs and blanks are refused as well, so "+5" is not a two-digit number.
        if (!IsDigit(text[i])) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string TwoDigits(int value)
{
    std::array<char, 8> buffer {};
    std::snprintf(buffer.data(), buffer.size(), "%02d", value);
    return buffer.data();
}

std::string FourDigits(int value)
{
    std::array<char, 8> buffer {};
    std::snprintf(buffer.data(), buffer.size(), "%04d", value);
    return buffer.data();
}

} // namespace

bool Date::IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Date::DaysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> kDays = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12) {
        // With 0 days in the month, IsValidYmd refuses any day of a month out of range.
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

bool Date::IsValidYmd(int year, int month, int day)
{
    if (year < kFirstYear || year > kLastYear || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    // The year 1800 passes the range test above, but only its last three days have a number of at
    // least 1.
    return DaysFromCivil(year, month, day) - kEpochOffset >= 1;
}

Date Date::FromYmd(int year, int month, int day)
{
    if (!IsValidYmd(year, month, day)) {
        return Date();
    }
    return Date(static_cast<std::int32_t>(DaysFromCivil(year, month, day) - kEpochOffset));
}

// Works on the raw count, so callers rule out a null date first. Day number 4, for example, has
// era 4 and day 73354 within it, which gives year 200 of the era and day 306 of the March-based
// year. That is month index 10, day 1, hence 1 Jan 1801.
Date::Ymd Date::ToYmd() const
{
    // Inverse of DaysFromCivil.
    const std::int64_t z = static_cast<std::int64_t>(m_days) + kEpochOffset + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far before dividing by 365; the last term keeps the final
    // day of the era in year 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the year that began the March before, so they belong to the next
    // calendar year.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return Ymd { static_cast<int>(year), static_cast<int>(month), static_cast<int>(day) };
}

int Date::Year() const
{
    return IsNull() ? 0 : ToYmd().year;
}

int Date::Month() const
{
    return IsNull() ? 0 : ToYmd().month;
}

int Date::Day() const
{
    return IsNull() ? 0 : ToYmd().day;
}

std::string Date::ToDisplayText() const
{
    if (IsNull()) {
        return {};
    }
    const Ymd ymd = ToYmd();
    return TwoDigits(ymd.day) + "-" + TwoDigits(ymd.month) + "-" + FourDigits(ymd.year);
}

// With the year first and fixed widths, these texts sort in date order.
std::string Date::ToServerText() const
{
    if (IsNull()) {
        return {};
    }
    const Ymd ymd = ToYmd();
    return FourDigits(ymd.year) + "-" + TwoDigits(ymd.month) + "-" + TwoDigits(ymd.day);
}

std::optional<Date> Date::ParseServer(std::string_view text)
{
    text = TrimBlanks(text);
    // A server timestamp "yyyy-mm-dd hh:nn:ss[.fff]" carries its date first.
    if (text.size() > 10 && text[10] == ' ') {
        // What follows the blank is dropped without being looked at.
        text = text.substr(0, 10);
    }
    // The length is tested first, which keeps the indexing after it within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    // Checked before FromYmd, which would answer 30 February with a default date instead of a
    // failure.
    if (!year || !month || !day || !IsValidYmd(*year, *month, *day)) {
        return std::nullopt;
    }
    return FromYmd(*year, *month, *day);
}

std::optional<Date> Date::ParseDisplay(std::string_view text)
{
    text = TrimBlanks(text);
    if (text.size() != 10 || text[2] != '-' || text[5] != '-') {
        return std::nullopt;
    }
    const auto day = Digits(text, 0, 2);
    const auto month = Digits(text, 3, 2);
    const auto year = Digits(text, 6, 4);
    if (!year || !month || !day || !IsValidYmd(*year, *month, *day)) {
        return std::nullopt;
    }
    return FromYmd(*year, *month, *day);
}

Time Time::FromHms(int hours, int minutes, int seconds, int hundredths)
{
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 || hundredths < 0
        || hundredths > 99) {
        return Time();
    }
    // The added 1 makes midnight 1 and leaves 0 out of the range of real times; 23:59:59.99 is
    // 8640000.
    return Time(((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths + 1);
}

std::optional<Time> Time::Parse(std::string_view text)
{
    text = TrimBlanks(text);
    if (text.size() != 5 && text.size() != 8) {
        return std::nullopt;
    }
    if (text[2] != ':' || (text.size() == 8 && text[5] != ':')) {
        return std::nullopt;
    }
    const auto hours = Digits(text, 0, 2);
    const auto minutes = Digits(text, 3, 2);
    // "hh:nn" counts as zero seconds.
    const auto seconds = text.size() == 8 ? Digits(text, 6, 2) : std::optional<int>(0);
    if (!hours || !minutes || !seconds) {
        return std::nullopt;
    }
    const Time time = FromHms(*hours, *minutes, *seconds);
    // Digits checks the form alone, so a text such as "25:00" is caught here, when FromHms answers
    // null.
    if (time.IsNull()) {
        return std::nullopt;
    }
    return time;
}

int Time::Hours() const
{
    // Undoes FromHms after taking off the added 1. For 13:45:30.25 the count is 4953026; 4953025 /
    // 360000 gives 13 hours, 4953025 / 6000 = 825 and 825 % 60 gives 45 minutes.
    return IsNull() ? 0 : (m_count - 1) / 360000;
}

int Time::Minutes() const
{
    return IsNull() ? 0 : (m_count - 1) / 6000 % 60;
}

int Time::Seconds() const
{
    return IsNull() ? 0 : (m_count - 1) / 100 % 60;
}

int Time::Hundredths() const
{
    return IsNull() ? 0 : (m_count - 1) % 100;
}

std::string Time::ToText() const
{
    if (IsNull()) {
        return {};
    }
    // Hundredths are left out, so reading the text back can give a slightly earlier time.
    return TwoDigits(Hours()) + ":" + TwoDigits(Minutes()) + ":" + TwoDigits(Seconds());
}

std::ostream& operator<<(std::ostream& out, Date date)
{
    // Streams get a visible marker for a null date, where ToDisplayText would print nothing.
    return out << (date.IsNull() ? std::string("(no date)") : date.ToDisplayText());
}

std::ostream& operator<<(std::ostream& out, Time time)
{
    return out << (time.IsNull() ? std::string("(no time)") : time.ToText());
}

} // namespace tv
