/*
 * Returns references to the two globals, so callers can assign through them.
 */
#include "platform/volre/framework/request_globals.h"

#include "platform/volre/globals.h"

namespace tv::framework {

Byte& RequestGlobal()
{
    return GlobalRequest;
}

Byte& ResponseGlobal()
{
    return GlobalResponse;
}

} // namespace tv::framework
