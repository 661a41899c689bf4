#pragma once

#include "module/pickers/picker_member.h"
#include "module/pickers/picker_rights.h"
#include "module/pickers/supplier_panel.h"
#include "platform/runtime/field_types.h"
#include "platform/volre/browse/nqv_loc_manager.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/report/resizer.h"
#include "platform/volre/report/toolbar.h"

#include <optional>
#include <vector>

namespace tv {

// The window manager of every picker: a read-only list of one view, searched by the locator, sorted from the
// sort drop list, left by selecting the highlighted row (ResponseCompleted, the row in the view's buffers)
// or by Exit (ResponseCancelled). What tells one member from another is its row of the members' table.
class PickerWindow final : public WindowManager {
public:
    PickerWindow(Window& window, const pickers::PickerMember& member);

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

    NqvSql1& Browse() { return m_browse; }

    const pickers::PickerMember& Definition() const { return m_member; }

    int ForcedResets() const { return m_forced_resets; }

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
    void KeepJoinedBuffers();
    void GiveBackJoinedBuffers();

    const pickers::PickerMember& m_member;
    NqvSql1 m_browse;
    NqvLocManager m_locator;
    ToolbarClass m_toolbar;
    Resizer m_resizer;
    std::optional<pickers::OrderBatchRights> m_rights;
    std::optional<pickers::SupplierPanel> m_panel;
    std::vector<std::vector<Value>> m_joined_buffers;
    Long m_remembered_state = 0;
    int m_forced_resets = 0;
    bool m_name_registered = false;
    bool m_relations_open = false;
    bool m_joined_open = false;
    bool m_state_posted = false;
};

namespace pickers {

// The picker procedure: the window of `member` run with the caller's request; the answer in GLOBALRESPONSE.
void RunPicker(const PickerMember& member);

} // namespace pickers

} // namespace tv
