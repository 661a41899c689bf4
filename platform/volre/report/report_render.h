#pragma once

#include "platform/volre/report/report_definition.h"
#include "platform/volre/report/report_parameters.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tv {

// A report's contents once its queries have run, and the same laid out as pages of text.
struct RenderedReport {
    std::string title;
    std::vector<std::pair<std::string, std::string>> header;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    // One cell per column, empty cells where there is no total; empty when no column is totalled.
    std::vector<std::string> totals;
    std::vector<std::vector<std::string>> pages;

    // The pages joined, one line each, a form feed between pages.
    std::string Text() const;
};

struct RenderResult {
    std::optional<RenderedReport> report;
    std::string error;
};

// Runs the report's queries on the thread's database with the parameters bound by name (":SiteID"); a query
// that uses a parameter that is neither declared nor set, a missing required parameter or a failed statement
// is an error and nothing is rendered.
RenderResult RenderReport(const ReportDefinition& definition, const ReportParameters& parameters);

// Lays the contents out as pages of at most `page_lines` lines.
std::vector<std::vector<std::string>> LayOutPages(
    const RenderedReport& report, const std::vector<ReportColumn>& columns, int page_lines);

} // namespace tv
