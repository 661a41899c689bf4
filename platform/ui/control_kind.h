#pragma once

#include <optional>
#include <string_view>

namespace tv {

enum class ControlKind {
    Prompt,
    Entry,
    Text, // multi-line entry
    String, // static text
    Button,
    Check,
    Option, // holds its radios as items
    DropList,
    Combo,
    List,
    Sheet,
    Tab,
    Group,
    Image,
    Progress,
    Region,
    Box,
    Spin,
};

// The word a layout line starts with: "prompt", "entry", "droplist" ...; radios are items, not controls.
std::optional<ControlKind> ControlKindFromWord(std::string_view word);
std::string_view ControlKindWord(ControlKind kind);

bool IsContainer(ControlKind kind);
bool HasColumns(ControlKind kind);
bool TakesTyping(ControlKind kind);
// Controls whose text is a caption rather than the value they show (unless bound to a variable).
bool HasCaption(ControlKind kind);

} // namespace tv
