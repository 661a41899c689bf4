/*
 * Finds the SQL statements written as string literals in the C++ sources and checks that each one
 * prepares after dialect translation. StatementTextsOfTheSources walks the source folders and
 * hands each file to CollectStatements, a small scanner that tracks comments, character literals,
 * raw strings and joined literals. LooksLikeStatement decides which texts are kept, and each is
 * stored with its place so that a failure can name it. The test then executes the CREATE texts
 * before preparing the others, because preparing needs the tables to exist.
 */
#include "platform/sql/connection.h"
#include "platform/sql/dialect.h"
#include "platform/sql/statement.h"
#include "tests/support/scratch_database.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace tv::server {
namespace {

namespace fs = std::filesystem;

// A whole statement written in the sources: adjacent literals joined, as the compiler joins them.
struct StatementText {
    // Path relative to the source root and the line where the literal starts, as in
    // platform/x.cpp:12.
    std::string where;
    std::string text;
};

std::string ReadFile(const fs::path& path)
{
    // Binary mode leaves line ends untranslated, so the scanner sees the bytes as they are on
    // disk.
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

bool IsIdentifierChar(char c)
{
    // The cast matters for non-ASCII bytes: a negative char passed to isalnum is undefined
    // behaviour.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string FirstWord(const std::string& text)
{
    // Leading white space is skipped, so "  SELECT 1" gives "select"; a text that opens with
    // another character, such as "(", gives an empty word.
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    std::string word;
    while (at < text.size() && IsIdentifierChar(text[at])) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        ++at;
    }
    return word;
}

std::string Lower(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string TrimmedRight(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.pop_back();
    }
    return text;
}

// A statement rather than a caption or a condition: it opens with a statement word, or is nothing but a call
// of a routine of the owner, and has a statement's marks or is written in lower case as statements are.
bool LooksLikeStatement(const std::string& text)
{
    const std::string lower = Lower(text);
    if (lower.rfind("dba.", 0) == 0 || lower.rfind("\"dba\".", 0) == 0) {
        // The closing parenthesis tells a routine call from a bare object name: "dba.f(1)" passes,
        // "DBA.T" does not.
        return TrimmedRight(text).ends_with(')');
    }
    const std::string word = FirstWord(text);
    // A single word such as "Update" is a caption or keyword. Trimming first keeps a trailing
    // blank from counting as a separator.
    if (TrimmedRight(text).find(' ') == std::string::npos) {
        return false;
    }
    const bool opens = word == "select" || word == "insert" || word == "update" || word == "delete"
        || word == "noresultcall" || word == "call" || word == "with" || word == "create";
    if (!opens) {
        return false;
    }
    // "Select Date" has a capital and no marks, so it is refused; "select current date" passes by
    // its lower case, and "SELECT A, B" by its comma.
    return lower == text || text.find_first_of("?(=*,.'") != std::string::npos;
}

bool IsCreate(const StatementText& statement)
{
    return FirstWord(statement.text) == "create";
}

// The statement texts of one source file. A literal joined to code with + is a piece of a statement built at
// run time, and is left to the tests of the code that builds it.
void CollectStatements(const fs::path& file, const std::string& label, std::vector<StatementText>& found)
{
    const std::string source = ReadFile(file);
    std::size_t at = 0;
    int line = 1;
    // Gives the offset of the next real token and leaves the line count alone, so the caller must
    // count the newlines it passed.
    auto skip_space_and_comments = [&](std::size_t from) {
        while (from < source.size()) {
            if (std::isspace(static_cast<unsigned char>(source[from])) != 0) {
                ++from;
            } else if (source.compare(from, 2, "//") == 0) {
                from = source.find('\n', from);
                from = from == std::string::npos ? source.size() : from;
            } else if (source.compare(from, 2, "/*") == 0) {
                from = source.find("*/", from + 2);
                from = from == std::string::npos ? source.size() : from + 2;
            } else {
                break;
            }
        }
        return from;
    };
    // Gives the last character before an offset that is not white space, or '\0' at the start of
    // the file.
    auto last_significant = [&](std::size_t before) {
        while (before > 0 && std::isspace(static_cast<unsigned char>(source[before - 1])) != 0) {
            --before;
        }
        return before == 0 ? '\0' : source[before - 1];
    };
    // Each branch moves past one whole token and keeps the line count in step. Comments are tested
    // before quotes, so an apostrophe in a comment does not open a literal.
    while (at < source.size()) {
        const char c = source[at];
        if (c == '\n') {
            ++line;
            ++at;
        } else if (source.compare(at, 2, "//") == 0) {
            // Stops on the newline itself, so that the next turn counts it.
            at = source.find('\n', at);
            at = at == std::string::npos ? source.size() : at;
        } else if (source.compare(at, 2, "/*") == 0) {
            const std::size_t end = source.find("*/", at + 2);
            const std::size_t stop = end == std::string::npos ? source.size() : end + 2;
            line += static_cast<int>(
                std::count(source.begin() + static_cast<long>(at), source.begin() + static_cast<long>(stop), '\n'));
            at = stop;
        } else if (c == '\'') {
            // A character literal, '"' among them.
            ++at;
            while (at < source.size() && source[at] != '\'') {
                // A backslash takes the next character with it, so '\'' does not end at its middle
                // quote.
                at += source[at] == '\\' ? std::size_t { 2 } : std::size_t { 1 };
            }
            ++at;
        } else if (c == '"' && at > 0 && source[at - 1] == 'R' && (at < 2 || !IsIdentifierChar(source[at - 2]))) {
            // The delimiter between the quote and the parenthesis is part of the end mark:
            // R"sql(select 1)sql" ends at )sql", so quotes and parentheses inside the body do not
            // end it early.
            const std::size_t open = source.find('(', at);
            const std::string close = ")" + source.substr(at + 1, open - (at + 1)) + "\"";
            const std::size_t end = source.find(close, open);
            const std::size_t stop = end == std::string::npos ? source.size() : end + close.size();
            if (end != std::string::npos && LooksLikeStatement(source.substr(open + 1, end - (open + 1)))) {
                found.push_back({ label + ":" + std::to_string(line), source.substr(open + 1, end - (open + 1)) });
            }
            // Counted after the text is stored, so the label keeps the line where the literal
            // starts.
            line += static_cast<int>(
                std::count(source.begin() + static_cast<long>(at), source.begin() + static_cast<long>(stop), '\n'));
            at = stop;
        } else if (c == '"') {
            // Kept now because the loop below moves the line count past all the joined literals.
            const int first_line = line;
            const char before = last_significant(at);
            std::string text;
            // One turn reads one literal and skips to the next token; if that is again a quote,
            // its text is appended. "select a " followed by "from t" gives "select a from t".
            while (at < source.size() && source[at] == '"') {
                ++at;
                while (at < source.size() && source[at] != '"') {
                    if (source[at] == '\\' && at + 1 < source.size()) {
                        // Taking both characters at once keeps an escaped quote from ending the
                        // literal.
                        text += source[at + 1] == 'n' ? '\n' : source[at + 1];
                        at += 2;
                    } else {
                        text += source[at++];
                    }
                }
                ++at;
                const std::size_t next = skip_space_and_comments(at);
                line += static_cast<int>(
                    std::count(source.begin() + static_cast<long>(at), source.begin() + static_cast<long>(next), '\n'));
                at = next;
            }
            const char after = at < source.size() ? source[at] : '\0';
            if (before != '+' && after != '+' && LooksLikeStatement(text)) {
                found.push_back({ label + ":" + std::to_string(first_line), text });
            }
        } else {
            ++at;
        }
    }
}

std::vector<StatementText> StatementTextsOfTheSources()
{
    const fs::path root = TV_SOURCE_DIR;
    std::vector<StatementText> found;
    for (const char* folder : { "module", "platform" }) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path& path = entry.path();
            // generic_string gives forward slashes on each platform, which the folder tests below
            // rely on.
            const std::string relative = fs::relative(path, root).generic_string();
            const bool source = path.extension() == ".cpp" || path.extension() == ".h";
            // Tests and benchmarks write statements of their own; the translator's own words are not statements.
            const bool skipped = relative.find("/tests/") != std::string::npos
                || relative.find("/benchmarks/") != std::string::npos || relative.rfind("platform/sql/", 0) == 0;
            if (entry.is_regular_file() && source && !skipped) {
                CollectStatements(path, relative, found);
            }
        }
    }
    return found;
}

TEST(StatementTexts, EveryStatementOfTheModuleAndThePlatformPreparesThroughTheDialect)
{
    tv::testing::ScratchDatabase database;
    tv::testing::ScratchDatabaseOptions options;
    // Rows are not needed: the statements outside the CREATE group are prepared but not run, and
    // preparing resolves table and column names alone.
    options.demo_data = false;
    ASSERT_TRUE(database.Create("statement_texts", options).IsOk());
    auto connection = sql::Connection::Current();
    ASSERT_TRUE(connection.IsOk()) << connection.Message();

    const std::vector<StatementText> texts = StatementTextsOfTheSources();
    // Far more than a handful: a scan that finds nothing proves nothing.
    EXPECT_GT(texts.size(), 150U);
    // The platform makes some tables of its own when first used: those texts run first.
    for (const StatementText& statement : texts) {
        if (IsCreate(statement)) {
            const sql::Status made = connection.Value()->Execute(sql::TranslateDialect(statement.text).sql);
            EXPECT_TRUE(made.IsOk()) << statement.where << ": " << statement.text << "\n  " << made.Message();
        }
    }
    for (const StatementText& statement : texts) {
        if (IsCreate(statement)) {
            // These have already run; preparing a plain CREATE again would fail because its object
            // now exists.
            continue;
        }
        // Kept in a variable so that a failure can show the text as written beside its
        // translation.
        const sql::Translation translation = sql::TranslateDialect(statement.text);
        auto prepared = connection.Value()->Prepare(translation.sql);
        EXPECT_TRUE(prepared.IsOk()) << statement.where << ": " << statement.text << "\n  as " << translation.sql
                                     << "\n  " << prepared.Message();
    }
}

} // namespace
} // namespace tv::server
