#pragma once

#include "platform/volre/report/report_definition.h"
#include "platform/volre/report/report_render.h"

#include <functional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace tv::qtview {

// The rows one printed page carries; the header lines go on the first page only, the totals after the last
// row of the last page.
struct PagePlan {
    int first_row = 0;
    int row_count = 0;
    bool header = false;
    bool totals = false;

    bool operator==(const PagePlan&) const = default;
};

// Shares the report's rows out over pages of `page_lines` lines: every page has `fixed_lines` of title,
// headings and page number, the first also `header_lines`, the last `total_lines` when there are totals. A
// report without rows still gets one page, and a page always takes at least one row so that a tiny page
// cannot loop for ever.
std::vector<PagePlan> PlanPages(int rows, int page_lines, int fixed_lines, int header_lines, int total_lines);

// The table's columns as the report file gives them; when they do not match the rendered headings (the file
// changed, or could not be read again) each column takes the width of its widest cell, left-aligned.
std::vector<ReportColumn> ColumnsFor(const RenderedReport& report, const std::vector<ReportColumn>& declared);

// Draws the report with a painter begun on `device`, calling `new_page` between two pages (a printer's or PDF
// writer's newPage); the number of pages drawn, 0 when a new page was refused.
int PaintReport(QPainter& painter, QPaintDevice& device, const std::function<bool()>& new_page,
    const RenderedReport& report, const std::vector<ReportColumn>& columns);

} // namespace tv::qtview
