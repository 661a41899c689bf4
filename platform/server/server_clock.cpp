/*
 * Gives SQL statements on a connection their date and time functions, answered from Clock rather
 * than from SQLite's own clock. RegisterClockFunctions ties each SQL name to a callback. The
 * callbacks read Clock, or in dateformat's case parse the argument with ParseTimestamp, and all
 * but CurrentDate write their text through FormatDateTime. Nothing is kept between calls, so a
 * changed clock shows in the next answer.
 */
#include "platform/server/server_clock.h"

#include "platform/runtime/clock.h"
#include "platform/sql/dialect.h"
#include "platform/sql/value_binding.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <sqlite3.h>
#include <tuple>

namespace tv::server {

namespace {

std::string TwoDigits(int value)
{
    // The remainder shortens a year to its last two digits, 2024 to "24"; months, days and time
    // parts are below 100 and pass unchanged.
    std::array<char, 16> buffer {};
    std::snprintf(buffer.data(), buffer.size(), "%02d", value % 100);
    return buffer.data();
}

std::string FourDigits(int value)
{
    std::array<char, 16> buffer {};
    std::snprintf(buffer.data(), buffer.size(), "%04d", value);
    return buffer.data();
}

bool StartsWithWord(std::string_view text, std::size_t at, std::string_view word)
{
    // The subtraction is unsigned, so `at` must not lie beyond the end of the text. Only the text
    // is lowered before comparing, so `word` has to be given in lower case.
    if (text.size() - at < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) {
            return false;
        }
    }
    return true;
}

// A null time reads as midnight here and in the three functions below, so a date without a time
// still formats, with 00 for each part.
int HoursOf(Time time)
{
    return time.IsNull() ? 0 : time.Hours();
}

int MinutesOf(Time time)
{
    return time.IsNull() ? 0 : time.Minutes();
}

int SecondsOf(Time time)
{
    return time.IsNull() ? 0 : time.Seconds();
}

int HundredthsOf(Time time)
{
    return time.IsNull() ? 0 : time.Hundredths();
}

std::string TimestampText(Date date, Time time)
{
    return FormatDateTime(date, time, "yyyy-mm-dd hh:nn:ss.ssssss");
}

void ResultText(sqlite3_context* context, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy before the call returns. The callers pass
    // temporaries that are destroyed right afterwards.
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The callbacks are called from SQLite's C code, which an exception must not unwind through;
// noexcept ends the process instead.
void CurrentDate(sqlite3_context* context, int /*argc*/, sqlite3_value** /*argv*/) noexcept
{
    const Date today = Clock::Today();
    sql::SetResult(context, Value(today));
}

void CurrentTime(sqlite3_context* context, int /*argc*/, sqlite3_value** /*argv*/) noexcept
{
    ResultText(context, FormatDateTime(Date(), Clock::Now(), "hh:nn:ss"));
}

void CurrentTimestamp(sqlite3_context* context, int /*argc*/, sqlite3_value** /*argv*/) noexcept
{
    ResultText(context, TimestampText(Clock::Today(), Clock::Now()));
}

void DateFormat(sqlite3_context* context, int argc, sqlite3_value** argv) noexcept
{
    // A null value or format gives null, not an error, so the statement around it carries on. Text
    // that is no timestamp and values that are not text end the same way below.
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const Value value = sql::ValueOf(argv[0]);
    const Value format = sql::ValueOf(argv[1]);
    Date date;
    Time time;
    if (!value.IsText() || !ParseTimestamp(*value.TextIf(), date, time)) {
        sqlite3_result_null(context);
        return;
    }
    ResultText(context, FormatDateTime(date, time, format.ToText()));
}

sql::Status Define(
    sql::Connection& connection, const char* name, int argc, void (*function)(sqlite3_context*, int, sqlite3_value**))
{
    // SQLITE_DETERMINISTIC is not passed: it would let SQLite reuse one answer for equal calls,
    // and the clock's answers change.
    const int rc = sqlite3_create_function_v2(
        connection.Handle(), name, argc, SQLITE_UTF8, nullptr, function, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return connection.LastError(std::string("Cannot register ") + name);
    }
    return sql::Status::Ok();
}

constexpr std::array<const char*, 12> kMonthNames { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
    "Oct", "Nov", "Dec" };

} // namespace

std::string FormatDateTime(Date date, Time time, std::string_view format)
{
    const int year = date.IsNull() ? 0 : date.Year();
    const int month = date.IsNull() ? 0 : date.Month();
    const int day = date.IsNull() ? 0 : date.Day();
    std::string out;
    // Decides how "mm" reads. After "hh" it means minutes, so "hh:mm" at 07:08 gives "07:08"; any
    // other word or a plain letter in between turns it back to the month.
    bool after_hour = false;
    std::size_t i = 0;
    while (i < format.size()) {
        // Longer words are tried before their own beginnings, yyyy before yy and mmm before mm.
        // The other way round, "yyyy" would print 2024 as "2424".
        if (StartsWithWord(format, i, "yyyy")) {
            out += FourDigits(year);
            i += 4;
            after_hour = false;
        } else if (StartsWithWord(format, i, "yy")) {
            out += TwoDigits(year);
            i += 2;
            after_hour = false;
        } else if (StartsWithWord(format, i, "mmm")) {
            // A null date has month 0, which has no name and adds nothing; the bounds check also
            // guards the array index.
            out += month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : "";
            i += 3;
            after_hour = false;
        } else if (StartsWithWord(format, i, "mm")) {
            out += TwoDigits(after_hour ? MinutesOf(time) : month);
            i += 2;
            after_hour = false;
        } else if (StartsWithWord(format, i, "dd")) {
            out += TwoDigits(day);
            i += 2;
            after_hour = false;
        } else if (StartsWithWord(format, i, "hh")) {
            out += TwoDigits(HoursOf(time));
            i += 2;
            after_hour = true;
        } else if (StartsWithWord(format, i, "nn")) {
            out += TwoDigits(MinutesOf(time));
            i += 2;
            after_hour = false;
        } else if (StartsWithWord(format, i, "ss")) {
            out += TwoDigits(SecondsOf(time));
            i += 2;
            after_hour = false;
            // The dot belongs to the seconds only when an "s" follows it. Otherwise the last
            // branch copies it like any other symbol.
            if (i + 1 < format.size() && format[i] == '.' && StartsWithWord(format, i + 1, "s")) {
                std::size_t digits = 0;
                ++i;
                while (i < format.size() && StartsWithWord(format, i, "s")) {
                    ++digits;
                    ++i;
                }
                // Hundredths supply two digits and the zeros four more: 42 with "ss.sss" becomes
                // "420", and 7 with six letters "070000". A run longer than six still gives six
                // digits.
                std::string fraction = TwoDigits(HundredthsOf(time)) + "0000";
                out += "." + fraction.substr(0, digits);
            }
        } else {
            // A separator keeps an hour's reading of "mm" alive: "hh:mm".
            if (std::isalpha(static_cast<unsigned char>(format[i])) != 0) {
                after_hour = false;
            }
            out += format[i];
            ++i;
        }
    }
    return out;
}

bool ParseTimestamp(std::string_view text, Date& date, Time& time)
{
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    // Both results are cleared first, so a date alone leaves the time null and a time alone leaves
    // the date null. A failure can come after the date was stored, as with "2024-03-05 25:00:00",
    // so the results count only when true is returned.
    date = Date();
    time = Time();
    std::string_view time_part = text;
    // The length test comes first so that text[4] exists. "07:08:09" has only eight characters and
    // goes straight to the time parser, with the date left null.
    if (text.size() >= 10 && text[4] == '-') {
        auto parsed = Date::ParseServer(text.substr(0, 10));
        if (!parsed) {
            return false;
        }
        date = *parsed;
        if (text.size() == 10) {
            return true;
        }
        if (text[10] != ' ' && text[10] != 'T') {
            return false;
        }
        time_part = text.substr(11);
    }
    std::string_view fraction;
    if (auto dot = time_part.find('.'); dot != std::string_view::npos) {
        fraction = time_part.substr(dot + 1);
        time_part = time_part.substr(0, dot);
    }
    auto parsed = Time::Parse(time_part);
    if (!parsed) {
        return false;
    }
    int hundredths = 0;
    // Only two fraction digits are read, and the rest are cut off without rounding: ".429999"
    // gives 42. A missing digit counts as zero, so ".4" gives 40 and no fraction gives 0.
    for (std::size_t i = 0; i < 2; ++i) {
        const char digit = i < fraction.size() ? fraction[i] : '0';
        if (std::isdigit(static_cast<unsigned char>(digit)) == 0) {
            return false;
        }
        hundredths = hundredths * 10 + (digit - '0');
    }
    time = Time::FromHms(parsed->Hours(), parsed->Minutes(), parsed->Seconds(), hundredths);
    return true;
}

sql::Status RegisterClockFunctions(sql::Connection& connection)
{
    // SQLite treats now(*) as a call without arguments, hence the count 0. The first failure ends
    // the loop, and names registered before it stay registered.
    for (auto [name, argc, function] : {
             std::tuple { sql::kCurrentDateFunction, 0, &CurrentDate },
             std::tuple { sql::kCurrentTimeFunction, 0, &CurrentTime },
             std::tuple { sql::kCurrentTimestampFunction, 0, &CurrentTimestamp },
             std::tuple { "now", 0, &CurrentTimestamp },
             std::tuple { "today", 0, &CurrentDate },
             std::tuple { "dateformat", 2, &DateFormat },
         }) {
        if (sql::Status defined = Define(connection, name, argc, function); !defined.IsOk()) {
            return defined;
        }
    }
    return sql::Status::Ok();
}

} // namespace tv::server
