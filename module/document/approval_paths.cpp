/*
 * Carries out approving and unapproving, from the entry points for the list, the form and the
 * immediate path down to the update of one approval row. An entry point builds a CheckRun, the
 * steps of the document kind are run over it, and the row is written only when they all pass. INT4
 * must hold the header on entry. INT6 is a working buffer that the checks overwrite, so the
 * approver's number travels in the CheckRun and the row is fetched again before each write.
 */
#include "module/document/approval.h"
#include "module/document/approval_checks.h"
#include "module/document/approval_messages.h"
#include "module/frame/pass_through_sql.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/volre/records.h"

namespace tv::approval {

namespace {

constexpr std::string_view kRuleCall = "select \"DBA\".GetPK_Approval(?, ?, ?)";
constexpr std::string_view kLogCall = "NoResultCall \"DBA\".ZVInsert_ZVExceptionLog(?, ?, ?, ?, ?)";

// The tables the rules read and write, open while a path runs.
class OpenTables {
public:
    OpenTables()
    {
        for (FileManager* file : m_files) {
            file->Open();
        }
    }

    // Closing in the destructor covers the early returns of the functions below, whichever check
    // stops them.
    ~OpenTables()
    {
        for (FileManager* file : m_files) {
            file->Close();
        }
    }

    // A copy would close the same tables a second time.
    OpenTables(const OpenTables&) = delete;
    OpenTables& operator=(const OpenTables&) = delete;

private:
    std::array<FileManager*, 7> m_files { &Access::INTRANSHDR, &Access::INTRANSDTL, &Access::INTRANSHDRAPPROVAL,
        &Access::ZVAPPROVALSETDTL, &Access::ZVSETUP, &Access::GLCOSTCENTER, &Access::ZVTRTYPE };
};

bool FetchRow(Short number)
{
    INT6.SiteID = INT4.SiteID.Trimmed();
    INT6.Sys = INT4.Sys;
    INT6.ApproverNo = number;
    return Access::INTRANSHDRAPPROVAL.TryFetch(INT6.KEY1) == 0;
}

// W: the approver's row marked approved today. Approving changes nothing else: the header is not written
// back, so that nothing another window stored on it meanwhile is lost (the server derives its approved flag).
// The list's row is read again first: a header gone since it was highlighted is not approved.
Outcome WriteApproval(Short number, Path path)
{
    // The checks may have left another row in INT6. For approver 3 of a sequential rule, Order
    // fetches row 2; without this fetch row 2 would be marked approved.
    if (!FetchRow(number)) {
        return Outcome::RowMissing;
    }
    if (path == Path::List && Access::INTRANSHDR.TryFetch(INT4.KEY1) != 0) {
        return Outcome::RowMissing;
    }
    INT6.Approved = 1;
    INT6.ApprovedDate = Clock::Today();
    return Access::INTRANSHDRAPPROVAL.Update() == 0 ? Outcome::Written : Outcome::Refused;
}

// Meant for a verdict that stopped the run; callers test for Pass first, since Pass would come out
// as Ended.
Outcome FromVerdict(Verdict verdict)
{
    return verdict == Verdict::Refused ? Outcome::Refused : Outcome::Ended;
}

Outcome Approve(CheckRun& run, std::span<const Step> steps)
{
    OpenTables tables;
    if (const Verdict verdict = RunSteps(steps, run); verdict != Verdict::Pass) {
        return FromVerdict(verdict);
    }
    return WriteApproval(run.approver.number, run.path);
}

void FetchType()
{
    ZVT.TrType = INT4.TrType.Trimmed();
    Access::ZVTRTYPE.TryFetch(ZVT.KEY1);
}

} // namespace

// Asks the server for the rule's key, then reads the flags from that row. A key of 0 means no rule
// applies and returns the defaults before the table is opened. The function opens the table
// itself, so it also works outside a running path.
Rule ReadRule(Path path)
{
    Rule rule;
    rule.pk = static_cast<Long>(ReadNumber(
        Statement::GetPkApproval, path, kRuleCall, { Value(INT4.SiteID.Trimmed()), Value(INT4.Sys), Value("IN") }));
    if (rule.pk == 0) {
        return rule;
    }
    Access::ZVAPPROVALSETDTL.Open();
    ZVA2.PK = rule.pk;
    rule.found = Access::ZVAPPROVALSETDTL.TryFetch(ZVA2.PK_) == 0;
    if (rule.found) {
        rule.sequential = ZVA2.Sequential;
        rule.partial = ZVA2.Partial;
        rule.minimal = ZVA2.Minimal;
        rule.group = ZVA2.Group;
    }
    Access::ZVAPPROVALSETDTL.Close();
    return rule;
}

std::string SequentialText(const Rule& rule)
{
    if (rule.sequential != 1) {
        return "Not Sequential";
    }
    return rule.group == 1 ? "Sequential, Group" : "Sequential, No Group";
}

std::string PartialText(const Rule& rule)
{
    return rule.partial == 1 ? "Partial, Minimal = " + Decimal(rule.minimal).ToText() : "Not Partial";
}

// Takes the row from INT6, so it must run while the row being unapproved is still there. Login
// CLERK on its own row of GR15 gives "User CLERK unapprove trno: GR15"; on another's row it starts
// with "Supervisor (CLERK)".
std::string UnapproveLogText()
{
    const bool own_row = Upper(INT6.ApproverID.Trimmed()) == LoginUpper();
    const std::string who = own_row ? "User " + Login() : "Supervisor (" + Login() + ")";
    return who + " unapprove trno: " + INT4.TrNo.Trimmed();
}

Outcome ApproveFromList(const DocumentKind& kind, const Approver& approver, const InvoiceFacts& facts)
{
    CheckRun run { kind, Path::List, approver, Rule {}, facts };
    return Approve(run, kind.list_steps);
}

Outcome ApproveFromForm(const DocumentKind& kind, const Approver& approver, const Rule& rule, const InvoiceFacts& facts,
    const FormHooks& hooks)
{
    if (INT4.Void_ == 1) {
        return Outcome::Ended;
    }
    // FetchType needs its table open before Approve opens the set for itself.
    OpenTables tables;
    FetchType();
    CheckRun run { kind, Path::Form, approver, rule, facts, &hooks };
    return Approve(run, kind.form_steps);
}

Outcome ApproveTransaction(
    const DocumentKind& kind, const Approver& approver, Short& sequential, const InvoiceFacts& facts)
{
    if (INT4.Void_ == 1) {
        return Outcome::Ended;
    }
    Rule flags;
    flags.sequential = sequential;
    CheckRun run { kind, Path::Immediate, approver, flags, facts };
    run.keep_sequential_without_rule = true;
    const Outcome outcome = Approve(run, kind.immediate_steps);
    // Hands back the flag the checks used, even after a refusal. A caller's 1 stays 1 when no rule
    // row is found, and becomes 0 when the rule found has Sequential = 0.
    sequential = run.rule.sequential;
    return outcome;
}

Outcome ApproveImmediately(
    const DocumentKind& kind, bool ticked_and_visible, Short& sequential, const InvoiceFacts& facts)
{
    OpenTables tables;
    INT6.SiteID = INT4.SiteID.Trimmed();
    INT6.Sys = INT4.Sys;
    INT6.ApproverID = Login();
    if (Access::INTRANSHDRAPPROVAL.TryFetch(INT6.KEY2) != 0 || !ticked_and_visible) {
        return Outcome::Ended;
    }
    // Copied out of INT6 now, because the checks fetch other rows into that buffer.
    const Approver approver { INT6.ApproverNo, INT6.GroupNo };
    return ApproveTransaction(kind, approver, sequential, facts);
}

Outcome UnapproveTransaction(const DocumentKind& kind, const Approver& approver, const Rule& rule)
{
    if (INT4.Void_ == 1) {
        return Outcome::Ended;
    }
    OpenTables tables;
    FetchType();
    // A named object is needed because CheckRun keeps only a reference to the facts.
    const InvoiceFacts no_facts;
    CheckRun run { kind, Path::Form, approver, rule, no_facts };
    if (const Verdict verdict = RunSteps(kind.unapprove_steps, run); verdict != Verdict::Pass) {
        return FromVerdict(verdict);
    }
    // UnapproveOrder may have left the next approver's row in INT6, so the row to change is read
    // again. The log text below depends on it too.
    if (!FetchRow(approver.number)) {
        return Outcome::RowMissing;
    }
    INT6.Approved = 0;
    INT6.ApprovedDate = Date();
    // The log tells of an unapproval that happened: the row is saved first. A failed log entry is shown and the
    // unapproval stands.
    if (Access::INTRANSHDRAPPROVAL.Update() != 0) {
        return Outcome::Refused;
    }
    PassThroughSql(
        { kLogCall, { Value(0), Value(UnapproveLogText()), Value("IN"), Value("Transactions"), Value("Approve") },
            ResultField::None, VariantOf(Statement::ExceptionLog, Path::Form) });
    return Outcome::Written;
}

} // namespace tv::approval
