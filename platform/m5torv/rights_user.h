#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tv {

// The login whose rights the library answers for, and that login's user group.
struct RightsUser {
    std::string login;
    std::string group;
};

using RightsUserSource = std::function<RightsUser()>;

// Where ds_Allowed and ds_CurrentLevel learn who is asking. Without a source of its own the library answers
// for the user context of the data library (GLO.CurrentLogin and GLO.CurrentUserGroup); nobody logged in
// there means no rights anywhere.
void SetRightsUserSource(RightsUserSource source);
// A fixed login, for callers that are told the user instead of keeping a user context.
void SetRightsUser(std::string_view login, std::string_view group);
// Back to the data library's user context.
void ClearRightsUser();
RightsUser CurrentRightsUser();

} // namespace tv
