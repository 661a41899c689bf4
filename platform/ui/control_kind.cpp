/*
 * Maps control kinds to their layout words and back, and answers what each kind can do. Both
 * lookups scan the one table kWords, so a word and its kind cannot drift apart. The predicates are
 * independent of the table and of each other, so a new kind has to be considered in each of them.
 */
#include "platform/ui/control_kind.h"

#include <array>
#include <utility>

namespace tv {

namespace {

// The size is fixed: an extra row without raising 18 does not compile, while raising it without a
// row leaves an empty word paired with the first enumerator.
constexpr std::array<std::pair<ControlKind, std::string_view>, 18> kWords { {
    { ControlKind::Prompt, "prompt" },
    { ControlKind::Entry, "entry" },
    { ControlKind::Text, "text" },
    { ControlKind::String, "string" },
    { ControlKind::Button, "button" },
    { ControlKind::Check, "check" },
    { ControlKind::Option, "option" },
    { ControlKind::DropList, "droplist" },
    { ControlKind::Combo, "combo" },
    { ControlKind::List, "list" },
    { ControlKind::Sheet, "sheet" },
    { ControlKind::Tab, "tab" },
    { ControlKind::Group, "group" },
    { ControlKind::Image, "image" },
    { ControlKind::Progress, "progress" },
    { ControlKind::Region, "region" },
    { ControlKind::Box, "box" },
    { ControlKind::Spin, "spin" },
} };

} // namespace

// The match is exact and case-sensitive: "entry" is found, "Entry" gives nullopt.
std::optional<ControlKind> ControlKindFromWord(std::string_view word)
{
    for (const auto& [kind, text] : kWords) {
        if (text == word) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string_view ControlKindWord(ControlKind kind)
{
    for (const auto& [known, text] : kWords) {
        if (known == kind) {
            return text;
        }
    }
    // Fallback for a kind without a row, so messages built from the word still read sensibly.
    return "control";
}

bool IsContainer(ControlKind kind)
{
    // Option counts as a container so that radio lines may be indented under it.
    return kind == ControlKind::Sheet || kind == ControlKind::Tab || kind == ControlKind::Group
        || kind == ControlKind::Option;
}

bool HasColumns(ControlKind kind)
{
    return kind == ControlKind::List || kind == ControlKind::DropList || kind == ControlKind::Combo;
}

bool TakesTyping(ControlKind kind)
{
    return kind == ControlKind::Entry || kind == ControlKind::Text || kind == ControlKind::Combo
        || kind == ControlKind::Spin;
}

bool HasCaption(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Prompt:
    case ControlKind::String:
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Option:
    case ControlKind::Group:
    case ControlKind::Tab:
    case ControlKind::Box:
        return true;
    default:
        return false;
    }
}

} // namespace tv
