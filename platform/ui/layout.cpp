/*
 * Reads the text form of a window and its controls into a Layout, stopping with a LayoutError at
 * the first mistake. LayoutParser walks the lines, LineParser splits each into tokens and reports
 * errors with its position, and Attributes consumes the tokens after the kind and name.
 * Indentation decides which control holds which, tracked by a stack of open controls. Controls are
 * numbered from 1 in the order they are read, so control n sits at index n - 1, and 0 stands for
 * the window.
 */
#include "platform/ui/layout.h"

#include "platform/runtime/picture.h"
#include "platform/ui/resources.h"
#include "platform/ui/ui_error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <set>

namespace tv {

namespace {

struct Token {
    std::string text;
    // Kept because the quotes are gone from the text: it separates a caption such as "at" from the
    // attribute word at.
    bool quoted = false;
};

// Serves a single line. It holds only a view of the source name, so the owner of that string must
// outlive it.
class LineParser {
public:
    LineParser(std::string_view source, int line)
        : m_source(source)
        , m_line(line)
    {
    }

    [[noreturn]] void Fail(const std::string& what) const { throw LayoutError(std::string(m_source), m_line, what); }

    // Splits at spaces and either throws or returns the tokens in order; a line with any non-blank
    // character gives at least one. An empty pair of quotes is a real token with empty text. Tabs
    // are refused between tokens but kept inside quotes.
    std::vector<Token> Tokenize(std::string_view text) const
    {
        std::vector<Token> tokens;
        std::size_t pos = 0;
        while (pos < text.size()) {
            if (text[pos] == ' ') {
                ++pos;
                continue;
            }
            if (text[pos] == '\t') {
                Fail("tab character; use spaces");
            }
            Token token;
            if (text[pos] == '"') {
                // A doubled quote stands for one; nothing else is escaped, so texts stay as written.
                token.quoted = true;
                ++pos;
                for (;;) {
                    if (pos >= text.size()) {
                        Fail("unterminated text (missing closing \")");
                    }
                    if (text[pos] == '"') {
                        // Looks one character ahead: "say ""hi""" reads as say "hi", because each
                        // doubled quote adds one and moves two on, and the last single quote
                        // closes the text.
                        if (pos + 1 < text.size() && text[pos + 1] == '"') {
                            token.text += '"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    token.text += text[pos++];
                }
                // Without this check a word glued to the closing quote would silently become a
                // separate token.
                if (pos < text.size() && text[pos] != ' ') {
                    Fail("text must be followed by a blank");
                }
            } else {
                while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t') {
                    if (text[pos] == '"') {
                        Fail("quote inside a word");
                    }
                    token.text += text[pos++];
                }
            }
            tokens.push_back(std::move(token));
        }
        return tokens;
    }

    int ToInt(const std::string& text, const char* what) const
    {
        int value = 0;
        const auto* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // Both tests are needed: ec catches an empty, non-numeric or overflowing text, and ptr
        // catches trailing characters, as in "12px".
        if (ec != std::errc {} || ptr != end) {
            Fail(std::string("expected a number for ") + what + ", found '" + text + "'");
        }
        return value;
    }

    std::pair<std::string, std::string> SplitPair(const std::string& text, const char* what) const
    {
        const auto comma = text.find(',');
        if (comma == std::string::npos) {
            Fail(std::string("expected two numbers a,b for ") + what + ", found '" + text + "'");
        }
        // Splits at the first comma only, so "1,2,3" gives "1" and "2,3", and the second half is
        // then refused as a number. Either half may be empty here; the caller decides whether that
        // is allowed.
        return { text.substr(0, comma), text.substr(comma + 1) };
    }

    int ToSize(const std::string& text, const char* what) const
    {
        // An empty half means default, so "size ,12" sets only the height and "size 40," only the
        // width.
        return text == "default" || text.empty() ? kDefaultSize : ToInt(text, what);
    }

private:
    std::string_view m_source;
    int m_line;
};

// Reads the attributes after a line's kind and name, each at most once.
class Attributes {
public:
    Attributes(const LineParser& parser, std::vector<Token> tokens, std::size_t start)
        : m_parser(parser)
        , m_tokens(std::move(tokens))
        , m_pos(start)
    {
    }

    bool AtEnd() const { return m_pos >= m_tokens.size(); }

    // Does no bounds check: callers test AtEnd or NextIsQuoted first. The reference stays good as
    // long as this object lives, because the tokens are not changed after construction.
    const Token& Next() { return m_tokens[m_pos++]; }

    bool NextIsQuoted() const { return !AtEnd() && m_tokens[m_pos].quoted; }

    void Claim(const std::string& key)
    {
        // The insert reports false when the key is already there, so the duplicate check and the
        // recording are one step.
        if (!m_seen.insert(key).second) {
            m_parser.Fail("'" + key + "' given twice");
        }
    }

    // Accepts a bare or a quoted token, unlike Quoted, which insists on quotes.
    std::string Value(const std::string& key)
    {
        if (AtEnd()) {
            m_parser.Fail("'" + key + "' needs a value");
        }
        return Next().text;
    }

    std::string Quoted(const std::string& key)
    {
        if (!NextIsQuoted()) {
            m_parser.Fail("'" + key + "' needs a text in double quotes");
        }
        return Next().text;
    }

    // One or more quoted texts; each further text is a further line.
    std::string QuotedLines(const std::string& key)
    {
        std::string text = Quoted(key);
        while (NextIsQuoted()) {
            text += '\n';
            text += Next().text;
        }
        return text;
    }

private:
    const LineParser& m_parser;
    std::vector<Token> m_tokens;
    std::size_t m_pos;
    std::set<std::string> m_seen;
};

// Shared by window and control lines; the caller has already claimed the key, which must be "at"
// or "size". Without an "at" the optional x and y stay unset, and both coordinates must be given,
// whereas a size may leave out either half.
void ReadPlacement(const LineParser& parser, Attributes& attrs, const std::string& key, std::optional<int>& x,
    std::optional<int>& y, int& width, int& height)
{
    if (key == "at") {
        auto [a, b] = parser.SplitPair(attrs.Value(key), "at");
        x = parser.ToInt(a, "x");
        y = parser.ToInt(b, "y");
    } else {
        const auto value = attrs.Value(key);
        if (value == "default") {
            width = kDefaultSize;
            height = kDefaultSize;
            return;
        }
        auto [a, b] = parser.SplitPair(value, "size");
        width = parser.ToSize(a, "width");
        height = parser.ToSize(b, "height");
    }
}

WindowDef ReadWindow(const LineParser& parser, const std::vector<Token>& tokens)
{
    if (tokens.size() < 2 || tokens[1].quoted) {
        parser.Fail("the window line needs the window's name: window NAME \"title\" ...");
    }
    WindowDef window;
    window.name = tokens[1].text;
    Attributes attrs(parser, tokens, 2);
    // The title is optional, but when present it has to come straight after the name; later quoted
    // texts belong to attributes.
    if (attrs.NextIsQuoted()) {
        window.title = attrs.Next().text;
    }
    while (!attrs.AtEnd()) {
        const auto key = attrs.Next().text;
        attrs.Claim(key);
        if (key == "at" || key == "size") {
            ReadPlacement(parser, attrs, key, window.x, window.y, window.width, window.height);
        } else if (key == "font") {
            window.font = attrs.Quoted(key);
            if (!attrs.AtEnd() && !attrs.NextIsQuoted()) {
                window.font_size = parser.ToInt(attrs.Value(key), "font size");
            }
        } else if (key == "icon") {
            window.icon = attrs.Quoted(key);
        } else if (key == "centred") {
            window.centred = true;
        } else {
            parser.Fail("unknown window attribute '" + key + "'");
        }
    }
    return window;
}

// Parses the picture only to validate it and drops the result, so a bad picture is reported with
// its layout line while the layout is read. An empty picture passes, as a column need not have
// one. The where text is added to the message, for example " of column 2".
void CheckPicture(const LineParser& parser, const std::string& picture, const std::string& where)
{
    if (picture.empty()) {
        return;
    }
    if (auto parsed = ParsePicture(picture); !parsed) {
        parser.Fail("picture " + picture + where + ": " + parsed.message());
    }
}

// Expects definition.kind to be set already, because "format", "from" and "values" are accepted or
// refused by kind.
void ReadControlAttributes(const LineParser& parser, Attributes& attrs, ControlDef& definition)
{
    // Maps each bare word to the member it switches on, so a new flag needs only a row here. Flags
    // take no value; the next token is read as a new attribute.
    static const std::map<std::string, bool ControlDef::*> flags {
        { "default", &ControlDef::is_default },
        { "required", &ControlDef::required },
        { "hidden", &ControlDef::hidden },
        { "disabled", &ControlDef::disabled },
        { "readonly", &ControlDef::read_only },
        { "skip", &ControlDef::skip },
    };
    if (attrs.NextIsQuoted()) {
        // The caption and the "text" attribute fill the same member, so claiming the key here
        // makes giving both an error.
        attrs.Claim("text");
        definition.text = attrs.Next().text;
    }
    while (!attrs.AtEnd()) {
        const auto& token = attrs.Next();
        if (token.quoted) {
            parser.Fail("unexpected text \"" + token.text + "\"; the caption comes right after the name");
        }
        const auto key = token.text;
        attrs.Claim(key);
        if (auto flag = flags.find(key); flag != flags.end()) {
            definition.*(flag->second) = true;
        } else if (key == "at" || key == "size") {
            ReadPlacement(parser, attrs, key, definition.x, definition.y, definition.width, definition.height);
        } else if (key == "text") {
            definition.text = attrs.Quoted(key);
        } else if (key == "use") {
            definition.use = attrs.Value(key);
        } else if (key == "picture") {
            definition.picture = attrs.Value(key);
            CheckPicture(parser, definition.picture, "");
        } else if (key == "tip") {
            definition.tip = attrs.QuotedLines(key);
        } else if (key == "icon") {
            definition.icon = attrs.Quoted(key);
        } else if (key == "format") {
            if (!HasColumns(definition.kind)) {
                parser.Fail("a " + std::string(ControlKindWord(definition.kind)) + " has no list format");
            }
            definition.format = attrs.Quoted(key);
            try {
                definition.columns = ParseListFormat(definition.format);
            } catch (const UiError& error) {
                // Rethrown through Fail so that the message carries the layout's name and line,
                // which ParseListFormat is not given.
                parser.Fail(error.what());
            }
            for (std::size_t i = 0; i < definition.columns.size(); ++i) {
                CheckPicture(parser, definition.columns[i].picture, " of column " + std::to_string(i + 1));
            }
        } else if (key == "from") {
            // An option has no columns but does take entries, hence the separate test.
            if (!HasColumns(definition.kind) && definition.kind != ControlKind::Option) {
                parser.Fail("a " + std::string(ControlKindWord(definition.kind)) + " has no entries");
            }
            definition.items = ParseChoiceItems(attrs.Quoted(key));
        } else if (key == "values") {
            if (definition.kind != ControlKind::Check) {
                parser.Fail("only a check box has 'values'");
            }
            // Two quoted texts in a fixed order, the checked value first: values "Y" "N".
            definition.true_value = attrs.Quoted(key);
            definition.false_value = attrs.Quoted(key);
        } else {
            parser.Fail("unknown attribute '" + key + "'");
        }
    }
}

// A control that later, deeper lines may belong to. It stores the number rather than a pointer,
// since the list of controls is still growing.
struct Open {
    std::size_t indent;
    int number; // 0: the window
};

class LayoutParser {
public:
    LayoutParser(std::string_view text, std::string_view source)
        : m_text(text)
        , m_source(source)
    {
    }

    Layout Parse()
    {
        Layout layout;
        layout.resource = ResourceName(m_source);
        bool have_window = false;
        int line_number = 0;
        std::size_t start = 0;
        // The <= lets a last line without a newline, and an empty text, pass through once. After a
        // final newline the extra pass sees an empty line and skips it.
        while (start <= m_text.size()) {
            auto end = m_text.find('\n', start);
            if (end == std::string_view::npos) {
                end = m_text.size();
            }
            auto line = m_text.substr(start, end - start);
            start = end + 1;
            ++line_number;
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            const auto indent = line.find_first_not_of(' ');
            // Skipped before tokenizing, so a comment may hold tabs or unbalanced quotes. Only a #
            // that comes first on the line starts a comment.
            if (indent == std::string_view::npos || line[indent] == '#') {
                continue;
            }
            LineParser parser(m_source, line_number);
            auto tokens = parser.Tokenize(line);
            // tokens[0] exists because blank lines were skipped above.
            if (tokens[0].quoted) {
                parser.Fail("a line starts with a control kind, not a text");
            }
            if (!have_window) {
                if (tokens[0].text != "window" || indent != 0) {
                    parser.Fail("the first line must be the window: window NAME \"title\" ...");
                }
                layout.window = ReadWindow(parser, tokens);
                have_window = true;
                continue;
            }
            if (tokens[0].text == "window") {
                parser.Fail("a layout holds one window");
            }
            ReadLine(parser, layout, indent, std::move(tokens), line_number);
        }
        if (!have_window) {
            throw LayoutError(std::string(m_source), line_number, "no window line");
        }
        return layout;
    }

private:
    static std::string ResourceName(std::string_view source)
    {
        // With no slash, npos + 1 wraps to 0 and the whole name is kept. The cut is at the first
        // dot: "forms/order.layout" gives "order".
        auto name = source.substr(source.find_last_of('/') + 1);
        return std::string(name.substr(0, name.find('.')));
    }

    // Finds the holder of a line by closing the controls indented as deep or deeper. With a sheet
    // at 0, a tab at 4 and an entry at 8 open, a line at 4 closes the entry and the tab and lands
    // under the sheet. Controls directly on the window start in column 0, like the window line.
    int ParentFor(const LineParser& parser, const Layout& layout, std::size_t indent)
    {
        while (!m_open.empty() && m_open.back().indent >= indent) {
            m_open.pop_back();
        }
        if (m_open.empty()) {
            if (indent != 0) {
                parser.Fail("indented line without a container above it");
            }
            return 0;
        }
        const auto& parent = layout.controls[static_cast<std::size_t>(m_open.back().number - 1)];
        // Controls that hold nothing are pushed on the stack as well, so a line wrongly indented
        // under one gets this message naming it.
        if (!IsContainer(parent.kind)) {
            parser.Fail("a " + std::string(ControlKindWord(parent.kind)) + " (" + parent.name + ", line "
                + std::to_string(parent.line) + ") cannot hold controls");
        }
        return parent.number;
    }

    void ReadLine(const LineParser& parser, Layout& layout, std::size_t indent, std::vector<Token> tokens, int line)
    {
        const auto& word = tokens[0].text;
        const int parent = ParentFor(parser, layout, indent);
        // Points into layout.controls, so it is used only before the push_back at the end, which
        // may move the elements.
        ControlDef* parent_spec = parent == 0 ? nullptr : &layout.controls[static_cast<std::size_t>(parent - 1)];
        if (word == "radio") {
            if (parent_spec == nullptr || parent_spec->kind != ControlKind::Option) {
                parser.Fail("a radio must be indented under an option");
            }
            Attributes attrs(parser, std::move(tokens), 1);
            ChoiceItem item { attrs.Quoted("radio"), "" };
            // Without a "value" attribute the radio's own text is its value.
            item.value = item.text;
            while (!attrs.AtEnd()) {
                const auto key = attrs.Next().text;
                attrs.Claim(key);
                if (key != "value") {
                    parser.Fail("unknown radio attribute '" + key + "'");
                }
                item.value = attrs.Quoted(key);
            }
            // Adds to entries the option may already have from its "from" attribute. A radio gets
            // no number and is not pushed on the stack, so it cannot hold anything.
            parent_spec->items.push_back(std::move(item));
            return;
        }
        const auto kind = ControlKindFromWord(word);
        if (!kind) {
            parser.Fail("unknown control kind '" + word + "'");
        }
        if (parent_spec != nullptr && parent_spec->kind == ControlKind::Option) {
            parser.Fail("an option holds radios only");
        }
        // Compares two yes-or-no answers, so one test covers both mistakes: a tab outside a sheet,
        // and anything else directly inside one.
        if ((*kind == ControlKind::Tab) != (parent_spec != nullptr && parent_spec->kind == ControlKind::Sheet)) {
            parser.Fail(*kind == ControlKind::Tab ? "a tab must be indented under a sheet" : "a sheet holds tabs only");
        }
        if (tokens.size() < 2 || tokens[1].quoted || tokens[1].text.empty() || tokens[1].text[0] != '?') {
            parser.Fail("a " + word + " needs its ?-name");
        }
        ControlDef definition;
        definition.kind = *kind;
        definition.name = tokens[1].text;
        definition.parent = parent;
        definition.line = line;
        // Taken before the control is added: with two controls read, the next is number 3 and will
        // sit at index 2.
        definition.number = static_cast<int>(layout.controls.size()) + 1;
        // Names compare without regard to case, so ?Ok and ?OK clash.
        if (const auto* twin = layout.Find(definition.name)) {
            parser.Fail("control " + definition.name + " is already declared on line " + std::to_string(twin->line));
        }
        // word refers into tokens, which is handed over here, so it is not used beyond this point.
        Attributes attrs(parser, std::move(tokens), 2);
        ReadControlAttributes(parser, attrs, definition);
        m_open.push_back({ indent, definition.number });
        layout.controls.push_back(std::move(definition));
    }

    std::string_view m_text;
    std::string m_source;
    std::vector<Open> m_open;
};

} // namespace

bool EqualNames(std::string_view a, std::string_view b)
{
    // Names of different length are never equal. The casts keep toupper defined for characters
    // above 127.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// Returns the upper-cased character after the first single &, or 0 when there is none. A doubled &
// is a literal ampersand and is stepped over: "Save && &Close" gives 'C'.
char ControlDef::Accelerator() const
{
    // Written as i + 1 < size so that an empty text does not wrap around; a lone & at the end is
    // ignored.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        }
    }
    return 0;
}

const ControlDef* Layout::Find(std::string_view name) const
{
    auto found = std::ranges::find_if(controls, [&](const ControlDef& definition) { return EqualNames(definition.name, name); });
    return found == controls.end() ? nullptr : &*found;
}

// Splits at bars; a part starting with # sets the value of the entry before it. "Open|#O|Closed"
// gives Open with value O, and Closed with itself as value. An empty text gives no entries, but
// "A|" gives A and an empty entry.
std::vector<ChoiceItem> ParseChoiceItems(std::string_view from)
{
    std::vector<ChoiceItem> items;
    std::size_t start = 0;
    while (start <= from.size() && !from.empty()) {
        auto end = from.find('|', start);
        if (end == std::string_view::npos) {
            end = from.size();
        }
        std::string part(from.substr(start, end - start));
        // A # part with no entry before it has nothing to attach to and becomes an entry itself, #
        // included.
        if (!part.empty() && part[0] == '#' && !items.empty()) {
            items.back().value = part.substr(1);
        } else {
            items.push_back({ part, part });
        }
        start = end + 1;
    }
    return items;
}

Layout ParseLayout(std::string_view text, std::string_view source)
{
    return LayoutParser(text, source).Parse();
}

Layout LoadLayout(std::string_view resource)
{
    auto text = FindResource(resource);
    if (!text) {
        throw LayoutError(std::string(resource), 0, "no such layout resource");
    }
    // The suffix makes errors name the layout file; ResourceName cuts it off again for
    // layout.resource.
    return ParseLayout(*text, std::string(resource) + ".layout");
}

} // namespace tv
