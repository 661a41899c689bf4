#pragma once

#include "platform/runtime/field_types.h"

namespace tv::framework {

// Request and response codes of the procedure protocol.
inline constexpr Byte kRequestInsert = 1;
inline constexpr Byte kRequestChange = 2;
inline constexpr Byte kRequestDelete = 3;
inline constexpr Byte kRequestSelect = 4;
inline constexpr Byte kRequestView = 6;
inline constexpr Byte kResponseCompleted = 1;
inline constexpr Byte kResponseCancelled = 2;

// The calling thread's request and response globals, through which one procedure opens another.
Byte& RequestGlobal();
Byte& ResponseGlobal();

} // namespace tv::framework
