/*
 * Turns a report definition and its parameter values into finished contents and pages of text.
 * RenderReport checks the required parameters, runs the header queries and then the lines query on
 * the current connection, and collects headings, rows and totals as text cells. LayOutPages works
 * from those cells alone and needs no database. The first failure puts its message in the result
 * and leaves the report unset, so a caller tests the report before using it.
 */
#include "platform/volre/report/report_render.h"

#include "platform/runtime/decimal.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"

#include <algorithm>

namespace tv {

namespace {

// Binds every parameter the statement names; fails when it names one the report does not know.
std::string BindParameters(
    sql::Statement& statement, const ReportDefinition& definition, const ReportParameters& parameters)
{
    // Counts the placeholders that received a value, to be compared with the statement's own count
    // at the end.
    int bound = 0;
    auto bind = [&](const std::string& name, const Value& value) -> std::string {
        const int index = statement.ParameterIndex(":" + name);
        // Index 0 means this statement does not use the name, which is no error: one set of
        // parameters serves several queries, and each may use only some of them.
        if (index == 0) {
            return {};
        }
        if (const sql::Status status = statement.Bind(index, value); !status) {
            return "the parameter " + name + " cannot be bound: " + status.Message();
        }
        ++bound;
        return {};
    };
    for (const auto& declared : definition.parameters) {
        const ReportParameterValue* set = parameters.Find(declared.name);
        // A declared parameter that was not set is bound as null, so an optional one can appear in
        // a query without failing it.
        const Value value = set == nullptr ? Value() : ReportParameters::AsKind(*set, declared.kind);
        if (auto error = bind(declared.name, value); !error.empty()) {
            return error;
        }
    }
    // Values set without being declared are bound as they are, having no declared kind to convert
    // to. Declared names are skipped because the loop above has bound them, and binding them again
    // would count them twice.
    for (const auto& set : parameters.All()) {
        if (definition.FindParameter(set.name) == nullptr) {
            if (auto error = bind(set.name, set.value); !error.empty()) {
                return error;
            }
        }
    }
    // With :A and :B in the query and only A declared or set, bound is 1 against a count of 2, and
    // the query is refused instead of running with B unbound.
    if (bound != statement.ParameterCount()) {
        return "the query uses a parameter that is neither declared nor set";
    }
    return {};
}

// Reads the number the same way as Cell does, so that a total adds up what the rows show. A scale
// below 0 means the column has none.
Decimal CellNumber(const sql::Statement& statement, int column, const ReportColumn& layout)
{
    return layout.scale >= 0 ? statement.ColumnDecimalUnits(column, layout.scale) : statement.ColumnDecimal(column);
}

// A value through the column's picture, without the padding the picture's width adds.
std::string Shown(const Value& value, const ReportColumn& layout)
{
    if (layout.picture.empty()) {
        return value.ToText();
    }
    std::string text = FormatPicture(value, layout.picture);
    // Blanks go from both ends because Fit pads the cell to the column's width afterwards. A
    // picture that yields only blanks gives an empty cell.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Cell(const sql::Statement& statement, int column, const ReportColumn& layout)
{
    // A null shows as an empty cell and is not passed through the picture.
    if (statement.IsNull(column)) {
        return {};
    }
    if (layout.scale >= 0) {
        return Shown(Value(statement.ColumnDecimalUnits(column, layout.scale)), layout);
    }
    return Shown(statement.ColumnValue(column), layout);
}

std::string Fit(const std::string& text, const ReportColumn& column)
{
    const auto width = static_cast<std::size_t>(column.width);
    // Cutting first keeps the subtraction below from wrapping around, as both sizes are unsigned.
    // With width 6, "42" becomes four blanks and 42 in a right-aligned column, or 42 and four
    // blanks otherwise.
    const std::string kept(CutToBytes(text, width));
    const std::string pad(width - kept.size(), ' ');
    return column.right ? pad + kept : kept + pad;
}

std::string Row(const std::vector<std::string>& cells, const std::vector<ReportColumn>& columns)
{
    std::string line;
    for (std::size_t at = 0; at < columns.size(); ++at) {
        if (at > 0) {
            line += ' ';
        }
        // A row with fewer cells than columns is filled with blank ones, so the later columns keep
        // their place.
        line += Fit(at < cells.size() ? cells[at] : std::string(), columns[at]);
    }
    const auto end = line.find_last_not_of(' ');
    // Trailing blanks are dropped, and a line of nothing but blanks becomes empty.
    line.erase(end == std::string::npos ? 0 : end + 1);
    return line;
}

} // namespace

std::string RenderedReport::Text() const
{
    std::string text;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) {
            text += '\f';
        }
        for (const auto& line : pages[page]) {
            text += line + "\n";
        }
    }
    return text;
}

RenderResult RenderReport(const ReportDefinition& definition, const ReportParameters& parameters)
{
    RenderResult result;
    // Checked before the database is touched, so a missing value is reported by its name. A
    // required parameter that was set to null counts as missing.
    for (const auto& declared : definition.parameters) {
        const ReportParameterValue* set = parameters.Find(declared.name);
        if (declared.required && (set == nullptr || set->value.IsNull())) {
            result.error = "the report needs the parameter " + declared.name;
            return result;
        }
    }
    auto connection = sql::Connection::Current();
    if (!connection) {
        result.error = "there is no database: " + connection.Message();
        return result;
    }
    // Prepares and binds one query for both the header and the lines. On failure it has already
    // filled result.error, so callers only return the result.
    auto run = [&](const std::string& query) -> std::optional<sql::Statement> {
        auto statement = connection.Value()->Prepare(query);
        if (!statement) {
            result.error = "the query cannot be prepared: " + statement.Message();
            return std::nullopt;
        }
        if (auto error = BindParameters(statement.Value(), definition, parameters); !error.empty()) {
            result.error = error;
            return std::nullopt;
        }
        return std::move(statement.Value());
    };

    RenderedReport report;
    report.title = definition.title;
    for (const auto& field : definition.header) {
        std::string value;
        switch (field.source) {
        case ReportHeaderField::Source::Text:
            value = field.value;
            break;
        case ReportHeaderField::Source::Parameter:
            if (const auto* set = parameters.Find(field.value)) {
                value = ReportParameters::AsKind(*set, definition.FindParameter(field.value)->kind).ToText();
            }
            break;
        case ReportHeaderField::Source::Query: {
            auto statement = run(field.value);
            if (!statement) {
                return result;
            }
            auto row = statement->Step();
            if (!row) {
                result.error = "the header query failed: " + row.Message();
                return result;
            }
            // Only the first column of the first row is used. No row, or a null, leaves the value
            // empty, and the label is still listed.
            if (row.Value() && statement->ColumnCount() > 0 && !statement->IsNull(0)) {
                value = statement->ColumnValue(0).ToText();
            }
            break;
        }
        }
        report.header.emplace_back(field.label, value);
    }

    if (!definition.lines_query.empty()) {
        auto statement = run(definition.lines_query);
        if (!statement) {
            return result;
        }
        // Cells are read by position, column 0 for the first report column, so there must be at
        // least as many query columns. Extra ones are ignored.
        if (statement->ColumnCount() < static_cast<int>(definition.columns.size())) {
            result.error = "the lines query gives fewer columns than the report shows";
            return result;
        }
        std::vector<Decimal> sums(definition.columns.size(), Decimal(0));
        while (true) {
            auto row = statement->Step();
            if (!row) {
                result.error = "the lines query failed: " + row.Message();
                return result;
            }
            if (!row.Value()) {
                break;
            }
            std::vector<std::string> cells;
            for (std::size_t at = 0; at < definition.columns.size(); ++at) {
                const int column = static_cast<int>(at);
                cells.push_back(Cell(*statement, column, definition.columns[at]));
                // A null adds nothing to the sum. A query without rows leaves each sum at 0, which
                // is then shown as the total.
                if (definition.columns[at].total && !statement->IsNull(column)) {
                    sums[at] = sums[at] + CellNumber(*statement, column, definition.columns[at]);
                }
            }
            report.rows.push_back(std::move(cells));
        }
        for (const auto& column : definition.columns) {
            report.headings.push_back(column.heading);
        }
        const bool any_total = std::any_of(definition.columns.begin(), definition.columns.end(),
            [](const ReportColumn& column) { return column.total; });
        // Totals stay empty when no column has one, and LayOutPages takes that as the sign to
        // print no total lines. Past this test there is at least one column, so front() is valid
        // below.
        if (any_total) {
            for (std::size_t at = 0; at < definition.columns.size(); ++at) {
                report.totals.push_back(
                    definition.columns[at].total ? Shown(Value(sums[at]), definition.columns[at]) : std::string());
            }
            if (!definition.columns.front().total) {
                report.totals.front() = "Total";
            }
        }
    }
    // Needs the header, headings, rows and totals complete, since the page count and the place of
    // the totals depend on them.
    report.pages = LayOutPages(report, definition.columns, definition.page_lines);
    result.report = std::move(report);
    return result;
}

std::vector<std::vector<std::string>> LayOutPages(
    const RenderedReport& report, const std::vector<ReportColumn>& columns, int page_lines)
{
    std::vector<std::string> top { report.title, std::string(report.title.size(), '=') };
    for (const auto& [label, value] : report.header) {
        top.push_back(label + ": " + value);
    }
    std::vector<std::string> table_head;
    std::size_t rule_width = 0;
    for (const auto& column : columns) {
        // One blank separates columns, as in Row: widths 10, 8 and 12 give 10 + 9 + 13 = 32.
        rule_width += static_cast<std::size_t>(column.width) + (rule_width == 0 ? 0 : 1);
    }
    if (!columns.empty()) {
        table_head = { std::string(), Row(report.headings, columns), std::string(rule_width, '-') };
    }
    std::vector<std::string> bottom;
    if (!report.totals.empty()) {
        // The label may be wider than the first column; it takes the blanks before the first total.
        std::vector<std::string> cells = report.totals;
        const bool labelled = !columns.empty() && !columns.front().total;
        if (labelled) {
            // The label is taken out of its cell here, as Fit would cut it to the first column's
            // width; it is put back over the finished line below.
            cells.front().clear();
        }
        std::string line = Row(cells, columns);
        const std::string label = "Total";
        bottom = { std::string(rule_width, '-') };
        // Needs six leading blanks: five for the label and one to part it from the number. After a
        // first column of width 3, a right-aligned total of width 10 starts at position 4; 12.50
        // leaves nine blanks and shares the line, while 1234567.89 leaves four and the label gets
        // a line of its own.
        if (labelled && line.compare(0, label.size() + 1, std::string(label.size() + 1, ' ')) == 0) {
            line.replace(0, label.size(), label);
        } else if (labelled) {
            bottom.push_back(label);
        }
        bottom.push_back(line);
    }

    // Every page: the title, the table's head, its rows, and "Page n of m" as its last line.
    std::vector<std::vector<std::string>> pages;
    std::size_t next_row = 0;
    // At least 10 lines are needed for the loop to end. A later page opens with up to 4 lines, the
    // title and the table's head, so it still has room for rows, or for the 3 lines the totals can
    // take, besides the page number.
    const auto lines = static_cast<std::size_t>(std::max(page_lines, 10));
    do {
        std::vector<std::string> page = pages.empty() ? top : std::vector<std::string> { report.title };
        page.insert(page.end(), table_head.begin(), table_head.end());
        // The extra 1 keeps a line free for the page number. With 10 lines and 4 already used,
        // five rows fit and the number becomes the tenth line.
        while (next_row < report.rows.size() && page.size() + 1 < lines) {
            page.push_back(Row(report.rows[next_row++], columns));
        }
        // The totals go in whole or not at all. If they do not fit under the last row, bottom
        // stays filled and the loop makes one more page for them.
        if (next_row == report.rows.size() && page.size() + bottom.size() + 1 <= lines) {
            page.insert(page.end(), bottom.begin(), bottom.end());
            bottom.clear();
        }
        pages.push_back(std::move(page));
    } while (next_row < report.rows.size() || !bottom.empty());
    // Numbered only now, because the number of pages is not known until the last one is laid out.
    for (std::size_t at = 0; at < pages.size(); ++at) {
        pages[at].push_back("Page " + std::to_string(at + 1) + " of " + std::to_string(pages.size()));
    }
    return pages;
}

} // namespace tv
