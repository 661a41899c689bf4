#pragma once

#include "module/frame/errors_procedure_name.h"
#include "module/pickers/picker_member.h"
#include "module/pickers/picker_rights.h"
#include "module/pickers/supplier_panel.h"
#include "platform/runtime/field_types.h"
#include "platform/volre/browse/nqv_loc_manager.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/report/resizer.h"
#include "platform/volre/report/toolbar.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tv {

// The window manager of every picker: a read-only list of one view, searched by the locator, sorted from the
// sort drop list, left by selecting the highlighted row (ResponseCompleted, the row in the view's buffers)
// or by Exit (ResponseCancelled). What tells one member from another is its row of the members' table.
class PickerWindow : public WindowManager {
public:
    PickerWindow(Window& window, const pickers::PickerMember& member);
    // A member that keeps its rows gives the browse whose update call opens its form.
    PickerWindow(Window& window, const pickers::PickerMember& member, std::unique_ptr<NqvSql1> browse);

    Byte Init() override;
    Byte Kill() override;
    using WindowManager::Open;
    void Open() override;
    void Reset(bool force = false) override;
    void SetAlerts() override;
    Byte TakeAccepted() override;
    Byte TakeEvent() override;
    Byte TakeFieldEvent() override;
    Byte TakeWindowEvent() override;
    void Update() override;

    NqvSql1& Browse() { return *m_browse; }

    const pickers::PickerMember& Definition() const { return m_member; }

    int ForcedResets() const { return m_forced_resets; }

protected:
    // Once the window is open, before the quantity pictures and the rights are applied.
    virtual void AfterOpen() { }

    const std::optional<pickers::OrderBatchRights>& Rights() const { return m_rights; }

private:
    void OpenTables();
    void CloseTables();
    void FetchTransactionType();
    void ApplyQuantityPictures();
    void BindConditionNames();
    void TellFileManagers();
    void SetUpBrowse();
    void AppendConditions();
    void FillSortList();
    void SortByChoice();
    // The field of the sort drop list's choice; empty without a choice.
    std::string_view ChosenSortField() const;
    void KeepJoinedBuffers();
    void GiveBackJoinedBuffers();

    const pickers::PickerMember& m_member;
    std::unique_ptr<NqvSql1> m_browse;
    NqvLocManager m_locator;
    ToolbarClass m_toolbar;
    Resizer m_resizer;
    std::optional<pickers::OrderBatchRights> m_rights;
    std::optional<pickers::SupplierPanel> m_panel;
    std::vector<std::vector<Value>> m_joined_buffers;
    Long m_remembered_state = 0;
    int m_forced_resets = 0;
    ErrorsProcedureName m_procedure_name;
    bool m_relations_open = false;
    bool m_joined_open = false;
    bool m_state_posted = false;
};

namespace pickers {

// What every picker layout is bound to: the locator and sort texts, the supplier panel's records.
class PickerBinding {
public:
    PickerBinding();
    PickerBinding(const PickerBinding&) = delete;
    PickerBinding& operator=(const PickerBinding&) = delete;

    RecordBinding& Binding() { return m_binding; }

private:
    ValueMap m_locals;
    RecordBinding m_binding;
};

// The picker procedure: the window of `member` run with the caller's request; the answer in GLOBALRESPONSE.
void RunPicker(const PickerMember& member);

} // namespace pickers

} // namespace tv
