#pragma once

// The records of the test tables, declared the way the product's records are.

#include "platform/server/schema_macros.h"
#include "platform/volre/file_manager.h"
#include "platform/volre/record.h"
#include "platform/volre/relation_manager.h"
#include "platform/volre/schema_passes/field_types.h"

namespace tv {

// Each pass includes the declarations again, in this order.
// clang-format off
#include "platform/volre/schema_passes/struct_begin.h"
#include "platform/volre/tests/test_records.def"
#include "platform/volre/schema_passes/end_pass.h"
#include "platform/volre/schema_passes/declare_begin.h"
#include "platform/volre/tests/test_records.def"
#include "platform/volre/schema_passes/end_pass.h"
// clang-format on

} // namespace tv
