#pragma once

#include <string>
#include <string_view>

namespace tv {

// INGETCONVUNIT and INGETCONVCURR answer a plain REAL, so a conversion that cannot be made answers 0 and
// leaves its reason here for the calling thread; a conversion that succeeds clears it.
const std::string& LastConversionError();

namespace perdovaske_detail {
void SetLastConversionError(std::string_view message);
} // namespace perdovaske_detail

} // namespace tv
