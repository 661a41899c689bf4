/*
 * Turns two settings and the document date into a condition on a date column. The server works out
 * the lower end through a pass-through statement, and its text answer is parsed back into a date
 * and bound as a value.
 */
#include "module/pickers/month_window.h"

#include "module/frame/pass_through_sql.h"
#include "module/frame/settings.h"
#include "module/pickers/picker_conditions.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/volre/records.h"

namespace tv::pickers {

namespace {

std::int64_t WholeNumber(const std::string& text)
{
    const auto number = Decimal::Parse(TrimRight(text));
    return number ? number->ToInt() : 0;
}

} // namespace

std::optional<Condition> MonthWindow(std::string_view alias)
{
    // The default is 1, so the window applies unless the setting says otherwise; text that does
    // not parse as a number counts as off.
    const auto from = Decimal::Parse(TrimRight(GetConfig("IN_OnlyUsePurOrdFrom", Value(1))));
    if (!from || *from != Decimal(1)) {
        return std::nullopt;
    }
    // With 12 months and a document of 2023-05-20 the window starts at 2022-05-20. Text that is no
    // number becomes 0 months, which leaves the document date alone.
    const std::int64_t months = WholeNumber(GetConfig("IN_OnlyUsePurOrdMonth", Value(12)));
    const Date document_date = INT4.TrDate;
    const std::string earliest = PassThroughText(PassThroughCall { .statement = kMonthsBackStatement,
        .parameters = { Value(months), Value(document_date) },
        .result = ResultField::AsText,
        .on_failure = FailureVariant::ErrorBoxAfterReading });
    const auto lower = Date::ParseServer(TrimRight(earliest));
    const std::string column = Column(alias, "TRDate");
    // Without the server's answer the window has no lower end; the upper end holds all the same.
    if (!lower || lower->IsNull()) {
        return Condition { column + " <= ?", { Value(document_date) } };
    }
    return Condition { column + " >= ? and " + column + " <= ?", { Value(*lower), Value(document_date) } };
}

} // namespace tv::pickers
