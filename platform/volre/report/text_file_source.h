#pragma once

#include "platform/volre/record.h"
#include "platform/volre/report/process_source.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace tv {

// A comma-separated text file read row by row into a record: column n into field n, in record order.
// Fields may be quoted ("a, b"; "" is one quote inside, line breaks inside quotes belong to the field);
// missing columns leave their fields cleared, and a row with more columns than the record has fields is an
// error, as is a number column that does not hold a number. Errors stop the reading with the line named.
class TextFileProcessSource final : public ProcessSource {
public:
    TextFileProcessSource(std::filesystem::path path, Record& buffer, bool first_line_titles = false)
        : m_path(std::move(path))
        , m_buffer(buffer)
        , m_titles(first_line_titles)
    {
    }

    // Reads the whole file: 0, or 2 when it cannot be read and 90 when a row is malformed.
    int Start() override;
    int Next() override;

    std::optional<std::int64_t> RecordCount() override { return static_cast<std::int64_t>(m_rows.size()); }

private:
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    int Split(const std::string& text);

    std::filesystem::path m_path;
    Record& m_buffer;
    bool m_titles;
    std::vector<Row> m_rows;
    std::size_t m_next = 0;
};

} // namespace tv
