// IN_CheckSiteEntity(site, entity, login) -> 1 when the login may work in that site and entity, else 0:
// the login exists and is not blocked, the site lies within the login's site range (both ends included)
// and the entity is one of the login's entities (LoginEntities). Trailing blanks of every argument are
// ignored: the pickers pass the login as its full padded global. An empty or null argument answers 0.
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

std::string TextOf(const Value& argument)
{
    return argument.IsNull() ? std::string() : std::string(TrimRight(argument.ToText()));
}

sql::Result<Value> CheckSiteEntity(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 3, "site, entity, login"); !counted.IsOk()) {
        return counted.GetError();
    }
    const std::string site = TextOf(arguments[0]);
    const std::string entity = TextOf(arguments[1]);
    const std::string login = TextOf(arguments[2]);
    if (site.empty() || entity.empty() || login.empty()) {
        return Value(0);
    }
    auto allowed = QueryInt("SELECT EXISTS (SELECT 1 FROM ZVLogin l WHERE l.LoginID = ?3 AND l.Blocked = 0 "
                            "AND l.SiteID1 <= ?1 AND l.SiteID2 >= ?1 "
                            "AND EXISTS (SELECT 1 FROM LoginEntities e WHERE e.LoginID = l.LoginID "
                            "AND e.EntityID = ?2))",
        { Value(site), Value(entity), Value(login) });
    if (!allowed.IsOk()) {
        return allowed.GetError();
    }
    return Value(allowed.Value() != 0 ? 1 : 0);
}

const RoutineRegistration k_in_check_site_entity { "IN_CheckSiteEntity", RoutineKind::Reading, CheckSiteEntity };

} // namespace

} // namespace tv::server
