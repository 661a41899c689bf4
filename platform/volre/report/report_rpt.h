#pragma once

#include "platform/runtime/field_types.h"
#include "platform/volre/report/report_definition.h"
#include "platform/volre/report/report_parameters.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// Parameters every report may use: the module, site and system number of the document being printed.
inline constexpr const char* kDocumentModule = "DocumentModule";
inline constexpr const char* kDocumentSite = "DocumentSite";
inline constexpr const char* kDocumentSys = "DocumentSys";

// The report component's object: open a report file, log on, set its parameters, then preview or print it.
// Failures of opening answer 0 and show nothing; failures of printing are shown to the operator. Printing a
// document of the inventory module marks it printed.
class ReportRpt {
public:
    // Forgets the report, its parameters and the log-on; safe on a closed report.
    void Close();
    // 1 when the report file opened, else 0 (LastError says why); a relative name is found in the report folder.
    Long Open(std::string_view file_name);
    // Reports read the process database through the thread's connection: 1 when it can be reached, else 0.
    // The three flags are kept for the engine and change nothing here; the password is not kept.
    Long LogOn(std::string_view data_source, std::string_view database, std::string_view user,
        std::string_view password, Long trusted, Long integrated, Long all_subreports, Long prompt);
    // `replace` 0 keeps a value set before under the same name. The format texts are kept for the engine.
    void SetTextParameter(std::string_view name, std::string_view value, std::string_view format, Long replace);
    void SetDateParameter(
        std::string_view name, std::string_view format, Long day_number, Long replace, Long with_time);
    void SetNumberParameter(std::string_view name, std::string_view format, Real value, Long replace);

    // Previews or prints the opened report. `destination` 0: print when `permission` allows it (above 0),
    // else preview; 1: preview, offering to print when allowed; 2: print, refused without permission.
    // 1 when the report was shown or printed, else 0.
    Long ZV_CRPreviewPrint(Byte destination, std::string_view report_key, std::string_view module,
        std::string_view site, Long sys, Long permission);

    bool IsOpen() const { return m_definition.has_value(); }

    bool LoggedOn() const { return m_logged_on; }

    const std::string& FileName() const { return m_file_name; }

    const ReportParameters& Parameters() const { return m_parameters; }

    const std::string& LastError() const { return m_last_error; }

    // Where relative report file names are found (process-wide); the working directory until set.
    static void SetReportFolder(std::filesystem::path folder);
    static std::filesystem::path ReportFolder();

private:
    Long Refuse(const std::string& why);

    std::optional<ReportDefinition> m_definition;
    std::string m_file_name;
    ReportParameters m_parameters;
    bool m_logged_on = false;
    std::string m_data_source;
    std::string m_user;
    std::string m_last_error;
};

// The calling thread's report object: each thread prints with its own, so two windows never share one.
ReportRpt& ReportObject();

} // namespace tv
