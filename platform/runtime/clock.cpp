/*
 * Answers today and now from one process-wide state: the fixed values while they are set,
 * otherwise the system's local time. A mutex guards the state.
 */
#include "platform/runtime/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace tv {

namespace {

struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    Date today;
    Time now;
};

ClockState& State()
{
    static ClockState state;
    return state;
}

struct LocalMoment {
    Date date;
    Time time;
};

LocalMoment SystemMoment()
{
    const auto point = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(point);
    // Whole hundredths, cut and not rounded: 987 ms gives 98.
    const auto hundredths
        = std::chrono::duration_cast<std::chrono::milliseconds>(point.time_since_epoch()).count() % 1000 / 10;
    std::tm local {};
    if (localtime_r(&seconds, &local) == nullptr) {
        return {};
    }
    // tm counts years from 1900 and months from 0. A leap second can arrive as 60, which FromHms
    // would refuse, so it is held at 59.
    return { Date::FromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
        Time::FromHms(
            local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(hundredths)) };
}

} // namespace

Date Clock::Today()
{
    {
        // The inner block releases the lock before the system clock is read.
        std::lock_guard lock(State().mutex);
        if (State().fixed) {
            return State().today;
        }
    }
    return SystemMoment().date;
}

Time Clock::Now()
{
    {
        std::lock_guard lock(State().mutex);
        if (State().fixed) {
            return State().now;
        }
    }
    return SystemMoment().time;
}

void Clock::SetFixed(Date today, Time now)
{
    std::lock_guard lock(State().mutex);
    State().fixed = true;
    State().today = today;
    State().now = now;
}

void Clock::UseSystem()
{
    std::lock_guard lock(State().mutex);
    // The fixed date and time stay stored but are not read while the flag is off.
    State().fixed = false;
}

bool Clock::IsFixed()
{
    std::lock_guard lock(State().mutex);
    return State().fixed;
}

} // namespace tv
