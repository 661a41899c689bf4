// GetPK_Approval(site, sys, module) -> the PK of the ZVApprovalSetDtl rule that governs the document: the
// rule of its type's approval set whose amount band holds the approval amount of its lines; 0 when there is
// none (no set, no band, or no such document).
#include "platform/server/routines.h"
#include "platform/server/routines/approval_rules.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

sql::Result<Value> ApprovalRuleOf(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 3, "site, sys, module"); !counted.IsOk()) {
        return counted.GetError();
    }
    if (sql::Status module = approval::ExpectInventoryModule(arguments[2]); !module.IsOk()) {
        return module.GetError();
    }
    auto rule = approval::RuleForDocument(arguments[0].ToText(), arguments[1].ToInt());
    if (!rule.IsOk()) {
        return rule.GetError();
    }
    return Value(rule.Value().pk);
}

const RoutineRegistration k_get_pk_approval { "GetPK_Approval", RoutineKind::Reading, ApprovalRuleOf };

} // namespace

} // namespace tv::server
