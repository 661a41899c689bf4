/*
 * Saves the INTRANSHDR buffer through two driver calls, one leaving fields out, the other naming
 * them.
 */
#include "module/document/header_writes.h"

#include "platform/volre/records.h"

namespace tv {

int WriteHeaderBack()
{
    return Access::INTRANSHDR.TryUpdateExcept(kHeaderFieldsKeptAsStored);
}

int WriteHeaderFields(std::initializer_list<std::string_view> fields)
{
    return Access::INTRANSHDR.PutFields(fields);
}

} // namespace tv
