#pragma once

#include <string>
#include <vector>

namespace tv {

enum class ReportParameterKind { Text, Date, Number };

struct ReportParameterDecl {
    std::string name;
    ReportParameterKind kind = ReportParameterKind::Text;
    bool required = false;
};

// A "label: value" line above the table; the value is a parameter, the first column of a query's first row,
// or a fixed text.
struct ReportHeaderField {
    enum class Source { Parameter, Query, Text };

    std::string label;
    Source source = Source::Text;
    std::string value;
};

struct ReportColumn {
    std::string heading;
    int width = 10;
    // The column holds a DECIMAL field's units of 10^-scale; -1: the value as it stands.
    int scale = -1;
    bool right = false;
    bool total = false;
    // How the values and the total show ("@n-21.2": 535,500.00); empty: as they stand.
    std::string picture;
};

// A report file as read: see README.md beside this file for the layout of the text.
struct ReportDefinition {
    std::string title;
    std::vector<ReportParameterDecl> parameters;
    std::vector<ReportHeaderField> header;
    std::string lines_query;
    std::vector<ReportColumn> columns;
    int page_lines = 60;

    const ReportParameterDecl* FindParameter(const std::string& name) const;
};

} // namespace tv
