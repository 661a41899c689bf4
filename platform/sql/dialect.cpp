/*
 * Rewrites a statement from the server's dialect into SQLite text and gathers what the caller has
 * to know about the routine it calls. The text is cut into tokens once; Run settles the opening
 * words, then Emit goes through the tokens from left to right, copying or replacing them in m_out.
 * Row limits and routine parentheses are kept on stacks, because a LIMIT belongs at the end of its
 * own select and a parameter may sit several parentheses deep. Parameter numbers depend on this
 * single pass in text order.
 */
#include "platform/sql/dialect.h"

#include "platform/sql/database.h"
#include "platform/sql/lexer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace tv::sql {

namespace {

// Words that may stand before a parenthesis without being a routine, as in "values (1)". A word
// missing here would be taken for a routine's name when it opens a statement that way.
constexpr std::array kStatementWords { "select", "insert", "update", "delete", "with", "values", "create", "drop",
    "alter", "pragma", "begin", "commit", "rollback", "savepoint", "release", "attach", "detach", "replace", "explain",
    "analyze", "vacuum", "reindex", "end" };

bool IsStatementWord(std::string_view word)
{
    for (const char* keyword : kStatementWords) {
        if (SameWord(word, keyword)) {
            return true;
        }
    }
    return false;
}

// Quoted names count as well, so "DBA"."Name"( is recognized just like DBA.Name(.
bool IsName(const Token& token)
{
    return token.kind == TokenKind::Word || token.kind == TokenKind::QuotedName;
}

// Letters, digits and underscores, not starting with a digit: a name that needs no quotes to stay one name.
bool IsPlainName(std::string_view name)
{
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
        return false;
    }
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') {
            return false;
        }
    }
    return true;
}

bool IsSymbol(const Token& token, char symbol)
{
    return token.kind == TokenKind::Symbol && token.text.size() == 1 && token.text[0] == symbol;
}

// Good for one text: Run moves the result out, so a second call would start from emptied members.
class Rewriter {
public:
    explicit Rewriter(std::string_view text)
        : m_tokens(Tokenize(text))
    {
        // Looked up before anything is written, because IF comes ahead of its ENDIF and Emit has
        // to know at the IF whether to rewrite it.
        for (const Token& token : m_tokens) {
            if (token.kind == TokenKind::Word && SameWord(token.text, "endif")) {
                m_has_endif = true;
            }
        }
    }

    Translation Run()
    {
        // Blanks and comments before the first real token are left out of the result. Text with no
        // real token skips all the cases below.
        std::size_t start = NextSignificant(0).value_or(m_tokens.size());
        if (start < m_tokens.size() && m_tokens[start].kind == TokenKind::Word
            && SameWord(m_tokens[start].text, "NoResultCall")) {
            // The word itself is not written; it only sets the flag, and a CALL or a bare routine
            // call may follow it.
            m_result.returns_nothing = true;
            start = NextSignificant(start + 1).value_or(m_tokens.size());
        }
        if (start < m_tokens.size() && m_tokens[start].kind == TokenKind::Word
            && SameWord(m_tokens[start].text, "call")) {
            // No blank is added, since the one after CALL is copied next: "call Foo(1)" becomes
            // "SELECT Foo(1)".
            m_out += "SELECT";
            m_result.is_routine_call = true;
            ++start;
        } else if (start < m_tokens.size() && StartsCall(start)) {
            // Nothing is replaced here, so the blank has to be supplied: "Foo(1)" becomes "SELECT
            // Foo(1)".
            m_out += "SELECT ";
            m_result.is_routine_call = true;
        }
        // Emit may take in several tokens at once, so it and not the loop decides where to go on.
        for (std::size_t i = start; i < m_tokens.size();) {
            i = Emit(i);
        }
        // A select outside all parentheses has no closing parenthesis to end it, so its LIMIT is
        // written here.
        CloseRowLimit(0, /*at_end=*/true);
        m_result.sql = std::move(m_out);
        return std::move(m_result);
    }

private:
    std::optional<std::size_t> NextSignificant(std::size_t from) const
    {
        for (std::size_t i = from; i < m_tokens.size(); ++i) {
            if (m_tokens[i].IsSignificant()) {
                return i;
            }
        }
        return std::nullopt;
    }

    // Blanks and comments in between do not matter: "Foo (1)" counts as a call just as "Foo(1)"
    // does.
    bool FollowedBySymbol(std::size_t i, char symbol) const
    {
        auto next = NextSignificant(i + 1);
        return next && IsSymbol(m_tokens[*next], symbol);
    }

    // The search starts just before the given index, so the token there is not considered itself.
    std::optional<std::size_t> PreviousSignificant(std::size_t before) const
    {
        for (std::size_t i = before; i > 0; --i) {
            if (m_tokens[i - 1].IsSignificant()) {
                return i - 1;
            }
        }
        return std::nullopt;
    }

    // After these words OWNER.NAME ( names a table with its column list, not a routine.
    bool NamesTableAt(std::size_t i) const
    {
        // In "INSERT INTO DBA.Doc (SiteID)" the word before DBA is INTO, so Doc stays a table and
        // keeps its owner.
        auto previous = PreviousSignificant(i);
        if (!previous || m_tokens[*previous].kind != TokenKind::Word) {
            return false;
        }
        for (const char* word : { "into", "table", "exists", "update", "from", "join", "on" }) {
            if (SameWord(m_tokens[*previous].text, word)) {
                return true;
            }
        }
        return false;
    }

    // OWNER . NAME ( : the index of NAME, when the owner is the database's.
    std::optional<std::size_t> OwnerQualifiedCall(std::size_t i) const
    {
        // Every part must be present in order, with blanks allowed between them. DBA.Doc without a
        // parenthesis, or a name under another owner, is therefore no call.
        if (!IsName(m_tokens[i]) || !SameWord(NameOf(m_tokens[i]), Database::kSchemaName) || NamesTableAt(i)) {
            return std::nullopt;
        }
        auto dot = NextSignificant(i + 1);
        if (!dot || !IsSymbol(m_tokens[*dot], '.')) {
            return std::nullopt;
        }
        auto name = NextSignificant(*dot + 1);
        if (!name || !IsName(m_tokens[*name]) || !FollowedBySymbol(*name, '(')) {
            return std::nullopt;
        }
        return name;
    }

    // A statement that is nothing but a routine call: Name(...) or DBA.Name(...).
    bool StartsCall(std::size_t i) const
    {
        if (OwnerQualifiedCall(i)) {
            return true;
        }
        // Without an owner only an unquoted word that cannot open a statement counts as a routine.
        return m_tokens[i].kind == TokenKind::Word && !IsStatementWord(m_tokens[i].text) && FollowedBySymbol(i, '(');
    }

    // True when `name` is the statement's routine, noted now; its parentheses then hold routine arguments.
    bool NoteRoutine(std::string_view name)
    {
        // The first routine in text order wins: for "DBA.A(DBA.B(1))" the result names A.
        if (m_result.routine.empty()) {
            m_result.routine = std::string(name);
            return true;
        }
        return false;
    }

    // NNN of "?NNN"; 0 for anything else after "?", which is no number (the engine refuses it in turn).
    static int ExplicitNumber(std::string_view text)
    {
        if (text.size() < 2 || text[0] != '?') {
            return 0;
        }
        int number = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + 1, end, number);
        // The whole rest must be digits within the range of int: "?12" gives 12, while "?", "?1x"
        // and a number too large for int give 0.
        return error == std::errc() && stop == end ? number : 0;
    }

    // ?, ?NNN and named parameters numbered as the engine numbers them.
    void NoteParameter(const Token& token)
    {
        int number = 0;
        if (const int given = ExplicitNumber(token.text); given > 0) {
            number = given;
            // A given number lifts the counter but never lowers it: "?, ?5, ?" is numbered 1, 5,
            // 6.
            m_parameters = std::max(m_parameters, number);
        } else if (token.text == "?") {
            number = ++m_parameters;
        } else {
            // A repeated name shares one number: ":a, ?, :a" gives 1, 2, 1.
            for (const auto& [name, seen] : m_named) {
                if (name == token.text) {
                    number = seen;
                }
            }
            if (number == 0) {
                number = ++m_parameters;
                m_named.emplace_back(token.text, number);
            }
        }
        // Any enclosing parenthesis counts, not just the innermost, so the parameter in "call
        // Foo(abs(?))" is still an argument of Foo.
        const bool in_routine
            = std::find(m_routine_parens.begin(), m_routine_parens.end(), true) != m_routine_parens.end();
        const auto& arguments = m_result.routine_arguments;
        // Each number is listed once, in order of first appearance, however often it is used.
        if (in_routine && std::find(arguments.begin(), arguments.end(), number) == arguments.end()) {
            m_result.routine_arguments.push_back(number);
        }
    }

    std::optional<const char*> ClockFunction(std::string_view word) const
    {
        if (SameWord(word, "date")) {
            return kCurrentDateFunction;
        }
        if (SameWord(word, "time")) {
            return kCurrentTimeFunction;
        }
        if (SameWord(word, "timestamp")) {
            return kCurrentTimestampFunction;
        }
        return std::nullopt;
    }

    // dateadd( Month , ...: the index of the bare date-part word that opens the call's arguments.
    std::optional<std::size_t> DatePartArgument(std::size_t i) const
    {
        const Token& token = m_tokens[i];
        if (token.kind != TokenKind::Word || !FollowedBySymbol(i, '(')) {
            return std::nullopt;
        }
        bool date_function = false;
        for (const char* function : { "dateadd", "datediff", "datepart", "datename" }) {
            date_function = date_function || SameWord(token.text, function);
        }
        if (!date_function) {
            return std::nullopt;
        }
        auto paren = NextSignificant(i + 1);
        auto part = paren ? NextSignificant(*paren + 1) : std::nullopt;
        // The comma is required so that an expression such as month(d) in first place is not
        // mistaken for a bare date part.
        if (!part || m_tokens[*part].kind != TokenKind::Word || !FollowedBySymbol(*part, ',')) {
            return std::nullopt;
        }
        for (const char* word : { "year", "yy", "yyyy", "quarter", "qq", "month", "mm", "week", "wk", "day", "dd",
                 "dayofyear", "dy", "weekday", "dw", "hour", "hh", "minute", "mi", "second", "ss" }) {
            if (SameWord(m_tokens[*part].text, word)) {
                return part;
            }
        }
        return std::nullopt;
    }

    // select first ... / select top n ...: the count of rows, and the index of the last token of the clause.
    std::optional<std::pair<std::string, std::size_t>> RowLimitAfterSelect(std::size_t select) const
    {
        // For "select top 10 x" the result is "10" with the index of that number, and for "select
        // first x" it is "1" with the index of FIRST. An empty result leaves the select as
        // written.
        auto word = NextSignificant(select + 1);
        if (!word || m_tokens[*word].kind != TokenKind::Word) {
            return std::nullopt;
        }
        if (SameWord(m_tokens[*word].text, "first")) {
            // "first" as a column: select first from T, select first, x from T.
            auto next = NextSignificant(*word + 1);
            if (!next || IsSymbol(m_tokens[*next], ',') || IsSymbol(m_tokens[*next], '.')
                || (m_tokens[*next].kind == TokenKind::Word && SameWord(m_tokens[*next].text, "from"))) {
                return std::nullopt;
            }
            return std::pair { std::string("1"), *word };
        }
        if (SameWord(m_tokens[*word].text, "top")) {
            auto count = NextSignificant(*word + 1);
            // Only a literal number is taken as the count; otherwise TOP is left in the text,
            // where it may be a column's name.
            if (count && m_tokens[*count].kind == TokenKind::Number) {
                return std::pair { std::string(m_tokens[*count].text), *count };
            }
        }
        return std::nullopt;
    }

    // Writes the LIMIT of a select that asked for its first rows, once its text at `depth` is over.
    void CloseRowLimit(int depth, bool at_end = false)
    {
        // Inner selects end before outer ones, so only the newest entry can be due, and only if it
        // was opened at this depth.
        if (m_row_limits.empty() || m_row_limits.back().first != depth) {
            return;
        }
        if (at_end) {
            // Before the closing semicolon and the trailing blanks.
            std::size_t cut = m_out.size();
            while (cut > 0
                && (m_out[cut - 1] == ';' || m_out[cut - 1] == ' ' || m_out[cut - 1] == '\n' || m_out[cut - 1] == '\t'
                    || m_out[cut - 1] == '\r')) {
                --cut;
            }
            // "select top 3 x from T; " has become "select x from T; " by now, and the insert
            // makes it "select x from T LIMIT 3; ". After the semicolon the LIMIT would no longer
            // belong to the statement.
            m_out.insert(cut, " LIMIT " + m_row_limits.back().second);
        } else {
            m_out += " LIMIT " + m_row_limits.back().second;
        }
        m_row_limits.pop_back();
    }

    // Writes the token at i, or its rewrite; returns the index of the next token to write.
    std::size_t Emit(std::size_t i)
    {
        const Token& token = m_tokens[i];
        if (IsSymbol(token, '(')) {
            ++m_depth;
            // The flag moves onto the stack and is cleared, so only the parenthesis right after
            // the routine's name is marked and those nested in it start as unmarked.
            m_routine_parens.push_back(m_routine_name_written);
            m_routine_name_written = false;
        } else if (IsSymbol(token, ')')) {
            // Has to run before the depth drops and before the parenthesis is written, so that the
            // LIMIT lands inside the subquery: "(select first x from T)" becomes "(select x from T
            // LIMIT 1)".
            CloseRowLimit(m_depth);
            --m_depth;
            if (!m_routine_parens.empty()) {
                m_routine_parens.pop_back();
            }
        } else if (token.kind == TokenKind::Parameter) {
            NoteParameter(token);
        }
        if (token.kind == TokenKind::Word && SameWord(token.text, "select")) {
            if (auto limit = RowLimitAfterSelect(i)) {
                m_row_limits.emplace_back(m_depth, limit->first);
                m_out += token.text;
                // Goes on after the count, which drops FIRST or TOP n from the text; the stacked
                // entry brings the number back as a LIMIT.
                return limit->second + 1;
            }
        }
        // Tested before the general copy of tokens that are not words, because the owner may be a
        // quoted name.
        if (auto name = OwnerQualifiedCall(i)) {
            const std::string_view routine = NameOf(m_tokens[*name]);
            NoteRoutine(routine);
            // Set wherever such a call appears, so a select that merely uses DBA.Foo(x) in its
            // WHERE is also treated as a routine call.
            m_result.is_routine_call = true;
            // Any other name keeps its quotes, so that nothing inside it can be read as SQL.
            m_out += IsPlainName(routine) ? routine : m_tokens[*name].text;
            // Stays set over any blanks until the opening parenthesis picks it up. Owner and dot
            // are left out, since SQLite functions belong to no schema.
            m_routine_name_written = true;
            return *name + 1;
        }
        // Strings, quoted names, numbers and symbols pass unchanged, so a text such as 'if' or
        // 'current date' is never rewritten.
        if (token.kind != TokenKind::Word) {
            m_out += token.text;
            return i + 1;
        }
        // Two words become one call, and the blank between them goes. CURRENT before anything else
        // is copied as an ordinary name.
        if (SameWord(token.text, "current")) {
            auto next = NextSignificant(i + 1);
            if (next && m_tokens[*next].kind == TokenKind::Word) {
                if (auto function = ClockFunction(m_tokens[*next].text)) {
                    m_out += *function;
                    m_out += "()";
                    return *next + 1;
                }
            }
        }
        for (const char* word : { "current_date", "current_time", "current_timestamp" }) {
            if (SameWord(token.text, word) && !FollowedBySymbol(i, '(')) {
                // The first 8 characters are "current_", which leaves date, time or timestamp.
                // ClockFunction knows all three, so its result is never empty here.
                m_out += *ClockFunction(std::string_view(word).substr(8));
                m_out += "()";
                return i + 1;
            }
        }
        if (auto part = DatePartArgument(i)) {
            // The server names the date part as a bare word; the function takes it as a text.
            for (std::size_t k = i; k < *part; ++k) {
                m_out += m_tokens[k].text;
            }
            m_out += "'" + std::string(m_tokens[*part].text) + "'";
            return *part + 1;
        }
        // The parenthesis tells the two-argument function from SQLite's own ISNULL operator, as in
        // "x ISNULL", which has to stay.
        if (SameWord(token.text, "isnull") && FollowedBySymbol(i, '(')) {
            m_out += "coalesce";
            return i + 1;
        }
        // "if a then b else c endif" becomes "CASE WHEN a then b else c END"; THEN and ELSE need
        // no change. Without an ENDIF in the text the word is left alone, as in IF NOT EXISTS.
        if (m_has_endif && SameWord(token.text, "if")) {
            m_out += "CASE WHEN";
            return i + 1;
        }
        if (m_has_endif && SameWord(token.text, "endif")) {
            m_out += "END";
            return i + 1;
        }
        if (m_result.is_routine_call && FollowedBySymbol(i, '(') && !IsStatementWord(token.text)) {
            // Covers routines called without an owner. Once a routine is noted this gives false,
            // so in "call Foo(abs(1))" only Foo's parenthesis is marked.
            m_routine_name_written = NoteRoutine(token.text);
        }
        m_out += token.text;
        return i + 1;
    }

    std::vector<Token> m_tokens;
    bool m_has_endif = false;
    int m_depth = 0;
    // Per open parenthesis: whether it opened a routine's arguments.
    std::vector<bool> m_routine_parens;
    // True only between writing a routine's name and reaching its opening parenthesis.
    bool m_routine_name_written = false;
    // The highest parameter number so far; the next plain question mark gets one more.
    int m_parameters = 0;
    std::vector<std::pair<std::string_view, int>> m_named;
    // (parenthesis depth, row count) of each select that asked for its first rows and is still open.
    std::vector<std::pair<int, std::string>> m_row_limits;
    std::string m_out;
    Translation m_result;
};

} // namespace

// Takes a new Rewriter for each text, so no counters or stacks carry over from one statement to
// the next.
Translation TranslateDialect(std::string_view text)
{
    return Rewriter(text).Run();
}

} // namespace tv::sql
