#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv {

enum class Alignment { Left, Right, Centre, Decimal };

// One column of a list, drop list or combo as its list format describes it.
struct ListColumn {
    int width = 0;
    Alignment alignment = Alignment::Left;
    int offset = 0;
    std::string header;
    Alignment header_alignment = Alignment::Left;
    int header_offset = 0;
    bool header_aligned = false; // the format gave the header its own alignment
    std::string picture;
    bool icon = false;
    std::string tip;
    bool right_border = false;
    bool resizable = false;
    bool fixed = false; // stays in place when the list scrolls sideways
    bool underline = false;
    std::string group_header; // header shared with the neighbours of its [ ] group
};

// Parses a list format such as "10L(5)|FMI~V~L(2)@n-7@Q'Void Status'35L(2)|~Entity ID~@s10@".
// Throws UiError naming the column and the position of what is wrong.
std::vector<ListColumn> ParseListFormat(std::string_view format);

char AlignmentLetter(Alignment alignment);

} // namespace tv
