#pragma once

#include "platform/volre/report/report_definition.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

struct ReportFileResult {
    std::optional<ReportDefinition> definition;
    // "in_receiving.rpt:4: what is wrong" when there is no definition.
    std::string error;
};

// Reads a report file's text; `source` names it in errors.
ReportFileResult ParseReportFile(std::string_view text, std::string_view source);
// Reads the file; a file that is missing, unreadable or too large is an error like any other.
ReportFileResult LoadReportFile(const std::filesystem::path& path);

// Report statements only read: a statement must begin with SELECT or WITH and be a single statement.
bool IsReadingStatement(std::string_view sql);

} // namespace tv
