#include "fuzz/targets.h"
#include "platform/runtime/date_time.h"

namespace tv::fuzz {

// A date or time read from a text is written as a text that reads back to the same date or time.
int DateTime(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = AsText(data, size);
    if (const auto date = Date::ParseServer(text)) {
        Require(Date::ParseServer(date->ToServerText()) == date, "a server date reads back: " + date->ToServerText());
    }
    if (const auto date = Date::ParseDisplay(text)) {
        Require(Date::ParseDisplay(date->ToDisplayText()) == date, "a shown date reads back: " + date->ToDisplayText());
        Require(date->IsNull() || date->ToServerText().size() == 10, "a date is yyyy-mm-dd on the server");
    }
    if (const auto time = Time::Parse(text)) {
        Require(Time::Parse(time->ToText()) == time, "a time reads back: " + time->ToText());
    }
    return 0;
}

} // namespace tv::fuzz
