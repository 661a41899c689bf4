// The report identifiers behind the print buttons (ZVReportID):
//   ZV_LabelReportID(id) -> the button's caption;
//   ZV_CallReportID(id) -> the report file;
//   ZV_PermissionReportID(id, trno, module, level) -> the permission handed to the report component.
// Callers pass the identifier blank-padded; an identifier that is not set up is refused, so that the
// operator learns which one is missing instead of getting an empty caption or report without a word.
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

#include <optional>
#include <string>

namespace tv::server {

namespace {

using namespace documents;

// The levels the list asks for: the document's own print (and reprint), and the further prints.
constexpr std::int64_t kDocumentPrintLevel = 2;
constexpr std::int64_t kFurtherPrintLevel = 3;

struct ReportRow {
    std::string label;
    std::string report_file;
    std::string module;
    std::int64_t permission = 0;
};

sql::Result<ReportRow> ReadReportRow(const Value& argument)
{
    const std::string id(TrimRight(argument.ToText()));
    if (id.empty()) {
        return Refusal("no report identifier was given");
    }
    auto label = QueryValue("SELECT Label FROM ZVReportID WHERE ReportID = ?", { Value(id) });
    if (!label.IsOk()) {
        return label.GetError();
    }
    if (!label.Value()) {
        return Refusal("the report identifier " + id + " is not set up");
    }
    ReportRow row;
    row.label = label.Value()->ToText();
    auto file = QueryValue("SELECT ReportFile FROM ZVReportID WHERE ReportID = ?", { Value(id) });
    auto module = QueryValue("SELECT Module FROM ZVReportID WHERE ReportID = ?", { Value(id) });
    auto permission = QueryInt("SELECT Permission FROM ZVReportID WHERE ReportID = ?", { Value(id) });
    if (!file.IsOk()) {
        return file.GetError();
    }
    if (!module.IsOk()) {
        return module.GetError();
    }
    if (!permission.IsOk()) {
        return permission.GetError();
    }
    row.report_file = file.Value() ? file.Value()->ToText() : std::string();
    row.module = module.Value() ? module.Value()->ToText() : std::string();
    row.permission = permission.Value();
    return row;
}

sql::Result<Value> LabelOf(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 1, "report id"); !counted.IsOk()) {
        return counted.GetError();
    }
    auto row = ReadReportRow(arguments[0]);
    if (!row.IsOk()) {
        return row.GetError();
    }
    return Value(row.Value().label);
}

sql::Result<Value> ReportFileOf(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 1, "report id"); !counted.IsOk()) {
        return counted.GetError();
    }
    auto row = ReadReportRow(arguments[0]);
    if (!row.IsOk()) {
        return row.GetError();
    }
    return Value(row.Value().report_file);
}

// The report's permission, or 0 (preview only) when the report is not one of this module's, or when the
// document's own print names a document the module does not have: there is nothing to mark printed then.
sql::Result<Value> PermissionOf(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 4, "report id, trno, module, level"); !counted.IsOk()) {
        return counted.GetError();
    }
    const std::int64_t level = arguments[3].ToInt();
    if (level != kDocumentPrintLevel && level != kFurtherPrintLevel) {
        return Refusal("the print level " + arguments[3].ToText() + " is neither 2 (the document) nor 3 (further)");
    }
    auto row = ReadReportRow(arguments[0]);
    if (!row.IsOk()) {
        return row.GetError();
    }
    const std::string module(TrimRight(arguments[2].ToText()));
    if (Upper(module) != Upper(TrimRight(row.Value().module))) {
        return Value(0);
    }
    if (level == kDocumentPrintLevel) {
        const std::string trno(TrimRight(arguments[1].ToText()));
        auto stored = QueryInt("SELECT count(*) FROM INTransHdr WHERE TrNo = ?", { Value(trno) });
        if (!stored.IsOk()) {
            return stored.GetError();
        }
        if (trno.empty() || stored.Value() == 0) {
            return Value(0);
        }
    }
    return Value(row.Value().permission);
}

const RoutineRegistration k_zv_label_report_id { "ZV_LabelReportID", RoutineKind::Reading, LabelOf };
const RoutineRegistration k_zv_call_report_id { "ZV_CallReportID", RoutineKind::Reading, ReportFileOf };
const RoutineRegistration k_zv_permission_report_id { "ZV_PermissionReportID", RoutineKind::Reading, PermissionOf };

} // namespace

} // namespace tv::server
