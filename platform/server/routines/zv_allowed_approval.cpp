// The order of a rule by groups: groups approve in ascending group number, and a group has done its part
// once one of its approvers has approved.
// ZV_AllowedToApprove(site, sys, module, approver no, group no) -> 1 when every lower group of the document
// has an approval, else 0.
// ZV_AllowedToUnapprove(site, sys, module, group no) -> 1 when no higher group of the document has an
// approval, else 0.
#include "platform/server/routines.h"
#include "platform/server/routines/approval_rules.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

sql::Result<Value> AllowedToApprove(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 5, "site, sys, module, approver no, group no");
        !counted.IsOk()) {
        return counted.GetError();
    }
    if (sql::Status module = approval::ExpectInventoryModule(arguments[2]); !module.IsOk()) {
        return module.GetError();
    }
    auto waiting = QueryInt("SELECT EXISTS (SELECT 1 FROM INTransHdrApproval a WHERE a.SiteID = ?1 AND a.Sys = ?2 "
                            "AND a.GroupNo < ?3 AND NOT EXISTS (SELECT 1 FROM INTransHdrApproval b "
                            "WHERE b.SiteID = a.SiteID AND b.Sys = a.Sys AND b.GroupNo = a.GroupNo "
                            "AND b.Approved = 1))",
        { Value(arguments[0].ToText()), Value(arguments[1].ToInt()), Value(arguments[4].ToInt()) });
    if (!waiting.IsOk()) {
        return waiting.GetError();
    }
    return Value(waiting.Value() == 0 ? 1 : 0);
}

sql::Result<Value> AllowedToUnapprove(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 4, "site, sys, module, group no"); !counted.IsOk()) {
        return counted.GetError();
    }
    if (sql::Status module = approval::ExpectInventoryModule(arguments[2]); !module.IsOk()) {
        return module.GetError();
    }
    auto later = QueryInt("SELECT EXISTS (SELECT 1 FROM INTransHdrApproval WHERE SiteID = ? AND Sys = ? "
                          "AND GroupNo > ? AND Approved = 1)",
        { Value(arguments[0].ToText()), Value(arguments[1].ToInt()), Value(arguments[3].ToInt()) });
    if (!later.IsOk()) {
        return later.GetError();
    }
    return Value(later.Value() == 0 ? 1 : 0);
}

const RoutineRegistration k_allowed_to_approve { "ZV_AllowedToApprove", RoutineKind::Reading, AllowedToApprove };
const RoutineRegistration k_allowed_to_unapprove { "ZV_AllowedToUnapprove", RoutineKind::Reading, AllowedToUnapprove };

} // namespace

} // namespace tv::server
