/*
 * Keeps the outcome of the last file operation per thread, so threads do not see each other's
 * errors. SetFileError replaces the four fields together and ClearFileError empties them.
 */
#include "platform/volre/error_status.h"

#include "platform/volre/error_codes.h"

#include <utility>

namespace tv {

namespace {
thread_local FileErrorStatus t_status;
}

// The reference follows the thread's live status: a later operation on this thread changes what it
// shows, so copy it to keep it.
const FileErrorStatus& LastFileError()
{
    return t_status;
}

int ErrorCode()
{
    return t_status.code;
}

std::string FileErrorMessage()
{
    return t_status.file_message.empty() ? t_status.text : t_status.file_message;
}

void SetFileError(int code, std::string table, std::string file_message)
{
    t_status.code = code;
    t_status.text = ErrorCodeText(code);
    t_status.table = std::move(table);
    t_status.file_message = std::move(file_message);
}

void ClearFileError()
{
    t_status = FileErrorStatus {};
}

std::string ErrorCodeText(int code)
{
    switch (code) {
    case kErrorNone:
        return {};
    case kErrorFileNotFound:
        return "File Not Found";
    case kErrorNoRecord:
        return "Record Not Available";
    case kErrorFileNotOpen:
        return "File Not Open";
    case kErrorDuplicateKey:
        return "Creates Duplicate Key";
    case kErrorInvalidKey:
        return "Invalid Key";
    case kErrorFileSystem:
        return "File System Error";
    case kErrorViewSetupReentered:
        return "Views set up again while being set up";
    default:
        // An unlisted code keeps its number: 99 gives "Error 99".
        return "Error " + std::to_string(code);
    }
}

} // namespace tv
