#pragma once

#include "platform/runtime/value.h"

#include <cstdint>
#include <vector>

namespace tv {

// One row a list, drop list or combo shows: a value per column (shown through the column's picture), an icon
// index per column (0 = none) and the opaque id of the row its source knows it by.
struct ListRow {
    std::vector<Value> cells;
    std::vector<int> icons;
    std::int64_t id = 0;
};

} // namespace tv
