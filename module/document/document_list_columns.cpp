/*
 * Finds a field's select number by a search of kListFields that ignores case: "int4:trno" at index
 * 3 gives 4.
 */
#include "module/document/document_list_columns.h"

#include "platform/runtime/text.h"

namespace tv::document_list {

int SelectNumber(std::string_view name)
{
    for (std::size_t at = 0; at < kListFields.size(); ++at) {
        if (EqualIgnoringCase(kListFields[at].name, name)) {
            return static_cast<int>(at) + 1;
        }
    }
    return 0;
}

} // namespace tv::document_list
