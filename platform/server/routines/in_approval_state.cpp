// IN_ApprovalState(site, sys) -> 1 when the document's approval rows make it approved, else 0. The server's
// triggers on INTransHdrApproval keep INTransHdr.Approved equal to it, so no client writes that flag.
#include "platform/server/routines.h"
#include "platform/server/routines/approval_rules.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

sql::Result<Value> ApprovalState(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 2, "site, sys"); !counted.IsOk()) {
        return counted.GetError();
    }
    auto approved = approval::ApprovalsSuffice(arguments[0].ToText(), arguments[1].ToInt());
    if (!approved.IsOk()) {
        return approved.GetError();
    }
    return Value(approved.Value() ? 1 : 0);
}

const RoutineRegistration k_approval_state { "IN_ApprovalState", RoutineKind::Reading, ApprovalState };

} // namespace

} // namespace tv::server
