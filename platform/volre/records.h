#pragma once

// The record of every table and view the schema declares, with the per-thread buffer named by its prefix
// (`INT4.TrDate`) and its per-thread managers (`Access::INTRANSHDR`, `Relate::INTRANSHDR`).

#include "platform/server/schema_macros.h"
#include "platform/volre/file_manager.h"
#include "platform/volre/record.h"
#include "platform/volre/relation_manager.h"
#include "platform/volre/schema_passes/field_types.h"

namespace tv {

// Each pass includes the declarations again, in this order.
// clang-format off
#include "platform/volre/schema_passes/struct_begin.h"
#include "platform/server/schema_all.inc"
#include "platform/volre/schema_passes/end_pass.h"
#include "platform/volre/schema_passes/declare_begin.h"
#include "platform/server/schema_all.inc"
#include "platform/volre/schema_passes/end_pass.h"
// clang-format on

} // namespace tv
