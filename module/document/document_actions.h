#pragma once

#include "module/frame/pass_through_sql.h"
#include "platform/runtime/field_types.h"
#include "platform/ui/message_box.h"

#include <optional>
#include <string>
#include <string_view>

// The document actions of the receipt and purchase-return lists: Post/Unpost, Create Invoice, Create Inv
// Sch, Void and Change No. Each works on the header in the thread's INTRANSHDR buffer (the list's current
// row) and tells the list what to do through DocumentActionHost.
namespace tv {

// What the Post button offers: posting, unposting, or (where the caller does not say) whatever the stored
// row calls for.
enum class PostOffer { Either, Post, Unpost };

// What the list lends the actions.
class DocumentActionHost {
public:
    virtual ~DocumentActionHost() = default;

    // The window manager's update: control contents into their variables.
    virtual void WindowUpdate() = 0;
    // The window manager's reset, not forced.
    virtual void WindowReset() = 0;
    // Re-reads the current row from the table and raises the list's new-selection event.
    virtual void RefreshRow() = 0;
    // Reads the access mask again, takes back all restrictions and applies the mask again.
    virtual void ReapplyRights() = 0;
    // The invoice type of the current row: the type's invoice type when it makes invoices, else empty; the
    // document's own type when it invoices under its own code.
    virtual std::string InvoiceTypeForRow() const = 0;
    // Shows a box over the list.
    virtual Button Message(const MessageBox& box) = 0;

    // What the Post button offered when it was pressed: the action runs only when the stored row still calls
    // for it, so that a caption shown for another row or state never runs the opposite action.
    virtual PostOffer OfferedPost() const { return PostOffer::Either; }
};

// Where the receipt's and the return's actions differ; everything else they share.
struct DocumentKind {
    Short transcode = 1;
    std::string_view unpost_journal_title;
    // A journal counts as posted with the flag 1 (receipts) or with any flag but 0 (returns).
    bool journal_posted_when_not_zero = false;
    // The receipt asks whether a fixed-asset addition of its lines is posted.
    bool checks_fixed_assets = false;
    std::string_view invoice_posted_text;
    // The return refuses to post while a line is marked as a minus quantity.
    bool checks_minus_lines = false;
    // The receipt asks the QA inspection check (with "PP_UseMFModule") and re-applies the rights first.
    bool checks_inspection_sheets = false;
    bool invoice_reapplies_rights = false;
    bool change_no_reapplies_rights = false;
    FailureVariant validity_failure = FailureVariant::StopAfterReading;
    Icon fixed_asset_icon = Icon::Exclamation;
    Icon inspection_icon = Icon::Exclamation;
};

extern const DocumentKind kReceiptDocuments;
extern const DocumentKind kReturnDocuments;

// The phase of the framework's own handling of the accepted button after an action that runs before it.
enum class ActionOutcome {
    GoOn, // the framework handles the button (and the action's after-part runs)
    Ended, // the action ended early: the framework's handling is skipped too
};

// What decides which buttons are offered for the current row.
struct ActionInputs {
    bool list_empty = false;
    // The current period's status; nothing when it has no row.
    std::optional<Short> period_status;
    bool header_found = true;
    Short approved = 0;
    Short posted = 0;
    Short void_flag = 0;
    bool invoice_no_empty = true;
    // GETDETAILAPPROVED(site, sys, "IN") == 1.
    bool detail_approved = false;
    // "UsePF_and_InvSch" is "1".
    bool use_invoice_schedules = false;
};

// Whether a button is enabled; `changed` is false where the rule leaves the button as it was.
struct ButtonOffer {
    bool changed = false;
    bool enabled = false;
};

struct OfferedActions {
    ButtonOffer post;
    // "&Post" or "&Unpost"; empty where the caption is left as it is.
    std::string post_caption;
    // The action that caption offers.
    PostOffer post_offer = PostOffer::Either;
    ButtonOffer invoice;
    // The group of Create Inv Sch: shown only with invoice schedules in use.
    bool invoice_schedule_shown = false;
    ButtonOffer create_invoice_schedule;
    ButtonOffer void_document;
    ButtonOffer change_no;
};

// The buttons the list offers for the row; a pure function, evaluated on every row change and at opening. A
// period with status 1 or 2 also disables Create Inv Sch; a missing period counts as closed for the rest.
OfferedActions OfferActions(const ActionInputs& inputs);

// The button actions. Post/Unpost and Void run before the framework's handling; Create Invoice before and
// after it (the after-part only when the before-part went on); Create Inv Sch and Change No after it.
ActionOutcome PostOrUnpost(DocumentActionHost& host, const DocumentKind& kind);
ActionOutcome CreateInvoiceBefore(DocumentActionHost& host, const DocumentKind& kind);
void CreateInvoiceAfter(DocumentActionHost& host, const DocumentKind& kind);
void CreateInvoiceSchedules(DocumentActionHost& host);
ActionOutcome VoidDocument(DocumentActionHost& host, const DocumentKind& kind);
void ChangeNumber(DocumentActionHost& host, const DocumentKind& kind);

} // namespace tv
