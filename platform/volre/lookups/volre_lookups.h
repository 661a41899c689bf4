#pragma once

#include "platform/runtime/field_types.h"

namespace tv {

// The commercial exchange-rate periods; the period given is highlighted. Chosen: the ZVXRPERIOD buffer.
void SELECTVIEWXRRATE(Long period);
// The delivery methods. Chosen: the ZVDELIVERYMTD buffer.
void TZVDELIVERYMTD();
// The value lists of a line's extra fields 2 to 4; the value in the list's buffer is highlighted. Chosen: the
// ZVDETAIL2, ZVDETAIL3 or ZVDETAIL4 buffer.
void TZVDETAIL2P();
void TZVDETAIL3P();
void TZVDETAIL4P();

} // namespace tv
