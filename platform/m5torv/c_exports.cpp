/*
 * Wraps the access-rights functions for C callers. Each entry calls the function of the same name
 * in tv through Guarded or GuardedVoid, turning C texts into string views on the way. An exception
 * is caught there, a text for it is stored as the last rights error, and entries with a result
 * answer 0.
 */
#include "platform/m5torv/c_exports.h"

#include "platform/m5torv/m5torv.h"
#include "platform/m5torv/rights_error.h"

#include <exception>
#include <string_view>

namespace {

std::string_view Text(const char* text)
{
    // Building a string_view from a null pointer is undefined, so null is turned into an empty
    // view first.
    return text == nullptr ? std::string_view() : std::string_view(text);
}

// An unexpected failure inside (such as memory running out) answers `refusal` instead of leaving the entry.
template<class F> auto Guarded(auto refusal, F&& call) noexcept -> decltype(refusal)
{
    try {
        return call();
    } catch (const std::exception& error) {
        tv::m5torv_detail::SetLastRightsError(error.what());
    } catch (...) {
        tv::m5torv_detail::SetLastRightsError("Unexpected failure in the access-rights library");
    }
    // Reached only after a catch; a normal call has already returned its own result.
    return refusal;
}

template<class F> void GuardedVoid(F&& call) noexcept
{
    // The 0 is a dummy that lets void calls share Guarded's handling; it is discarded.
    Guarded(0, [&] {
        call();
        return 0;
    });
}

} // namespace

extern "C" std::int32_t ds_SetAccess(std::int32_t app, const char* window, const char* area_list)
{
    return Guarded(std::int32_t { 0 }, [&] { return tv::ds_SetAccess(app, Text(window), Text(area_list)); });
}

extern "C" std::int32_t ds_Allowed(std::int32_t app, std::int32_t user, const char* window)
{
    // An exception during the check gives the same 0 that tv::ds_Allowed may itself return; the
    // stored error text is what records the failure.
    return Guarded(std::int32_t { 0 }, [&] { return tv::ds_Allowed(app, user, Text(window)); });
}

extern "C" std::int32_t ds_CurrentLevel(std::int32_t app)
{
    return Guarded(std::int32_t { 0 }, [&] { return tv::ds_CurrentLevel(app); });
}

extern "C" std::int32_t ds_SecwinMessage(const char* code)
{
    return Guarded(std::int32_t { 0 }, [&] { return tv::ds_SecwinMessage(Text(code)); });
}

extern "C" void ds_SetPath(const char* path, const char* second, const char* third, std::int32_t first_number,
    std::int32_t second_number, std::int32_t third_number)
{
    GuardedVoid(
        [&] { tv::ds_SetPath(Text(path), Text(second), Text(third), first_number, second_number, third_number); });
}

extern "C" void ds_SetDefaultFont(const char* font_name, std::int32_t first, std::int32_t size, std::int32_t third,
    std::int32_t fourth, std::int32_t fifth, std::int32_t weight, std::int32_t seventh)
{
    GuardedVoid([&] { tv::ds_SetDefaultFont(Text(font_name), first, size, third, fourth, fifth, weight, seventh); });
}

extern "C" void ds_CloseTables()
{
    GuardedVoid([] { tv::ds_CloseTables(); });
}
