#pragma once

#include "platform/runtime/field_types.h"

#include <optional>

namespace tv {

// The status of the user's current period (ZVPERIOD of GLO:CURRENTPERIOD); nothing when it has no row.
std::optional<Short> CurrentPeriodStatus();

// Open means found with status 0.
bool IsOpenPeriod(std::optional<Short> status);

// Closed for entering and posting: status 1 or 2, or a period that does not exist.
bool IsClosedPeriod(std::optional<Short> status);

} // namespace tv
