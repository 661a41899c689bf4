/*
 * Turns expression text into a tree of nodes by recursive descent. There is one method per level
 * of precedence, each calling the next tighter one: OR, AND, NOT, comparison, &, + and -, then * /
 * %, signs, and finally single values. They share one read position and one error text; the first
 * error sticks, the operator loops stop once it is set, and Run then returns it in place of the
 * tree. Function names and argument counts are checked during parsing, while other names are
 * stored as written and left for evaluation.
 */
#include "platform/runtime/expression_parser.h"

#include "platform/runtime/expression_functions.h"
#include "platform/runtime/text.h"

#include <cctype>

namespace tv::expr {

namespace {

// Every parenthesis passes through the whole chain of parse methods, so nesting is limited to keep
// input such as a long run of "(" from exhausting the stack.
constexpr int kMaxDepth = 200;
// Evaluation recurses once per operation, so a long chain of operators is bounded as nesting is.
constexpr std::size_t kMaxNodes = 2000;

// The cast to unsigned char is needed because isalpha has undefined behaviour for negative values,
// which a plain char may hold.
bool IsNameStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// A colon or dollar sign may continue a name but not begin one, so "A:B" is read as a single name.
bool IsNamePart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == ':' || c == '$';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Good for one Run only, as the position and error are never reset. It keeps a view of the text,
// so the text must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view text)
        : m_text(text)
    {
    }

    Result<std::unique_ptr<Node>> Run()
    {
        std::unique_ptr<Node> root = ParseOr();
        if (m_error.empty()) {
            SkipBlanks();
            // ParseOr stops at the first thing it cannot use, so anything left over is an error:
            // "1 2" fails at position 3.
            if (m_pos < m_text.size()) {
                Fail("unexpected \"" + std::string(1, m_text[m_pos]) + "\"");
            }
        }
        // Once an error is set the tree may be null or contain null operands, so it must not be
        // handed out.
        if (!m_error.empty()) {
            return Error { m_error };
        }
        return root;
    }

private:
    using NodePtr = std::unique_ptr<Node>;

    // Keeps only the first error, since later ones tend to follow from it. The position comes from
    // m_pos, which is why some callers move it back to the start of the faulty item before
    // calling.
    void Fail(const std::string& what)
    {
        if (m_error.empty()) {
            m_error = "parse error at position " + std::to_string(m_pos + 1) + ": " + what;
        }
    }

    void SkipBlanks()
    {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])) != 0) {
            ++m_pos;
        }
    }

    // Blanks are skipped even when the symbol is not found. No length check is needed, because
    // substr shortens its result at the end of the text and the comparison then fails.
    bool Accept(std::string_view symbol)
    {
        SkipBlanks();
        if (m_text.substr(m_pos, symbol.size()) == symbol) {
            m_pos += symbol.size();
            return true;
        }
        return false;
    }

    // A keyword is a whole word: "ORDER" is a name, not OR followed by DER.
    bool AcceptWord(std::string_view word)
    {
        SkipBlanks();
        if (m_pos + word.size() > m_text.size() || !EqualIgnoringCase(m_text.substr(m_pos, word.size()), word)) {
            return false;
        }
        if (m_pos + word.size() < m_text.size() && IsNamePart(m_text[m_pos + word.size()])) {
            return false;
        }
        m_pos += word.size();
        return true;
    }

    NodePtr Make(NodeKind kind, std::size_t position)
    {
        // Going over the limit records an error but still returns a real node, so callers can fill
        // it in without a null test.
        if (++m_nodes > kMaxNodes) {
            Fail("expression too long");
        }
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->position = position + 1;
        return node;
    }

    // Either operand may be null if its parse failed; that does no harm, because an error is then
    // set and Run drops the tree.
    NodePtr Binary(NodeKind kind, std::size_t position, NodePtr left, NodePtr right)
    {
        NodePtr node = Make(kind, position);
        node->operands.push_back(std::move(left));
        node->operands.push_back(std::move(right));
        return node;
    }

    // A caller that gets true must lower m_depth again when its nested part is done. After false
    // it need not, as the error ends the parse.
    bool Deeper()
    {
        if (++m_depth > kMaxDepth) {
            Fail("expression nested too deeply");
            return false;
        }
        return true;
    }

    NodePtr ParseOr()
    {
        NodePtr left = ParseAnd();
        while (m_error.empty()) {
            // Blanks are skipped first so that the recorded place is that of the operator itself,
            // not of the blank before it.
            const std::size_t at = (SkipBlanks(), m_pos);
            if (!AcceptWord("OR")) {
                break;
            }
            // The tree so far becomes the left operand, so operators of one level group from the
            // left: a OR b OR c is (a OR b) OR c.
            left = Binary(NodeKind::Or, at, std::move(left), ParseAnd());
        }
        return left;
    }

    NodePtr ParseAnd()
    {
        NodePtr left = ParseNot();
        while (m_error.empty()) {
            const std::size_t at = (SkipBlanks(), m_pos);
            if (!AcceptWord("AND")) {
                break;
            }
            left = Binary(NodeKind::And, at, std::move(left), ParseNot());
        }
        return left;
    }

    // Sits above comparison, so NOT a = b means NOT (a = b). The operand is parsed by this same
    // method, which allows NOT NOT a.
    NodePtr ParseNot()
    {
        const std::size_t at = (SkipBlanks(), m_pos);
        // A tilde directly before "=" belongs to the operator "~=" and must not be taken as NOT.
        const bool tilde
            = m_pos < m_text.size() && m_text[m_pos] == '~' && (m_pos + 1 >= m_text.size() || m_text[m_pos + 1] != '=');
        if (tilde || AcceptWord("NOT")) {
            if (tilde) {
                ++m_pos;
            }
            if (!Deeper()) {
                return nullptr;
            }
            NodePtr node = Make(NodeKind::Not, at);
            node->operands.push_back(ParseNot());
            --m_depth;
            return node;
        }
        return ParseComparison();
    }

    NodePtr ParseComparison()
    {
        NodePtr left = ParseConcat();
        if (!m_error.empty()) {
            return left;
        }

        // Order matters: two-character symbols come before their one-character beginnings. With
        // "<" first, "a <= b" would be read as a < followed by a stray "=".
        static constexpr struct {
            std::string_view symbol;
            NodeKind kind;
        } kOperators[] = {
            { "<>", NodeKind::NotEqual },
            { "~=", NodeKind::NotEqual },
            { "<=", NodeKind::LessOrEqual },
            { ">=", NodeKind::GreaterOrEqual },
            { "=", NodeKind::Equal },
            { "<", NodeKind::Less },
            { ">", NodeKind::Greater },
        };

        const std::size_t at = (SkipBlanks(), m_pos);
        for (const auto& op : kOperators) {
            if (Accept(op.symbol)) {
                // Returns after one comparison, so they cannot be chained: in a < b < c the second
                // "<" is left over and Run reports it.
                return Binary(op.kind, at, std::move(left), ParseConcat());
            }
        }
        return left;
    }

    // Joins more loosely than addition, so 'a' & 1 + 2 joins 'a' with the sum 3.
    NodePtr ParseConcat()
    {
        NodePtr left = ParseAdditive();
        while (m_error.empty()) {
            const std::size_t at = (SkipBlanks(), m_pos);
            if (!Accept("&")) {
                break;
            }
            left = Binary(NodeKind::Concat, at, std::move(left), ParseAdditive());
        }
        return left;
    }

    // Grouping from the left matters for subtraction: 10 - 4 - 3 is (10 - 4) - 3 = 3, not 9.
    NodePtr ParseAdditive()
    {
        NodePtr left = ParseTerm();
        while (m_error.empty()) {
            const std::size_t at = (SkipBlanks(), m_pos);
            if (Accept("+")) {
                left = Binary(NodeKind::Add, at, std::move(left), ParseTerm());
            } else if (Accept("-")) {
                left = Binary(NodeKind::Subtract, at, std::move(left), ParseTerm());
            } else {
                break;
            }
        }
        return left;
    }

    NodePtr ParseTerm()
    {
        NodePtr left = ParseUnary();
        while (m_error.empty()) {
            const std::size_t at = (SkipBlanks(), m_pos);
            if (Accept("*")) {
                left = Binary(NodeKind::Multiply, at, std::move(left), ParseUnary());
            } else if (Accept("/")) {
                left = Binary(NodeKind::Divide, at, std::move(left), ParseUnary());
            } else if (Accept("%")) {
                left = Binary(NodeKind::Modulo, at, std::move(left), ParseUnary());
            } else {
                break;
            }
        }
        return left;
    }

    // A sign binds tighter than multiplication, so -a * b is (-a) * b. Each sign in a row counts
    // as one level of depth, because the method calls itself.
    NodePtr ParseUnary()
    {
        const std::size_t at = (SkipBlanks(), m_pos);
        if (Accept("-") || Accept("+")) {
            const bool negate = m_text[at] == '-';
            if (!Deeper()) {
                return nullptr;
            }
            NodePtr operand = ParseUnary();
            --m_depth;
            // A plus sign changes nothing and leaves no node.
            if (!negate) {
                return operand;
            }
            NodePtr node = Make(NodeKind::Negate, at);
            node->operands.push_back(std::move(operand));
            return node;
        }
        return ParsePrimary();
    }

    NodePtr ParsePrimary()
    {
        SkipBlanks();
        if (m_pos >= m_text.size()) {
            Fail("value expected at the end of the expression");
            return nullptr;
        }
        const char c = m_text[m_pos];
        // Parentheses leave no node either; the shape of the tree carries the grouping. Parsing
        // restarts at the loosest level, so any expression may stand inside.
        if (c == '(') {
            ++m_pos;
            if (!Deeper()) {
                return nullptr;
            }
            NodePtr inner = ParseOr();
            --m_depth;
            if (m_error.empty() && !Accept(")")) {
                Fail("\")\" expected");
            }
            return inner;
        }
        if (c == '\'' || c == '"') {
            return ParseText(c);
        }
        // A point begins a number only when a digit follows, so ".5" is a number and a lone "." is
        // an unexpected character.
        if (IsDigit(c) || (c == '.' && m_pos + 1 < m_text.size() && IsDigit(m_text[m_pos + 1]))) {
            return ParseNumber();
        }
        if (IsNameStart(c)) {
            return ParseNameOrCall();
        }
        Fail("unexpected \"" + std::string(1, c) + "\"");
        return nullptr;
    }

    NodePtr ParseText(char quote)
    {
        const std::size_t at = m_pos++;
        std::string text;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == quote) {
                // A doubled quote stands for one quote inside the text: 'it''s' gives it's. The
                // other kind of quote is an ordinary character here.
                if (m_pos < m_text.size() && m_text[m_pos] == quote) {
                    text.push_back(quote);
                    ++m_pos;
                    continue;
                }
                NodePtr node = Make(NodeKind::Literal, at);
                node->literal = Value(std::move(text));
                return node;
            }
            text.push_back(c);
        }
        // Going back to the opening quote makes the message point there instead of at the end of
        // the expression.
        m_pos = at;
        Fail("text not closed");
        return nullptr;
    }

    NodePtr ParseNumber()
    {
        const std::size_t at = m_pos;
        // Gathers digits and points without judging them; whether the result is a number is for
        // Decimal::Parse to decide.
        while (m_pos < m_text.size() && (IsDigit(m_text[m_pos]) || m_text[m_pos] == '.')) {
            ++m_pos;
        }
        const auto number = Decimal::Parse(m_text.substr(at, m_pos - at));
        // A name character right after the digits spoils the number, so "12ab" is one malformed
        // number and not 12 followed by a name.
        if (!number || (m_pos < m_text.size() && IsNamePart(m_text[m_pos]))) {
            m_pos = at;
            Fail("malformed number");
            return nullptr;
        }
        NodePtr node = Make(NodeKind::Literal, at);
        node->literal = Value(*number);
        return node;
    }

    NodePtr ParseNameOrCall()
    {
        const std::size_t at = m_pos;
        while (m_pos < m_text.size() && IsNamePart(m_text[m_pos])) {
            ++m_pos;
        }
        std::string name(m_text.substr(at, m_pos - at));
        // Blanks are allowed before the parenthesis, so "LEN (x)" is a call, and a name followed
        // by "(" has to be a known function.
        SkipBlanks();
        if (m_pos >= m_text.size() || m_text[m_pos] != '(') {
            NodePtr node = Make(NodeKind::Name, at);
            node->name = std::move(name);
            return node;
        }
        const Function* function = FindFunction(name);
        if (function == nullptr) {
            m_pos = at;
            Fail("unknown function " + name);
            return nullptr;
        }
        ++m_pos;
        NodePtr node = Make(NodeKind::Call, at);
        node->name = Upper(name);
        // An empty argument list must be caught first, because ParseOr would insist on a value
        // before the ")".
        if (!Accept(")")) {
            if (!Deeper()) {
                return nullptr;
            }
            do {
                node->operands.push_back(ParseOr());
            } while (m_error.empty() && Accept(","));
            --m_depth;
            if (m_error.empty() && !Accept(")")) {
                Fail("\")\" or \",\" expected");
            }
        }
        const auto count = node->operands.size();
        // Evaluation can rely on the count from here on. SUB('a') fails with "SUB takes 2 to 3
        // arguments, not 1", placed at the function name.
        if (m_error.empty() && (count < function->min_arguments || count > function->max_arguments)) {
            m_pos = at;
            Fail(node->name + " takes " + ArgumentCountText(*function) + ", not " + std::to_string(count));
        }
        return node;
    }

    std::string_view m_text;
    // 0-based and never beyond the end of the text; messages and nodes add 1 to it.
    std::size_t m_pos = 0;
    int m_depth = 0;
    std::size_t m_nodes = 0;
    std::string m_error;
};

} // namespace

// Looks at the top node only. A name or a call counts as not logical whatever it may yield, while
// (a = b) is logical because its parentheses left no node.
bool IsLogical(const Node& node)
{
    switch (node.kind) {
    case NodeKind::Not:
    case NodeKind::Equal:
    case NodeKind::NotEqual:
    case NodeKind::Less:
    case NodeKind::Greater:
    case NodeKind::LessOrEqual:
    case NodeKind::GreaterOrEqual:
    case NodeKind::And:
    case NodeKind::Or:
        return true;
    default:
        return false;
    }
}

Result<std::unique_ptr<Node>> Parse(std::string_view expression)
{
    // Caught here so that blank input gets its own message instead of the one for a missing value.
    if (Trim(expression).empty()) {
        return Error { "parse error at position 1: the expression is empty" };
    }
    return Parser(expression).Run();
}

} // namespace tv::expr
