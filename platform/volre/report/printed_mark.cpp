/*
 * Sets the Printed flag on one inventory document, addressed by site and system number, over the
 * current SQL connection. Connecting, preparing, binding and running each return their own message
 * on failure, so an empty result means the update ran or there was nothing to mark.
 */
#include "platform/volre/report/printed_mark.h"

#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"

namespace tv {

std::string MarkDocumentPrinted(std::string_view module, std::string_view site, Long sys)
{
    // The module code is compared without trailing padding or case, so "in  " counts as IN.
    if (Upper(TrimRight(module)) != "IN" || sys == 0) {
        return {};
    }
    auto connection = sql::Connection::Current();
    if (!connection) {
        return connection.Message();
    }
    auto statement
        = connection.Value()->Prepare("update DBA.INTransHdr set Printed = 1 where SiteID = ?1 and Sys = ?2");
    if (!statement) {
        return statement.Message();
    }
    const std::string site_text(TrimRight(site));
    if (const sql::Status bound = statement.Value().BindText(1, site_text); !bound) {
        return bound.Message();
    }
    if (const sql::Status bound = statement.Value().BindInt(2, sys); !bound) {
        return bound.Message();
    }
    if (const sql::Status run = statement.Value().Run(); !run) {
        return run.Message();
    }
    return {};
}

} // namespace tv
