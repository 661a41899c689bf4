/*
 * Finds or updates table managers by walking the calling thread's list, so the managers of other
 * threads keep the error manager they have.
 */
#include "platform/volre/table_catalog.h"

#include "platform/runtime/text.h"

namespace tv {

FileManager* FindFileManager(std::string_view table)
{
    for (FileManager* manager : ThisThreadFileManagers()) {
        if (EqualIgnoringCase(manager->Meta().Name(), table)) {
            return manager;
        }
    }
    return nullptr;
}

void SetErrorsOnThisThread(ErrorClass* errors)
{
    for (FileManager* manager : ThisThreadFileManagers()) {
        manager->SetErrors(errors);
    }
}

} // namespace tv
