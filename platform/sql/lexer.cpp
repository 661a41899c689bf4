/*
 * Cuts SQL text into a gapless run of tokens and provides the helpers for comparing names found in
 * them. Tokenize picks a kind from the next one or two characters, finds where that token ends and
 * carries on from there, so each character lands in exactly one token. Tokens, and the names
 * NameOf takes from them, are views into the caller's text, which must outlive them.
 */
#include "platform/sql/lexer.h"

#include <cctype>

namespace tv::sql {

namespace {

// The cast matters in these helpers: the <cctype> functions have undefined behaviour for a
// negative char, which bytes above 127 can be.
bool IsWordStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Wider than IsWordStart: a$1 is one word, while $a at the start of a token becomes a parameter.
bool IsWordPart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$' || c == '#' || c == '@';
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// End of a quoted run that starts at `start` with `quote`; a doubled quote stays inside.
std::size_t QuotedEnd(std::string_view text, std::size_t start, char quote)
{
    std::size_t i = start + 1;
    while (i < text.size()) {
        if (text[i] == quote) {
            // For 'it''s' the quote at index 3 is followed by another, so the scan jumps to index
            // 5 and ends at 7, past the closing quote.
            if (i + 1 < text.size() && text[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // Without a closing quote the run takes the rest of the text.
    return text.size();
}

} // namespace

std::vector<Token> Tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        std::size_t end = i + 1;
        TokenKind kind = TokenKind::Symbol;
        if (IsSpace(c)) {
            kind = TokenKind::Space;
            while (end < text.size() && IsSpace(text[end])) {
                ++end;
            }
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            kind = TokenKind::Comment;
            // The newline is left out of the comment and starts the next Space token.
            end = text.find('\n', i);
            end = end == std::string_view::npos ? text.size() : end;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            kind = TokenKind::Comment;
            end = text.find("*/", i + 2);
            end = end == std::string_view::npos ? text.size() : end + 2;
        } else if (c == '\'') {
            kind = TokenKind::Text;
            end = QuotedEnd(text, i, '\'');
        } else if (c == '"' || c == '`') {
            kind = TokenKind::QuotedName;
            end = QuotedEnd(text, i, c);
        } else if (c == '[') {
            kind = TokenKind::QuotedName;
            end = text.find(']', i);
            end = end == std::string_view::npos ? text.size() : end + 1;
        } else if (IsWordStart(c)) {
            kind = TokenKind::Word;
            while (end < text.size() && IsWordPart(text[end])) {
                ++end;
            }
        } else if (IsDigit(c) || (c == '.' && i + 1 < text.size() && IsDigit(text[i + 1]))) {
            // A sign is not included: -1.5 gives the symbol - and the number 1.5.
            kind = TokenKind::Number;
            while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) {
                ++end;
            }
        } else if (c == '?'
            || ((c == ':' || c == '@' || c == '$') && i + 1 < text.size() && IsWordStart(text[i + 1]))) {
            // Covers ?, numbered forms such as ?12, and names such as :id. A colon with no name
            // after it stays a Symbol.
            kind = TokenKind::Parameter;
            while (end < text.size() && (IsWordPart(text[end]) || IsDigit(text[end]))) {
                ++end;
            }
        }
        tokens.push_back(Token { kind, text.substr(i, end - i) });
        i = end;
    }
    return tokens;
}

std::string_view NameOf(const Token& token)
{
    // A lone quote at the end of the text is a one-character token with no pair to strip, so it is
    // returned whole.
    if (token.kind == TokenKind::QuotedName && token.text.size() >= 2) {
        return token.text.substr(1, token.text.size() - 2);
    }
    return token.text;
}

bool SameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace tv::sql
