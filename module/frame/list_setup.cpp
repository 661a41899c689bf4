/*
 * Turns a ListSetup table into a fixed sequence of calls on a list. A missing main table or list
 * control ends the sequence at once, because the later steps build on them. Other faults are
 * collected in a SetupFault while the sequence runs on, so one attempt tells them all, and they
 * turn the result to false just before the first page would load.
 */
#include "module/frame/list_setup.h"

#include "platform/ui/window.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/ini_class.h"
#include "platform/volre/framework/window_manager.h"

#include <string>

namespace tv {

namespace {

constexpr int kSaveNoFormat = 0;
constexpr int kKeepRowsWithoutJoin = 3;
// A list opened on a value (or located by its locator) shows a few rows before it, to show where it stands.
constexpr int kRowsBeforeLocated = 3;

// Tells each fault as it is found and remembers that there was one. It holds a reference to the
// setup, which must therefore outlive it.
class SetupFault {
public:
    explicit SetupFault(const ListSetup& setup)
        : m_setup(setup)
    {
    }

    void Tell(const std::string& what)
    {
        // Set before the error manager is looked up, so a fault counts even when there is no
        // manager to hear of it.
        m_failed = true;
        if (ErrorClass* errors = CurrentErrors.load()) {
            // A missing list control of "SQL1" reads "List SQL1: the window has no control ?LIST".
            errors->ThrowMessage(0, "List " + std::string(m_setup.object_name) + ": " + what);
        }
    }

    bool Failed() const { return m_failed; }

private:
    const ListSetup& m_setup;
    bool m_failed = false;
};

// 0 for a button left out; a control the window lacks is a fault.
int ControlOf(const Window& window, std::string_view name, SetupFault& fault)
{
    if (name.empty()) {
        return 0;
    }
    const int control = window.Find(name);
    if (control == 0) {
        fault.Tell("the window has no control " + std::string(name));
    }
    return control;
}

} // namespace

bool SetUpList(NqvSql1& list, WindowManager& manager, const ListSetup& setup)
{
    SetupFault fault(setup);
    Window& window = manager.GetWindow();
    ErrorClass* errors = CurrentErrors.load();
    // The error manager's procedure name comes first; the window's own name serves only when there
    // is no manager.
    list.Init(setup.object_name, errors != nullptr ? errors->GetProcedureName() : window.ProcedureName());
    list.SetActiveInvisible(1);

    list.SetWindowManager(manager);
    if (IniClass* ini = CurrentINI.load()) {
        list.SetFormatFile(ini->FileName());
    }
    // SetView below dereferences the pointer, so a null has to stop here.
    if (setup.main_file == nullptr) {
        fault.Tell("no main table");
        return false;
    }
    list.SetView(*setup.main_file, setup.alias);
    list.SetQueue();
    const int list_control = ControlOf(window, setup.list_control, fault);
    if (list_control == 0) {
        return false;
    }
    list.SetList(list_control);
    list.SetAlert(1);
    list.ResetRows();
    list.SetFillForward();

    // The null test must stand before the call that dereferences the record. A refused field does
    // not end the loop, so the remaining ones are still tried.
    for (const ListSelectField& field : setup.fields) {
        if (field.record == nullptr
            || !list.AddSelectField(field.number, field.name, *field.record, field.key_name, field.alias)) {
            fault.Tell("cannot select " + std::string(field.name));
        }
    }
    for (const ListQueueField& column : setup.columns) {
        if (!list.AddQueueField(column.column, column.name)) {
            fault.Tell("cannot show " + std::string(column.name) + " in column " + std::to_string(column.column));
        }
    }
    for (const ListRelation& relation : setup.relations) {
        if (relation.record == nullptr
            || !list.AddRelation(relation.alias, relation.key_name, *relation.record, relation.joining_fields)) {
            fault.Tell("cannot join " + std::string(relation.alias));
        }
    }

    list.SetFilterScope(2, 0);
    if (!setup.global_filter.empty()) {
        list.SetGlobalFilter(setup.global_filter, setup.global_values);
    }
    if (!setup.where_clause.empty()) {
        list.SetWhereClause(setup.where_clause, setup.where_values);
    }
    list.SetColumnMessage(0);
    list.AllowSwapping(1);
    list.SaveBrowseFormat(kSaveNoFormat);
    list.SetJoinType(kKeepRowsWithoutJoin);
    list.SetOrder(setup.order);

    // C++ leaves the order in which arguments are evaluated open, so several missing buttons may
    // be told in any order.
    list.InitUpdate(ControlOf(window, setup.insert, fault), ControlOf(window, setup.change, fault),
        ControlOf(window, setup.remove, fault));
    list.InitSelect(ControlOf(window, setup.select, fault), 0, manager.Request());
    list.InitClose(ControlOf(window, setup.close, fault));
    list.AddToolbarTarget();
    list.SetSortButton(ControlOf(window, setup.sort_button, fault));
    list.SetRowsBeforeLocated(kRowsBeforeLocated);
    // A locator without a manager is left out and is no fault, since the call below dereferences
    // the manager.
    if (setup.locator && setup.locator->manager != nullptr) {
        list.InitLocator(kLocatorTextSize, ControlOf(window, setup.locator->entry, fault),
            ControlOf(window, setup.locator->clear, fault), ControlOf(window, setup.locator->prompt, fault), 0,
            kLocatorDatePicture, 0, *setup.locator->manager);
    }
    list.ApplyOrder(1);
    // Asked only after the last control was looked up, so every missing one has been told by now.
    if (fault.Failed()) {
        return false;
    }
    if (setup.load) {
        list.SelectBrowse();
    }
    return true;
}

} // namespace tv
