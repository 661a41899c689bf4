#pragma once

#include <string>

namespace tv {

// What the last table, view or pass-through operation of this thread left behind: the platform's
// ERRORCODE(), ERROR() and FILEERROR().
struct FileErrorStatus {
    int code = 0;
    // The platform's own description of the code ("Record Not Found").
    std::string text;
    // The database's message for a failed statement, empty otherwise.
    std::string file_message;
    // The table or view the operation was on.
    std::string table;
};

const FileErrorStatus& LastFileError();
int ErrorCode();
// The file-error message shown to the operator: the database's message, else the code's description.
std::string FileErrorMessage();

void SetFileError(int code, std::string table, std::string file_message);
void ClearFileError();

std::string ErrorCodeText(int code);

} // namespace tv
