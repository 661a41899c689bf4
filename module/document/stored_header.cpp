/*
 * Each answer comes from one pass-through query keyed by INT4's SiteID and Sys, so the stored row
 * decides and not the flags in the buffer.
 */
#include "module/document/stored_header.h"

#include "module/frame/pass_through_sql.h"
#include "platform/volre/records.h"

#include <vector>

namespace tv {

namespace {

constexpr const char* kStoredApproved
    = "select 1 where exists (select 1 from DBA.INTransHdr where SiteID = ? and Sys = ? and approved = 1)";
constexpr const char* kStoredVoid
    = "select 1 where exists (select 1 from DBA.INTransHdr where SiteID = ? and Sys = ? and void_ = 1)";

bool StoredHeaderHas(const char* statement)
{
    const std::vector<Value> key { Value(INT4.SiteID.Trimmed()), Value(INT4.Sys) };
    const PassThroughAnswer answer = PassThroughSql({ statement, key, ResultField::AsLong });
    // The select gives 1 or no row at all, so a header that is not stored answers no.
    return answer.failed || answer.value.ToInt() == 1;
}

} // namespace

bool StoredHeaderApproved()
{
    return StoredHeaderHas(kStoredApproved);
}

bool StoredHeaderVoid()
{
    return StoredHeaderHas(kStoredVoid);
}

} // namespace tv
