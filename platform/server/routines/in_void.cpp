// IN_Void(site, sys, login): voids an open inventory document. The stored document decides, not the
// caller's copy of it: another clerk may have approved or posted it since the caller last read it.
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

sql::Result<Value> VoidDocument(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 3, "site, sys, login"); !counted.IsOk()) {
        return counted.GetError();
    }
    auto document = ReadDocument(arguments);
    if (!document.IsOk()) {
        return document.GetError();
    }
    const StoredDocument& stored = document.Value();
    if (stored.IsVoid()) {
        return Refusal(stored.Describe() + " is already void");
    }
    if (stored.IsPosted()) {
        return Refusal(stored.Describe() + " is posted and cannot be voided");
    }
    if (stored.IsApproved()) {
        return Refusal(stored.Describe() + " is approved and cannot be voided");
    }
    auto detail_approved = IsDetailApproved(stored);
    if (!detail_approved.IsOk()) {
        return detail_approved.GetError();
    }
    if (detail_approved.Value()) {
        return Refusal(stored.Describe() + " has been approved by an approver and cannot be voided");
    }
    if (sql::Status open = RequireOpenPeriod(stored, "voided"); !open.IsOk()) {
        return open.GetError();
    }
    auto written = Execute("UPDATE INTransHdr SET Void_ = 1, Changed_by = ? WHERE SiteID = ? AND Sys = ?",
        { Value(LoginOf(arguments[2])), Value(stored.site), Value(stored.sys) });
    if (!written.IsOk()) {
        return written.GetError();
    }
    return Value();
}

const RoutineRegistration k_in_void { "IN_Void", RoutineKind::Writing, VoidDocument };

} // namespace

} // namespace tv::server
