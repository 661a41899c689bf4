#pragma once

#include "platform/runtime/date_time.h"

namespace tv {

// Today and now for the whole process; tests fix them so that dates and times in results are known.
class Clock {
public:
    static Date Today();
    static Time Now();
    static void SetFixed(Date today, Time now);
    static void UseSystem();
    static bool IsFixed();
};

} // namespace tv
