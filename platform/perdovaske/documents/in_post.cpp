/*
 * Posts the document under the trimmed current login and turns a refusal or a failed statement
 * into a Stop box and false.
 */
#include "platform/perdovaske/documents/document_messages.h"
#include "platform/perdovaske/documents/document_posting.h"
#include "platform/perdovaske/documents/document_procedures.h"
#include "platform/volre/globals.h"

namespace tv {

bool IN_POST(std::string_view site, Long sys)
{
    const sql::Status posted = perdovaske::PostInventoryDocument(site, sys, GLO.CurrentLogin.Get().Trimmed());
    if (!posted.IsOk()) {
        perdovaske::Tell(posted.Message(), perdovaske::kPostTitle, Icon::Stop);
        return false;
    }
    return true;
}

} // namespace tv
