/*
 * Decides whether a stored document has enough approvals. ApprovalsSuffice gets the governing rule
 * from RuleForDocument, which reads the header's type and amount and passes them to RuleForType;
 * that finds the amount band and has ReadRule load its row. A rule with pk 0 travels the same path
 * and means that no rule applies, which is an answer and not an error. The approvals are then
 * counted by approver or by group and compared with what Needed returns.
 */
#include "platform/server/routines/approval_rules.h"

#include "platform/runtime/text.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"

#include <algorithm>

namespace tv::server::approval {

namespace {

using namespace documents;

sql::Result<Rule> ReadRule(std::int64_t pk)
{
    Rule rule;
    // 0 is what QueryInt gives when no band matched, so the default rule goes back without a read.
    if (pk == 0) {
        return rule;
    }
    // One read of the rule's row; a missing row or value reads as 0, as a count would.
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    auto read = connection.Value()->Prepare(
        "SELECT Sequential, Partial, Minimal, \"Group\" FROM ZVApprovalSetDtl WHERE PK = ?");
    if (!read.IsOk()) {
        return read.GetError();
    }
    sql::Statement& row = read.Value();
    if (sql::Status bound = row.BindInt(1, pk); !bound.IsOk()) {
        return bound.GetError();
    }
    auto stepped = row.Step();
    if (!stepped.IsOk()) {
        return stepped.GetError();
    }
    const bool found = stepped.Value();
    rule.pk = pk;
    // Columns are numbered from 0, bound parameters from 1. Sequential and partial need exactly 1,
    // while any non-zero group value makes the rule count by groups.
    rule.sequential = found && row.ColumnInt(0) == 1;
    rule.partial = found && row.ColumnInt(1) == 1;
    rule.minimal = found ? row.ColumnInt(2) : 0;
    rule.by_group = found && row.ColumnInt(3) != 0;
    return rule;
}

// How many approvals (of approvers, or of groups) the rule needs out of `available`.
std::int64_t Needed(const Rule& rule, std::int64_t available)
{
    if (rule.pk == 0) {
        return 1;
    }
    // A rule that is not partial wants everyone: 5 approvers need 5 approvals.
    if (!rule.partial) {
        return available;
    }
    // The minimum is fitted between 1 and what is available: a minimal of 3 with 2 approvers needs
    // 2, a minimal of 0 needs 1. The inner max keeps the upper bound at 1 or more, because clamp
    // is undefined when the bounds cross.
    return std::clamp<std::int64_t>(rule.minimal, 1, std::max<std::int64_t>(available, 1));
}

} // namespace

// BETWEEN includes both ends, so an amount on a shared border fits two bands and the ordering
// picks the one that starts lower. With bands 0 to 1000000 and 1000000 to 2000000, an amount of
// 100 (1000000 units) takes the first.
sql::Result<Rule> RuleForType(std::string_view trtype, std::int64_t amount_units)
{
    auto pk = QueryInt("SELECT d.PK FROM ZVTRType t JOIN ZVApprovalSetDtl d ON d.AppSetID = t.AppSetID "
                       "WHERE t.TrType = ? AND t.AppSetID <> '' AND ? BETWEEN d.FromAmount AND d.ToAmount "
                       "ORDER BY d.FromAmount, d.PK LIMIT 1",
        { Value(std::string(TrimRight(trtype))), Value(amount_units) });
    if (!pk.IsOk()) {
        return pk.GetError();
    }
    return ReadRule(pk.Value());
}

sql::Result<Rule> RuleForDocument(std::string_view site, std::int64_t sys)
{
    // The approval amount of vSumINTransDtl is the sum of the document's lines' net amounts, which the server
    // keeps in the header's NetAmt whenever a line changes; a header without lines has none.
    const std::vector<Value> key { Value(std::string(TrimRight(site))), Value(sys) };
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    auto read = connection.Value()->Prepare(
        "SELECT h.TrType, CASE WHEN EXISTS (SELECT 1 FROM INTransDtl d WHERE d.SiteID = h.SiteID AND d.Sys = h.Sys) "
        "THEN coalesce(h.NetAmt, 0) ELSE 0 END FROM INTransHdr h WHERE h.SiteID = ? AND h.Sys = ?");
    if (!read.IsOk()) {
        return read.GetError();
    }
    sql::Statement& header = read.Value();
    if (sql::Status bound = header.BindAll(key); !bound.IsOk()) {
        return bound.GetError();
    }
    auto stepped = header.Step();
    if (!stepped.IsOk()) {
        return stepped.GetError();
    }
    // A document that does not exist gets the empty rule, not an error; a caller that must know
    // whether it exists has to check that itself.
    if (!stepped.Value()) {
        return Rule {};
    }
    return RuleForType(header.ColumnText(0), header.ColumnInt(1));
}

sql::Result<bool> ApprovalsSuffice(std::string_view site, std::int64_t sys)
{
    auto rule = RuleForDocument(site, sys);
    if (!rule.IsOk()) {
        return rule.GetError();
    }
    const std::vector<Value> key { Value(std::string(TrimRight(site))), Value(sys) };
    const bool with_rule = rule.Value().pk != 0;
    // The same choice steers both counts below, so that approvers are compared with approvers and
    // groups with groups.
    const bool by_group = with_rule && rule.Value().by_group;
    // Under a rule its approvers count, whatever rows remain; without one the rows themselves.
    auto available = with_rule
        ? QueryInt(by_group ? "SELECT count(DISTINCT GroupNo) FROM ZVApprovalSetUser WHERE PK = ?"
                            : "SELECT count(*) FROM ZVApprovalSetUser WHERE PK = ?",
            { Value(rule.Value().pk) })
        : QueryInt("SELECT count(*) FROM INTransHdrApproval WHERE SiteID = ? AND Sys = ?", key);
    // By groups, several approvals from one group count once: approved rows of groups 1, 1 and 2
    // give 2.
    auto approved = QueryInt(by_group ? "SELECT count(DISTINCT GroupNo) FROM INTransHdrApproval "
                                        "WHERE SiteID = ? AND Sys = ? AND Approved = 1"
                                      : "SELECT count(*) FROM INTransHdrApproval "
                                        "WHERE SiteID = ? AND Sys = ? AND Approved = 1",
        key);
    if (!available.IsOk()) {
        return available.GetError();
    }
    if (!approved.IsOk()) {
        return approved.GetError();
    }
    // Must come before the comparison: with nobody available, a rule that is not partial needs 0
    // approvals, and 0 >= 0 would approve the document.
    if (available.Value() == 0) {
        return false;
    }
    return approved.Value() >= Needed(rule.Value(), available.Value());
}

// Case and trailing blanks are ignored, so "in " passes as well.
sql::Status ExpectInventoryModule(const Value& module)
{
    if (!EqualIgnoringCase(TrimRight(module.ToText()), "IN")) {
        return Refusal("approval rows are kept for module IN only, not " + module.ToText());
    }
    return sql::Status::Ok();
}

} // namespace tv::server::approval
