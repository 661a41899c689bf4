/*
 * Defines the per-thread request codes, the shared GLO and each thread's own context.
 */
#include "platform/volre/globals.h"

namespace tv {

thread_local Byte GlobalRequest = 0;
thread_local Byte GlobalResponse = 0;
thread_local Byte VcrRequest = 0;

Globals GLO;

ThreadGlobals& ThisThreadGlobals()
{
    thread_local ThreadGlobals globals;
    return globals;
}

} // namespace tv
