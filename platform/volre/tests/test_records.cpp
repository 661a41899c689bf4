#include "platform/volre/tests/test_records.h"

#include "platform/volre/field_codec.h"
#include "platform/volre/table_meta.h"

#include <iterator>
#include <span>

namespace tv {

// Each pass includes the declarations again, in this order.
// clang-format off
#include "platform/volre/schema_passes/fields_begin.h"
#include "platform/volre/tests/test_records.def"
#include "platform/volre/schema_passes/end_pass.h"
#include "platform/volre/schema_passes/meta_begin.h"
#include "platform/volre/tests/test_records.def"
#include "platform/volre/schema_passes/end_pass.h"
#include "platform/volre/schema_passes/define_begin.h"
#include "platform/volre/tests/test_records.def"
#include "platform/volre/schema_passes/end_pass.h"
// clang-format on

} // namespace tv
