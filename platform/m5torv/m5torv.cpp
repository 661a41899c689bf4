/*
 * Turns the results of the rights store into the plain numbers its callers expect: a mask, a level
 * or 1 on success, and 0 with a reason kept for the calling thread on failure. The login is asked
 * from CurrentRightsUser() at each call that needs it, so a change of user shows at the next call.
 * The path and the font are the only state held here, in one process-wide record behind a mutex.
 * GrantRights and SetUserLevel skip the conversion and hand back the sql::Status itself.
 */
#include "platform/m5torv/m5torv.h"

#include "platform/m5torv/rights_error.h"
#include "platform/m5torv/rights_tables.h"
#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"

#include <mutex>

namespace tv {

namespace {
constexpr std::string_view kAccessRestricted = "AccessRestricted";

struct Settings {
    std::mutex mutex;
    RightsPath path;
    RightsFont font;
};

// A function-local static is built on first use, and C++ makes that first use thread-safe.
Settings& LibrarySettings()
{
    static Settings settings;
    return settings;
}

// Keeps the thread's last error in step with the outcome.
template<class T> bool Succeeded(const sql::Result<T>& result)
{
    // Runs on success too, so that a good call replaces the reason left by an earlier failure.
    m5torv_detail::SetLastRightsError(result.Message());
    return result.IsOk();
}

bool Succeeded(const sql::Status& status)
{
    m5torv_detail::SetLastRightsError(status.Message());
    return status.IsOk();
}
} // namespace

Long ds_SetAccess(Long app, std::string_view window, std::string_view area_list)
{
    return Succeeded(rights_store::StoreAreaList(app, window, area_list)) ? 1 : 0;
}

Long ds_Allowed(Long app, Long user, std::string_view window)
{
    if (user != 0) {
        m5torv_detail::SetLastRightsError("Rights are answered for the current login only (user 0)");
        return 0;
    }
    const RightsUser current = CurrentRightsUser();
    auto mask = rights_store::ReadMask(app, window, current.login, current.group);
    // The mask keeps its 32 bits but becomes signed: 0xFFFFFFFF is answered as -1. Callers must
    // test bits and not ask whether the answer is above 0.
    return Succeeded(mask) ? static_cast<Long>(mask.Value()) : 0;
}

Long ds_CurrentLevel(Long app)
{
    auto level = rights_store::ReadUserLevel(app, CurrentRightsUser().login);
    return Succeeded(level) ? level.Value() : 0;
}

Long ds_SecwinMessage(std::string_view code)
{
    if (code != kAccessRestricted) {
        m5torv_detail::SetLastRightsError("No message is known for the code " + std::string(code));
        return 0;
    }
    try {
        ShowMessage(MessageBox::Notice(
            std::string(kAccessRestrictedText), std::string(kAccessRestrictedTitle), Icon::Exclamation));
    } catch (const UiError& error) {
        m5torv_detail::SetLastRightsError(error.what());
        return 0;
    }
    // This path has no sql result to pass to Succeeded(), so the old reason is cleared by hand.
    m5torv_detail::SetLastRightsError("");
    return 1;
}

void ds_SetPath(std::string_view path, std::string_view second, std::string_view third, Long first_number,
    Long second_number, Long third_number)
{
    Settings& settings = LibrarySettings();
    const std::lock_guard lock(settings.mutex);
    settings.path = RightsPath { std::string(path), std::string(second), std::string(third),
        { first_number, second_number, third_number } };
}

void ds_SetDefaultFont(
    std::string_view font_name, Long first, Long size, Long third, Long fourth, Long fifth, Long weight, Long seventh)
{
    Settings& settings = LibrarySettings();
    const std::lock_guard lock(settings.mutex);
    settings.font = RightsFont { std::string(font_name), { first, size, third, fourth, fifth, weight, seventh } };
}

void ds_CloseTables()
{
    // Drops only the mark that the tables were checked; stored rows stay.
    m5torv_detail::ForgetRightsTables();
}

RightsPath CurrentRightsPath()
{
    Settings& settings = LibrarySettings();
    const std::lock_guard lock(settings.mutex);
    // The copy is made before the lock is released, so the caller's strings are its own.
    return settings.path;
}

RightsFont CurrentRightsFont()
{
    Settings& settings = LibrarySettings();
    const std::lock_guard lock(settings.mutex);
    return settings.font;
}

sql::Status GrantRights(Long app, std::string_view window, const Grantee& grantee, std::uint32_t mask)
{
    return rights_store::StoreRights(app, window, grantee, mask);
}

sql::Status SetUserLevel(Long app, std::string_view login, Long level)
{
    return rights_store::StoreUserLevel(app, login, level);
}

} // namespace tv
