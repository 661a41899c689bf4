#pragma once

#include "platform/runtime/field_types.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tv {

class Window;

// What a governed control gets when the user lacks its area.
enum class AccessAction {
    Disable,
    Hide,
    ReadOnly,
    // A list column made zero wide; reset gives it back its design width (0: it is not given back).
    ZeroColumn,
    // An area named "Restrict ...": restricts when granted. Its control is hidden by reset and when the bit is
    // clear, then shown again when the exemption holds.
    Restrict,
};

// One row of a governed window's table: the control (by its ?-name), the area's bit and the action.
struct AccessControl {
    std::string_view control;
    int bit = 0;
    AccessAction action = AccessAction::Disable;
    // ZeroColumn: the list column (from 1) and its design width.
    int column = 0;
    int design_width = 0;
    // The area counts as granted for a user at level 3.
    bool level3_grants = false;
    // Restrict: shown when the bit is clear and, when a group is named, the user's group (in capitals) is that
    // group; shown at level 3 in any case.
    std::string_view restrict_group = {};
};

// Two tables as one, the first's rows first: a kind's window keeps its own rows after those it shares.
template<std::size_t N, std::size_t M>
constexpr std::array<AccessControl, N + M> JoinControls(
    const std::array<AccessControl, N>& shared, const std::array<AccessControl, M>& own)
{
    std::array<AccessControl, N + M> all {};
    std::copy(own.begin(), own.end(), std::copy(shared.begin(), shared.end(), all.begin()));
    return all;
}

// A governed window: the name its areas are registered under, its 32 area names joined by "|" (the first
// "Access") and its controls.
struct AccessAreas {
    std::string_view registered_name;
    std::string_view area_list;
    std::span<const AccessControl> controls;
};

inline constexpr int kAccessAreaCount = 32;
inline constexpr Long kSupervisorLevel = 3;
inline constexpr std::string_view kAccessRestricted = "AccessRestricted";

// Exactly 32 names, the first "Access"; for a static_assert beside each window's table.
constexpr bool IsAccessAreaList(std::string_view list)
{
    int separators = 0;
    for (const char c : list) {
        separators += c == '|' ? 1 : 0;
    }
    return separators == kAccessAreaCount - 1 && list.substr(0, list.find('|')) == "Access";
}

// Level of the supervisor, who is exempt from some restrictions.
bool IsSupervisor(Long level);

// The access rights of one open governed window.
class AccessRights {
public:
    explicit AccessRights(const AccessAreas& areas);

    // ds_SetAccess with the registered name and the area list.
    void RegisterAccessAreas() const;
    // AccessMask := ds_Allowed for the registered name; the user's level is read with it.
    void ReadAccessRights();
    // Takes back every action the rights may have put on the governed controls of `window`.
    void ResetAccessRights(Window& window) const;
    // Puts on each governed control the action of its area when the area is not granted.
    void ApplyAccessRights(Window& window) const;

    // Initialisation: reads the mask; without "Access" the library's refusal is shown, GLOBALRESPONSE is set
    // to ResponseCancelled and the answer is true.
    bool RefusedAtInit();

    // Read, take back, apply: on gaining focus and after lookups and actions.
    void Refresh(Window& window);

    Long AccessMask() const { return m_mask; }

    Long Level() const { return m_level; }

    bool Granted(int bit) const;

    bool HasAccess() const { return Granted(0); }

    const AccessAreas& Areas() const { return m_areas; }

private:
    bool CountsAsGranted(const AccessControl& row) const;
    bool RestrictedControlShown(const AccessControl& row) const;

    const AccessAreas& m_areas;
    Long m_mask = 0;
    Long m_level = 0;
};

} // namespace tv
