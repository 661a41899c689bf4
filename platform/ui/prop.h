#pragma once

#include <string>
#include <string_view>

namespace tv {

// Window and control properties, addressed by the numbers the procedures use.
enum class Prop : int {
    Checked = 0x7A04, // a check box is ticked
    AcceptFilter = 0x7A19, // 1 lets an accepted event of a disabled control through the accepted-event filter
    Text = 0x7C00, // caption of a control, title of the window
    Icon = 0x7C1D, // a control's icon file; empty gives back the layout's
    XPos = 0x7C02,
    YPos = 0x7C03,
    Width = 0x7C04,
    Height = 0x7C05, // of the window: the state a restored position may change
    Disabled = 0x7C5F,
    Queue = 0x7C62, // handle of the row source a list shows
    Hidden = 0x7C65,
    ReadOnly = 0x7C7B,
    Required = 0x7C7C,
    Skip = 0x7C81, // left out of the Tab order
    Selected = 0x7C8F, // a list's highlighted row, from 1; 0 = none
    AcceptAll = 0x7C9A, // the window is re-accepting every field before it completes
    FirstFieldRequest = 0x7CA7, // a list asks to be the window's first field
    Picture = 0x7D0E, // an entry's picture; empty gives back the layout's
    ColumnWidth = 0x7E04, // indexed by list column, from 1
    ColumnPicture = 0x7E05, // indexed by list column, from 1
    SqlText = 0x7200, // statement of a view; kept as text
};

enum class PropTarget { Control, Window, Either };
enum class PropValueKind { Flag, Integer, Text };

struct PropInfo {
    Prop prop;
    std::string_view name;
    PropTarget target;
    PropValueKind kind;
    bool indexed;
};

// Throws UiError for a number that is not a known property.
const PropInfo& DescribeProp(Prop prop);
Prop PropFromNumber(int number);
// "7C5Fh"
std::string PropNumberText(int number);
std::string PropNumberText(Prop prop);

} // namespace tv
