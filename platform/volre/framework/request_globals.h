#pragma once

#include "platform/runtime/field_types.h"
#include "platform/volre/globals.h"

namespace tv::framework {

// The calling thread's request and response globals, through which one procedure opens another.
Byte& RequestGlobal();
Byte& ResponseGlobal();

} // namespace tv::framework
