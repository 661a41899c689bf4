#pragma once

#include <string_view>
#include <vector>

namespace tv::sql {

enum class TokenKind {
    Space,
    Comment,
    Word,
    QuotedName,
    Text,
    Number,
    Parameter,
    Symbol,
};

struct Token {
    TokenKind kind;
    std::string_view text;

    bool IsSignificant() const { return kind != TokenKind::Space && kind != TokenKind::Comment; }
};

// Splits statement text into tokens that, joined again, give back the text unchanged. Quoted texts, quoted
// names and comments are single tokens, so nothing inside them is ever taken for SQL.
std::vector<Token> Tokenize(std::string_view text);

// A word or a quoted name without its quotes ("DBA" gives DBA).
std::string_view NameOf(const Token& token);
bool SameWord(std::string_view a, std::string_view b);

} // namespace tv::sql
