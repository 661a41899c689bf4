/*
 * Takes the header form's events from the window down to the single control and decides when a
 * header is stored, approved, deleted or followed by the next one. Events pass through TakeEvent
 * to the window, field, selected, accepted and completed handlers, which add the form's steps
 * around the framework's own. The record buffers INT4, INT2 and INT6 are shared state: selecting a
 * row refills INT2 or INT6, and the buttons follow what was fetched. The approval row's numbers
 * and the direction of its button are kept in the form until the button is pressed.
 */
#include "module/document/approval.h"
#include "module/document/current_period.h"
#include "module/document_header/header_form.h"
#include "module/document_header/header_form_calls.h"
#include "module/document_header/header_rules_support.h"
#include "module/frame/governed_events.h"
#include "module/frame/pass_through_sql.h"
#include "platform/sql/transaction.h"
#include "platform/ui/window.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

namespace tv {

using namespace document_header;

namespace {

constexpr const char* kStampLines = "update DBA.INTransDtl set Changed_by = ? where SiteID = ? and Sys = ?";

// Callers test this beside INT4.Approved, because the lines can count as approved while the
// header's own flag is not 1.
bool DetailApproved()
{
    return GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1;
}

approval::InvoiceFacts InvoiceFactsOf(const HeaderFormState& state)
{
    return { state.Loc.MakeInvoice, state.Loc.InvTrType.Trimmed(), state.UseProject };
}

} // namespace

Byte DocumentHeaderForm::TakeEvent()
{
    // The document context of the sibling forms that edit its remarks and lines.
    GLO.SiteID = INT4.SiteID.str();
    GLO.Sys = INT4.Sys;
    GLO.App = "IN";
    const Byte answer = TakeGovernedEvent(*this, m_rights, [this] { return WindowManager::TakeEvent(); });
    // Stands after the governed event so that it has the last word: on a new header the date stays
    // open even without the date right, as long as EnforceServerDate is 0.
    if (m_state.IsInsert() && !m_rights.Granted(kBitTrDate) && m_state.Loc.EnforceServerDate == 0) {
        SetReadOnly(kTrDate, false);
    }
    return answer;
}

Byte DocumentHeaderForm::TakeWindowEvent()
{
    // Read before the framework handles the event, so the switch below works on the event that
    // arrived.
    const Event event = EventNumber();
    if (event == Event::GainFocus) {
        RefreshRights();
        GetWindow().Display();
    }
    GLO.TransCode = m_state.Kind().trans_code;
    const Byte answer = WindowManager::TakeWindowEvent();
    switch (event) {
    case Event::Reload:
        m_lines.Reset(true);
        m_approvals.Reset(true);
        m_remarks.Reset(true);
        break;
    case Event::GainFocus:
        RefreshRights();
        EnableEntityOnFocus();
        break;
    case Event::Sized:
        // Each mark asks for one reload. It is cleared before the reset, so the next Sized event
        // leaves the list alone unless the mark has been set again.
        for (auto [mark, list] : { std::pair<Byte*, NqvSql1*> { &m_state.reset_lines, &m_lines },
                 std::pair<Byte*, NqvSql1*> { &m_state.reset_approvals, &m_approvals },
                 std::pair<Byte*, NqvSql1*> { &m_state.reset_remarks, &m_remarks } }) {
            if (*mark != 0) {
                *mark = 0;
                list->Reset(true);
            }
        }
        break;
    default:
        break;
    }
    return answer;
}

void DocumentHeaderForm::EnableEntityOnFocus()
{
    // The entity can be changed only while neither the header nor its lines are approved, the
    // document is not void and ClearEntity is 1. DetailApproved stands last and is called only
    // when the other tests pass.
    if (INT4.Approved != 1 && INT4.Void_ != 1 && m_state.Loc.ClearEntity == 1 && !DetailApproved()) {
        GetWindow().Enable(kEntityId);
    } else {
        GetWindow().Disable(kEntityId);
    }
}

Byte DocumentHeaderForm::TakeFieldEvent()
{
    const int control = Field();
    const auto event = static_cast<int>(EventNumber());
    NqvSql1* list = control == kLineList ? static_cast<NqvSql1*>(&m_lines)
        : control == kApprovalList       ? static_cast<NqvSql1*>(&m_approvals)
        : control == kRemarksList        ? static_cast<NqvSql1*>(&m_remarks)
                                         : nullptr;
    // The list handles the event first, so the row steps below see its new selection. A non-zero
    // answer ends the event here, and the buttons then stay as they were.
    if (list != nullptr && ListsReady()) {
        const Byte answer = list->TakeFieldEvent(control, event);
        list->SetSortColor();
        if (answer != 0) {
            return answer;
        }
    }
    if (control == kApprovalList && !m_state.IsInsert() && ListsReady()) {
        TakeApprovalRow();
    }
    if (control == kLineList && ListsReady() && m_state.Kind().selected_line_buttons) {
        FollowSelectedLine();
    }
    return WindowManager::TakeFieldEvent();
}

void DocumentHeaderForm::FollowSelectedLine()
{
    // The row may show a line that another user deleted since the list was read: only a stored one has links
    // and an invoice discount to open.
    bool stored = false;
    // Selected counts rows from 1 and gives 0 for none, while the page counts from 0: a selection
    // of 3 reads Page()[2].
    const int row = m_lines.Selected();
    if (row > 0) {
        const BrowseRow& shown = m_lines.Page()[static_cast<std::size_t>(row - 1)];
        INT2.SiteID = INT4.SiteID.str();
        INT2.Sys = INT4.Sys;
        INT2.LineNo = static_cast<Long>(m_lines.RowValue(shown, "INT2:LineNo").ToInt());
        // INT2 now holds the full key of site, system number and line number. TryFetch gives 0
        // when the row is found, and the buffer then holds the line as stored.
        stored = Access::INTRANSDTL.TryFetch(INT2.KEY1) == 0;
    }
    if (stored) {
        GetWindow().Enable(kReturnLinks);
        GetWindow().Enable(kInvDisc);
    } else {
        GetWindow().Disable(kReturnLinks);
        GetWindow().Disable(kInvDisc);
    }
}

void DocumentHeaderForm::EnableLineButtons()
{
    // On opening a stored document: its first line opens the links, and on a return its invoice discount.
    if (rules::DocumentHasLines()) {
        GetWindow().Enable(kReturnLinks);
        if (m_state.Kind().selected_line_buttons) {
            GetWindow().Enable(kInvDisc);
        }
    } else {
        GetWindow().Disable(kReturnLinks);
    }
}

void DocumentHeaderForm::TakeApprovalRow()
{
    const int row = m_approvals.Selected();
    if (row == 0) {
        GetWindow().Disable(kApprove);
        return;
    }
    const BrowseRow& shown = m_approvals.Page()[static_cast<std::size_t>(row - 1)];
    INT6.SiteID = INT4.SiteID.str();
    INT6.Sys = INT4.Sys;
    INT6.ApproverNo = static_cast<Short>(m_approvals.RowValue(shown, "INT6:ApproverNo").ToInt());
    // When the row is gone the buffer is cleared, so the approver and group numbers kept below are
    // blank and not those of a row fetched earlier.
    if (Access::INTRANSHDRAPPROVAL.TryFetch(INT6.KEY1) != 0) {
        INT6.Clear();
    }
    m_state.Loc.ApproverNo = INT6.ApproverNo;
    m_state.Loc.GroupNo = INT6.GroupNo;
    const approval::FormButton button = approval::FormApproveButton(
        IsOpenPeriod(CurrentPeriodStatus()), !GetWindow().IsEnabled(kApprovalList), m_rights.Level());
    GetWindow().SetText(kApprove, button.caption);
    // TakeApproveButton acts on this flag and does not read the row again, so it has to be set
    // each time the selection changes.
    m_approve_button_unapproves = INT6.Approved == 1;
    if (button.enabled) {
        GetWindow().Enable(kApprove);
    } else {
        GetWindow().Disable(kApprove);
    }
}

Byte DocumentHeaderForm::TakeSelected()
{
    // A date that is filled in but has no saved copy in OldTrDate gets an Accepted event as soon
    // as its field is selected. The date rules in TakeAccepted thus run even if the operator
    // leaves the date unchanged.
    if (Field() == kTrDate && !InAcceptAll() && m_state.Loc.OldTrDate.IsNull() && !INT4.TrDate.IsNull()) {
        PostAccepted(kTrDate);
    }
    return WindowManager::TakeSelected();
}

// The order is lists, rules before, framework, then rules after, and the first answer that is not
// "go on" ends the event. The Approve button skips the rules after. During an accept-all pass the
// lists and the Approve button are passed over, but the rules still run.
Byte DocumentHeaderForm::TakeAccepted()
{
    const int control = Field();
    if (!InAcceptAll() && ListsReady()) {
        for (NqvSql1* list : { static_cast<NqvSql1*>(&m_lines), static_cast<NqvSql1*>(&m_approvals),
                 static_cast<NqvSql1*>(&m_remarks) }) {
            if (const Byte answer = list->TakeAccepted(control); answer != 0) {
                return answer;
            }
        }
    }
    if (const Byte before = TakeHeaderRuleBefore(control); before != LevelGoOn) {
        return before;
    }
    const Byte framework = WindowManager::TakeAccepted();
    if (framework != LevelGoOn) {
        return framework;
    }
    if (control == kApprove && !InAcceptAll()) {
        TakeApproveButton();
        return LevelGoOn;
    }
    return TakeHeaderRuleAfter(control);
}

Byte DocumentHeaderForm::Run(UShort number, Byte request)
{
    // The lambda opens the picker for the same number that CallLookup is given. Rights and display
    // are renewed afterwards, because the picker can have changed the buffers the window shows.
    const Byte response = CallLookup(number, request, [this, number] { OpenHeaderLookup(m_state.Kind(), number); });
    RefreshRights();
    GetWindow().Display();
    return response;
}

// Only a delete gets special handling. An approved header or approved lines refuse it before the
// operator is asked anything, and the delete control is switched off.
Byte DocumentHeaderForm::PrimeUpdate()
{
    if (m_state.request != RequestDelete) {
        return WindowManager::PrimeUpdate();
    }
    if (INT4.Approved == 1 || DetailApproved()) {
        SetDeleteEnabled(false);
        Message(MessageBox::Notice("It cannot be deleted.", "Warning", Icon::Exclamation));
        return LevelConsumed;
    }
    return DeleteHeader();
}

Byte DocumentHeaderForm::DeleteHeader()
{
    // The deleting login goes on the document's lines only when the operator confirms, and together with the
    // delete: a declined or failed delete leaves the lines as they were.
    if (Message(MessageBox::Question(kDeleteQuestion, kDeleteTitle)) != Button::Yes) {
        return LevelConsumed;
    }
    // The operator has just answered the question, so the framework's own confirmation is turned
    // off to avoid asking twice.
    SetDeleteConfirmation(false);
    // Opened before the lines are stamped, so that stamp and delete are committed together or not
    // at all.
    sql::Transaction transaction;
    const PassThroughAnswer stamp = PassThroughSql(
        { kStampLines, { Value(GLO.CurrentLogin.Get().Trimmed()), Value(INT4.SiteID.Trimmed()), Value(INT4.Sys) } });
    (void)stamp;
    const Byte answer = WindowManager::PrimeUpdate();
    // Only a completed delete is committed. If the commit itself fails, the response is turned
    // back to cancelled, so that the caller does not take the document for deleted.
    if (Response() == ResponseCompleted) {
        if (const sql::Status committed = transaction.Commit(); !committed.IsOk()) {
            ReportError("delete", committed.Message());
            SetResponse(ResponseCancelled);
            return LevelConsumed;
        }
    }
    return answer;
}

// The steps build on each other: a new header is numbered and stored, then approved, and only then
// does the framework complete the form. Approval needs the stored row and its final number.
Byte DocumentHeaderForm::TakeCompleted()
{
    if (m_state.IsInsert() && INT4.Void_ == 0) {
        // A header that could not be stored keeps the form open with what the operator entered.
        if (!NumberNewHeader()) {
            return LevelConsumed;
        }
        if (INT4.Saved_ == 0) {
            // Set before storing so that the row carries it, and taken back on failure so that the
            // next attempt comes through here again. If NumberNewHeader has just stored the
            // header, this second store writes the same row back.
            INT4.Saved_ = 1;
            if (!StoreHeader()) {
                INT4.Saved_ = 0;
                return LevelConsumed;
            }
        }
    }
    if (m_state.IsInsert()) {
        ApproveNewHeader();
    }
    if (m_header_locked && !m_state.IsInsert()) {
        // An approved, posted or void document, or one of a closed period, keeps its header as stored.
        (void)RereadHeader();
    }
    const Byte answer = WindowManager::TakeCompleted();
    // In quick entry the form stays open for the next header, but only if the framework let the
    // completion go on and did not close the window.
    if (m_state.IsInsert() && m_state.quick_form && answer == LevelGoOn && !GetWindow().IsClosed()) {
        PrimeNextHeader();
    }
    return answer;
}

void DocumentHeaderForm::ApproveNewHeader()
{
    const bool ticked_and_visible = m_state.Loc.ImmediateApprove == 1 && GetWindow().IsVisible(kImmediateApprove);
    Short sequential = m_state.approval_rule.Sequential;
    const approval::Outcome outcome = approval::ApproveImmediately(
        *m_state.Kind().approval, ticked_and_visible, sequential, InvoiceFactsOf(m_state));
    // After the outcome Ended, INT6 can hold another approver's row. Its numbers are then taken
    // only if that approver is the current login; after other outcomes they are taken as they are.
    if (outcome != approval::Outcome::Ended || INT6.ApproverID.Trimmed() == GLO.CurrentLogin.Get().Trimmed()) {
        m_state.Loc.ApproverNo = INT6.ApproverNo;
        m_state.Loc.GroupNo = INT6.GroupNo;
    }
    m_state.approval_rule.Sequential = sequential;
}

void DocumentHeaderForm::PrimeNextHeader()
{
    Window& window = GetWindow();
    // These controls can still be locked from the header just completed, so they are opened before
    // the new one is primed.
    SetReadOnly(kSuppId, false);
    for (const int control : { kSuppIdLookup, kTopId, kTaxCalc, kCurrencyId }) {
        window.Enable(control);
    }
    // The lists' conditions read the header's key each time they read, so the next header needs no new set-up.
    m_lines.Reset(true);
    m_approvals.Reset(true);
    m_remarks.Reset(true);
    PrimeNewHeader();
    ShowHeaderExtraFields();
    // The supplier and the line totals are fetched for the new header's key. Where there is no row
    // the buffer is cleared, otherwise the window would go on showing the previous document's
    // figures.
    APS4.SuppID = INT4.SuppID.str();
    if (Access::APSUPPLIER.TryFetch(APS4.KEY1) != 0) {
        APS4.Clear();
    }
    VSU.SiteID = INT4.SiteID.str();
    VSU.Sys = INT4.Sys;
    if (Access::VSUMINTRANSDTL.TryFetch(VSU.PK_) != 0) {
        VSU.Clear();
    }
    HeaderFormLocals& loc = m_state.Loc;
    loc.TotalTax = Decimal(0);
    loc.StdRateCom = 0.0;
    loc.CurrRateCom = 0.0;
    loc.StdRateTax = 0.0;
    loc.CurrRateTax = 0.0;
    window.Display();
}

// The Approve button of the approval tab approves or unapproves the approval row selected in the approval list,
// then shows the document as it now stands.
void DocumentHeaderForm::TakeApproveButton()
{
    Update();
    const approval::Approver approver { m_state.Loc.ApproverNo, m_state.Loc.GroupNo };
    // The rule flags are those the form read when it opened.
    approval::Rule rule;
    rule.found = true;
    rule.sequential = m_state.approval_rule.Sequential;
    rule.group = m_state.approval_rule.Group;
    rule.partial = m_state.approval_rule.Partial;
    rule.minimal = m_state.approval_rule.Minimal;
    // The direction comes from the row as it was when last selected, not from the button's
    // caption.
    if (m_approve_button_unapproves) {
        (void)approval::UnapproveTransaction(*m_state.Kind().approval, approver, rule);
    } else {
        (void)approval::ApproveFromForm(
            *m_state.Kind().approval, approver, rule, InvoiceFactsOf(m_state), rules::ApprovalHooks(*this));
    }
    ShowApprovalOutcome();
}

void DocumentHeaderForm::ShowApprovalOutcome()
{
    m_approvals.RefreshRowFromTable();
    // The posted event comes back through TakeFieldEvent to TakeApprovalRow, which sets the
    // button's caption and direction for the changed row.
    Post(Event::NewSelection, kApprovalList);
    // If the header cannot be read again, the locks and the tab text stay as they were.
    if (RereadHeader()) {
        const bool approved = INT4.Approved == 1 || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1;
        if (approved) {
            LockStoredHeader();
        } else {
            UnlockStoredHeader();
        }
        // The tab follows the header's flag alone: with only the lines approved, the header is
        // locked but the tab still reads "Approval".
        GetWindow().SetText(kTabApproval, INT4.Approved == 1 ? "Approved" : "Approval");
    }
    Reset(true);
}

} // namespace tv
