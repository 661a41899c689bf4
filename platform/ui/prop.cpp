#include "platform/ui/prop.h"

#include "platform/ui/ui_error.h"

#include <array>
#include <cstdio>

namespace tv {

namespace {

using enum PropTarget;
using enum PropValueKind;

constexpr std::array kProps {
    PropInfo { Prop::Checked, "checked", Control, Flag, false },
    PropInfo { Prop::AcceptFilter, "accept-filter", Control, Integer, false },
    PropInfo { Prop::Text, "text", Either, Text, false },
    PropInfo { Prop::Icon, "icon", Control, Text, false },
    PropInfo { Prop::XPos, "x", Either, Integer, false },
    PropInfo { Prop::YPos, "y", Either, Integer, false },
    PropInfo { Prop::Width, "width", Either, Integer, false },
    PropInfo { Prop::Height, "height", Either, Integer, false },
    PropInfo { Prop::Disabled, "disabled", Control, Flag, false },
    PropInfo { Prop::Queue, "queue", Control, Integer, false },
    PropInfo { Prop::Hidden, "hidden", Control, Flag, false },
    PropInfo { Prop::ReadOnly, "read-only", Control, Flag, false },
    PropInfo { Prop::Required, "required", Control, Flag, false },
    PropInfo { Prop::Skip, "skip", Control, Flag, false },
    PropInfo { Prop::Selected, "selected", Control, Integer, false },
    PropInfo { Prop::AcceptAll, "accept-all", Window, Flag, false },
    PropInfo { Prop::FirstFieldRequest, "first-field", Control, Flag, false },
    PropInfo { Prop::ColumnWidth, "column-width", Control, Integer, true },
    PropInfo { Prop::Picture, "picture", Control, Text, false },
    PropInfo { Prop::ColumnPicture, "column-picture", Control, Text, true },
    PropInfo { Prop::SqlText, "sql", Either, Text, false },
};

} // namespace

std::string PropNumberText(int number)
{
    std::array<char, 16> buffer {};
    std::snprintf(buffer.data(), buffer.size(), "%XH", static_cast<unsigned>(number));
    std::string text(buffer.data());
    text.back() = 'h';
    return text;
}

std::string PropNumberText(Prop prop)
{
    return PropNumberText(static_cast<int>(prop));
}

const PropInfo& DescribeProp(Prop prop)
{
    for (const auto& info : kProps) {
        if (info.prop == prop) {
            return info;
        }
    }
    throw UiError("unknown property number " + PropNumberText(prop));
}

Prop PropFromNumber(int number)
{
    return DescribeProp(static_cast<Prop>(number)).prop;
}

} // namespace tv
