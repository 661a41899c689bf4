/*
 * Runs the steps that decide whether a document may be approved or unapproved. RunSteps takes them
 * in the order given and stops at the first verdict other than Pass: Refused follows a message to
 * the user, Ended stops without a refusal message. The steps read the header in INT4 and share one
 * CheckRun. Their order matters, because ReadRule sets the flags in run.rule that Order and
 * UnapproveOrder test. Several steps fetch into INT6, so a caller must fetch its own row again
 * before writing, and must have the tables open beforehand.
 */
#include "module/document/approval_checks.h"

#include "module/document/approval_messages.h"
#include "module/frame/settings.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

namespace tv::approval {

namespace {

// Yields 1 when at least one of the four extra fields is blank although it is demanded: a
// ZVHeaderTransaction row links it to the kind, it has a caption and its lookup flag is 1. With
// String2 blank, an HT2 row, Hdr2Name filled and Lookup2 = 1, the second branch matches. The six
// placeholders take the site, the Sys and then the same kind four times.
constexpr std::string_view kExtraFieldsMissing
    = "select 1 where exists (select 1 from DBA.INTransHdr h, DBA.ZVSetup s where h.SiteID = ? and h.Sys = ?"
      " and s.ID = 1 and ("
      "(coalesce(h.String1, '') = '' and exists (select 1 from DBA.ZVHeaderTransaction t where t.ID = 'HT1'"
      " and t.Transcode = ?) and coalesce(s.Hdr1Name, '') <> '' and s.Lookup1 = 1)"
      " or (coalesce(h.String2, '') = '' and exists (select 1 from DBA.ZVHeaderTransaction t where t.ID = 'HT2'"
      " and t.Transcode = ?) and coalesce(s.Hdr2Name, '') <> '' and s.Lookup2 = 1)"
      " or (coalesce(h.String3, '') = '' and exists (select 1 from DBA.ZVHeaderTransaction t where t.ID = 'HT3'"
      " and t.Transcode = ?) and coalesce(s.Hdr3Name, '') <> '' and s.Lookup3 = 1)"
      " or (coalesce(h.String4, '') = '' and exists (select 1 from DBA.ZVHeaderTransaction t where t.ID = 'HT4'"
      " and t.Transcode = ?) and coalesce(s.Hdr4Name, '') <> '' and s.Lookup4 = 1)))";
// One line at or below zero is enough, so a document with quantities 5 and 0 matches.
constexpr std::string_view kZeroQuantity
    = "select 1 where exists (select 1 from DBA.INTransDtl where SiteID = ? and Sys = ? and QT <= 0)";
constexpr std::string_view kAllocatedTrailer = "select 1 where exists (select 1 from DBA.INTransDtl where SiteID = ?"
                                               " and Sys = ? and LineType = 'T' and Minus_ > 0)";
constexpr std::string_view kNormalLine
    = "select 1 where exists (select 1 from DBA.INTransDtl where SiteID = ? and Sys = ? and LineType = 'N')";
constexpr std::string_view kApprovedFixedAssets
    = "select 1 where exists (select 1 from DBA.FA_Trans f where f.Transcode = 1 and f.Approved = 1 and f.TRNo in"
      " (select d.FA_No from DBA.INTransDtl d where d.SiteID = ? and d.Sys = ? and coalesce(d.FA_No, '') <> ''))";
// Differs from the statement above only in leaving out the Approved test, so it also finds fixed
// asset transactions not yet approved.
constexpr std::string_view kAnyFixedAssets
    = "select 1 where exists (select 1 from DBA.FA_Trans f where f.Transcode = 1 and f.TRNo in"
      " (select d.FA_No from DBA.INTransDtl d where d.SiteID = ? and d.Sys = ? and coalesce(d.FA_No, '') <> ''))";
// An aggregate returns one row even when nothing matches, with a null in it; when several invoices
// match, the highest number is the one reported.
constexpr std::string_view kAllocatingInvoice
    = "select max(h.TRNo) from DBA.RPTransHdr h join DBA.RPTransDtl d on d.SiteID = h.SiteID and d.Sys = h.Sys"
      " where h.Transcode = 1 and coalesce(h.Void_, 0) = 0 and d.AllocateTRNo = ?";
constexpr std::string_view kInvoicePeriod = "select PeriodID from DBA.RPTransHdr where TRNo = ?";
constexpr std::string_view kInspectionSheet
    = "select 1 where exists (select 1 from DBA.INItemInspectSheet where OrderNo = ? and coalesce(Void_, 0) = 0)";
constexpr std::string_view kFixedAssetValidity = "select \"DBA\".FA_ValidityTRType(?, ?)";
constexpr std::string_view kInvoiceValidity = "select \"DBA\".RP_ValidityTRType(?, ?, ?, ?)";
constexpr std::string_view kMfReceiptToInvoice = "select \"DBA\".AP_MFRcpToInv(?)";
constexpr std::string_view kAllowedToApprove = "select \"DBA\".ZV_AllowedToApprove(?, ?, ?, ?, ?)";
constexpr std::string_view kAllowedToUnapprove = "select \"DBA\".ZV_AllowedToUnapprove(?, ?, ?, ?)";
constexpr std::string_view kUnapproveImpact = "select \"DBA\".IN_UnapproveImpactHdr(?, ?, ?)";
constexpr std::string_view kFixedAssetQuestion = "Are you sure you want to unapprove this transaction?|It has some "
                                                 "Fixed Asset transactions and they will be void as the result.";

// The order is that of the "SiteID = ? and Sys = ?" placeholders; callers with more parameters
// append them after these two.
std::vector<Value> DocumentKey()
{
    return { Value(INT4.SiteID.Trimmed()), Value(INT4.Sys) };
}

std::string Number()
{
    return INT4.TrNo.Trimmed();
}

// The approval row (SiteID, Sys, number) into INT6; false when there is none.
bool FetchRow(Short number)
{
    // Overwrites the shared INT6 buffer, so after a call with another number the approver's own
    // row is no longer there.
    INT6.SiteID = INT4.SiteID.Trimmed();
    INT6.Sys = INT4.Sys;
    INT6.ApproverNo = number;
    return Access::INTRANSHDRAPPROVAL.TryFetch(INT6.KEY1) == 0;
}

// A setting that is absent or does not parse as a number reads as 0, which callers comparing with
// 1 take as switched off.
Short ReadSetting(std::string_view key)
{
    const std::optional<Decimal> number = Decimal::Parse(Trim(GetConfig(key, Value("0"))));
    return number ? static_cast<Short>(number->ToInt()) : Short { 0 };
}

Verdict ExtraFields(CheckRun& run)
{
    // The list asks the server about the stored header, whereas the other paths look at the values
    // in the INT4 buffer and at what the form shows.
    if (run.path == Path::List) {
        std::vector<Value> values = DocumentKey();
        for (int k = 0; k < 4; ++k) {
            values.emplace_back(std::string(run.kind.extra_field_kind));
        }
        if (ReadNumber(Statement::ExtraFields, run.path, kExtraFieldsMissing, std::move(values)) == 1) {
            Refuse(Refusal::ExtraFieldsMissing, run.path);
            return Verdict::Refused;
        }
        return Verdict::Pass;
    }
    // On the form and immediate paths a void document, or one for which GETDETAILAPPROVED answers
    // non-zero, is not held up by blank extra fields.
    if (GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") != 0 || INT4.Void_ != 0) {
        return Verdict::Pass;
    }
    ZVS.ID = 1;
    if (Access::ZVSETUP.TryFetch(ZVS.KEY1) != 0) {
        return Verdict::Pass;
    }
    const std::array<bool, 4> empty { INT4.String1.empty(), INT4.String2.empty(), INT4.String3.empty(),
        INT4.String4.empty() };
    const std::array<Short, 4> looked_up { ZVS.Lookup1, ZVS.Lookup2, ZVS.Lookup3, ZVS.Lookup4 };
    for (int k = 1; k <= 4; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        // A field is demanded only while its lookup button is visible. Without hooks this is false
        // for all four fields, so the immediate path passes here; it also guards the use of
        // run.hooks below.
        const bool button_shown = run.hooks != nullptr && run.hooks->lookup_visible && run.hooks->lookup_visible(k);
        if (empty[index] && looked_up[index] == 1 && button_shown) {
            if (run.hooks->focus_extra_field) {
                run.hooks->focus_extra_field(k);
            }
            // Moving the focus to the blank field is the only sign given to the user; no message
            // is shown, hence Ended and not Refused.
            return Verdict::Ended;
        }
    }
    return Verdict::Pass;
}

Verdict Lines(CheckRun& run)
{
    INT2.SiteID = INT4.SiteID.Trimmed();
    INT2.Sys = INT4.Sys;
    // The lookup goes by the key that ties lines to their header, so a failed fetch means the
    // document has no line.
    if (Access::INTRANSDTL.TryFetch(INT2.FK_INTRANSDTL_REF_INTRANSHDR) != 0) {
        Refuse(Refusal::DetailEmpty, run.path);
        return Verdict::Refused;
    }
    return Verdict::Pass;
}

// Applies only when an invoice is to be made with the approval. The server must answer exactly 1
// for the invoice type; any other answer refuses.
Verdict InvoiceType(CheckRun& run)
{
    if (run.facts.make_invoice != 1) {
        return Verdict::Pass;
    }
    const Long valid = ReadNumber(Statement::InvoiceValidity, run.path, kInvoiceValidity,
        { Value(INT4.TrType.Trimmed()), Value(run.facts.invoice_type), Value(run.kind.transcode),
            Value(run.facts.use_project) });
    if (valid != 1) {
        Refuse(Refusal::InvoiceType, run.path);
        return Verdict::Refused;
    }
    // The conditions run from cheapest to dearest: the server function is called only for receipts
    // and only with the setting at 1.
    if (run.kind.transcode == kReceipt.transcode && ReadSetting("PP_UseMFModule") == 1
        && ReadNumber(Statement::FixedAssetValidity, run.path, kMfReceiptToInvoice, { Value(Number()) }) != 1) {
        Refuse(Refusal::QaInspection, run.path);
        return Verdict::Refused;
    }
    return Verdict::Pass;
}

// Guards against rows renumbered or reassigned since the button was set up. If the approver was
// number 2 in group 10 and row 2 now carries group 20 or another login, the approval is refused
// and the form, if it gave a reset hook, is reset.
Verdict RowUnchanged(CheckRun& run)
{
    if (!FetchRow(run.approver.number) || Upper(INT6.ApproverID.Trimmed()) != LoginUpper()
        || INT6.GroupNo != run.approver.group) {
        Refuse(Refusal::ListChanged, run.path);
        if (run.hooks != nullptr && run.hooks->reset) {
            run.hooks->reset();
        }
        return Verdict::Refused;
    }
    return Verdict::Pass;
}

Verdict Order(CheckRun& run)
{
    if (run.rule.sequential != 1) {
        return Verdict::Pass;
    }
    if (run.rule.group == 0) {
        // Only the row directly before is looked at: approver 3 is refused while row 2 has
        // Approved = 0. A missing row passes, which is how the first approver gets through.
        if (FetchRow(static_cast<Short>(run.approver.number - 1)) && INT6.Approved == 0) {
            Refuse(Refusal::UserFirst, run.path);
            return Verdict::Refused;
        }
        return Verdict::Pass;
    }
    std::vector<Value> values = DocumentKey();
    // The server function takes site, Sys, "IN", approver number and group in this order; only an
    // answer of 0 refuses.
    values.emplace_back("IN");
    values.emplace_back(run.approver.number);
    values.emplace_back(run.approver.group);
    if (ReadNumber(Statement::AllowedToApprove, run.path, kAllowedToApprove, std::move(values)) == 0) {
        Refuse(Refusal::GroupFirst, run.path);
        return Verdict::Refused;
    }
    return Verdict::Pass;
}

// Refuses when a trailer line has an allocated quantity but the document has no normal line at
// all. One normal line is enough to pass, whichever trailer it belongs to.
Verdict Trailers(CheckRun& run)
{
    if (ReadNumber(Statement::Trailers, run.path, kAllocatedTrailer, DocumentKey()) > 0
        && ReadNumber(Statement::Trailers, run.path, kNormalLine, DocumentKey()) == 0) {
        Refuse(Refusal::TrailerItems, run.path);
        return Verdict::Refused;
    }
    return Verdict::Pass;
}

Verdict Inspection(CheckRun& run)
{
    // Only an approved row is about to be unapproved, so a missing or open row has nothing to
    // check.
    if (!FetchRow(run.approver.number) || INT6.Approved != 1) {
        return Verdict::Pass;
    }
    const Long impact = ReadNumber(Statement::Inspection, run.path, kUnapproveImpact,
        { Value(INT6.GroupNo), Value(INT4.SiteID.Trimmed()), Value(INT4.Sys) });
    // An impact of 1 refuses at once, and 0 leaves the decision to a search for a not-void
    // inspection sheet naming this document. Other answers pass without that search.
    const bool used = impact == 1
        || (impact == 0 && ReadNumber(Statement::Inspection, run.path, kInspectionSheet, { Value(Number()) }) == 1);
    if (used) {
        Refuse(Refusal::InspectionSheet, run.path);
        return Verdict::Refused;
    }
    return Verdict::Pass;
}

Button Ask(const MessageBox& box)
{
    try {
        return ShowMessage(box);
    } catch (const UiError&) {
        // Without a display nobody can answer, so the box's escape button stands in for the
        // answer.
        return box.EscapeButton();
    }
}

// Matters only when both the approver's row and the whole document are approved. An approved fixed
// asset transaction refuses outright; ones not approved need the user's Yes; after that, an
// invoice allocated to the document still refuses.
Verdict UnapproveFixedAssetsAndInvoice(CheckRun& run)
{
    if (!FetchRow(run.approver.number) || INT6.Approved != 1 || INT4.Approved != 1) {
        return Verdict::Pass;
    }
    if (ReadNumber(Statement::Unapproval, run.path, kApprovedFixedAssets, DocumentKey()) == 1) {
        Refuse(Refusal::FixedAssetApproved, run.path);
        return Verdict::Refused;
    }
    // Approved fixed assets were ruled out just above, so those found here are still open. Any
    // answer but Yes ends the run quietly, since the user has made the choice.
    if (ReadNumber(Statement::Unapproval, run.path, kAnyFixedAssets, DocumentKey()) == 1
        && Ask(MessageBox::Question(std::string(kFixedAssetQuestion), std::string(kWarning))) != Button::Yes) {
        return Verdict::Ended;
    }
    const std::string invoice(
        TrimRight(ReadText(Statement::Unapproval, run.path, kAllocatingInvoice, { Value(Number()) })));
    if (!invoice.empty()) {
        const std::string period = ReadText(Statement::Unapproval, run.path, kInvoicePeriod, { Value(invoice) });
        // Completes the refusal text: invoice PI7 in period 5 reads "See AP Purchase Invoice no.
        // PI7 (period 5)."
        Refuse(Refusal::Allocated, run.path, invoice + " (period " + period + ").");
        return Verdict::Refused;
    }
    return Verdict::Pass;
}

Verdict UnapproveOrder(CheckRun& run)
{
    if (run.rule.sequential != 1) {
        return Verdict::Pass;
    }
    if (run.rule.group == 0) {
        // The mirror of Order: approvals are undone from the last one back, so approver 1 is
        // refused while row 2 has Approved = 1. The last approver has no following row and passes.
        if (FetchRow(static_cast<Short>(run.approver.number + 1)) && INT6.Approved == 1) {
            Refuse(Refusal::UserUnapproveFirst, run.path);
            return Verdict::Refused;
        }
        return Verdict::Pass;
    }
    std::vector<Value> values = DocumentKey();
    // Unlike the call in Order, this function takes no approver number, only site, Sys, "IN" and
    // group.
    values.emplace_back("IN");
    values.emplace_back(run.approver.group);
    if (ReadNumber(Statement::Unapproval, run.path, kAllowedToUnapprove, std::move(values)) == 0) {
        Refuse(Refusal::GroupUnapproveFirst, run.path);
        return Verdict::Refused;
    }
    return Verdict::Pass;
}

Verdict ReadTheRule(CheckRun& run)
{
    const Rule read = ReadRule(run.path);
    if (run.keep_sequential_without_rule) {
        // The immediate path: a rule row found replaces both flags, else the form's sequential flag stays.
        if (read.found) {
            run.rule = read;
        } else {
            // With group at 0, a sequential flag of 1 makes Order compare with the preceding row
            // instead of asking the server about groups.
            run.rule.group = 0;
        }
        return Verdict::Pass;
    }
    run.rule = read;
    return Verdict::Pass;
}

} // namespace

std::string Login()
{
    return GLO.CurrentLogin.Get().Trimmed();
}

std::string LoginUpper()
{
    return Upper(Login());
}

// Maps a step to its check. Each branch that returns Refused has already shown its message, so
// callers need not report again.
Verdict RunStep(Step step, CheckRun& run)
{
    switch (step) {
    case Step::Number:
        // A number such as ":123" is refused before the steps that follow it in the list are run.
        if (Number().starts_with(':')) {
            Refuse(Refusal::MalformedNumber, run.path);
            return Verdict::Refused;
        }
        return Verdict::Pass;
    case Step::ExtraFields:
        return ExtraFields(run);
    case Step::CostCentres:
        // The cost centre check shows its own refusal and reports only true or false, which is
        // turned into a verdict here.
        return CheckExtraFieldCostCentre(
                   run.path, run.hooks, GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") != 0)
            ? Verdict::Pass
            : Verdict::Refused;
    case Step::Lines:
        return Lines(run);
    case Step::Quantities:
        if (ReadNumber(Statement::Quantities, run.path, kZeroQuantity, DocumentKey()) == 1) {
            Refuse(Refusal::NoQuantity, run.path);
            return Verdict::Refused;
        }
        return Verdict::Pass;
    case Step::FixedAssetType:
        // Only 0 refuses here, whereas the invoice type check accepts nothing but 1.
        if (ReadNumber(Statement::FixedAssetValidity, run.path, kFixedAssetValidity, DocumentKey()) == 0) {
            Refuse(Refusal::FixedAssetType, run.path, INT4.EntityID.Trimmed());
            return Verdict::Refused;
        }
        return Verdict::Pass;
    case Step::InvoiceType:
        return InvoiceType(run);
    case Step::ReadRule:
        return ReadTheRule(run);
    case Step::RowUnchanged:
        return RowUnchanged(run);
    case Step::Order:
        return Order(run);
    case Step::TrailersWhileOpen:
        // A header already approved skips the trailer test here; the plain Trailers step runs it
        // regardless.
        return INT4.Approved == 0 ? Trailers(run) : Verdict::Pass;
    case Step::Trailers:
        return Trailers(run);
    case Step::Inspection:
        return Inspection(run);
    case Step::UnapproveFixedAssetsAndInvoice:
        return UnapproveFixedAssetsAndInvoice(run);
    case Step::UnapproveOrder:
        return UnapproveOrder(run);
    }
    return Verdict::Pass;
}

// If the quantities step refuses, a later order step never runs, so the user sees one refusal at a
// time. An empty list of steps passes.
Verdict RunSteps(std::span<const Step> steps, CheckRun& run)
{
    for (const Step step : steps) {
        if (const Verdict verdict = RunStep(step, run); verdict != Verdict::Pass) {
            return verdict;
        }
    }
    return Verdict::Pass;
}

} // namespace tv::approval
