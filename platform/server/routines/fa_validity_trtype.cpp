// FA_ValidityTRType(site, sys) -> 1 when every line of the document that names a fixed asset (FA_No) names
// a fixed-asset acquisition (FA_Trans, Transcode 1) of the document's site; 0 when one does not, or when the
// document does not exist.
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

sql::Result<Value> FixedAssetTypeValid(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 2, "site, sys"); !counted.IsOk()) {
        return counted.GetError();
    }
    auto valid = QueryInt("SELECT EXISTS (SELECT 1 FROM INTransHdr h WHERE h.SiteID = ?1 AND h.Sys = ?2) "
                          "AND NOT EXISTS (SELECT 1 FROM INTransDtl d WHERE d.SiteID = ?1 AND d.Sys = ?2 "
                          "AND coalesce(d.FA_No, '') <> '' AND NOT EXISTS (SELECT 1 FROM FA_Trans f "
                          "WHERE f.TRNo = d.FA_No AND f.SiteID = d.SiteID AND f.Transcode = 1))",
        { Value(arguments[0].ToText()), Value(arguments[1].ToInt()) });
    if (!valid.IsOk()) {
        return valid.GetError();
    }
    return Value(valid.Value());
}

const RoutineRegistration k_fa_validity { "FA_ValidityTRType", RoutineKind::Reading, FixedAssetTypeValid };

} // namespace

} // namespace tv::server
