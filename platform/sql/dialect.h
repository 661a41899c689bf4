#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv::sql {

// The server's statements mapped onto SQLite, all in one place, so that statement texts in the module stay
// as the server knows them. Texts the translator does not recognise pass through unchanged.
struct Translation {
    std::string sql;
    // The text began with NoResultCall: nothing is read back.
    bool returns_nothing = false;
    // The statement calls a server routine ("DBA".Name(...), DBA.Name(...), call Name(...)).
    bool is_routine_call = false;
    // The routine's name as written, when the statement is a call.
    std::string routine;
    // Numbers of the parameters that are arguments of a server routine (1 for the first ?), in order. A value
    // bound there reaches the routine as the value itself; elsewhere it meets the stored columns.
    std::vector<int> routine_arguments;
};

Translation TranslateDialect(std::string_view text);

// Functions of the server clock that translated statements call; the server registers them.
inline constexpr const char* kCurrentDateFunction = "tv_current_date";
inline constexpr const char* kCurrentTimeFunction = "tv_current_time";
inline constexpr const char* kCurrentTimestampFunction = "tv_current_timestamp";

} // namespace tv::sql
