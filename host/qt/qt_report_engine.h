#pragma once

#include "platform/volre/report/report_engine.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace tv {

// Shows and prints reports with Qt: a preview dialog over the drawn pages (its Print button only when the
// job may print), the print dialog and the printer for printing. With a folder for files each job is written
// there as a PDF instead and no dialog opens; a job meant to print then counts as printed, the file being its
// printout. Without an operator and without a folder every job fails.
class QtReportEngine final : public ReportEngine {
public:
    QtReportEngine(bool interactive, std::optional<std::filesystem::path> pdf_folder);

    ReportOutcome Show(const ReportJob& job) override;
    std::string LastError() const override;

    // Draws the job into a PDF file; false with LastError when it cannot be written.
    bool WritePdf(const ReportJob& job, const std::filesystem::path& file);

    // The file the last job was written to; empty when none was.
    std::filesystem::path LastFile() const;

private:
    ReportOutcome ToFile(const ReportJob& job);
    ReportOutcome Preview(const ReportJob& job);
    ReportOutcome Print(const ReportJob& job);
    ReportOutcome Fail(std::string why);

    bool m_interactive;
    std::optional<std::filesystem::path> m_pdf_folder;
    mutable std::mutex m_mutex;
    std::string m_error;
    std::filesystem::path m_last_file;
};

} // namespace tv
