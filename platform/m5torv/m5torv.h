#pragma once

#include "platform/m5torv/rights_store.h"
#include "platform/m5torv/rights_user.h"
#include "platform/runtime/field_types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

// The access-rights library. Every call may come from any thread; a call that fails answers no rights and
// leaves its reason in LastRightsError().

// Registers (or re-registers, replacing) a window's access-area list. 1 when stored, 0 when refused.
Long ds_SetAccess(Long app, std::string_view window, std::string_view area_list);
// The current login's AccessMask for the window: bit i grants area i; 0 for an unknown window or user.
// `user` 0 asks for the current login, the only user the library answers for.
Long ds_Allowed(Long app, Long user, std::string_view window);
// The current login's user level; 0 when none is stored. Level 3 is the supervisor.
Long ds_CurrentLevel(Long app);
// Shows the library's own message for `code` ("AccessRestricted") on the calling thread's display.
// 1 when shown, 0 for an unknown code or a thread without a display.
Long ds_SecwinMessage(std::string_view code);

// Where the caller keeps its security files and how the library's own windows look. Stored as given.
void ds_SetPath(std::string_view path, std::string_view second, std::string_view third, Long first_number,
    Long second_number, Long third_number);
void ds_SetDefaultFont(
    std::string_view font_name, Long first, Long size, Long third, Long fourth, Long fifth, Long weight, Long seventh);
// Ends the library's use of its tables; the next call checks them again.
void ds_CloseTables();

struct RightsPath {
    std::string path;
    std::string second;
    std::string third;
    std::array<Long, 3> numbers {};
};

struct RightsFont {
    std::string name;
    std::array<Long, 7> numbers {}; // as passed; the second is the size, the sixth the weight

    Long Size() const { return numbers[1]; }

    Long Weight() const { return numbers[5]; }
};

RightsPath CurrentRightsPath();
RightsFont CurrentRightsFont();

// The refusal the library shows for "AccessRestricted".
inline constexpr std::string_view kAccessRestrictedText = "You do not have access rights to this window.";
inline constexpr std::string_view kAccessRestrictedTitle = "Access Restricted";

// Administration, for the set-up of a database and for tests.
sql::Status GrantRights(Long app, std::string_view window, const Grantee& grantee, std::uint32_t mask);
sql::Status SetUserLevel(Long app, std::string_view login, Long level);

} // namespace tv
