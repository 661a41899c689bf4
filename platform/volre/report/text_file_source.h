#pragma once

#include "platform/volre/record.h"
#include "platform/volre/report/process_source.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace tv {

// Whether a comma-separated file starts with a line of column titles.
enum class TitleLine {
    None,
    First,
    // The first line holds titles when it names the record's fields, column by column (letters and digits
    // only, case ignored: "Lot ID" names LotID).
    Recognised,
};

// A comma-separated text file read row by row into a record: column n into field n, in record order.
// Fields may be quoted ("a, b"; "" is one quote inside, line breaks inside quotes belong to the field);
// missing columns leave their fields cleared (unless every column is required), and a row with more columns
// than the record has fields is an error, as is a number column that does not hold a number. A file with a
// NUL byte is not text. Errors stop the reading with the line named.
class TextFileProcessSource final : public ProcessSource {
public:
    TextFileProcessSource(std::filesystem::path path, Record& buffer, bool first_line_titles = false)
        : m_path(std::move(path))
        , m_buffer(buffer)
        , m_titles(first_line_titles)
    {
    }

    void SetTitleLine(TitleLine titles) { m_title_line = titles; }

    // A row must then have exactly as many columns as the record has fields.
    void SetColumnsRequired(bool required) { m_columns_required = required; }

    // Reads the whole file: 0, or 2 when it cannot be read and 90 when it is not text or a row is malformed.
    int Start() override;
    int Next() override;

    std::optional<std::int64_t> RecordCount() override { return static_cast<std::int64_t>(m_rows.size()); }

    // The file's line the last row read began on; 0 before the first.
    int CurrentLine() const { return m_line; }

private:
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    int Split(const std::string& text);
    bool IsTitleRow(const Row& row) const;

    std::filesystem::path m_path;
    Record& m_buffer;
    bool m_titles;
    TitleLine m_title_line = TitleLine::None;
    bool m_columns_required = false;
    std::vector<Row> m_rows;
    std::size_t m_next = 0;
    int m_line = 0;
};

} // namespace tv
