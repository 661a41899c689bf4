#pragma once

#include <string_view>

namespace tv {

// The login was refused: the user is blocked.
inline constexpr int kErrorLoginBlocked = 5;

// Fills the user context (GLO.CurrentLogin, site, entity, period, group, site and entity ranges) from the
// user's stored row. 0 done; 33 no such user; 5 the user is blocked; 90 the database failed. The context is
// left as it was unless the login succeeds.
int Login(std::string_view user);

} // namespace tv
