#include "platform/volre/login.h"

#include "platform/sql/database.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

// `row` read by its first key, which `set_key` fills; the driver's code.
template<class Row, class SetKey> int FetchByKey(Row& row, SetKey set_key)
{
    FileManager file(Row::StaticMeta(), row);
    if (const int code = file.Open(); code != kErrorNone) {
        return code;
    }
    set_key(row);
    const int code = file.Fetch(row.KEY1);
    file.Close();
    return code;
}

} // namespace

int Login(std::string_view user)
{
    ZVLOGIN_Record row;
    if (const int code = FetchByKey(row, [user](ZVLOGIN_Record& key) { key.LoginID = user; }); code != kErrorNone) {
        return code;
    }
    if (row.Blocked != 0) {
        return kErrorLoginBlocked;
    }
    ZVENTITY_Record entity;
    const int entity_code = FetchByKey(entity, [&row](ZVENTITY_Record& key) { key.EntityID = row.EntityID; });
    if (entity_code != kErrorNone) {
        return entity_code == kErrorNoRecord ? kErrorLoginNoEntity : entity_code;
    }
    GLO.CurrentLogin = row.LoginID.str();
    sql::Database::SetLogin(row.LoginID.str());
    GLO.CurrentSiteID = row.SiteID;
    GLO.CurrentEntityID = row.EntityID;
    GLO.CurrentPeriod = row.PeriodID;
    GLO.CurrentUserGroup = row.UserGroup;
    GLO.SiteID1 = row.SiteID1;
    GLO.SiteID2 = row.SiteID2;
    GLO.Entity1 = row.Entity1;
    GLO.Entity2 = row.Entity2;
    GLO.SiteIDLimited = static_cast<Byte>(row.SiteIDLimited != 0 ? 1 : 0);
    // One home currency: the standard rate is the entity's currency against itself.
    GLO.CCY1 = entity.CurrencyID;
    GLO.CCY2 = entity.CurrencyID;
    return kErrorNone;
}

} // namespace tv
