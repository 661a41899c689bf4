/*
 * Carries one report from opening its file to previewing or printing it, and marks the document
 * printed afterwards. Open starts from a clean state, LogOn and the parameter setters add to it,
 * and ZV_CRPreviewPrint renders the contents, hands them to the installed engine as a job and acts
 * on the outcome. Open must come first, since it discards an earlier log-on and parameters. The
 * report folder is shared by all threads behind a mutex, while ReportObject gives each thread its
 * own report.
 */
#include "platform/volre/report/report_rpt.h"

#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/report/printed_mark.h"
#include "platform/volre/report/report_engine.h"
#include "platform/volre/report/report_file.h"
#include "platform/volre/report/report_render.h"

#include <mutex>

namespace tv {

namespace {

constexpr const char* kReportTitle = "Report";

std::mutex& FolderMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& Folder()
{
    static std::filesystem::path folder;
    return folder;
}

// The operator hears of it on the thread's display, else the error manager has it.
void Tell(const std::string& text)
{
    try {
        (void)ShowMessage(MessageBox::Notice(text, kReportTitle, Icon::Stop));
        return;
    } catch (const UiError&) {
    }
    if (ErrorClass* errors = CurrentErrors.load()) {
        errors->ThrowMessage(kErrorFileSystem, text);
    }
}

} // namespace

void ReportRpt::SetReportFolder(std::filesystem::path folder)
{
    const std::lock_guard lock(FolderMutex());
    Folder() = std::move(folder);
}

std::filesystem::path ReportRpt::ReportFolder()
{
    const std::lock_guard lock(FolderMutex());
    // Returns a copy made under the lock, so the caller can use it while another thread sets a new
    // folder.
    return Folder();
}

void ReportRpt::Close()
{
    m_definition.reset();
    m_file_name.clear();
    m_parameters.Clear();
    m_logged_on = false;
    m_data_source.clear();
    m_user.clear();
}

Long ReportRpt::Open(std::string_view file_name)
{
    // Done before the name is even looked at, so a failed Open also leaves no report, parameters
    // or log-on behind.
    Close();
    m_last_error.clear();
    const std::string name(TrimRight(file_name));
    if (name.empty()) {
        m_last_error = "no report file was named";
        return 0;
    }
    std::filesystem::path path(name);
    if (path.is_relative()) {
        // An empty folder leaves the path relative, which resolves against the working directory.
        // An absolute name is used as given.
        path = ReportFolder() / path;
    }
    ReportFileResult loaded = LoadReportFile(path);
    if (!loaded.definition) {
        m_last_error = loaded.error;
        return 0;
    }
    m_definition = std::move(loaded.definition);
    m_file_name = name;
    return 1;
}

Long ReportRpt::LogOn(std::string_view data_source, std::string_view /*database*/, std::string_view user,
    std::string_view /*password*/, Long /*trusted*/, Long /*integrated*/, Long /*all_subreports*/, Long /*prompt*/)
{
    // The names are recorded even when the log-on fails. They are only passed on in the job and do
    // not choose the connection.
    m_data_source = std::string(TrimRight(data_source));
    m_user = std::string(TrimRight(user));
    auto connection = sql::Connection::Current();
    m_logged_on = connection.IsOk();
    if (!m_logged_on) {
        m_last_error = "the report cannot reach the database: " + connection.Message();
    }
    return m_logged_on ? 1 : 0;
}

void ReportRpt::SetTextParameter(std::string_view name, std::string_view value, std::string_view, Long replace)
{
    // The value keeps its trailing blanks; only the name is trimmed, by Set.
    m_parameters.Set(name, ReportParameterKind::Text, Value(std::string(value)), replace != 0);
}

void ReportRpt::SetDateParameter(std::string_view name, std::string_view, Long day_number, Long replace, Long)
{
    m_parameters.Set(name, ReportParameterKind::Date, Value(Date(day_number)), replace != 0);
}

void ReportRpt::SetNumberParameter(std::string_view name, std::string_view, Real value, Long replace)
{
    m_parameters.Set(name, ReportParameterKind::Number, Value(value), replace != 0);
}

// Common exit for a failed preview or print: it records the reason, tells the operator and gives
// the 0 that the caller returns.
Long ReportRpt::Refuse(const std::string& why)
{
    m_last_error = why;
    Tell("The report " + m_file_name + " cannot be shown.|" + why);
    return 0;
}

Long ReportRpt::ZV_CRPreviewPrint(Byte destination, std::string_view report_key, std::string_view module,
    std::string_view site, Long sys, Long permission)
{
    m_last_error.clear();
    if (!m_definition) {
        // Nothing was opened: the caller has already heard so from Open.
        m_last_error = "no report is open";
        return 0;
    }
    if (!m_logged_on) {
        return Refuse("the report is not logged on");
    }
    const bool may_print = permission > 0;
    if (destination > 2) {
        return Refuse("unknown destination " + std::to_string(destination));
    }
    if (destination == 2 && !may_print) {
        return Refuse("you are not allowed to print this report");
    }
    auto engine = InstalledReportEngine();
    if (!engine) {
        return Refuse("there is no report engine");
    }
    // The document the caller names is there for the report's queries, unless the caller set those names.
    ReportParameters with_document = m_parameters;
    with_document.Set(kDocumentModule, ReportParameterKind::Text, Value(std::string(TrimRight(module))), false);
    with_document.Set(kDocumentSite, ReportParameterKind::Text, Value(std::string(TrimRight(site))), false);
    with_document.Set(kDocumentSys, ReportParameterKind::Number, Value(sys), false);
    RenderResult rendered = RenderReport(*m_definition, with_document);
    // Tested before the job is built, which moves the contents out of the result.
    if (!rendered.report) {
        return Refuse(rendered.error);
    }

    ReportJob job;
    job.report_file = m_file_name;
    job.report_key = std::string(TrimRight(report_key));
    job.module = std::string(TrimRight(module));
    job.site = std::string(TrimRight(site));
    job.sys = sys;
    job.permission = permission;
    // Destination 2 without permission was refused above, so the permission only matters here for
    // destination 0: it prints with permission 1 and previews with permission 0. Destination 1
    // previews either way, and may_print tells the engine whether printing is allowed.
    job.mode = destination == 1 || !may_print ? ReportMode::Preview : ReportMode::Print;
    job.may_print = may_print;
    job.data_source = m_data_source;
    job.user = m_user;
    // The caller's own parameters, without the added document names; the engine gets the document
    // through module, site and sys.
    job.parameters = m_parameters;
    job.rendered = std::move(*rendered.report);

    const ReportOutcome outcome = engine->Show(job);
    if (outcome == ReportOutcome::Printed && !may_print) {
        // The permission kept it to a preview: the document is not marked.
        return Refuse("the report engine printed a report that was only to be previewed");
    }
    switch (outcome) {
    case ReportOutcome::Previewed:
    // A cancelled report counts as handled: the answer is 1 and the document is not marked.
    case ReportOutcome::Cancelled:
        return 1;
    case ReportOutcome::Failed: {
        std::string why = engine->LastError();
        return Refuse(why.empty() ? "the report engine failed" : why);
    }
    case ReportOutcome::Printed:
        break;
    }
    // Reached only when the engine reports a printout, so a preview that the operator went on to
    // print is marked too. A failure here still answers 1, because the paper is already out; it is
    // told to the operator and kept in LastError.
    if (auto failed = MarkDocumentPrinted(job.module, job.site, job.sys); !failed.empty()) {
        m_last_error = failed;
        Tell("The report was printed, but the document could not be marked printed.|" + failed);
    }
    return 1;
}

ReportRpt& ReportObject()
{
    thread_local ReportRpt object;
    return object;
}

} // namespace tv
