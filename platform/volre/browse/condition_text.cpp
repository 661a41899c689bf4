#include "platform/volre/browse/condition_text.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <cctype>

namespace tv::browse {

namespace {

bool IsWordStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::size_t WordEnd(std::string_view text, std::size_t from)
{
    while (from < text.size() && IsWordChar(text[from])) {
        ++from;
    }
    return from;
}

// The end of a quoted part that starts at `from` (a doubled quote stands for itself); npos when open.
std::size_t QuotedEnd(std::string_view text, std::size_t from)
{
    const char quote = text[from];
    for (std::size_t at = from + 1; at < text.size(); ++at) {
        if (text[at] == quote) {
            if (at + 1 < text.size() && text[at + 1] == quote) {
                ++at;
                continue;
            }
            return at + 1;
        }
    }
    return std::string_view::npos;
}

} // namespace

Result<BoundCondition> BindCondition(std::string_view text, std::span<const Value> values,
    const ExpressionBindings& names, const ExpressionBindings& fallback)
{
    BoundCondition bound;
    std::size_t next_value = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\'' || c == '"') {
            const std::size_t end = QuotedEnd(text, at);
            if (end == std::string_view::npos) {
                return Result<BoundCondition>::Fail(
                    "the condition leaves a quote open: " + std::string(text.substr(at)));
            }
            bound.sql.append(text.substr(at, end - at));
            at = end;
            continue;
        }
        if (c == '?') {
            if (next_value >= values.size()) {
                return Result<BoundCondition>::Fail("the condition has more ? than values");
            }
            bound.sql += '?';
            bound.values.push_back(values[next_value++]);
            ++at;
            continue;
        }
        if (IsWordStart(c) && (at == 0 || !IsWordChar(text[at - 1]))) {
            const std::size_t word_end = WordEnd(text, at);
            if (word_end + 1 < text.size() && text[word_end] == ':' && IsWordStart(text[word_end + 1])) {
                const std::size_t name_end = WordEnd(text, word_end + 1);
                const std::string_view name = text.substr(at, name_end - at);
                auto value = names.IsBound(name) ? names.Lookup(name) : fallback.Lookup(name);
                if (!value) {
                    return Result<BoundCondition>::Fail(
                        "the condition names " + std::string(name) + ", which is not bound");
                }
                bound.sql += '?';
                bound.values.push_back(value.value());
                at = name_end;
                continue;
            }
            bound.sql.append(text.substr(at, word_end - at));
            at = word_end;
            continue;
        }
        bound.sql += c;
        ++at;
    }
    if (next_value != values.size()) {
        return Result<BoundCondition>::Fail("the condition was given more values than it has ?");
    }
    return bound;
}

Result<BoundCondition> BindCondition(
    std::string_view text, std::span<const Value> values, const ExpressionBindings& names)
{
    static const ExpressionBindings none;
    return BindCondition(text, values, names, none);
}

} // namespace tv::browse

namespace tv::browse {

std::vector<std::string> NamesIn(std::string_view text)
{
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\'' || c == '"') {
            const std::size_t end = QuotedEnd(text, at);
            if (end == std::string_view::npos) {
                break;
            }
            at = end;
            continue;
        }
        if (IsWordStart(c) && (at == 0 || !IsWordChar(text[at - 1]))) {
            const std::size_t word_end = WordEnd(text, at);
            if (word_end + 1 < text.size() && text[word_end] == ':' && IsWordStart(text[word_end + 1])) {
                const std::size_t name_end = WordEnd(text, word_end + 1);
                std::string name(text.substr(at, name_end - at));
                if (std::find_if(names.begin(), names.end(),
                        [&](const std::string& known) { return EqualIgnoringCase(known, name); })
                    == names.end()) {
                    names.push_back(std::move(name));
                }
                at = name_end;
                continue;
            }
            at = word_end;
            continue;
        }
        ++at;
    }
    return names;
}

} // namespace tv::browse
