#pragma once

// First, so that the field-type enumerators are declared before the types they are named after.
#include "platform/runtime/field_types.h"

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// A calendar date as the platform counts it: 1 Jan 1801 is day 4 (the count starts after 28 Dec 1800);
// 0 means no date.
class Date {
public:
    constexpr Date() = default;

    constexpr explicit Date(std::int32_t days)
        : m_days(days < 0 ? 0 : days)
    {
    }

    // An impossible day (30 Feb, month 13, before the count starts or after 9999) gives no date.
    static Date FromYmd(int year, int month, int day);
    static bool IsValidYmd(int year, int month, int day);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;

    constexpr std::int32_t Days() const { return m_days; }

    constexpr bool IsNull() const { return m_days == 0; }

    // "dd-mm-yyyy"; empty for no date.
    std::string ToDisplayText() const;
    // "yyyy-mm-dd"; empty for no date.
    std::string ToServerText() const;
    static std::optional<Date> ParseServer(std::string_view text);
    static std::optional<Date> ParseDisplay(std::string_view text);

    friend constexpr bool operator==(Date a, Date b) = default;
    friend constexpr auto operator<=>(Date a, Date b) = default;

private:
    struct Ymd {
        int year;
        int month;
        int day;
    };

    Ymd ToYmd() const;

    std::int32_t m_days = 0;
};

// A time of day: hundredths of a second after midnight plus one; 0 means no time.
class Time {
public:
    static constexpr std::int32_t kHundredthsPerDay = 24 * 60 * 60 * 100;

    constexpr Time() = default;

    constexpr explicit Time(std::int32_t count)
        : m_count(count < 0 || count > kHundredthsPerDay ? 0 : count)
    {
    }

    // An impossible time (25:00, 12:61) gives no time.
    static Time FromHms(int hours, int minutes, int seconds, int hundredths = 0);
    // "hh:nn:ss" or "hh:nn"; blanks around it are allowed.
    static std::optional<Time> Parse(std::string_view text);

    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Hundredths() const;

    constexpr std::int32_t Count() const { return m_count; }

    constexpr bool IsNull() const { return m_count == 0; }

    // "hh:nn:ss"; empty for no time.
    std::string ToText() const;

    friend constexpr bool operator==(Time a, Time b) = default;
    friend constexpr auto operator<=>(Time a, Time b) = default;

private:
    std::int32_t m_count = 0;
};

// Display texts, so test failures and logs show the day and time.
std::ostream& operator<<(std::ostream& out, Date date);
std::ostream& operator<<(std::ostream& out, Time time);

} // namespace tv
