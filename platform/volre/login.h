#pragma once

#include <string_view>

namespace tv {

// The login was refused: the user is blocked.
inline constexpr int kErrorLoginBlocked = 5;
// The login was refused: the user's entity is not in the database, so its home currency is unknown.
inline constexpr int kErrorLoginNoEntity = 6;

// Fills the user context (GLO.CurrentLogin, site, entity, period, group, site and entity ranges) from the
// user's stored row, and the home currencies GLO.CCY1 and GLO.CCY2 from the currency of the user's entity; the
// database connections act as that login from then on.
// 0 done; 33 no such user; 5 the user is blocked; 6 the user's entity is missing; 90 the database failed. The
// context is left as it was unless the login succeeds.
int Login(std::string_view user);

} // namespace tv
