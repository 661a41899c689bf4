/*
 * Keeps one list of calls behind a mutex that recording, reading and clearing all take.
 */
#include "platform/perdovaske/sibling_call_log.h"

#include <mutex>

namespace tv {

namespace {
struct CallLog {
    std::mutex mutex;
    std::vector<SiblingCall> calls;
};

// A function-local static is built on first use, so calls made during static initialisation can be
// recorded too.
CallLog& Log()
{
    static CallLog log;
    return log;
}
} // namespace

void RecordSiblingCall(std::string_view entry, const ErrorClass* errors, const IniClass* ini)
{
    CallLog& log = Log();
    const std::lock_guard lock(log.mutex);
    log.calls.push_back(SiblingCall { std::string(entry), errors, ini });
}

std::vector<SiblingCall> SiblingCalls()
{
    CallLog& log = Log();
    const std::lock_guard lock(log.mutex);
    // The copy is made before the lock is released.
    return log.calls;
}

void ClearSiblingCalls()
{
    CallLog& log = Log();
    const std::lock_guard lock(log.mutex);
    log.calls.clear();
}

} // namespace tv
