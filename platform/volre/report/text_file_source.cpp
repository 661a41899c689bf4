/*
 * Loads a whole comma-separated file in Start and hands it out one row per Next, written into the
 * record the source was given. Start checks the file and passes its text to Split, which cuts it
 * into rows of plain strings and drops a title row. Conversion to the field types waits until
 * Next, so quoting errors show up at the start and bad numbers or column counts when their row is
 * reached. Failures return a code and leave their explanation in m_failure.
 */
#include "platform/volre/report/text_file_source.h"

#include "platform/runtime/decimal.h"
#include "platform/volre/error_codes.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace tv {

namespace {

// 64 MiB, since the text and its rows are held in memory at once. A file of exactly this size is
// still read.
constexpr std::uintmax_t kLargestTextFile = 64 * 1024 * 1024;

// Tells which cells Next must parse as a number; the other types, dates and times among them, are
// handed to the record as text.
bool IsNumberField(FieldType type)
{
    switch (type) {
    case FieldType::Long:
    case FieldType::Short:
    case FieldType::Byte:
    case FieldType::UShort:
    case FieldType::Real:
    case FieldType::Decimal:
    case FieldType::PDecimal:
        return true;
    default:
        return false;
    }
}

// Strips spaces but not tabs: " V " has its first and last other character at 1, so one character
// is kept. Blank text gives an empty string.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

int TextFileProcessSource::Start()
{
    // Everything a former run left is reset, so Start can be called again to read from the top.
    m_failure.clear();
    m_rows.clear();
    m_next = 0;
    m_line = 0;
    std::error_code error;
    // With the error_code argument a missing path is reported through error and not thrown.
    const auto size = std::filesystem::file_size(m_path, error);
    if (error || !std::filesystem::is_regular_file(m_path, error)) {
        m_failure = m_path.string() + ": the file cannot be found";
        return kErrorFileNotFound;
    }
    if (size > kLargestTextFile) {
        m_failure = m_path.string() + ": the file is too large";
        return kErrorFileSystem;
    }
    std::ifstream in(m_path, std::ios::binary);
    if (!in) {
        m_failure = m_path.string() + ": the file cannot be read";
        return kErrorFileNotFound;
    }
    std::ostringstream text;
    // An empty file sets only the fail state of the string stream; its text stays empty and Split
    // finds no rows.
    text << in.rdbuf();
    if (text.str().find('\0') != std::string::npos) {
        m_failure = m_path.filename().string() + ": the file is not text";
        return kErrorFileSystem;
    }
    return Split(text.str());
}

int TextFileProcessSource::Split(const std::string& text)
{
    Row row;
    std::string cell;
    bool quoted = false;
    // Stays set after the closing quote until the cell ends, while quoted holds only between the
    // quotes.
    bool was_quoted = false;
    bool row_has_content = false;
    int line = 1;
    row.line = 1;
    auto end_cell = [&] {
        // Blanks inside quotes belong to the value, so only an unquoted cell is trimmed.
        row.cells.push_back(was_quoted ? cell : Trimmed(cell));
        cell.clear();
        was_quoted = false;
    };
    auto end_row = [&] {
        end_cell();
        // A blank line has just produced one empty cell and is dropped here, whereas a line
        // holding a single comma counts as a row of two empty cells.
        if (row_has_content) {
            m_rows.push_back(std::move(row));
        }
        row = Row {};
        // Takes the current count, so a caller must step line past the line break before ending
        // the row.
        row.line = line;
        row_has_content = false;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            // A doubled quote adds one quote and skips the second, so "say ""hi""" becomes say
            // "hi".
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                cell += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') {
                    ++line;
                }
                cell += c;
            }
            continue;
        }
        // A quote opens a quoted cell only where nothing but blanks came before it; in a"b it is
        // an ordinary character.
        if (c == '"' && Trimmed(cell).empty() && !was_quoted) {
            quoted = true;
            was_quoted = true;
            row_has_content = true;
            cell.clear();
        } else if (c == ',') {
            row_has_content = true;
            end_cell();
        } else if (c == '\n') {
            ++line;
            end_row();
        } else if (c != '\r') {
            if (was_quoted && c != ' ') {
                m_failure
                    = m_path.filename().string() + " line " + std::to_string(line) + ": text follows a quoted field";
                return kErrorFileSystem;
            }
            if (!was_quoted) {
                cell += c;
            }
            row_has_content = row_has_content || c != ' ';
        }
    }
    if (quoted) {
        m_failure = m_path.filename().string() + " line " + std::to_string(row.line) + ": a quote is not closed";
        return kErrorFileSystem;
    }
    // Completes a last line that has no line break. After a final line break this row is empty and
    // is dropped.
    end_row();
    const bool titles = m_titles || m_title_line == TitleLine::First
        || (m_title_line == TitleLine::Recognised && !m_rows.empty() && IsTitleRow(m_rows.front()));
    if (titles && !m_rows.empty()) {
        // Rows carry their own line numbers, so removing the titles does not shift the lines named
        // later.
        m_rows.erase(m_rows.begin());
    }
    return kErrorNone;
}

bool TextFileProcessSource::IsTitleRow(const Row& row) const
{
    const auto fields = m_buffer.Meta().Fields();
    if (row.cells.size() != fields.size()) {
        return false;
    }
    // The casts matter because isalnum and tolower are undefined for negative char values.
    auto letters = [](std::string_view text) {
        std::string kept;
        for (const char c : text) {
            if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                kept += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        }
        return kept;
    };
    for (std::size_t at = 0; at < fields.size(); ++at) {
        if (letters(row.cells[at]) != letters(fields[at].name)) {
            return false;
        }
    }
    return true;
}

int TextFileProcessSource::Next()
{
    if (m_next >= m_rows.size()) {
        return kErrorNoRecord;
    }
    const Row& row = m_rows[m_next++];
    m_line = row.line;
    const auto fields = m_buffer.Meta().Fields();
    auto failed = [&](const std::string& why) {
        m_failure = m_path.filename().string() + " line " + std::to_string(row.line) + ": " + why;
        return kErrorFileSystem;
    };
    // Checked before the record is cleared, and it also keeps fields[at] below within range.
    if (row.cells.size() > fields.size()) {
        return failed(
            std::to_string(row.cells.size()) + " columns, but a row has at most " + std::to_string(fields.size()));
    }
    if (m_columns_required && row.cells.size() < fields.size()) {
        return failed(std::to_string(row.cells.size()) + " columns, but a row has " + std::to_string(fields.size()));
    }
    // Without this, a short row would show the previous row's values in its missing columns.
    m_buffer.Clear();
    for (std::size_t at = 0; at < row.cells.size(); ++at) {
        const std::string& cell = row.cells[at];
        Value value { cell };
        if (IsNumberField(fields[at].type)) {
            // An empty number cell counts as 0, while a text such as "ten" gives no Decimal and
            // fails the row.
            const auto number = cell.empty() ? std::optional<Decimal>(Decimal(0)) : Decimal::Parse(cell);
            if (!number) {
                return failed(std::string(fields[at].name) + " is not a number: \"" + cell + "\"");
            }
            value = Value(*number);
        }
        if (!m_buffer.Set(at, value)) {
            return failed("\"" + cell + "\" does not fit " + fields[at].name);
        }
    }
    return kErrorNone;
}

} // namespace tv
