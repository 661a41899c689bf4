/*
 * Keeps one message per thread, so a failure on one thread never overwrites another thread's
 * reason.
 */
#include "platform/m5torv/rights_error.h"

namespace tv {

namespace {
thread_local std::string t_last_error;
} // namespace

const std::string& LastRightsError()
{
    return t_last_error;
}

namespace m5torv_detail {
void SetLastRightsError(std::string_view message)
{
    t_last_error.assign(message);
}
} // namespace m5torv_detail

} // namespace tv
