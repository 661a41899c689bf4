/*
 * Turns a user's rights for one window, read as a bit mask and a level, into the state of that
 * window's controls. The window's table ties a control to a bit and an action: reset walks it to
 * undo the actions, and apply walks it again to put them where the right is missing. Refresh
 * reads, resets and applies in that order, and apply counts on the reset before it. RefusedAtInit
 * turns the user away earlier, when bit 0 is not granted.
 */
#include "module/frame/access_rights.h"

#include "module/frame/read_only.h"
#include "platform/m5torv/m5torv.h"
#include "platform/runtime/text.h"
#include "platform/ui/window.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/globals.h"

namespace tv {

namespace {

Long AppNumber()
{
    return GLO.AppNumQueue.Get();
}

// A control the table names but the window lacks is a fault of the window's table, told once per call.
int ControlOf(const Window& window, std::string_view name, std::string_view registered_name)
{
    const int control = window.Find(name);
    // Answering 0 lets reset and apply skip this row and go on with the rest of the table.
    // CurrentErrors may hold null, and then nothing is reported.
    if (control == 0) {
        if (ErrorClass* errors = CurrentErrors.load()) {
            errors->ThrowMessage(
                0, "Access rights of " + std::string(registered_name) + " name no control " + std::string(name));
        }
    }
    return control;
}

bool Flag(const Window& window, int control, Prop prop)
{
    return window.GetProp(control, prop).ToInt() != 0;
}

void SetFlag(Window& window, int control, Prop prop, bool on)
{
    // A control that is already in the wanted state is not written to.
    if (Flag(window, control, prop) != on) {
        window.SetProp(control, prop, Value(on ? 1 : 0));
    }
}

} // namespace

bool IsSupervisor(Long level)
{
    return level == kSupervisorLevel;
}

// Keeps a reference to the areas, which must outlive this object. Mask and level start at 0, so
// nothing is granted until ReadAccessRights has run.
AccessRights::AccessRights(const AccessAreas& areas)
    : m_areas(areas)
{
}

void AccessRights::RegisterAccessAreas() const
{
    ds_SetAccess(AppNumber(), m_areas.registered_name, m_areas.area_list);
}

void AccessRights::ReadAccessRights()
{
    m_mask = ds_Allowed(AppNumber(), 0, m_areas.registered_name);
    m_level = ds_CurrentLevel(AppNumber());
}

bool AccessRights::Granted(int bit) const
{
    // Bits outside 0 to 31 are refused because shifting a 32-bit value that far is undefined. The
    // unsigned types keep bit 31 usable. A mask of 5 grants bits 0 and 2.
    if (bit < 0 || bit >= kAccessAreaCount) {
        return false;
    }
    return (static_cast<std::uint32_t>(m_mask) & (std::uint32_t { 1 } << bit)) != 0;
}

bool AccessRights::CountsAsGranted(const AccessControl& row) const
{
    return Granted(row.bit) || (row.level3_grants && IsSupervisor(m_level));
}

bool AccessRights::RestrictedControlShown(const AccessControl& row) const
{
    // Tested first, so level 3 outweighs a granted bit, which for these rows means a restriction.
    if (IsSupervisor(m_level)) {
        return true;
    }
    if (Granted(row.bit)) {
        return false;
    }
    // The user's group is put in capitals but the row's is compared as written, so the table must
    // name it in capitals.
    return row.restrict_group.empty() || Upper(GLO.CurrentUserGroup.Get().Trimmed()) == row.restrict_group;
}

void AccessRights::ResetAccessRights(Window& window) const
{
    for (const AccessControl& row : m_areas.controls) {
        const int control = ControlOf(window, row.control, m_areas.registered_name);
        if (control == 0) {
            continue;
        }
        switch (row.action) {
        case AccessAction::Disable:
            // Reset cannot tell who set a flag. A control disabled for some other reason is
            // enabled here too, so such a state has to be set again afterwards.
            SetFlag(window, control, Prop::Disabled, false);
            break;
        case AccessAction::Hide:
            SetFlag(window, control, Prop::Hidden, false);
            break;
        case AccessAction::ReadOnly:
            SetReadOnlyControl(window, control, false);
            break;
        case AccessAction::ZeroColumn:
            if (row.design_width != 0) {
                window.SetProp(control, Prop::ColumnWidth, Value(row.design_width), row.column);
            }
            break;
        case AccessAction::Restrict:
            SetFlag(window, control, Prop::Hidden, true);
            break;
        }
    }
}

void AccessRights::ApplyAccessRights(Window& window) const
{
    for (const AccessControl& row : m_areas.controls) {
        const int control = ControlOf(window, row.control, m_areas.registered_name);
        if (control == 0) {
            continue;
        }
        if (row.action == AccessAction::Restrict) {
            // With the bit granted and a level other than 3, neither test acts and the control
            // stays hidden as reset left it.
            if (!Granted(row.bit)) {
                SetFlag(window, control, Prop::Hidden, true);
            }
            if (RestrictedControlShown(row)) {
                SetFlag(window, control, Prop::Hidden, false);
            }
            continue;
        }
        // A granted row does nothing. When two rows with actions other than Restrict name the same
        // control, the one that lacks its right therefore prevails, whichever comes first.
        if (CountsAsGranted(row)) {
            continue;
        }
        switch (row.action) {
        case AccessAction::Disable:
            SetFlag(window, control, Prop::Disabled, true);
            break;
        case AccessAction::Hide:
            SetFlag(window, control, Prop::Hidden, true);
            break;
        case AccessAction::ReadOnly:
            SetReadOnlyControl(window, control, true);
            break;
        case AccessAction::ZeroColumn:
            if (window.GetProp(control, Prop::ColumnWidth, row.column).ToInt() != 0) {
                window.SetProp(control, Prop::ColumnWidth, Value(0), row.column);
            }
            break;
        case AccessAction::Restrict:
            break;
        }
    }
}

bool AccessRights::RefusedAtInit()
{
    // Must come before the test: with the initial mask of 0 every user would be refused.
    ReadAccessRights();
    if (HasAccess()) {
        return false;
    }
    ds_SecwinMessage(kAccessRestricted);
    framework::ResponseGlobal() = ResponseCancelled;
    return true;
}

void AccessRights::Refresh(Window& window)
{
    ReadAccessRights();
    ResetAccessRights(window);
    ApplyAccessRights(window);
}

} // namespace tv
