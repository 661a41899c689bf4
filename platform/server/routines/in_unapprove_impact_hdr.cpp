// IN_UnapproveImpactHdr(group no, site, sys) -> 1 when unapproving that group's approval would take the
// approval away from a receipt that a non-void inspection sheet already uses: the document is approved and
// no other group keeps an approval. Else 0, and the caller checks the inspection sheets itself.
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

sql::Result<Value> UnapproveImpact(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 3, "group no, site, sys"); !counted.IsOk()) {
        return counted.GetError();
    }
    auto impact = QueryInt("SELECT EXISTS (SELECT 1 FROM INTransHdr h WHERE h.SiteID = ?2 AND h.Sys = ?3 "
                           "AND h.Approved = 1 "
                           "AND EXISTS (SELECT 1 FROM INItemInspectSheet s WHERE s.OrderNo = h.TrNo "
                           "AND coalesce(s.Void_, 0) = 0) "
                           "AND NOT EXISTS (SELECT 1 FROM INTransHdrApproval a WHERE a.SiteID = h.SiteID "
                           "AND a.Sys = h.Sys AND a.GroupNo <> ?1 AND a.Approved = 1))",
        { Value(arguments[0].ToInt()), Value(arguments[1].ToText()), Value(arguments[2].ToInt()) });
    if (!impact.IsOk()) {
        return impact.GetError();
    }
    return Value(impact.Value());
}

const RoutineRegistration k_unapprove_impact { "IN_UnapproveImpactHdr", RoutineKind::Reading, UnapproveImpact };

} // namespace

} // namespace tv::server
