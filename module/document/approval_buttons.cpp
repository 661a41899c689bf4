/*
 * Decides whether the approve button of the list and of the form is enabled, and has the server
 * recreate a document's approval rows. The work runs over shared record buffers: INT4 must already
 * hold the document header, and INT6 holds one approval row. The list button fetches that row
 * itself by login, while the form button takes the row it finds in INT6. The list gets its
 * invoiced and returned answers as arguments; the form queries them on the spot.
 */
#include "module/document/approval.h"
#include "module/document/approval_checks.h"
#include "module/document/approval_messages.h"
#include "module/frame/pass_through_sql.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

namespace tv::approval {

namespace {

// Q7: a not-void supplier invoice line names the document as its shipment.
constexpr std::string_view kInvoiced
    = "select 1 where exists (select 1 from DBA.RPTransDtl d join DBA.RPTransHdr h on h.SiteID = d.SiteID"
      " and h.Sys = d.Sys where coalesce(h.Void_, 0) = 0 and d.ShipmentTRNo = ?)";
// A header with a null AutoInvoice fails the "in (0, 1)" test, so its invoice counts for kInvoiced
// but not here.
constexpr std::string_view kInvoicedAutomatically
    = "select 1 where exists (select 1 from DBA.RPTransDtl d join DBA.RPTransHdr h on h.SiteID = d.SiteID"
      " and h.Sys = d.Sys where coalesce(h.Void_, 0) = 0 and h.AutoInvoice in (0, 1) and d.ShipmentTRNo = ?)";
// Q8: a not-void purchase return names the document as the shipment it returns.
constexpr std::string_view kReturned
    = "select 1 where exists (select 1 from DBA.INReturnDtl r join DBA.INTransHdr h on h.SiteID = r.SiteID"
      " and h.Sys = r.Sys where h.TransCode = 2 and coalesce(h.Void_, 0) = 0 and r.ShipmentNo = ?)";
constexpr std::string_view kRebuildCall = "NoResultCall \"DBA\".INCreate_INTransHdr_Approval(?, ?, ?, ?)";

// The list stops the program when the tests fail; the form shows the failure and goes on.
bool Exists(std::string_view statement, Path path)
{
    const FailureVariant variant
        = path == Path::List ? FailureVariant::StopAfterReading : FailureVariant::BoxAfterReading;
    return PassThroughLong({ statement, { Value(INT4.TrNo.Trimmed()) }, ResultField::AsLong, variant }) == 1;
}

// Both sides are upper-cased, so a row for "clerk" belongs to the login "CLERK".
bool OwnRow()
{
    return Upper(INT6.ApproverID.Trimmed()) == LoginUpper();
}

} // namespace

bool IsInvoiced(Path path)
{
    return Exists(path == Path::List ? kInvoiced : kInvoicedAutomatically, path);
}

bool IsReturned(Path path)
{
    return Exists(kReturned, path);
}

ListButton ListApproveButton(bool list_has_rows, bool period_open, bool invoiced, bool returned)
{
    ListButton button;
    Access::INTRANSHDRAPPROVAL.Open();
    INT6.SiteID = INT4.SiteID.Trimmed();
    INT6.Sys = INT4.Sys;
    INT6.ApproverID = Login();
    const bool has_row = Access::INTRANSHDRAPPROVAL.TryFetch(INT6.KEY2) == 0;
    Access::INTRANSHDRAPPROVAL.Close();
    if (!has_row) {
        // INT6 is shared, so the key values set above must not linger and pass for a fetched row.
        INT6.Clear();
        return button;
    }
    button.approver = { INT6.ApproverNo, INT6.GroupNo };
    button.enabled = list_has_rows && period_open && OwnRow() && !invoiced && !returned && INT4.Posted == 0
        && INT4.Void_ == 0 && INT6.Approved == 0;
    return button;
}

// Relies on INT6 already holding the approver's row. Another user's row can be acted on only at
// level 3 and only to unapprove: level 3 with Approved = 0 leaves the button disabled.
FormButton FormApproveButton(bool period_open, bool list_disabled, Long level)
{
    FormButton button;
    button.approver = { INT6.ApproverNo, INT6.GroupNo };
    button.caption = INT6.Approved == 1 ? "Unapprove" : "Approve";
    const bool may_act = OwnRow() || (level == 3 && INT6.Approved == 1);
    // The two local flags stand first, so a user who may not act, or a closed period, costs no
    // server queries.
    button.enabled = may_act && period_open && !IsInvoiced(Path::Form) && !IsReturned(Path::Form) && INT4.Posted == 0
        && INT4.Void_ == 0 && !list_disabled;
    return button;
}

bool RebuildApprovalRows(bool period_open, bool totals_read)
{
    if (INT4.Approved == 1 || INT4.Void_ == 1 || !period_open
        || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") != 0) {
        return false;
    }
    if (!totals_read) {
        Access::VSUMINTRANSDTL.Open();
        VSU.SiteID = INT4.SiteID.Trimmed();
        VSU.Sys = INT4.Sys;
        if (Access::VSUMINTRANSDTL.TryFetch(VSU.PK_) != 0) {
            // When the view has no row for the document, clearing keeps an earlier document's
            // amount out of the call below.
            VSU.Clear();
        }
        Access::VSUMINTRANSDTL.Close();
    }
    const PassThroughAnswer answer = PassThroughSql({ kRebuildCall,
        // The amount is bound as the number it is, never as text a locale could misread.
        { Value(INT4.SiteID.Trimmed()), Value(INT4.Sys), Value(INT4.TrType.Trimmed()),
            Value(Decimal(VSU.ApprovalAmount)) },
        ResultField::None, VariantOf(Statement::Rebuild, Path::Form) });
    return !answer.failed;
}

} // namespace tv::approval
