#include "platform/m5torv/rights_user.h"

#include "platform/volre/globals.h"

#include <mutex>
#include <utility>

namespace tv {

namespace {
std::mutex g_mutex;
RightsUserSource g_source;

RightsUser LoggedInUser()
{
    return RightsUser { GLO.CurrentLogin.Get().Trimmed(), GLO.CurrentUserGroup.Get().Trimmed() };
}
} // namespace

void SetRightsUserSource(RightsUserSource source)
{
    const std::lock_guard lock(g_mutex);
    g_source = std::move(source);
}

void SetRightsUser(std::string_view login, std::string_view group)
{
    SetRightsUserSource([user = RightsUser { std::string(login), std::string(group) }] { return user; });
}

void ClearRightsUser()
{
    SetRightsUserSource({});
}

RightsUser CurrentRightsUser()
{
    RightsUserSource source;
    {
        const std::lock_guard lock(g_mutex);
        source = g_source;
    }
    // Called outside the lock: the source may read globals that have locks of their own.
    return source ? source() : LoggedInUser();
}

} // namespace tv
