#include "platform/volre/login.h"

#include "platform/volre/error_codes.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv {

int Login(std::string_view user)
{
    ZVLOGIN_Record row;
    FileManager file(ZVLOGIN_Record::StaticMeta(), row);
    if (const int code = file.Open(); code != kErrorNone) {
        return code;
    }
    row.LoginID = user;
    const int code = file.Fetch(row.KEY1);
    file.Close();
    if (code != kErrorNone) {
        return code;
    }
    if (row.Blocked != 0) {
        return kErrorLoginBlocked;
    }
    GLO.CurrentLogin = row.LoginID.str();
    GLO.CurrentSiteID = row.SiteID;
    GLO.CurrentEntityID = row.EntityID;
    GLO.CurrentPeriod = row.PeriodID;
    GLO.CurrentUserGroup = row.UserGroup;
    GLO.SiteID1 = row.SiteID1;
    GLO.SiteID2 = row.SiteID2;
    GLO.Entity1 = row.Entity1;
    GLO.Entity2 = row.Entity2;
    GLO.SiteIDLimited = static_cast<Byte>(row.SiteIDLimited != 0 ? 1 : 0);
    return kErrorNone;
}

} // namespace tv
