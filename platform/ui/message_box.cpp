#include "platform/ui/message_box.h"

#include <array>
#include <utility>

namespace tv {

namespace {

constexpr std::array kOrder { Button::Ok, Button::Yes, Button::No, Button::Abort, Button::Retry, Button::Ignore,
    Button::Cancel };

} // namespace

std::vector<Button> Buttons::List() const
{
    std::vector<Button> list;
    for (auto button : kOrder) {
        if (Has(button)) {
            list.push_back(button);
        }
    }
    return list;
}

MessageBox MessageBox::Question(std::string text, std::string title)
{
    return { std::move(text), std::move(title), Icon::Question, Button::Yes | Button::No, Button::No };
}

MessageBox MessageBox::Notice(std::string text, std::string title, Icon icon)
{
    return { std::move(text), std::move(title), icon, Button::Ok, Button::Ok };
}

std::string MessageBox::DisplayText() const
{
    std::string shown = text;
    for (auto& c : shown) {
        if (c == '|') {
            c = '\n';
        }
    }
    return shown;
}

Button MessageBox::DefaultButton() const
{
    if (default_button != Button::None && buttons.Has(default_button)) {
        return default_button;
    }
    auto list = buttons.List();
    return list.empty() ? Button::Ok : list.front();
}

Button MessageBox::EscapeButton() const
{
    if (buttons.Has(Button::Cancel)) {
        return Button::Cancel;
    }
    if (buttons.Has(Button::No)) {
        return Button::No;
    }
    return DefaultButton();
}

std::string ButtonName(Button button)
{
    switch (button) {
    case Button::None:
        return "none";
    case Button::Ok:
        return "Ok";
    case Button::Yes:
        return "Yes";
    case Button::No:
        return "No";
    case Button::Abort:
        return "Abort";
    case Button::Retry:
        return "Retry";
    case Button::Ignore:
        return "Ignore";
    case Button::Cancel:
        return "Cancel";
    }
    return "button " + std::to_string(static_cast<int>(button));
}

std::string IconName(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return "none";
    case Icon::Stop:
        return "stop";
    case Icon::Exclamation:
        return "exclamation";
    case Icon::Question:
        return "question";
    case Icon::Information:
        return "information";
    }
    return "icon " + std::to_string(static_cast<int>(icon));
}

} // namespace tv
