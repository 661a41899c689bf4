/*
 * Shares a rendered report out over pages and draws it. PaintReport has PagePainter choose the
 * fonts and measure a line, then PlanPages deals out the rows in whole lines and PlaceColumns sets
 * the columns, and only then does drawing begin. The number of pages is thus known before the
 * first footer is drawn. Within a page one position moves downwards, so the drawing calls must
 * come in the order their results stand on paper.
 */
#include "host/qt/report_pages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace tv::qtview {

// With 40 lines a page, 6 fixed, 4 of header and 2 of totals, the first page has room for 30 rows
// and later ones for 34. 50 rows make pages of 30 and 20, and the totals fit on the second. 64
// rows fill both pages, so the totals move to a third.
std::vector<PagePlan> PlanPages(int rows, int page_lines, int fixed_lines, int header_lines, int total_lines)
{
    std::vector<PagePlan> pages;
    int next = 0;
    do {
        PagePlan page;
        page.first_row = next;
        page.header = pages.empty();
        const int room = std::max(1, page_lines - fixed_lines - (page.header ? header_lines : 0));
        page.row_count = std::min(room, rows - next);
        next += page.row_count;
        if (next >= rows) {
            // The totals follow the last row, on this page when they fit, else on a page of their own.
            page.totals = total_lines == 0 || page.row_count + total_lines <= room;
            // No rows on a finishing page means the report has none at all. Its totals stay here
            // even when room is short, as a further page would gain nothing.
            if (!page.totals && page.row_count == 0) {
                page.totals = true;
            }
        }
        pages.push_back(page);
    } while (next < rows);
    if (total_lines > 0 && !pages.back().totals) {
        // Starts past the last row with a count of zero, so the drawing loop puts no rows on it,
        // just title, headings and totals.
        pages.push_back(PagePlan { rows, 0, false, true });
    }
    return pages;
}

std::vector<ReportColumn> ColumnsFor(const RenderedReport& report, const std::vector<ReportColumn>& declared)
{
    if (declared.size() == report.headings.size()) {
        return declared;
    }
    std::vector<ReportColumn> columns;
    for (std::size_t at = 0; at < report.headings.size(); ++at) {
        ReportColumn column;
        column.heading = report.headings[at];
        std::size_t widest = column.heading.size();
        for (const auto& row : report.rows) {
            // A row may have fewer cells than there are headings.
            if (at < row.size()) {
                widest = std::max(widest, row[at].size());
            }
        }
        // A column without any text still gets one character, and one long cell cannot claim the
        // whole page: 350 characters count as 200.
        column.width = static_cast<int>(std::clamp<std::size_t>(widest, 1, 200));
        columns.push_back(column);
    }
    return columns;
}

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Where each column lies across the page, shrunk together when the report is wider than the paper.
struct ColumnPlace {
    // Both measures are in the device's units, counted from the left edge of the page.
    qreal left = 0;
    qreal width = 0;
    bool right = false;
};

// Columns of 10 and 20 characters at 10 units each need 110 + 210 = 320 units with their gaps. On
// a page 160 wide the scale is 0.5: the first lies at 0 and is 50 wide, the second at 55 and 100
// wide.
std::vector<ColumnPlace> PlaceColumns(const std::vector<ReportColumn>& columns, qreal char_width, qreal page_width)
{
    qreal needed = 0;
    for (const auto& column : columns) {
        // One character of gap follows each column, the last included. PaintReport counts
        // table_chars the same way, so the choice of font and the squeezing go by the same width.
        needed += (column.width + 1) * char_width;
    }
    const qreal scale = needed > page_width && needed > 0 ? page_width / needed : 1.0;
    std::vector<ColumnPlace> places;
    qreal left = 0;
    for (const auto& column : columns) {
        const qreal width = column.width * char_width * scale;
        places.push_back({ left, width, column.right });
        left += width + char_width * scale;
    }
    return places;
}

// Keeps the fonts, the measures and the current height on the page for one report. Start must be
// called on each new page, or drawing goes on from where the page before ended.
class PagePainter {
public:
    // The table is set in a fixed-pitch font, so that columns measured in characters hold their texts; a
    // table wider than the paper gets a smaller font before its columns are squeezed.
    PagePainter(QPainter& painter, QPaintDevice& device, int table_chars)
        : m_painter(painter)
        , m_body(QFont(QStringLiteral("Sans Serif"), 9), &device)
        , m_title(m_body)
        , m_table(TableFont(device))
        , m_width(device.width())
        , m_height(device.height())
    {
        m_title.setBold(true);
        m_title.setPointSizeF(m_body.pointSizeF() * 1.6);
        // Measured in bold, the wider of the two, so that headings and totals fit as well as the rows.
        m_table_bold = m_table;
        m_table_bold.setBold(true);
        m_char = QFontMetricsF(m_table_bold, &device).horizontalAdvance(QLatin1Char('0'));
        // 180 characters of 7 units need 1260; on a page 1000 wide, 9 points become about 7.1. 250
        // characters would ask for 5.1 points, which is held at 5.5, and PlaceColumns then
        // squeezes the columns for the rest.
        if (table_chars > 0 && m_char * table_chars > m_width) {
            const qreal size = std::max(kSmallestTablePoints, m_table.pointSizeF() * m_width / (m_char * table_chars));
            m_table.setPointSizeF(size);
            m_table_bold.setPointSizeF(size);
            // Measured anew, since glyph widths need not shrink in exact proportion to the point
            // size.
            m_char = QFontMetricsF(m_table_bold, &device).horizontalAdvance(QLatin1Char('0'));
        }
        // The taller of the two fonts sets the line, so body and table share one grid. Taken after
        // the table font has its final size, because the page plan counts in this unit.
        m_line = std::max(QFontMetricsF(m_body, &device).lineSpacing(), QFontMetricsF(m_table, &device).lineSpacing());
        // The added line is the blank one that carries the rule. A title 1.6 lines high takes 2
        // lines and so counts as 3.
        m_title_lines = static_cast<int>(std::ceil(QFontMetricsF(m_title, &device).lineSpacing() / m_line)) + 1;
    }

    // Cut off rather than rounded: 60.9 lines are 60, as a part of a line cannot hold a row.
    int PageLines() const { return static_cast<int>(m_height / m_line); }

    // Title, rule, headings, rule, and the page number with the blank line above it.
    int FixedLines() const { return m_title_lines + 1 + 1 + 2; }

    qreal CharWidth() const { return m_char; }

    qreal Width() const { return m_width; }

    void Start() { m_y = 0; }

    void Title(const std::string& title)
    {
        m_painter.setFont(m_title);
        m_painter.drawText(QRectF(0, m_y, m_width, m_line * (m_title_lines - 1)),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Q(title));
        m_y += m_line * m_title_lines;
        Rule();
    }

    // Drawn half a line above the current position, through the middle of the line just passed.
    // That line must be blank, from Title or Skip, or the rule strikes through its text.
    void Rule() { m_painter.drawLine(QPointF(0, m_y - m_line / 2), QPointF(m_width, m_y - m_line / 2)); }

    void Text(const QString& text, const QFont& font)
    {
        m_painter.setFont(font);
        m_painter.drawText(QRectF(0, m_y, m_width, m_line), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            QFontMetricsF(font, m_painter.device()).elidedText(text, Qt::ElideRight, m_width));
        m_y += m_line;
    }

    // A text on the left of the current line, which the next cells then share.
    void Label(const std::string& text, const QFont& font)
    {
        m_painter.setFont(font);
        m_painter.drawText(
            QRectF(0, m_y, m_width, m_line), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Q(text));
    }

    void Skip(int lines = 1) { m_y += m_line * lines; }

    void Cells(const std::vector<std::string>& cells, const std::vector<ColumnPlace>& places, const QFont& font)
    {
        m_painter.setFont(font);
        const QFontMetricsF metrics(font, m_painter.device());
        // Stops at the shorter of the two lists: a short row leaves its last columns blank, and
        // cells without a place are not drawn.
        for (std::size_t at = 0; at < places.size() && at < cells.size(); ++at) {
            const auto& place = places[at];
            // Half the gap to the next column is slack for rounding, so a text of exactly the width stays whole.
            const QString text = metrics.elidedText(Q(cells[at]), Qt::ElideRight, place.width + m_char / 2);
            const int flags = static_cast<int>(place.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter
                | Qt::TextSingleLine;
            m_painter.drawText(
                QRectF(place.left - (place.right ? m_char / 2 : 0), m_y, place.width + m_char / 2, m_line), flags,
                text);
        }
        m_y += m_line;
    }

    // Placed from the bottom edge and not from the current position, so it stands at the same
    // height on a page with few rows.
    void Footer(int page, int pages)
    {
        m_painter.setFont(m_body);
        const QString text = QStringLiteral("Page %1 of %2").arg(page).arg(pages);
        m_painter.drawText(QRectF(0, m_height - m_line, m_width, m_line), Qt::AlignHCenter | Qt::AlignVCenter, text);
    }

    const QFont& Body() const { return m_body; }

    const QFont& Table() const { return m_table; }

    const QFont& TableBold() const { return m_table_bold; }

private:
    static constexpr qreal kSmallestTablePoints = 5.5;

    static QFont TableFont(QPaintDevice& device)
    {
        QFont font(QStringLiteral("Monospace"), 9);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        // Tied to the device so that points are turned into its resolution instead of the
        // screen's.
        return QFont(font, &device);
    }

    QPainter& m_painter;
    // The constructor copies m_title from m_body, so m_body must stay declared before it.
    QFont m_body;
    QFont m_title;
    QFont m_table;
    QFont m_table_bold;
    qreal m_width;
    qreal m_height;
    qreal m_line = 1;
    qreal m_char = 1;
    int m_title_lines = 2;
    qreal m_y = 0;
};

} // namespace

int PaintReport(QPainter& painter, QPaintDevice& device, const std::function<bool()>& new_page,
    const RenderedReport& report, const std::vector<ReportColumn>& columns)
{
    int table_chars = 0;
    for (const auto& column : columns) {
        table_chars += column.width + 1;
    }
    PagePainter page(painter, device, table_chars);
    // One more than the header's entries, for the blank line skipped after them.
    const int header_lines = report.header.empty() ? 0 : static_cast<int>(report.header.size()) + 1;
    // A blank line with the rule, then the totals.
    const int total_lines = report.totals.empty() ? 0 : 2;
    const auto plan = PlanPages(
        static_cast<int>(report.rows.size()), page.PageLines(), page.FixedLines(), header_lines, total_lines);
    const auto places = PlaceColumns(columns, page.CharWidth(), page.Width());
    std::vector<std::string> headings;
    for (const auto& column : columns) {
        headings.push_back(column.heading);
    }
    // "Total" stands on the left over the columns that have no total, not squeezed into the first one.
    std::vector<std::string> totals = report.totals;
    std::string total_label;
    // The label takes over the first cell's text, and the cell is emptied so that the two are not
    // drawn over each other. A first column with a total of its own keeps its cell, and the label
    // stays empty.
    if (!totals.empty() && (columns.empty() || !columns.front().total)) {
        total_label = totals.front().empty() ? std::string("Total") : totals.front();
        totals.front().clear();
    }

    const int count = static_cast<int>(plan.size());
    for (int number = 1; number <= count; ++number) {
        const PagePlan& at = plan[static_cast<std::size_t>(number - 1)];
        // The first page is open as soon as the painter has begun. A refusal gives 0 even when
        // pages were already drawn, which the caller counts as failure.
        if (number > 1 && !new_page()) {
            return 0;
        }
        page.Start();
        page.Title(report.title);
        if (at.header) {
            for (const auto& [label, value] : report.header) {
                page.Text(Q(label + ": " + value), page.Body());
            }
            page.Skip();
        }
        page.Cells(headings, places, page.TableBold());
        page.Skip();
        page.Rule();
        for (int row = at.first_row; row < at.first_row + at.row_count; ++row) {
            page.Cells(report.rows[static_cast<std::size_t>(row)], places, page.Table());
        }
        // The plan marks a last page for totals even when the report has none, hence the second
        // test.
        if (at.totals && !totals.empty()) {
            page.Skip();
            page.Rule();
            page.Label(total_label, page.TableBold());
            page.Cells(totals, places, page.TableBold());
        }
        page.Footer(number, count);
    }
    return count;
}

} // namespace tv::qtview
