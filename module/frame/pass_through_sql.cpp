/*
 * Runs an SQL statement through the table DUMMYTOTALS and hands back at most one value. Each
 * thread keeps its own carrier, which stays open for later calls, with one view for each kind of
 * result. PassThroughSql opens what it needs, sets the statement, reads one row if a result is
 * wanted, and reacts to a failure at the moment and in the way the call names. The typed functions
 * at the end convert its value.
 */
#include "module/frame/pass_through_sql.h"

#include "platform/runtime/program_stop.h"
#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/error_status.h"
#include "platform/volre/file_manager.h"
#include "platform/volre/procedure_view.h"
#include "platform/volre/table_catalog.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace tv {

namespace {

constexpr std::string_view kCarrier = "DUMMYTOTALS";
constexpr std::array<ResultField, 4> kResultFields { ResultField::AsLong, ResultField::AsDate, ResultField::AsText,
    ResultField::AsDecimal };

// Record fields are counted from 0 here, so a ResultField with the value 3 gives index 2.
std::size_t FieldIndex(ResultField field)
{
    return static_cast<std::size_t>(field) - 1;
}

// The calling thread's carrier with one result view per result field. Made after the carrier's own
// per-thread manager, so it is gone before the manager at the thread's end.
struct Carrier {
    explicit Carrier(FileManager& manager)
        : file(manager)
    {
        for (std::size_t i = 0; i < kResultFields.size(); ++i) {
            // The view takes the enum value itself as its field number, without the minus 1 of
            // FieldIndex.
            views[i] = std::make_unique<ProcedureView>(
                manager, std::vector<std::size_t> { static_cast<std::size_t>(kResultFields[i]) });
            views[i]->MarkSetUpOnThisThread();
        }
    }

    ProcedureView& View(ResultField field)
    {
        for (std::size_t i = 0; i < kResultFields.size(); ++i) {
            if (kResultFields[i] == field) {
                return *views[i];
            }
        }
        // Reached only for a value outside kResultFields; PassThroughSql asks for no view when the
        // result is None.
        return *views[0];
    }

    FileManager& file;
    // Stays false after a failed open, so the thread's next call tries again.
    bool opened = false;
    std::array<std::unique_ptr<ProcedureView>, kResultFields.size()> views;
};

Carrier* ThisThreadCarrier()
{
    FileManager* manager = FindFileManager(kCarrier);
    if (manager == nullptr) {
        return nullptr;
    }
    // Built on the thread's first call that finds a manager, and tied to that manager until the
    // thread ends.
    thread_local Carrier carrier(*manager);
    return &carrier;
}

void ReportUnshown(const std::string& text)
{
    if (ErrorClass* errors = CurrentErrors.load()) {
        errors->ThrowMessage(kErrorFileSystem, text);
    }
}

void Show(const MessageBox& box)
{
    try {
        ShowMessage(box);
    } catch (const UiError&) {
        // No display on this thread: the failure still reaches the error manager.
        ReportUnshown(box.text);
    }
}

void ShowStopBox(const std::string& message, std::string_view title)
{
    Show(MessageBox::Notice(message, std::string(title), Icon::Stop));
}

void ShowPlainBox(const std::string& text)
{
    Show(MessageBox::Notice(text, "", Icon::None));
}

// Error 90 on opening the carrier or a view. True when the statement may go on.
bool OpenedWell(int code, OpenFailure on_failure)
{
    // Only kErrorFileSystem can hold the statement back. Any other code lets it go on, even though
    // the carrier is then not marked as opened.
    if (code != kErrorFileSystem || on_failure == OpenFailure::Ignore) {
        return true;
    }
    const std::string message = FileErrorMessage();
    if (on_failure == OpenFailure::PlainBox) {
        ShowPlainBox(message);
        // The plain box informs and lets the statement go on; only the stop below refuses it.
        return true;
    }
    StopProgram(message);
    return false;
}

// Decides when React runs: right after the statement was set, or after the read. With an
// after-setting variant, a failure that only the read finds is neither shown nor marked in the
// answer.
bool TestedAfterSetting(FailureVariant variant)
{
    switch (variant) {
    case FailureVariant::BoxAfterSetting:
    case FailureVariant::StopAfterSetting:
    case FailureVariant::PlainBoxAfterSetting:
    case FailureVariant::NamedBox:
        return true;
    case FailureVariant::BoxAfterReading:
    case FailureVariant::StopAfterReading:
    case FailureVariant::PlainBoxAfterReading:
    case FailureVariant::ErrorBoxAfterReading:
        return false;
    }
    return false;
}

// Chooses only the form of the message; the moment is settled by TestedAfterSetting, which is why
// the variants come in pairs here.
void React(const PassThroughCall& call, const std::string& message)
{
    switch (call.on_failure) {
    case FailureVariant::BoxAfterReading:
    case FailureVariant::BoxAfterSetting:
        ShowStopBox(message, kFileErrorTitle);
        break;
    case FailureVariant::ErrorBoxAfterReading:
        ShowStopBox(message, kPassThroughErrorTitle);
        break;
    case FailureVariant::StopAfterSetting:
    case FailureVariant::StopAfterReading:
        StopProgram(message);
        break;
    case FailureVariant::PlainBoxAfterReading:
    case FailureVariant::PlainBoxAfterSetting:
        ShowPlainBox(message);
        break;
    case FailureVariant::NamedBox:
        // For a routine "fReceipt" the box reads "fReceipt : " followed by the message.
        ShowPlainBox(std::string(call.routine) + " : " + message);
        break;
    }
}

} // namespace

PassThroughAnswer PassThroughSql(const PassThroughCall& call)
{
    PassThroughAnswer answer;
    Carrier* carrier = ThisThreadCarrier();
    if (carrier == nullptr) {
        SetFileError(
            kErrorFileNotFound, std::string(kCarrier), "the carrier " + std::string(kCarrier) + " is not declared");
        ReportUnshown(FileErrorMessage());
        answer.failed = true;
        return answer;
    }
    if (!carrier->opened) {
        // Told here, as the call asks, rather than by the table manager as well.
        const int code = carrier->file.TryOpen();
        carrier->opened = code == kErrorNone;
        if (!OpenedWell(code, call.on_open_failure)) {
            answer.failed = true;
            return answer;
        }
    }
    const bool with_result = call.result != ResultField::None;
    ProcedureView* view = with_result ? &carrier->View(call.result) : nullptr;
    // Without its carrier a view cannot open either; the statement then finds nothing.
    if (carrier->opened && view != nullptr && !view->IsOpen() && !OpenedWell(view->Open(), call.on_open_failure)) {
        answer.failed = true;
        return answer;
    }

    Record& record = carrier->file.Buffer();
    // The thread's calls share this buffer. Without the clearing, a statement that returns no row
    // would hand back the value of the call before.
    record.Clear();

    std::optional<std::string> failure;
    // Without a result the statement is set on the table itself and no row is read.
    const int set_code = view != nullptr ? view->SetSql(call.statement, call.parameters)
                                         : carrier->file.SetSql(call.statement, call.parameters);
    if (set_code == kErrorFileSystem) {
        // Taken at once, because the read below is a file operation of its own. A failure stored
        // here is not overwritten by that read.
        failure = FileErrorMessage();
    }
    const bool tested_after_setting = TestedAfterSetting(call.on_failure);
    if (tested_after_setting && failure) {
        answer.failed = true;
        // The reaction does not end the call; if it returns, the read still follows.
        React(call, *failure);
    }
    if (view != nullptr) {
        // A statement the database refused has no row to read either: the read reports the same failure.
        if (view->Next() == kErrorFileSystem && !failure) {
            failure = FileErrorMessage();
        }
    }
    if (!tested_after_setting && failure) {
        answer.failed = true;
        React(call, *failure);
    }
    // The value is filled in after a failure as well, so `failed` has to be looked at before it is
    // relied on.
    if (with_result) {
        answer.value = record.Get(FieldIndex(call.result));
    }
    return answer;
}

// The typed functions drop `failed`. A caller that must tell a failed statement from an empty
// result has to use PassThroughSql.
Long PassThroughLong(const PassThroughCall& call)
{
    return static_cast<Long>(PassThroughSql(call).value.ToInt());
}

std::string PassThroughText(const PassThroughCall& call)
{
    return PassThroughSql(call).value.ToText();
}

Decimal PassThroughDecimal(const PassThroughCall& call)
{
    return PassThroughSql(call).value.ToDecimal();
}

Date PassThroughDate(const PassThroughCall& call)
{
    return PassThroughSql(call).value.ToDate();
}

} // namespace tv
