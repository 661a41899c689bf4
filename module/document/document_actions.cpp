/*
 * Decides which document actions a list offers and carries them out on the header held in INT4.
 * OfferActions works out the button states from its inputs alone; the action functions then test
 * the document again, because the row may have changed since its buttons were set. They ask their
 * questions and start the server routines with bound values, and report to the user through the
 * host. DocumentKind carries the differences between receipts and returns, and ActionOutcome tells
 * the caller whether to go on.
 */
#include "module/document/document_actions.h"

#include "module/document/header_writes.h"
#include "module/frame/settings.h"
#include "platform/perdovaske/documents/document_procedures.h"
#include "platform/runtime/text.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

#include <vector>

namespace tv {

namespace {

// Texts and titles of the actions, as the operator reads them.
constexpr std::string_view kJournalPostedText
    = "Error : Cannot unpost because computer generated journal in G/L has been posted.";
constexpr std::string_view kFixedAssetPostedText
    = "Error : Cannot unpost because fixed assets additional has been posted. |Please Unposting first!.";
constexpr std::string_view kFixedAssetTitle = "Unposting IN Receiving";
constexpr std::string_view kUnpostInvoiceTitle = "Unposting Inventory Transaction";
constexpr std::string_view kErrorAccountText = "Error : Field System Error Account in Entities has not been set";
constexpr std::string_view kPostTitle = "Post Inventory Transaction";
constexpr std::string_view kInvoiceTitle = "Create Invoice";
constexpr std::string_view kNotApprovedText = "Access denied !|The transaction has not been approved.";
constexpr std::string_view kMinusLinesText
    = "There are some details that have minus quantity.|It must be recalculate first.";
constexpr std::string_view kWarningTitle = "Warning";
constexpr std::string_view kInspectionText = "Access denied !|Any details in QA location have no Inspection Sheet.";
constexpr std::string_view kInvalidInvoiceTypeText = "Access denied !|Invoice Type is not valid.";
constexpr std::string_view kVoidQuestion
    = "Are you sure you want to void this record ?|Voided records can not be restored.";
constexpr std::string_view kVoidTitle = "Void";

constexpr std::string_view kPostWithoutJournalKey = "JUV_IN_PostWithoutJurnal";
constexpr std::string_view kUseMfModuleKey = "PP_UseMFModule";

// Server routines and questions; every value travels bound.
constexpr std::string_view kUnpostCall = "NoResultCall \"DBA\".IN_UnPosting(?, ?, ?)";
constexpr std::string_view kVoidCall = "NoResultCall \"DBA\".IN_Void(?, ?, ?)";
constexpr std::string_view kCreateRpCall = "NoResultCall \"DBA\".IN_CreateRP(?, ?, ?, 0, ?)";
constexpr std::string_view kValidityQuestion = "select \"DBA\".RP_ValidityTRType(?, ?, ?, ?)";
constexpr std::string_view kInspectionQuestion = "select \"DBA\".AP_MFRcpToInv(?)";
// The coalesce calls make a null Posted count as 0 and a null FA_No as empty, so neither can
// produce a match. The answer is a row with 1 or no row at all.
constexpr std::string_view kFixedAssetPostedQuestion
    = "select 1 where exists (select 1 from DBA.FA_Trans f where f.Transcode = 1 and coalesce(f.Posted, 0) = 1 "
      "and f.TRNo in (select d.FA_No from DBA.INTransDtl d where d.SiteID = ? and d.Sys = ? "
      "and coalesce(d.FA_No, '') <> ''))";
constexpr std::string_view kMinusLineQuestion
    = "select 1 where exists (select 1 from DBA.INTransDtl where SiteID = ? and Sys = ? and Minus_ = 1)";

constexpr ButtonOffer kDisabled { true, false };
constexpr ButtonOffer kEnabled { true, true };

ButtonOffer EnabledWhen(bool on)
{
    return on ? kEnabled : kDisabled;
}

// The tables an action reads, open while it runs (opens are counted, so the list's own stay as they are).
class OpenTables {
public:
    // Opens the tables in the order given; the pointers must stay valid until the destructor has
    // run.
    explicit OpenTables(std::initializer_list<FileManager*> files)
        : m_files(files)
    {
        for (FileManager* file : m_files) {
            (void)file->Open();
        }
    }

    // Closing here covers the early returns in the middle of a check, which would otherwise leave
    // a table's open count too high.
    ~OpenTables()
    {
        for (FileManager* file : m_files) {
            (void)file->Close();
        }
    }

    // A copy would close the same tables a second time.
    OpenTables(const OpenTables&) = delete;
    OpenTables& operator=(const OpenTables&) = delete;

private:
    std::vector<FileManager*> m_files;
};

Value Site()
{
    return Value(INT4.SiteID.Trimmed());
}

Value Sys()
{
    return Value(INT4.Sys);
}

// GLO:CURRENTLOGIN as stored: 12 characters with trailing blanks.
Value StoredLogin()
{
    return Value(GLO.CurrentLogin.Get().str());
}

void Tell(DocumentActionHost& host, std::string_view text, std::string_view title, Icon icon)
{
    (void)host.Message(MessageBox::Notice(std::string(text), std::string(title), icon));
}

void RereadHeader()
{
    (void)Access::INTRANSHDR.TryFetch(INT4.KEY1);
}

// Posting without journal: only the flag changes, and only the flag is written.
ActionOutcome FlipPostedFlag(DocumentActionHost& host, Short posted)
{
    INT4.Posted = posted;
    (void)WriteHeaderFields({ "Posted" });
    host.RefreshRow();
    return ActionOutcome::GoOn;
}

// Runs its checks from the journal to the fixed assets to the invoice, and reaches IN_UnPosting
// only when none of them refuses. A refusal returns Ended with nothing changed.
ActionOutcome Unpost(DocumentActionHost& host, const DocumentKind& kind)
{
    // Without journals the flag is all there is to undo, so the checks below are skipped. Post
    // reads the same setting, which keeps the two directions matched.
    if (ConfigIsOn(kPostWithoutJournalKey, Value(0))) {
        return FlipPostedFlag(host, 0);
    }
    {
        // The inner block closes the table again before the later checks and the server call.
        OpenTables tables { &Access::GLTRHDR };
        GLT6.TrNo = INT4.TrNo.Trimmed();
        // A document without a journal row is not held back. The kinds read the flag differently:
        // a journal with Posted 2 stops a return but not a receipt, which looks for exactly 1.
        if (Access::GLTRHDR.TryFetch(GLT6.INDEX_1) == 0
            && (kind.journal_posted_when_not_zero ? GLT6.Posted != 0 : GLT6.Posted == 1)) {
            Tell(host, kJournalPostedText, kind.unpost_journal_title, Icon::Stop);
            return ActionOutcome::Ended;
        }
    }
    // The kind is tested first, so the question is not sent for returns.
    if (kind.checks_fixed_assets
        && PassThroughLong(
               { kFixedAssetPostedQuestion, { Site(), Sys() }, ResultField::AsLong, FailureVariant::BoxAfterReading })
            == 1) {
        Tell(host, kFixedAssetPostedText, kFixedAssetTitle, kind.fixed_asset_icon);
        return ActionOutcome::Ended;
    }
    {
        OpenTables tables { &Access::RPTRANSHDR };
        RPT.TRNo = INT4.InvoiceNo.Trimmed();
        // Only an invoice that exists and has Posted 1 blocks; a document not yet invoiced finds
        // no row and passes.
        if (Access::RPTRANSHDR.TryFetch(RPT.NO_) == 0 && RPT.Posted == 1) {
            Tell(host, kind.invoice_posted_text, kUnpostInvoiceTitle, Icon::Stop);
            return ActionOutcome::Ended;
        }
    }
    (void)PassThroughSql(
        { kUnpostCall, { Site(), Sys(), StoredLogin() }, ResultField::None, FailureVariant::BoxAfterSetting });
    // The server routine works on the stored document, so the displayed row has to be read again
    // afterwards.
    host.RefreshRow();
    return ActionOutcome::GoOn;
}

// Expects PostOrUnpost to have re-read the header and confirmed the approval, as neither is
// repeated here.
ActionOutcome Post(DocumentActionHost& host, const DocumentKind& kind)
{
    if (ConfigIsOn(kPostWithoutJournalKey, Value(0))) {
        return FlipPostedFlag(host, 1);
    }
    {
        OpenTables tables { &Access::ZVENTITY, &Access::GLCOA };
        ZVE.EntityID = INT4.EntityID.Trimmed();
        if (Access::ZVENTITY.TryFetch(ZVE.KEY1) == 0) {
            // The setting counts as filled in only if the account it names exists in GLCOA; a code
            // without an account is refused like a blank one.
            GLC7.COAID = ZVE.SysErrorCOA;
            if (Access::GLCOA.TryFetch(GLC7.KEY1) != 0) {
                Tell(host, kErrorAccountText, kPostTitle, Icon::Stop);
                return ActionOutcome::Ended;
            }
        }
    }
    if (kind.checks_minus_lines) {
        const PassThroughAnswer minus = PassThroughSql(
            { kMinusLineQuestion, { Site(), Sys() }, ResultField::AsLong, FailureVariant::BoxAfterReading });
        // A question that could not be answered (its box has told why) must not let the lines through.
        if (minus.failed) {
            return ActionOutcome::Ended;
        }
        // The question yields 1 or no row, so anything but 1 means there is no minus line.
        if (minus.value.ToInt() == 1) {
            Tell(host, kMinusLinesText, kWarningTitle, Icon::Stop);
            return ActionOutcome::Ended;
        }
    }
    host.WindowUpdate();
    (void)IN_POST(INT4.SiteID.Trimmed(), INT4.Sys);
    host.RefreshRow();
    return ActionOutcome::GoOn;
}

} // namespace

// Receipts look at fixed assets and inspection sheets, returns at minus lines. Designated
// initializers must follow the declaration order of DocumentKind, so a new field goes in at its
// declared place.
const DocumentKind kReceiptDocuments {
    .transcode = 1,
    .unpost_journal_title = "Unposting IN Receipt",
    .journal_posted_when_not_zero = false,
    .checks_fixed_assets = true,
    .invoice_posted_text = "Error : Receiving Invoice has been posted.",
    .checks_minus_lines = false,
    .checks_inspection_sheets = true,
    .invoice_reapplies_rights = true,
    .change_no_reapplies_rights = true,
    .validity_failure = FailureVariant::StopAfterReading,
    .fixed_asset_icon = Icon::Exclamation,
    .inspection_icon = Icon::Exclamation,
};

// The return's refusals all show the stop icon.
const DocumentKind kReturnDocuments {
    .transcode = 2,
    .unpost_journal_title = "Unposting IN Receipt Return",
    .journal_posted_when_not_zero = true,
    .checks_fixed_assets = false,
    .invoice_posted_text = "Error : Purchase Return Invoice has been posted.",
    .checks_minus_lines = true,
    .checks_inspection_sheets = false,
    .invoice_reapplies_rights = false,
    .change_no_reapplies_rights = false,
    .validity_failure = FailureVariant::BoxAfterReading,
    .fixed_asset_icon = Icon::Stop,
    .inspection_icon = Icon::Stop,
};

// Touches no buffer or table. The tests run from the most general obstacle to the document's own
// state, and each early return leaves the remaining fields at their OfferedActions defaults.
OfferedActions OfferActions(const ActionInputs& inputs)
{
    OfferedActions offer;
    offer.invoice_schedule_shown = inputs.use_invoice_schedules;
    // The schedule button depends on the period alone, not on the highlighted row. An absent
    // status compares unequal to both values and so does not disable it.
    if (inputs.period_status == Short { 1 } || inputs.period_status == Short { 2 }) {
        offer.create_invoice_schedule = kDisabled;
    }
    // has_value is tested before the status is dereferenced, so this order must stay.
    if (inputs.list_empty || !inputs.period_status.has_value() || *inputs.period_status != 0 || !inputs.header_found) {
        offer.post = offer.invoice = offer.void_document = offer.change_no = kDisabled;
        return offer;
    }
    // An approved detail is enough to block voiding and renumbering, but posting and invoicing
    // need the header approved. With only a detail approved, all four buttons are disabled.
    if (inputs.approved == 1 || inputs.detail_approved) {
        offer.void_document = offer.change_no = kDisabled;
        offer.post = EnabledWhen(inputs.approved == 1);
        offer.invoice = EnabledWhen(inputs.approved == 1 && inputs.invoice_no_empty);
        if (inputs.approved == 1) {
            // Approved with posted 0 offers "&Post"; any other posted value offers "&Unpost". The
            // caption and post_offer change together because PostOrUnpost later compares the offer
            // with the stored state.
            offer.post_caption = inputs.posted == 0 ? "&Post" : "&Unpost";
            offer.post_offer = inputs.posted == 0 ? PostOffer::Post : PostOffer::Unpost;
        }
        return offer;
    }
    offer.post = offer.invoice = kDisabled;
    // While unapproved, a document can be voided or renumbered unless it is already void.
    offer.void_document = offer.change_no = EnabledWhen(inputs.void_flag != 1);
    return offer;
}

// One button serves both directions, so the direction is taken from the freshly read header and
// then compared with what the button offered.
ActionOutcome PostOrUnpost(DocumentActionHost& host, const DocumentKind& kind)
{
    RereadHeader();
    // A document that is posted but not approved does not count as unpostable; it falls through to
    // the approval refusal below.
    const bool unposts = INT4.Approved == 1 && INT4.Posted == 1;
    const PostOffer offered = host.OfferedPost();
    // If the button said Unpost and another user has unposted the document meanwhile, unposts is
    // false; without this test the click would go on to post it again.
    if ((offered == PostOffer::Post && unposts) || (offered == PostOffer::Unpost && !unposts)) {
        // The row changed since its buttons were set: show what it calls for now and do nothing.
        host.RefreshRow();
        return ActionOutcome::Ended;
    }
    if (unposts) {
        return Unpost(host, kind);
    }
    // The row was read when it was highlighted; someone may have unapproved the document since.
    if (INT4.Approved != 1) {
        Tell(host, kNotApprovedText, kPostTitle, Icon::Stop);
        host.RefreshRow();
        return ActionOutcome::Ended;
    }
    return Post(host, kind);
}

// Makes the invoice in one of two ways, chosen by the transaction type: through IN_CREATEINVOICE,
// or by a direct server call once the type is found valid. The row is not refreshed on success;
// CreateInvoiceAfter does that.
ActionOutcome CreateInvoiceBefore(DocumentActionHost& host, const DocumentKind& kind)
{
    if (kind.invoice_reapplies_rights) {
        host.ReapplyRights();
    }
    // Only an approved document is invoiced, whatever the row showed when it was highlighted.
    RereadHeader();
    if (INT4.Approved != 1) {
        Tell(host, kNotApprovedText, kInvoiceTitle, Icon::Stop);
        host.RefreshRow();
        return ActionOutcome::Ended;
    }
    // The conditions go from cheap to costly: the kind, then the setting, then the server
    // question. Any answer other than 1 refuses the invoice.
    if (kind.checks_inspection_sheets && Value(GetConfig(kUseMfModuleKey, Value("0"))).ToInt() == 1
        && PassThroughLong({ kInspectionQuestion, { Value(INT4.TrNo.Trimmed()) }, ResultField::AsLong,
               FailureVariant::BoxAfterReading })
            != 1) {
        Tell(host, kInspectionText, kWarningTitle, kind.inspection_icon);
        return ActionOutcome::Ended;
    }
    // Declared at function level, so the table stays open until the function returns, through
    // either way of creating the invoice.
    OpenTables tables { &Access::ZVTRTYPE };
    ZVT.TrType = INT4.TrType.Trimmed();
    if (Access::ZVTRTYPE.TryFetch(ZVT.KEY1) != 0) {
        // A type that is gone must not decide with the flags of the type read before it.
        ZVT.Clear();
    }
    if (ZVT.InvSameType_ == 0) {
        host.WindowUpdate();
        (void)IN_CREATEINVOICE(INT4.SiteID.Trimmed(), INT4.Sys);
        host.WindowReset();
        return ActionOutcome::GoOn;
    }
    const Long valid = PassThroughLong({ kValidityQuestion,
        { Value(INT4.TrType.str()), Value(host.InvoiceTypeForRow()), Value(INT4.TransCode), Value(ZVT.UseProject_) },
        ResultField::AsLong, kind.validity_failure });
    // Only the answer 1 creates the invoice. Both branches end in GoOn, unlike the refusals above,
    // which end the action.
    if (valid == 1) {
        (void)PassThroughSql({ kCreateRpCall, { Site(), Sys(), Value(INT4.TrType.str()), StoredLogin() },
            ResultField::None, FailureVariant::BoxAfterSetting });
    } else {
        Tell(host, kInvalidInvoiceTypeText, kWarningTitle, Icon::Stop);
    }
    return ActionOutcome::GoOn;
}

void CreateInvoiceAfter(DocumentActionHost& host, const DocumentKind& /*kind*/)
{
    host.WindowUpdate();
    // The header is read again before the row is refreshed, since creating the invoice may have
    // changed it.
    RereadHeader();
    host.RefreshRow();
}

void CreateInvoiceSchedules(DocumentActionHost& host)
{
    host.WindowUpdate();
    (void)PROCESSCREATEINFROMINVSCH2(1);
    host.WindowReset();
    // Rights come after WindowReset, so they have the last word on the state of the controls.
    host.ReapplyRights();
}

// Asks for confirmation only when header and details are unapproved and the document is not
// posted. Otherwise it returns GoOn with no question and no server call. GETDETAILAPPROVED comes
// last in the test and is skipped once a header flag has decided.
ActionOutcome VoidDocument(DocumentActionHost& host, const DocumentKind& /*kind*/)
{
    // The buffer is the row as last read; IN_Void decides on the stored document.
    if (INT4.Approved != 0 || INT4.Posted != 0 || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") != 0) {
        return ActionOutcome::GoOn;
    }
    // Every answer except Yes, including a closed box, leaves the document as it is.
    if (host.Message(MessageBox::Question(std::string(kVoidQuestion), std::string(kVoidTitle))) != Button::Yes) {
        return ActionOutcome::Ended;
    }
    (void)PassThroughSql(
        { kVoidCall, { Site(), Sys(), StoredLogin() }, ResultField::None, FailureVariant::BoxAfterSetting });
    host.RefreshRow();
    return ActionOutcome::GoOn;
}

// The row is refreshed at the very end, after the window reset and, for receipts, the rights, so
// that it shows the number as it then stands.
void ChangeNumber(DocumentActionHost& host, const DocumentKind& kind)
{
    host.WindowUpdate();
    (void)CHANGETRNO();
    host.WindowReset();
    if (kind.change_no_reapplies_rights) {
        host.ReapplyRights();
    }
    host.RefreshRow();
}

} // namespace tv
