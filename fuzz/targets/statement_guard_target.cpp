#include "fuzz/scratch.h"
#include "fuzz/targets.h"
#include "platform/sql/connection.h"
#include "platform/sql/lexer.h"
#include "platform/sql/statement.h"

#include <filesystem>
#include <unistd.h>

namespace tv::fuzz {

namespace {

sql::Connection& Scratch()
{
    static const std::shared_ptr<sql::Connection> connection = [] {
        const std::filesystem::path folder
            = std::filesystem::temp_directory_path() / ("tv_fuzz_sql_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ScratchFolders().push_back(folder);
        auto opened = sql::Connection::OpenPrivate((folder / "fuzz.db").string());
        if (!opened.IsOk()) {
            throw std::runtime_error(opened.Message());
        }
        static_cast<void>(opened.Value()->Execute("CREATE TABLE IF NOT EXISTS DBA.T (A INTEGER, B TEXT)"));
        return opened.Value();
    }();
    return *connection;
}

// Text after an unclosed block comment is part of the comment.
bool EndsInOpenComment(std::string_view text)
{
    const std::vector<sql::Token> tokens = sql::Tokenize(text);
    if (tokens.empty() || tokens.back().kind != sql::TokenKind::Comment) {
        return false;
    }
    const std::string_view last = tokens.back().text;
    return last.starts_with("/*") && (last.size() < 4 || !last.ends_with("*/"));
}

} // namespace

// A statement text is taken only when all of it is the one statement that runs: nothing after a NUL byte, and
// never a second statement. Statements are prepared, never run.
int StatementGuard(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = AsText(data, size);
    if (!Scratch().Prepare(text).IsOk()) {
        return 0;
    }
    Require(text.find('\0') == std::string_view::npos, "a statement with a NUL byte is refused");
    if (!EndsInOpenComment(text)) {
        Require(!Scratch().Prepare(std::string(text) + "\n;SELECT 1").IsOk(), "a second statement is refused");
    }
    return 0;
}

} // namespace tv::fuzz
