#pragma once

#include <string>
#include <string_view>

namespace tv {

// The rights calls answer plain numbers, so a call that fails (no database, a failed statement, a refused
// registration) answers "no rights" and leaves its reason here for the calling thread.
const std::string& LastRightsError();

namespace m5torv_detail {
void SetLastRightsError(std::string_view message);
} // namespace m5torv_detail

} // namespace tv
