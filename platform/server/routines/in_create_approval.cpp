// INCreate_INTransHdr_Approval(site, sys, trtype, approval amount): rebuilds the document's approval rows.
// The approvers are those of the rule of the type's approval set whose band holds the amount, numbered
// 1, 2, ... in their set order; without a rule every user of the type may approve (group 1). An approver
// who stays keeps an approval already given. A posted or void document keeps its rows: it is refused.
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/approval_rules.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

// Amounts are handled as whole units of 1/10000, so "12.5" becomes 125000 before the approval
// bands are searched.
constexpr int kAmountScale = 4;

// Blank text counts as 0, so the rule is then looked up for a zero amount; other text that does
// not parse as a number is refused rather than read as 0.
sql::Result<std::int64_t> AmountUnits(const Value& argument)
{
    const std::string text(Trim(argument.ToText()));
    if (text.empty()) {
        return std::int64_t { 0 };
    }
    const std::optional<Decimal> amount = Decimal::Parse(text);
    if (!amount) {
        return Refusal("the approval amount \"" + text + "\" is not a number");
    }
    return amount->ToUnits(kAmountScale);
}

// Copies only the rows with Approved = 1 aside. It has to run before WriteApprovers, which deletes
// the rows these approvals are read from.
sql::Status KeepEarlierApprovals(const StoredDocument& document)
{
    // A temp table lives as long as its connection, so a later call on the same connection finds
    // it already there. NOCASE lets the join in WriteApprovers match approver IDs that differ only
    // in case.
    auto kept = Execute("CREATE TEMP TABLE IF NOT EXISTS tv_kept_approvals (ApproverID TEXT COLLATE NOCASE, "
                        "ApprovedDate TEXT)");
    if (!kept.IsOk()) {
        return kept.GetError();
    }
    // Rows of an earlier call may still be here; left in place, they would pass another document's
    // approvals on to this one.
    if (auto cleared = Execute("DELETE FROM temp.tv_kept_approvals"); !cleared.IsOk()) {
        return cleared.GetError();
    }
    auto copied = Execute("INSERT INTO temp.tv_kept_approvals SELECT ApproverID, ApprovedDate FROM INTransHdrApproval "
                          "WHERE SiteID = ? AND Sys = ? AND Approved = 1",
        { Value(document.site), Value(document.sys) });
    if (!copied.IsOk()) {
        return copied.GetError();
    }
    return sql::Status::Ok();
}

// Replaces all approval rows of the document. An approver who is no longer in the set or among the
// type's users gets no new row, and an earlier approval goes with the old one.
sql::Status WriteApprovers(const StoredDocument& document, const approval::Rule& rule)
{
    const std::vector<Value> key { Value(document.site), Value(document.sys) };
    if (auto dropped = Execute("DELETE FROM INTransHdrApproval WHERE SiteID = ? AND Sys = ?", key); !dropped.IsOk()) {
        return dropped.GetError();
    }
    // A pk of 0 means no rule was found. Either way the rows are renumbered without gaps: set
    // users numbered 5 and 9, of whom only 9 had approved, become row 1 with Approved 0 and no
    // date, and row 2 with Approved 1 and its earlier date. The left join is what keeps approvers
    // without an earlier approval.
    sql::Result<std::int64_t> written = rule.pk != 0
        ? Execute("INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo, "
                  "ApprovedDate) SELECT ?1, ?2, row_number() OVER (ORDER BY u.ApproverNo), u.ApproverID, "
                  "CASE WHEN k.ApproverID IS NULL THEN 0 ELSE 1 END, u.GroupNo, k.ApprovedDate "
                  "FROM ZVApprovalSetUser u LEFT JOIN temp.tv_kept_approvals k ON k.ApproverID = u.ApproverID "
                  "WHERE u.PK = ?3 ORDER BY u.ApproverNo",
            { Value(document.site), Value(document.sys), Value(rule.pk) })
        : Execute("INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo, "
                  "ApprovedDate) SELECT ?1, ?2, row_number() OVER (ORDER BY u.LoginID), u.LoginID, "
                  "CASE WHEN k.ApproverID IS NULL THEN 0 ELSE 1 END, 1, k.ApprovedDate "
                  "FROM ZVTRTypeUsers u LEFT JOIN temp.tv_kept_approvals k ON k.ApproverID = u.LoginID "
                  "WHERE u.TrType = ?3 ORDER BY u.LoginID",
            { Value(document.site), Value(document.sys), Value(document.trtype) });
    if (!written.IsOk()) {
        return written.GetError();
    }
    return sql::Status::Ok();
}

// Every argument check, the document's state and the rule lookup come before the first change to
// the approval rows, so a refusal leaves them untouched.
sql::Result<Value> RebuildApprovals(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 4, "site, sys, trtype, approval amount"); !counted.IsOk()) {
        return counted.GetError();
    }
    const std::optional<Decimal> sys = Decimal::Parse(Trim(arguments[1].ToText()));
    if (!sys) {
        return Refusal("the system number \"" + arguments[1].ToText() + "\" is not a number");
    }
    auto document = ReadDocument(TrimRight(arguments[0].ToText()), sys->ToInt());
    if (!document.IsOk()) {
        return document.GetError();
    }
    // An approved document that is not yet posted still passes and can be rebuilt.
    if (document.Value().IsPosted() || document.Value().IsVoid()) {
        return Refusal(document.Value().Describe() + " is posted or void; its approvers stay as they are");
    }
    auto amount = AmountUnits(arguments[3]);
    if (!amount.IsOk()) {
        return amount.GetError();
    }
    const std::string trtype(TrimRight(arguments[2].ToText()));
    // A blank type argument falls back on the type stored in the header.
    auto rule = approval::RuleForType(trtype.empty() ? document.Value().trtype : trtype, amount.Value());
    if (!rule.IsOk()) {
        return rule.GetError();
    }
    if (sql::Status kept = KeepEarlierApprovals(document.Value()); !kept.IsOk()) {
        return kept.GetError();
    }
    if (sql::Status written = WriteApprovers(document.Value(), rule.Value()); !written.IsOk()) {
        return written.GetError();
    }
    return Value();
}

const RoutineRegistration k_create_approval { "INCreate_INTransHdr_Approval", RoutineKind::Writing, RebuildApprovals };

} // namespace

} // namespace tv::server
