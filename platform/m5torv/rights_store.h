#pragma once

#include "platform/runtime/field_types.h"
#include "platform/sql/error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// Who a row of rights belongs to: one login, or every login of a user group.
struct Grantee {
    enum class Kind { User, Group };

    Kind kind = Kind::User;
    std::string name;

    static Grantee User(std::string_view login) { return Grantee { Kind::User, std::string(login) }; }

    static Grantee Group(std::string_view group) { return Grantee { Kind::Group, std::string(group) }; }
};

// The stored rights of the access-rights library, on the calling thread's connection. Logins and group names
// are kept trimmed and in capitals, so that "clerk " and "CLERK" are one user; window names as registered.
namespace rights_store {

// A window's area list as its administrator registered it: exactly 32 names joined by "|", the first
// "Access". Registering again replaces the list.
sql::Status StoreAreaList(Long app, std::string_view window, std::string_view area_list);
// Nothing when the window never registered.
sql::Result<std::optional<std::string>> ReadAreaList(Long app, std::string_view window);

// Bit i of `mask` grants area i. Granting again replaces the grantee's mask.
sql::Status StoreRights(Long app, std::string_view window, const Grantee& grantee, std::uint32_t mask);
// The login's own row if it has one, else its group's row, else 0: nothing stored grants nothing.
sql::Result<std::uint32_t> ReadMask(Long app, std::string_view window, std::string_view login, std::string_view group);

sql::Status StoreUserLevel(Long app, std::string_view login, Long level);
// 0 for a login without a stored level.
sql::Result<Long> ReadUserLevel(Long app, std::string_view login);

} // namespace rights_store

} // namespace tv
