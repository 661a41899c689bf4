/*
 * Passes the picker's focus, event and alert handling on to the frame's access-rights functions.
 */
#include "module/pickers/picker_rights.h"

#include "module/frame/governed_events.h"

namespace tv::pickers {

void OrderBatchRights::ReadAndApply(Window& window)
{
    // Read first, so that the mask applied is the current one.
    m_rights.ReadAccessRights();
    m_rights.ApplyAccessRights(window);
}

Byte OrderBatchRights::TakeEvent(WindowManager& manager, const std::function<Byte()>& handle) const
{
    return TakeGovernedEvent(manager, m_rights, handle);
}

void OrderBatchRights::SetAlerts(Window& window)
{
    AlertAccessRightsKey(window);
}

} // namespace tv::pickers
