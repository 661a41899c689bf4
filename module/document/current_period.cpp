/*
 * Looks up the period named by GLO.CurrentPeriod and classifies its status; a missing row counts
 * as closed, while statuses outside 0, 1 and 2 are neither open nor closed.
 */
#include "module/document/current_period.h"

#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv {

std::optional<Short> CurrentPeriodStatus()
{
    ZVP.PeriodID = GLO.CurrentPeriod.Get();
    if (Access::ZVPERIOD.TryFetch(ZVP.KEY1) != 0) {
        return std::nullopt;
    }
    return ZVP.Status;
}

bool IsOpenPeriod(std::optional<Short> status)
{
    return status.has_value() && *status == 0;
}

bool IsClosedPeriod(std::optional<Short> status)
{
    return !status.has_value() || *status == 1 || *status == 2;
}

} // namespace tv
