/*
 * Turns the line-based text of a report file into a ReportDefinition. LoadReportFile checks and
 * reads the file, ParseReportFile cuts it into lines, Tokens splits each line, and Reader checks
 * the tokens by keyword and stores them. The first error stops the reading and is returned with
 * the source name and, for a faulty line, its number. Finish then checks what only the whole file
 * can show. Lines may come in any order, except that a parameter must be declared above a header
 * that uses it.
 */
#include "platform/volre/report/report_file.h"

#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

#include <fstream>
#include <sstream>

namespace tv {

namespace {

// One mebibyte, 1,048,576 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t kLargestReportFile = 1024 * 1024;

// Remembers whether the text stood in quotes, because keywords, names and numbers must be bare
// while titles, labels and queries must be quoted.
struct Token {
    std::string text;
    bool quoted = false;
};

// Words and "quoted texts" ("" inside a text is one quote); empty with `error` set when a quote is open.
std::vector<Token> Tokens(std::string_view line, std::string& error)
{
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
            ++at;
            continue;
        }
        Token token;
        // Only a quote at the start of a token opens a quoted text; inside a bare word it is an
        // ordinary character. A quoted text may be empty and still yields a token.
        if (line[at] == '"') {
            token.quoted = true;
            ++at;
            bool closed = false;
            while (at < line.size()) {
                if (line[at] == '"') {
                    // A doubled quote has to be looked for before a closing one: "5"" pipe" gives
                    // 5" pipe, where otherwise the text would end after the 5.
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        token.text += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    closed = true;
                    break;
                }
                token.text += line[at++];
            }
            if (!closed) {
                error = "a quoted text is not closed";
                return {};
            }
        } else {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') {
                token.text += line[at++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Reads a bare, unsigned decimal number within both limits, inclusive. Signs, blanks and quoted
// digits give nothing.
std::optional<int> Number(const Token& token, int lowest, int highest)
{
    // Six digits at most, so std::stoi sees no more than 999999 and cannot overflow or throw.
    if (token.quoted || token.text.empty() || token.text.size() > 6
        || token.text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int value = std::stoi(token.text);
    if (value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// Names are compared without regard to case, so OrderNo and ORDERNO are one parameter.
bool SameName(std::string_view a, std::string_view b)
{
    return Upper(a) == Upper(b);
}

// A name is bare, 1 to 40 characters long, of ASCII letters, digits and underscores; it may start
// with a digit.
bool IsName(const Token& token)
{
    if (token.quoted || token.text.empty() || token.text.size() > 40) {
        return false;
    }
    return token.text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_")
        == std::string::npos;
}

// Collects the definition line by line. Each line method returns an empty text on success, else
// the message for the file's writer, and stores its result only after its checks have passed. Call
// Finish once after the last line, before taking the definition.
class Reader {
public:
    // Empty when the line is sound, else what is wrong with it.
    std::string Line(const std::vector<Token>& tokens);
    std::string Finish();

    ReportDefinition definition;

private:
    std::string Report(const std::vector<Token>& tokens);
    std::string Parameter(const std::vector<Token>& tokens);
    std::string Header(const std::vector<Token>& tokens);
    std::string Lines(const std::vector<Token>& tokens);
    std::string Column(const std::vector<Token>& tokens);
    std::string Page(const std::vector<Token>& tokens);

    // Whether a title or page line was seen cannot be told from the definition: a title may be the
    // empty text "", and page_lines starts at 60 without any line.
    bool m_has_title = false;
    bool m_has_page = false;
};

std::string Reader::Line(const std::vector<Token>& tokens)
{
    // Needs at least one token. A quoted first token becomes an empty word, which matches no
    // keyword, so the line ends as unknown. Keywords are matched in lower case only.
    const std::string word = tokens.front().quoted ? std::string() : tokens.front().text;
    if (word == "report") {
        return Report(tokens);
    }
    if (word == "parameter") {
        return Parameter(tokens);
    }
    if (word == "header") {
        return Header(tokens);
    }
    if (word == "lines") {
        return Lines(tokens);
    }
    if (word == "column") {
        return Column(tokens);
    }
    if (word == "page") {
        return Page(tokens);
    }
    return "unknown line \"" + tokens.front().text + "\"";
}

std::string Reader::Report(const std::vector<Token>& tokens)
{
    if (m_has_title) {
        return "a second report line";
    }
    if (tokens.size() != 2 || !tokens[1].quoted) {
        return "write: report \"Title\"";
    }
    definition.title = tokens[1].text;
    m_has_title = true;
    return {};
}

std::string Reader::Parameter(const std::vector<Token>& tokens)
{
    if (tokens.size() < 3 || tokens.size() > 4 || !IsName(tokens[1])) {
        return "write: parameter Name text|date|number [required]";
    }
    ReportParameterDecl parameter;
    parameter.name = tokens[1].text;
    if (tokens[2].text == "text") {
        parameter.kind = ReportParameterKind::Text;
    } else if (tokens[2].text == "date") {
        parameter.kind = ReportParameterKind::Date;
    } else if (tokens[2].text == "number") {
        parameter.kind = ReportParameterKind::Number;
    } else {
        return "a parameter is text, date or number, not \"" + tokens[2].text + "\"";
    }
    if (tokens.size() == 4) {
        if (tokens[3].quoted || tokens[3].text != "required") {
            return "only \"required\" may follow the parameter's kind";
        }
        parameter.required = true;
    }
    // Checked without regard to case, so FindParameter can match one declaration at most.
    if (definition.FindParameter(parameter.name) != nullptr) {
        return "the parameter " + parameter.name + " is declared twice";
    }
    definition.parameters.push_back(std::move(parameter));
    return {};
}

std::string Reader::Header(const std::vector<Token>& tokens)
{
    if (tokens.size() != 4 || !tokens[1].quoted || tokens[2].quoted) {
        return "write: header \"Label\" parameter Name | query \"select ...\" | text \"...\"";
    }
    ReportHeaderField field;
    field.label = tokens[1].text;
    field.value = tokens[3].text;
    // The kind of value and its form are tested together: a bare query or a quoted parameter name
    // falls through to the general message at the end.
    if (tokens[2].text == "parameter" && IsName(tokens[3])) {
        // Only the parameters read so far are known here, which is why the declaration must come
        // first.
        if (definition.FindParameter(field.value) == nullptr) {
            return "the header names the undeclared parameter " + field.value;
        }
        field.source = ReportHeaderField::Source::Parameter;
    } else if (tokens[2].text == "query" && tokens[3].quoted) {
        if (!IsReadingStatement(field.value)) {
            return "a report query is one SELECT statement";
        }
        field.source = ReportHeaderField::Source::Query;
    } else if (tokens[2].text == "text" && tokens[3].quoted) {
        field.source = ReportHeaderField::Source::Text;
    } else {
        return "a header takes its value from a parameter Name, a query \"...\" or a text \"...\"";
    }
    definition.header.push_back(std::move(field));
    return {};
}

std::string Reader::Lines(const std::vector<Token>& tokens)
{
    // An accepted query is never empty, since it has to begin with SELECT, so a non-empty text
    // shows that a lines query was already given.
    if (!definition.lines_query.empty()) {
        return "a second lines query";
    }
    if (tokens.size() != 2 || !tokens[1].quoted) {
        return "write: lines \"select ...\"";
    }
    if (!IsReadingStatement(tokens[1].text)) {
        return "a report query is one SELECT statement";
    }
    definition.lines_query = tokens[1].text;
    return {};
}

std::string Reader::Column(const std::vector<Token>& tokens)
{
    if (tokens.size() < 2 || !tokens[1].quoted) {
        return "write: column \"Heading\" [width N] [scale N] [picture @...] [right] [total]";
    }
    ReportColumn column;
    column.heading = tokens[1].text;
    // Attributes may come in any order, and a repeated one overrides the earlier. For column
    // "Amount" width 12 right, the loop reads width at 2, takes 12 from 3, and goes on with right
    // at 4.
    for (std::size_t at = 2; at < tokens.size(); ++at) {
        const std::string& word = tokens[at].quoted ? std::string() : tokens[at].text;
        // When width or scale is the last token there is no value to read, and the word is
        // reported as an unknown attribute.
        if ((word == "width" || word == "scale") && at + 1 < tokens.size()) {
            const auto value = word == "width" ? Number(tokens[at + 1], 1, 200) : Number(tokens[at + 1], 0, 18);
            if (!value) {
                return "the " + word + " is " + (word == "width" ? "1 to 200" : "0 to 18");
            }
            (word == "width" ? column.width : column.scale) = *value;
            // Steps over the value, which would otherwise be read as the next attribute.
            ++at;
        } else if (word == "picture" && at + 1 < tokens.size()) {
            // Parsed here only to check it, so a bad picture is reported with its line; the column
            // keeps the text. The picture may be bare or quoted.
            if (!ParsePicture(tokens[at + 1].text)) {
                return "the picture \"" + tokens[at + 1].text + "\" cannot be read";
            }
            column.picture = tokens[at + 1].text;
            ++at;
        } else if (word == "right") {
            column.right = true;
        } else if (word == "total") {
            column.total = true;
        } else {
            return "unknown column attribute \"" + tokens[at].text + "\"";
        }
    }
    definition.columns.push_back(std::move(column));
    return {};
}

std::string Reader::Page(const std::vector<Token>& tokens)
{
    if (m_has_page) {
        return "a second page line";
    }
    const auto lines = tokens.size() == 2 ? Number(tokens[1], 10, 1000) : std::nullopt;
    if (!lines) {
        return "write: page N, N from 10 to 1000 lines";
    }
    definition.page_lines = *lines;
    m_has_page = true;
    return {};
}

std::string Reader::Finish()
{
    if (!m_has_title) {
        return "the report line (report \"Title\") is missing";
    }
    // Columns and the lines query need each other but may come in either order, so this can be
    // judged only at the end. A report with neither is accepted.
    if (!definition.columns.empty() && definition.lines_query.empty()) {
        return "columns are given but no lines query";
    }
    if (!definition.lines_query.empty() && definition.columns.empty()) {
        return "the lines query has no columns";
    }
    return {};
}

} // namespace

// Returns null for an unknown name. The pointer points into the parameters vector, so adding a
// parameter may invalidate it.
const ReportParameterDecl* ReportDefinition::FindParameter(const std::string& name) const
{
    for (const auto& parameter : parameters) {
        if (SameName(parameter.name, name)) {
            return &parameter;
        }
    }
    return nullptr;
}

bool IsReadingStatement(std::string_view sql)
{
    const std::string text = Upper(sql);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || text.compare(first, 6, "SELECT") != 0) {
        return false;
    }
    // One semicolon may close the statement if only blanks follow: "select 1; " passes, "select 1;
    // select 2" does not.
    const std::size_t semicolon = text.find(';');
    return semicolon == std::string::npos || text.find_first_not_of(" \t\r\n", semicolon + 1) == std::string::npos;
}

ReportFileResult ParseReportFile(std::string_view text, std::string_view source)
{
    Reader reader;
    int line_number = 0;
    // Reads line_number by reference, so the message carries the line being handled when it is
    // called.
    auto failed = [&](const std::string& what) {
        ReportFileResult result;
        result.error = std::string(source) + ":" + std::to_string(line_number) + ": " + what;
        return result;
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line
            = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++line_number;
        // Without a further line break, start moves one past the end, which stops the loop. For
        // "a\nb", of size 3, it goes from 0 to 2 and then to 4.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        const std::size_t first = line.find_first_not_of(" \t\r");
        // Blank lines and # comments are skipped but have been counted, so reported numbers match
        // the file. It also ensures that the Reader gets at least one token.
        if (first == std::string_view::npos || line[first] == '#') {
            continue;
        }
        std::string error;
        const auto tokens = Tokens(line, error);
        if (!error.empty()) {
            return failed(error);
        }
        if (auto wrong = reader.Line(tokens); !wrong.empty()) {
            return failed(wrong);
        }
    }
    // What Finish finds belongs to no single line, so this message has the source name without a
    // number.
    if (auto wrong = reader.Finish(); !wrong.empty()) {
        ReportFileResult result;
        result.error = std::string(source) + ": " + wrong;
        return result;
    }
    ReportFileResult result;
    result.definition = std::move(reader.definition);
    return result;
}

ReportFileResult LoadReportFile(const std::filesystem::path& path)
{
    ReportFileResult result;
    std::error_code error;
    // The error_code overloads report a failing file system as a result instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        result.error = path.string() + ": there is no such report file";
        return result;
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kLargestReportFile) {
        result.error = path.string() + ": the report file cannot be read or is too large";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        result.error = path.string() + ": the report file cannot be read";
        return result;
    }
    // Errors in the content name only the file, while the errors above give the path as it was
    // passed in.
    return ParseReportFile(text.str(), path.filename().string());
}

} // namespace tv
