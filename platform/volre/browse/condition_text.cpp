/*
 * Turns a condition written with field names and ? marks into SQL that holds placeholders only,
 * plus the values to bind to them. ParseCondition scans the text into a template whose slots stand
 * in placeholder order, and FillCondition resolves those slots, so a template can be filled
 * repeatedly with fresh values. BindCondition does both in one go. NamesIn scans by the same rules
 * to list the names, so a change to what counts as a name has to be made in both scans.
 */
#include "platform/volre/browse/condition_text.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <cctype>

namespace tv::browse {

namespace {

bool IsWordStart(char c)
{
    // The cast is needed because isalpha has undefined behaviour for negative char values, which
    // bytes above 127 can be.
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
            // In 'a''b' the quotes at 2 and 3 are taken as a pair, and the one at 5 closes the
            // part, giving 6 as its end.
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

// For SUP:ID = ? AND X = 'a?b' and one given value, the SQL becomes ? = ? AND X = 'a?b', with a
// slot named SUP:ID followed by a slot for given value 0.
Result<ConditionTemplate> ParseCondition(std::string_view text, std::size_t given_values)
{
    ConditionTemplate parsed;
    std::size_t next_value = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        // Quoted parts are copied whole, quotes included, so a ? or a colon inside them makes no
        // slot.
        if (c == '\'' || c == '"') {
            const std::size_t end = QuotedEnd(text, at);
            if (end == std::string_view::npos) {
                return Result<ConditionTemplate>::Fail(
                    "the condition leaves a quote open: " + std::string(text.substr(at)));
            }
            parsed.sql.append(text.substr(at, end - at));
            at = end;
            continue;
        }
        if (c == '?') {
            if (next_value >= given_values) {
                return Result<ConditionTemplate>::Fail("the condition has more ? than values");
            }
            parsed.sql += '?';
            // An empty name marks a slot filled from the given values; named slots do not use up a
            // given value.
            parsed.slots.push_back({ next_value++, {} });
            ++at;
            continue;
        }
        // A word cannot begin inside another run of word characters, so in 12AB:C the AB is not
        // taken for the start of a name.
        if (IsWordStart(c) && (at == 0 || !IsWordChar(text[at - 1]))) {
            const std::size_t word_end = WordEnd(text, at);
            // A name is two words joined by a colon without blanks, and the second must start with
            // a letter or underscore; A:1 therefore stays plain text.
            if (word_end + 1 < text.size() && text[word_end] == ':' && IsWordStart(text[word_end + 1])) {
                const std::size_t name_end = WordEnd(text, word_end + 1);
                parsed.sql += '?';
                parsed.slots.push_back({ 0, std::string(text.substr(at, name_end - at)) });
                at = name_end;
                continue;
            }
            parsed.sql.append(text.substr(at, word_end - at));
            at = word_end;
            continue;
        }
        parsed.sql += c;
        ++at;
    }
    // Too few ? marks are refused as well as too many, so no given value is dropped silently.
    if (next_value != given_values) {
        return Result<ConditionTemplate>::Fail("the condition was given more values than it has ?");
    }
    return parsed;
}

// Appends one value per slot, in slot order, after whatever the vector already holds. On failure
// the values added so far remain in it, so the caller should not go on using it as a complete set.
Result<bool> FillCondition(const ConditionTemplate& condition, std::span<const Value> values,
    const ExpressionBindings& names, const ExpressionBindings& fallback, std::vector<Value>& into)
{
    for (const ConditionTemplate::Slot& slot : condition.slots) {
        if (slot.name.empty()) {
            if (slot.given >= values.size()) {
                return Result<bool>::Fail("the condition has more ? than values");
            }
            into.push_back(values[slot.given]);
            continue;
        }
        // The fallback is asked only for names not bound in the first set, so a name bound in both
        // takes its value from the first.
        auto value = names.IsBound(slot.name) ? names.Lookup(slot.name) : fallback.Lookup(slot.name);
        if (!value) {
            return Result<bool>::Fail("the condition names " + slot.name + ", which is not bound");
        }
        into.push_back(std::move(value.value()));
    }
    return true;
}

Result<BoundCondition> BindCondition(std::string_view text, std::span<const Value> values,
    const ExpressionBindings& names, const ExpressionBindings& fallback)
{
    auto parsed = ParseCondition(text, values.size());
    if (!parsed) {
        return Error { parsed.message() };
    }
    // Moving the SQL out leaves the template's slots intact, and FillCondition needs nothing else
    // from it.
    BoundCondition bound { std::move(parsed.value().sql), {} };
    if (auto filled = FillCondition(parsed.value(), values, names, fallback, bound.values); !filled) {
        return Error { filled.message() };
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

// Lists names in order of first appearance, comparing without regard to case and keeping the first
// spelling: SUP:ID = 1 OR sup:id = 2 gives just SUP:ID.
std::vector<std::string> NamesIn(std::string_view text)
{
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\'' || c == '"') {
            const std::size_t end = QuotedEnd(text, at);
            if (end == std::string_view::npos) {
                // An open quote ends the scan and the names found before it are returned, whereas
                // ParseCondition fails on the same text.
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
