#pragma once

#include "module/document_header/header_form_controls.h"
#include "module/document_header/header_form_kind.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"
#include "platform/ui/event.h"
#include "platform/ui/message_box.h"
#include "platform/ui/prop.h"
#include "platform/ui/window.h"

namespace tv {

// The values the header form remembers for the life of its window. The `Loc` copies are the values
// of the guarded header fields as the form opened or primed the header, rewritten by the field rules only
// when a change is accepted; restoring a field copies its saved copy back into the header buffer.
struct HeaderFormLocals {
    CString<41> TrType; // LOC:TRTYPE, description of the document's type; empty while none is chosen
    CString<51> EntityStr; // LOC:ENTITYSTR
    Real StdRateCom = 0.0;
    Real CurrRateCom = 0.0;
    Real StdRateTax = 0.0;
    Real CurrRateTax = 0.0;
    Dec<19, 4> TotalTax;
    Short ImmediateApprove = 0;
    Short ClearEntity = 0; // setting "UseClearEntityOnTRType_"
    Short EnforceServerDate = 0; // setting "IN_ENFORCE_SERVER_DATE"
    Short MakeInvoice = 0;
    String<5> InvTrType;

    String<5> OldTrType;
    CString<11> OldEntityID;
    CString<16> OldOrderNo;
    Date OldTrDate;
    Long OldXRPeriod = 0;
    Long OldXRPeriodTax = 0;
    String<1> OldTaxCalc;
    String<3> OldCurrencyID;
    CString<11> OldTOP_ID;
    CString<11> OldSuppID;
    CString<11> OldSuppShipTo; // receipts only
    CString<11> OldProjectID;

    // The current user's approval row, set before the approval routine runs.
    Short ApproverNo = 0;
    Byte GroupNo = 0;
};

// The document's approval rule (ZVA2:Sequential, Group, Partial, Minimal), kept when a stored header opens.
struct HeaderApprovalRule {
    Short Sequential = 0;
    Byte Group = 0;
    Short Partial = 0;
    Long Minimal = 0;
};

// Which of the form's three lists.
enum class HeaderList { Lines, Approvals, Remarks };

struct HeaderFormState {
    // The document kind the form edits: its names, texts, settings and own steps.
    const HeaderFormKind* kind = &ReceiptHeaderKind();
    Short mode = 0; // the procedure's argument; 1 with a change request is the void mode
    Byte request = 0; // GLOBALREQUEST as the form found it
    Short HeaderRequest = 0; // the same request, handed to the line form

    // The document type's rules and the price-list version valid on the document date; all 0 at start.
    Short UsePriceList = 0;
    Short PriceHeld = 0;
    Short UseOrder = 0;
    Short OrderPerLine = 0;
    Short UseProject = 0;
    Long PriceVersion = 0;

    HeaderFormLocals Loc;
    HeaderApprovalRule approval_rule;

    // The kind's quick-form setting is 1: a completed insert primes the next header in the same window.
    bool quick_form = false;
    // One per list: reload it (forced) on the next Sized event.
    Byte reset_lines = 0;
    Byte reset_approvals = 0;
    Byte reset_remarks = 0;

    const HeaderFormKind& Kind() const { return *kind; }

    bool IsInsert() const { return request == 1; }

    bool IsChange() const { return request == 2; }

    bool IsView() const { return request == 6; }

    bool IsVoidMode() const { return request == 2 && mode == 1; }
};

// Puts the saved copy (Loc.Old...) of the control's field back into the header buffer; a control without a
// saved copy is left alone.
void RestoreSavedCopy(const HeaderFormLocals& loc, int control);

// What the header's field rules may ask of the form that runs them. The form implements it; the rules work
// on the thread's record buffers (INT4, ZVT, ...) directly and on the state returned by State().
class HeaderRuleHost {
public:
    virtual ~HeaderRuleHost() = default;

    virtual HeaderFormState& State() = 0;
    virtual Window& GetWindow() = 0;

    // The form's own request (RequestInsert, RequestChange, RequestView ...).
    virtual Byte Request() const = 0;
    // The window is re-accepting every control before it completes.
    virtual bool InAcceptAll() const = 0;
    // The access-area bit is granted to the user (see document_header::kBit...).
    virtual bool Granted(int bit) const = 0;

    // A box on the form's display; the answer chosen.
    virtual Button Message(const MessageBox& box) = 0;

    // Copies the saved copy (Loc.Old...) of the control's field back into the header buffer and redisplays
    // it. Controls without a saved copy are only redisplayed.
    virtual void RestoreField(int control) = 0;
    // Gives the control the focus.
    virtual void SelectControl(int control) = 0;
    // Queues an event behind the current one; PostAccepted raises the control's accepted event.
    virtual void PostEvent(Event event, int control) = 0;
    virtual void PostAccepted(int control) = 0;

    virtual void SetControlProp(int control, Prop prop, const Value& value, int index = 0) = 0;
    virtual void Enable(int first, int last = 0) = 0;
    virtual void Disable(int first, int last = 0) = 0;
    virtual void Show(int first, int last = 0) = 0;
    virtual void Hide(int first, int last = 0) = 0;
    // Read-only and skipped by the Tab key together, or neither.
    virtual void SetReadOnly(int control, bool on) = 0;
    // Shows the bound values in the control, or in every control with 0.
    virtual void Redisplay(int control = 0) = 0;

    // The window manager's update (control contents into the record) and reset (related rows, lists, tax
    // amount), forced where asked.
    virtual void UpdateRecord() = 0;
    virtual void ResetWindow(bool force) = 0;

    // The form's lookup hook: opens the lookup `number` chooses with `request`; the response.
    virtual Byte RunLookup(UShort number, Byte request) = 0;

    // Resets a list (forced or not); ReloadApprovals reloads the approval list and highlights its first row.
    virtual void ResetList(HeaderList list, bool force) = 0;
    virtual void ReloadApprovals() = 0;

    // Access rights: apply the mask as read; read, take back and apply.
    virtual void ApplyAccessRights() = 0;
    virtual void RefreshAccessRights() = 0;

    // Stores the header buffer: inserts it when it is not stored yet, else writes it back. False (the
    // failure reported) when the store fails.
    virtual bool StoreHeader() = 0;
    // Re-reads the stored header into the buffer by KEY1; false when it is not there.
    virtual bool RereadHeader() = 0;

    // A rule refusing during the accept-all pass stops the completion with this.
    virtual void RefuseCompletion() = 0;
    // Asks the window to close (posts the close-window event).
    virtual void CloseWindow() = 0;
};

} // namespace tv
