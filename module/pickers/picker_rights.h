#pragma once

#include "module/frame/access_rights.h"
#include "platform/runtime/field_types.h"

#include <functional>

namespace tv {

class Window;
class WindowManager;

namespace pickers {

// The rights of an outstanding order-batch picker: the window does not open without "Access", and the Net
// Amount column stays zero wide without "Price". A right granted while the window is open does not bring the
// column back: the mask is only applied again.
class OrderBatchRights {
public:
    explicit OrderBatchRights(const AccessAreas& areas)
        : m_rights(areas)
    {
    }

    // Before anything else: without "Access" the library refuses, the answer is ResponseCancelled and the
    // request global stays as the caller set it.
    bool RefusedAtInit() { return m_rights.RefusedAtInit(); }

    void Apply(Window& window) const { m_rights.ApplyAccessRights(window); }

    // The window regained the focus.
    void ReadAndApply(Window& window);

    // The same, with every governed control enabled again before the mask is applied.
    void ReadResetAndApply(Window& window) { m_rights.Refresh(window); }

    // The rights key registers the areas, an accepted event of a disabled control is dropped, and after the
    // event the mask is applied again.
    Byte TakeEvent(WindowManager& manager, const std::function<Byte()>& handle) const;

    static void SetAlerts(Window& window);

    const AccessRights& Rights() const { return m_rights; }

private:
    AccessRights m_rights;
};

} // namespace pickers
} // namespace tv
