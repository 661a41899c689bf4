#pragma once

#include "platform/runtime/field_types.h"

namespace tv {

// The commercial exchange-rate periods; the period given is highlighted. Chosen: the ZVXRPERIOD buffer.
void SELECTVIEWXRRATE(Long period);
// The delivery methods. Chosen: the ZVDELIVERYMTD buffer.
void TZVDELIVERYMTD();

} // namespace tv
