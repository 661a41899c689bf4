#include "platform/ui/list_format.h"

#include "platform/ui/ui_error.h"

#include <cctype>
#include <optional>

namespace tv {

namespace {

class FormatReader {
public:
    explicit FormatReader(std::string_view format)
        : m_format(format)
    {
    }

    std::vector<ListColumn> Read()
    {
        while (!AtEnd()) {
            if (Peek() == '[') {
                ReadGroup();
            } else {
                m_columns.push_back(ReadColumn());
            }
        }
        return std::move(m_columns);
    }

private:
    bool AtEnd() const { return m_pos >= m_format.size(); }

    char Peek() const { return AtEnd() ? '\0' : m_format[m_pos]; }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw UiError("list format \"" + std::string(m_format) + "\", column " + std::to_string(m_columns.size() + 1)
            + " at position " + std::to_string(m_pos + 1) + ": " + what);
    }

    std::optional<int> ReadNumber()
    {
        if (!std::isdigit(static_cast<unsigned char>(Peek()))) {
            return std::nullopt;
        }
        int value = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (Peek() - '0');
            if (value > 100000) {
                Fail("number too large");
            }
            ++m_pos;
        }
        return value;
    }

    std::optional<Alignment> ReadAlignment()
    {
        switch (Peek()) {
        case 'L':
            ++m_pos;
            return Alignment::Left;
        case 'R':
            ++m_pos;
            return Alignment::Right;
        case 'C':
            ++m_pos;
            return Alignment::Centre;
        case 'D':
            ++m_pos;
            return Alignment::Decimal;
        default:
            return std::nullopt;
        }
    }

    int ReadOptionalOffset()
    {
        if (Peek() != '(') {
            return 0;
        }
        ++m_pos;
        auto value = ReadNumber();
        if (!value || Peek() != ')') {
            Fail("expected a number in parentheses");
        }
        ++m_pos;
        return *value;
    }

    std::string ReadUntil(char end, const char* what)
    {
        const auto close = m_format.find(end, m_pos);
        if (close == std::string_view::npos) {
            Fail(std::string("unterminated ") + what);
        }
        std::string text(m_format.substr(m_pos, close - m_pos));
        m_pos = close + 1;
        return text;
    }

    void ReadModifiers(ListColumn& column)
    {
        for (;;) {
            switch (Peek()) {
            case '|':
                column.right_border = true;
                break;
            case 'M':
                column.resizable = true;
                break;
            case 'F':
                column.fixed = true;
                break;
            case 'I':
                column.icon = true;
                break;
            case '_':
                column.underline = true;
                break;
            default:
                return;
            }
            ++m_pos;
        }
    }

    ListColumn ReadColumn()
    {
        ListColumn column;
        auto width = ReadNumber();
        if (!width) {
            Fail("expected the column width");
        }
        column.width = *width;
        auto alignment = ReadAlignment();
        if (!alignment) {
            Fail("expected alignment L, R, C or D");
        }
        column.alignment = *alignment;
        column.offset = ReadOptionalOffset();
        ReadModifiers(column);
        if (Peek() == '~') {
            ++m_pos;
            column.header = ReadUntil('~', "header");
            if (auto header_alignment = ReadAlignment()) {
                column.header_alignment = *header_alignment;
                column.header_aligned = true;
                column.header_offset = ReadOptionalOffset();
            }
        }
        if (Peek() == '@') {
            ++m_pos;
            column.picture = "@" + ReadUntil('@', "picture");
        }
        if (Peek() == 'Q') {
            ++m_pos;
            if (Peek() != '\'') {
                Fail("expected a quoted tip after Q");
            }
            ++m_pos;
            column.tip = ReadUntil('\'', "tip");
        }
        if (!AtEnd() && !std::isdigit(static_cast<unsigned char>(Peek())) && Peek() != '[' && Peek() != ']') {
            Fail(std::string("unexpected '") + Peek() + "'");
        }
        return column;
    }

    void ReadGroup()
    {
        ++m_pos;
        const auto first = m_columns.size();
        while (Peek() != ']') {
            if (AtEnd()) {
                Fail("unterminated column group");
            }
            if (Peek() == '[') {
                Fail("column groups do not nest");
            }
            m_columns.push_back(ReadColumn());
        }
        ++m_pos;
        ListColumn group;
        ReadModifiers(group);
        if (Peek() == '~') {
            ++m_pos;
            const auto header = ReadUntil('~', "group header");
            for (auto i = first; i < m_columns.size(); ++i) {
                m_columns[i].group_header = header;
            }
            ReadAlignment();
            ReadOptionalOffset();
        }
        if (first == m_columns.size()) {
            Fail("empty column group");
        }
    }

    std::string_view m_format;
    std::size_t m_pos = 0;
    std::vector<ListColumn> m_columns;
};

} // namespace

std::vector<ListColumn> ParseListFormat(std::string_view format)
{
    return FormatReader(format).Read();
}

char AlignmentLetter(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return 'L';
    case Alignment::Right:
        return 'R';
    case Alignment::Centre:
        return 'C';
    case Alignment::Decimal:
        return 'D';
    }
    return '?';
}

} // namespace tv
