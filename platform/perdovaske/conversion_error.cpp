/*
 * Keeps one conversion error text per thread, so a failure on one thread never replaces another
 * thread's reason.
 */
#include "platform/perdovaske/conversion_error.h"

namespace tv {

namespace {
thread_local std::string t_last_error;
} // namespace

const std::string& LastConversionError()
{
    return t_last_error;
}

namespace perdovaske_detail {
void SetLastConversionError(std::string_view message)
{
    t_last_error.assign(message);
}
} // namespace perdovaske_detail

} // namespace tv
