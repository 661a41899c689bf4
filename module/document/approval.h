#pragma once

#include "platform/runtime/field_types.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The approval rules of an inventory document (receipt or purchase return) whose header stands in the
// thread's INTRANSHDR buffer: the checks before an approval or unapproval, the write of one approver's row,
// the enabling of the Approve buttons and the rebuild of the rows. The rows' approved flags are the only
// thing written; the header's approved flag is the server's.
namespace tv::approval {

// Which window approves; the icons and the failure handling of the statements differ by path.
enum class Path { List, Form, Immediate };

// The checks of the rules, named as the approval paths run them.
enum class Step {
    Number, // C1: a provisional ":" number
    ExtraFields, // C2: the list's statement Q1, or the form's focus on an empty looked-up field
    CostCentres, // C3
    Lines, // C4
    Quantities, // C5
    FixedAssetType, // C6
    InvoiceType, // C7
    ReadRule, // C8
    RowUnchanged, // C9
    Order, // C10
    TrailersWhileOpen, // C11 while INT4:Approved is 0
    Trailers, // C11 always
    Inspection, // U4
    UnapproveFixedAssetsAndInvoice, // U1
    UnapproveOrder, // U2
};

// What differs between the document kinds: the order of the checks on each path and the names they use.
struct DocumentKind {
    Short transcode = 1; // passed to RP_ValidityTRType
    std::string_view extra_field_kind; // ZVHeaderTransaction.Transcode of Q1
    std::span<const Step> list_steps;
    std::span<const Step> form_steps;
    std::span<const Step> immediate_steps;
    std::span<const Step> unapprove_steps;
};

namespace steps {
using enum Step;
inline constexpr std::array kReceiptList { ReadRule, Number, ExtraFields, CostCentres, Lines, Quantities,
    FixedAssetType, InvoiceType, Order, TrailersWhileOpen };
inline constexpr std::array kReceiptForm { CostCentres, Number, ExtraFields, Lines, Quantities, FixedAssetType,
    InvoiceType, RowUnchanged, Order, TrailersWhileOpen, Inspection };
inline constexpr std::array kReceiptImmediate { Number, Lines, Quantities, FixedAssetType, InvoiceType, ReadRule, Order,
    Trailers };
inline constexpr std::array kReceiptUnapprove { UnapproveFixedAssetsAndInvoice, UnapproveOrder, TrailersWhileOpen,
    Inspection };
inline constexpr std::array kReturnList { ReadRule, Number, CostCentres, ExtraFields, Lines, Quantities, InvoiceType,
    Order };
inline constexpr std::array kReturnForm { CostCentres, Number, ExtraFields, Lines, Quantities, InvoiceType,
    RowUnchanged, Order };
inline constexpr std::array kReturnImmediate { Number, Lines, Quantities, InvoiceType, ReadRule, Order };
inline constexpr std::array kReturnUnapprove { UnapproveOrder };
} // namespace steps

inline constexpr DocumentKind kReceipt { 1, "Receiving", steps::kReceiptList, steps::kReceiptForm,
    steps::kReceiptImmediate, steps::kReceiptUnapprove };
inline constexpr DocumentKind kPurchaseReturn { 2, "Purchase Return", steps::kReturnList, steps::kReturnForm,
    steps::kReturnImmediate, steps::kReturnUnapprove };

// The document's approval rule. Found: GetPK_Approval named a ZVAPPROVALSETDTL row that exists.
struct Rule {
    Long pk = 0;
    bool found = false;
    Short sequential = 0;
    Short partial = 0;
    Long minimal = 0;
    Byte group = 0;
};

// GetPK_Approval, then the rule row (left in the ZVA2 buffer).
Rule ReadRule(Path path);

// The form's approval characteristics: "Sequential, Group", "Not Partial", ...
std::string SequentialText(const Rule& rule);
std::string PartialText(const Rule& rule);

// The facts of the transaction type the invoice check uses.
struct InvoiceFacts {
    Short make_invoice = 0;
    std::string invoice_type;
    Short use_project = 0;
};

// The approving row and the rule flags an approval runs with.
struct Approver {
    Short number = 0;
    Byte group = 0;
};

// What the header form lends an approval: its extra-field controls and its reset.
struct FormHooks {
    // The lookup button of extra field k (1..4) is not hidden.
    std::function<bool(int)> lookup_visible;
    // Focus on extra field k.
    std::function<void(int)> focus_extra_field;
    // Extra field k and the description beside it emptied, the window redisplayed.
    std::function<void(int)> clear_extra_field;
    // Reset with a forced refresh.
    std::function<void()> reset;
};

enum class Outcome {
    Written, // the row is marked
    Refused, // a check said no (its message was shown); nothing written
    Ended, // ended without a message (void, extra field focused, a No answer); nothing written
    RowMissing, // the approver's row is gone: nothing written, nothing shown
};

// The list's Approve on the row in the buffers (rule read first, then its checks).
Outcome ApproveFromList(const DocumentKind& kind, const Approver& approver, const InvoiceFacts& facts);

// The header form's button captioned "Approve", with the rule flags the form read when it opened.
Outcome ApproveFromForm(const DocumentKind& kind, const Approver& approver, const Rule& rule, const InvoiceFacts& facts,
    const FormHooks& hooks);

// The form's immediate approval. `sequential` is the form's flag, kept when no rule row is found.
Outcome ApproveTransaction(
    const DocumentKind& kind, const Approver& approver, Short& sequential, const InvoiceFacts& facts);

// The header form's button captioned "Unapprove" (`UnapproveTransaction`).
Outcome UnapproveTransaction(const DocumentKind& kind, const Approver& approver, const Rule& rule);

// The immediate approval at the completion of a new document: the login's row by KEY2 decides whether it
// runs; answers what happened, Ended when it did not run.
Outcome ApproveImmediately(
    const DocumentKind& kind, bool ticked_and_visible, Short& sequential, const InvoiceFacts& facts);

// CheckExtraFieldCostCentre. True when passed; on a refusal its message was shown.
bool CheckExtraFieldCostCentre(Path path, const FormHooks* hooks, bool detail_approved);

// The exception-log text of an unapproval of the row in the INT6 buffer.
std::string UnapproveLogText();

// The button states. Invoiced: a non-void supplier invoice names the document (the form counts only those
// with AutoInvoice 0 or 1); returned: a non-void purchase return names it.
bool IsInvoiced(Path path);
bool IsReturned(Path path);

// The list's Approve: the login's row (KEY2, left in INT6, or INT6 cleared) and the rest of the rule. The
// list has asked IsInvoiced and IsReturned for the row already.
struct ListButton {
    bool enabled = false;
    Approver approver;
};

ListButton ListApproveButton(bool list_has_rows, bool period_open, bool invoiced, bool returned);

// The form's button for the selected row in INT6: its caption and whether it is enabled.
struct FormButton {
    std::string caption;
    bool enabled = false;
    Approver approver;
};

FormButton FormApproveButton(bool period_open, bool list_disabled, Long level);

// INCreate_INTransHdr_Approval when the document is open: not approved, not void, not detail-approved and
// in a period of status 0. Reads VSUMINTRANSDTL first unless `totals_read`. True when the call was made
// and succeeded.
bool RebuildApprovalRows(bool period_open, bool totals_read = false);

} // namespace tv::approval
