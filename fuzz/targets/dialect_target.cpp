#include "fuzz/targets.h"
#include "platform/sql/dialect.h"
#include "platform/sql/lexer.h"

namespace tv::fuzz {

// Quoted text passes the dialect unchanged, and so does a quoted name that is not a plain name: nothing inside
// quotes is ever read as SQL. The same text always translates the same way.
int Dialect(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = AsText(data, size);
    const sql::Translation translation = sql::TranslateDialect(text);
    Require(sql::TranslateDialect(text).sql == translation.sql, "a text translates the same way each time");
    std::size_t from = 0;
    for (const sql::Token& token : sql::Tokenize(text)) {
        const bool quoted_name = token.kind == sql::TokenKind::QuotedName;
        if (token.kind != sql::TokenKind::Text && !quoted_name) {
            continue;
        }
        const std::string_view name = sql::NameOf(token);
        // The owner before a routine's name is left out on purpose.
        if (quoted_name && sql::SameWord(name, "DBA")) {
            continue;
        }
        const bool plain = !name.empty()
            && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_")
                == std::string_view::npos;
        const std::string_view kept = quoted_name && plain ? name : token.text;
        const std::size_t at = translation.sql.find(kept, from);
        Require(at != std::string::npos, "quoted text passes unchanged: " + std::string(token.text));
        from = at + kept.size();
    }
    return 0;
}

} // namespace tv::fuzz
