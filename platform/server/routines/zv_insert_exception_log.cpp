// ZVInsert_ZVExceptionLog(number, text, app, menu, action): notes an exception (a supervisor's unapproval,
// say) with the server's date and time and the login the connection acts as.
#include "platform/runtime/clock.h"
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/database.h"

namespace tv::server {

namespace {

using namespace documents;

// The longest text accepted: 255 passes, 256 is refused. The refusal message spells the number
// out, so the two have to be changed together.
constexpr std::size_t kTextLimit = 255;

sql::Result<Value> LogException(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 5, "number, text, app, menu, action"); !counted.IsOk()) {
        return counted.GetError();
    }
    // Trailing blanks are cut before both checks, so padding neither makes an empty text
    // acceptable nor counts towards the limit: 250 letters followed by 20 blanks pass.
    const std::string text(TrimRight(arguments[1].ToText()));
    if (text.empty()) {
        return Refusal("the text of the exception-log entry is empty");
    }
    if (text.size() > kTextLimit) {
        return Refusal("the text of the exception-log entry is longer than 255 characters");
    }
    // The login comes from the connection and not from an argument, so the caller has no say in
    // whose name is noted. LogID is one above the highest so far, or 1 in an empty log.
    auto written = Execute("INSERT INTO ZVExceptionLog (LogID, LogDate, LogTime, Number, Text, App, Menu, Action, "
                           "LoginID) SELECT coalesce(max(LogID), 0) + 1, ?, ?, ?, ?, ?, ?, ?, ? FROM ZVExceptionLog",
        { Value(Clock::Today()), Value(Clock::Now()), Value(arguments[0].ToInt()), Value(text),
            Value(std::string(TrimRight(arguments[2].ToText()))), Value(std::string(TrimRight(arguments[3].ToText()))),
            Value(std::string(TrimRight(arguments[4].ToText()))), Value(sql::Database::Login()) });
    if (!written.IsOk()) {
        return written.GetError();
    }
    return Value();
}

const RoutineRegistration k_exception_log { "ZVInsert_ZVExceptionLog", RoutineKind::Writing, LogException };

} // namespace

} // namespace tv::server
