#include "platform/volre/records.h"

#include "platform/volre/field_codec.h"
#include "platform/volre/schema_passes/field_types.h"
#include "platform/volre/table_catalog.h"
#include "platform/volre/table_meta.h"

#include <iterator>
#include <span>

namespace tv {

// Each pass includes the declarations again, in this order.
// clang-format off
#include "platform/volre/schema_passes/fields_begin.h"
#include "platform/server/schema_all.inc"
#include "platform/volre/schema_passes/end_pass.h"
#include "platform/volre/schema_passes/meta_begin.h"
#include "platform/server/schema_all.inc"
#include "platform/volre/schema_passes/end_pass.h"
#include "platform/volre/schema_passes/define_begin.h"
#include "platform/server/schema_all.inc"
#include "platform/volre/schema_passes/end_pass.h"

// clang-format on

std::span<FileManager* const> ThisThreadFileManagers()
{
    // clang-format off
    thread_local FileManager* const managers[] = {
#include "platform/volre/schema_passes/catalog_begin.h"
#include "platform/server/schema_all.inc"
#include "platform/volre/schema_passes/end_pass.h"
    };
    // clang-format on
    return std::span<FileManager* const>(managers, std::size(managers));
}

} // namespace tv
