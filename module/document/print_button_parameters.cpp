/*
 * Fills a report's parameters from stored rows before it is printed. SetReportParameters walks the
 * rows of one report id and sends each by its kind to SetSystemValue, SetExpressionValue or, for a
 * literal, straight to the setters. Dates travel as day numbers. An expression that cannot be
 * worked out ends the walk, and its message goes back to the caller. The rows and the current
 * period are read through the shared ZVPBP and ZVP buffers.
 */
#include "module/document/print_button_parameters.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <limits>
#include <optional>

namespace tv {

namespace {

constexpr std::string_view kKindSystem = "S";
constexpr std::string_view kKindExpression = "E";
constexpr std::string_view kKindLiteral = "U";
constexpr std::string_view kTypeDate = "Date";
constexpr std::string_view kTypeString = "String";

void SetDate(ReportRpt& report, const std::string& name, Long day_number)
{
    report.SetDateParameter(name, "", day_number, 1, 0);
}

void SetText(ReportRpt& report, const std::string& name, std::string_view text)
{
    report.SetTextParameter(name, text, "", 1);
}

// The current period's start or end date; nothing when the period is not there.
std::optional<Date> CurrentPeriodDate(bool start)
{
    ZVP.PeriodID = GLO.CurrentPeriod.Get();
    if (Access::ZVPERIOD.Open() != kErrorNone) {
        return std::nullopt;
    }
    std::optional<Date> date;
    if (Access::ZVPERIOD.TryFetch(ZVP.KEY1) == kErrorNone) {
        date = start ? ZVP.StartDate : ZVP.EndDate;
    }
    // Reached whether or not the period was found, so that a successful Open has its Close.
    Access::ZVPERIOD.Close();
    return date;
}

void SetSystemValue(ReportRpt& report, const std::string& name, std::string_view value_name)
{
    if (value_name == "CurrentSite") {
        SetText(report, name, GLO.CurrentSiteID.Get().str());
    } else if (value_name == "CurrentLogin") {
        // As stored: blank-padded to its 12 characters.
        SetText(report, name, GLO.CurrentLogin.Get().str());
    } else if (value_name == "CurrentPeriod") {
        SetText(report, name, std::to_string(GLO.CurrentPeriod.Get()));
    } else if (value_name == "CurrentEntity") {
        SetText(report, name, GLO.CurrentEntityID.Get().str());
    } else if (value_name == "StartDate" || value_name == "EndDate") {
        // With no such period the parameter is left unset rather than given a zero date.
        if (const auto date = CurrentPeriodDate(value_name == "StartDate")) {
            SetDate(report, name, date->Days());
        }
    } else if (value_name == "Today") {
        SetDate(report, name, Clock::Today().Days());
    }
}

std::string SetExpressionValue(
    ReportRpt& report, const std::string& name, std::string_view data_type, const std::string& expression)
{
    const Result<Value> result = ThreadBindings().Evaluate(expression);
    if (!result) {
        return "The parameter " + name + " (" + expression + ") cannot be worked out: " + result.message();
    }
    if (data_type == kTypeDate) {
        SetDate(report, name, result.value().ToDate().Days());
    } else if (data_type == kTypeString) {
        SetText(report, name, result.value().ToText());
    } else {
        // Every data type other than Date and String lands here as a number, whereas a literal of
        // such a type is sent as text.
        report.SetNumberParameter(name, "", result.value().ToDouble(), 1);
    }
    return {};
}

} // namespace

Long DayNumberOf(std::string_view text)
{
    const std::optional<Decimal> number = Decimal::Parse(TrimRight(text));
    // The upper bound is tested before the cast, which a larger number would not fit: "45000  "
    // gives 45000, "-1" and "abc" give 0.
    if (!number || *number < 0 || *number > Decimal(std::numeric_limits<Long>::max())) {
        return 0;
    }
    return static_cast<Long>(number->ToInt());
}

std::string SetReportParameters(ReportRpt& report, std::string_view report_id)
{
    FileManager& rows = Access::ZV_PRINTBUTTONPARAMETER;
    if (rows.Open() != kErrorNone) {
        return {};
    }
    const std::string id(TrimRight(report_id));
    // The whole key is cleared first: a parameter name left in the buffer would skip the rows before it.
    ZVPBP.Clear();
    ZVPBP.ReportID = id;
    std::string failure;
    if (rows.SetFromBuffer(ZVPBP.FK_ZV_PRINTBUTTONREPORTFILE) == kErrorNone) {
        // The failure test comes first so that no row is read after a failed expression. TryNext
        // can run on into the next report's rows, so the id ends the walk: for "3000001" a row of
        // "3000002" stops it.
        while (failure.empty() && rows.TryNext() == kErrorNone && ZVPBP.ReportID.Trimmed() == id) {
            const std::string name = ZVPBP.ParamName.Trimmed();
            const std::string kind = ZVPBP.Kind.Trimmed();
            const std::string data_type = ZVPBP.DataType.Trimmed();
            // Kept untrimmed: literal text and expressions are passed on as stored, and only a
            // system value's name is trimmed, since SetSystemValue compares it exactly.
            const std::string value = ZVPBP.Value.str();
            if (kind == kKindSystem) {
                SetSystemValue(report, name, TrimRight(value));
            } else if (kind == kKindExpression) {
                failure = SetExpressionValue(report, name, data_type, value);
            } else if (kind == kKindLiteral) {
                if (data_type == kTypeDate) {
                    SetDate(report, name, DayNumberOf(value));
                } else {
                    SetText(report, name, value);
                }
            }
        }
    }
    rows.Close();
    return failure;
}

} // namespace tv
