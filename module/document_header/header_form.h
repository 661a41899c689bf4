#pragma once

#include "module/document_header/header_form_drops.h"
#include "module/document_header/header_form_file.h"
#include "module/document_header/header_form_lists.h"
#include "module/document_header/header_form_locals.h"
#include "module/document_header/header_form_state.h"
#include "module/frame/access_rights.h"
#include "module/frame/errors_procedure_name.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/report/resizer.h"
#include "platform/volre/report/toolbar.h"

#include <optional>
#include <string>

namespace tv {

class RecordBinding;

// The window manager of the header form of one document: fReceipt for a goods receipt, fReceiptReturn for a
// purchase return, their differences taken from the kind.
class DocumentHeaderForm final
    : public WindowManager
    , public HeaderRuleHost {
public:
    // The window's binding shows the form's own variables beside the record buffers.
    DocumentHeaderForm(
        Window& window, Short mode, RecordBinding& binding, const HeaderFormKind& kind = ReceiptHeaderKind());

    // The framework's slots the form overrides.
    Byte Ask() override;
    Byte Init() override;
    Byte Kill() override;
    using WindowManager::Open;
    void Open() override;
    Byte PrimeFields() override;
    Byte PrimeUpdate() override;
    void Reset(bool force = false) override;
    Byte Run() override;
    Byte Run(UShort number, Byte request) override;
    void SetAlerts() override;
    Byte TakeAccepted() override;
    Byte TakeCompleted() override;
    Byte TakeEvent() override;
    Byte TakeFieldEvent() override;
    Byte TakeSelected() override;
    Byte TakeWindowEvent() override;
    void Update() override;

    // What the field rules ask of the form.
    HeaderFormState& State() override { return m_state; }

    Window& GetWindow() override { return WindowManager::GetWindow(); }

    const Window& GetWindow() const { return WindowManager::GetWindow(); }

    Byte Request() const override { return WindowManager::Request(); }

    bool InAcceptAll() const override { return WindowManager::InAcceptAll(); }

    bool Granted(int bit) const override { return m_rights.Granted(bit); }

    Button Message(const MessageBox& box) override { return WindowManager::Message(box); }

    void RestoreField(int control) override;
    void SelectControl(int control) override;

    void PostEvent(Event event, int control) override { Post(event, control); }

    void PostAccepted(int control) override { Post(Event::Accepted, control); }

    void SetControlProp(int control, Prop prop, const Value& value, int index = 0) override;
    void Enable(int first, int last = 0) override;
    void Disable(int first, int last = 0) override;
    void Show(int first, int last = 0) override;
    void Hide(int first, int last = 0) override;
    void SetReadOnly(int control, bool on) override;
    void Redisplay(int control = 0) override;

    void UpdateRecord() override { Update(); }

    void ResetWindow(bool force) override { Reset(force); }

    Byte RunLookup(UShort number, Byte request) override { return Run(number, request); }

    void ResetList(HeaderList list, bool force) override;
    void ReloadApprovals() override;
    void ApplyAccessRights() override;
    void RefreshAccessRights() override;
    bool StoreHeader() override;
    bool RereadHeader() override;

    void RefuseCompletion() override { WindowManager::RefuseCompletion(); }

    void CloseWindow() override { Post(Event::CloseWindow); }

    // The new-header defaults: priming the next header and the extra fields' visibility.
    void PrimeNewHeader();
    void ShowHeaderExtraFields();

    const AccessRights& Rights() const { return m_rights; }

    HeaderLineList& Lines() { return m_lines; }

    HeaderApprovalList& Approvals() { return m_approvals; }

    HeaderRemarksList& Remarks() { return m_remarks; }

private:
    void OpenRelations();
    void CloseRelations();
    void ApplyVoidMode();
    void ReadSettings();
    void SetLineListPictures();
    void OpenStoredHeader();
    void ShowStoredType();
    void ShowDownloadBox();
    void ShowApprovalCharacteristics();
    void LockStoredHeader();
    // A header that was locked and is open again after an unapproval.
    void UnlockStoredHeader();
    void OnlyChangeLines();
    void ReadOpeningRates();
    void RememberOpeningValues();
    // The price-list version of the document date, with its warnings; true when a held warning was shown.
    bool FindPriceVersion();
    void PrimeType();
    void ReadExtraFieldDescriptions();
    void ReadServerDateAndTime();
    void ComputeTotalTax();
    void ReadRelatedRecords();
    void RefreshRights();
    void EnableEntityOnFocus();
    void TakeApprovalRow();
    // "From Receipt" (and on a return "Invoice Discount") as the document opens: enabled when it has lines.
    void EnableLineButtons();
    // A line chosen in the lines list: its buttons follow whether it is still stored.
    void FollowSelectedLine();
    void TakeApproveButton();
    // After an approval or unapproval: the approval row and the header as stored, the form locked or opened.
    void ShowApprovalOutcome();
    // False when the numbered header could not be stored (the operator has been told).
    bool NumberNewHeader();
    // The field rules of the accepted control, before and after the framework's handling.
    Byte TakeHeaderRuleBefore(int control);
    Byte TakeHeaderRuleAfter(int control);
    void ApproveNewHeader();
    void PrimeNextHeader();
    Byte DeleteHeader();
    void SetUpLists();

    bool ListsReady() const { return m_lists_ready; }

    HeaderFormState m_state;
    AccessRights m_rights;
    HeaderFormLocalsBinding m_locals;
    HeaderFormFile m_file;
    HeaderLineList m_lines;
    HeaderApprovalList m_approvals;
    HeaderRemarksList m_remarks;
    HeaderDrops m_drops;
    ToolbarClass m_toolbar;
    Resizer m_resizer;
    ErrorsProcedureName m_procedure_name;
    bool m_relations_open = false;
    bool m_qty_calc_open = false;
    bool m_lists_ready = false;
    bool m_refused_insert = false;
    bool m_header_locked = false;
    // The approval row the Approve button acts on was approved when selected: the button unapproves it.
    bool m_approve_button_unapproves = false;
    bool m_price_held_shown = false;
    Long m_opening_height = 0;
    bool m_sized_posted = false;
};

} // namespace tv
