#pragma once

#include "platform/ui/control_kind.h"
#include "platform/ui/list_format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// An entry of a drop list or combo given in the layout, or a radio of an option: the text shown and the
// value stored.
struct ChoiceItem {
    std::string text;
    std::string value;
};

inline constexpr int kDefaultSize = -1;

// One control as the layout declares it. Numbers run from 1 in layout order; parent 0 is the window.
struct ControlDef {
    int number = 0;
    ControlKind kind = ControlKind::Prompt;
    std::string name; // "?INT4:TRDATE"
    std::string text;
    std::string picture;
    std::string use; // bound variable, "INT4:TrDate"
    int parent = 0;
    std::optional<int> x, y;
    int width = kDefaultSize;
    int height = kDefaultSize;
    std::string tip;
    std::string icon;
    std::string format; // list format text
    std::vector<ListColumn> columns;
    std::vector<ChoiceItem> items; // drop-list entries or radios
    std::string true_value = "1"; // check box
    std::string false_value = "0";
    bool is_default = false;
    bool required = false;
    bool hidden = false;
    bool disabled = false;
    bool read_only = false;
    bool skip = false;
    int line = 0; // where the layout declares it

    // The letter after "&" in the text, upper-cased; 0 when there is none ("&&" is a literal ampersand).
    char Accelerator() const;
};

struct WindowDef {
    std::string name; // "P1$BROWSEWINDOW"
    std::string title;
    std::optional<int> x, y;
    int width = kDefaultSize;
    int height = kDefaultSize;
    std::string font;
    int font_size = 0;
    std::string icon;
    bool centred = false;
};

struct Layout {
    std::string resource; // "talvo003"
    WindowDef window;
    std::vector<ControlDef> controls;

    // Case-insensitive; nullptr when absent.
    const ControlDef* Find(std::string_view name) const;
};

// Parses a layout text; `source` names it in errors ("talvo003.layout"). Throws LayoutError.
Layout ParseLayout(std::string_view text, std::string_view source);
// Parses the layout registered under `resource` ("talvo003"). Throws LayoutError when there is none.
Layout LoadLayout(std::string_view resource);

// "E|#E|Include|#I" style item lists: "#value" after a text gives the text's value, else the text is its value.
std::vector<ChoiceItem> ParseChoiceItems(std::string_view from);

bool EqualNames(std::string_view a, std::string_view b);

} // namespace tv
