#pragma once

#include "module/frame/procedure_list.h"
#include "platform/runtime/field_types.h"

#include <string_view>

namespace tv {

// Every window procedure and dispatcher of the module, as the exported entries call them. A procedure is
// defined, with exactly this signature, by its own subsystem; until then its entry tells the operator that it
// is not built yet and answers ResponseCancelled.
#define TV_DECLARE_PROCEDURE(kind, name, exported, code, parameters, arguments) void name parameters;
TV_MODULE_PROCEDURES(TV_DECLARE_PROCEDURE)
#undef TV_DECLARE_PROCEDURE

} // namespace tv
