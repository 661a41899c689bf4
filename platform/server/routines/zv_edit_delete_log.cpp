// ZV_EditDeleteLog(app, transcode, trtype, trno, login): notes who deleted which document, and when (the
// server's date and time).
#include "platform/runtime/clock.h"
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

sql::Result<Value> LogDelete(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 5, "app, transcode, trtype, trno, login"); !counted.IsOk()) {
        return counted.GetError();
    }
    const std::string trno(TrimRight(arguments[3].ToText()));
    // The number is trimmed first, so one made up only of blanks counts as empty too. The refusal
    // comes before the insert and leaves no entry.
    if (trno.empty()) {
        return Refusal("the document number of the log entry is empty");
    }
    // An aggregate without GROUP BY yields one row even from an empty table, so the first entry is
    // still written and gets LogID 1; after a highest LogID of 7 the next is 8. The placeholders
    // are filled by position, so the values must keep the order of the column list.
    auto written
        = Execute("INSERT INTO ZVEditDeleteLog (LogID, LogDate, LogTime, App, TransCode, TrType, TrNo, LoginID) "
                  "SELECT coalesce(max(LogID), 0) + 1, ?, ?, ?, ?, ?, ?, ? FROM ZVEditDeleteLog",
            { Value(Clock::Today()), Value(Clock::Now()), Value(std::string(TrimRight(arguments[0].ToText()))),
                Value(arguments[1].ToInt()), Value(std::string(TrimRight(arguments[2].ToText()))), Value(trno),
                Value(LoginOf(arguments[4])) });
    if (!written.IsOk()) {
        return written.GetError();
    }
    return Value();
}

const RoutineRegistration k_zv_edit_delete_log { "ZV_EditDeleteLog", RoutineKind::Writing, LogDelete };

} // namespace

} // namespace tv::server
