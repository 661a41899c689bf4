#pragma once

#include "platform/volre/file_manager.h"

#include <span>
#include <string_view>

namespace tv {

// The calling thread's table manager of every declared table and view.
std::span<FileManager* const> ThisThreadFileManagers();
// By table name (INTRANSHDR), ignoring case; null when there is none.
FileManager* FindFileManager(std::string_view table);
// Gives every table manager of the calling thread the error manager.
void SetErrorsOnThisThread(ErrorClass* errors);

} // namespace tv
