#include "platform/ui/operator_action.h"

namespace tv {

std::string OperatorAction::Describe() const
{
    switch (kind) {
    case Kind::Type:
        return "type " + control + " \"" + text + "\"";
    case Kind::Press:
        return "press " + control;
    case Kind::ChooseRow:
        return "choose row " + std::to_string(number) + " of " + control;
    case Kind::ChooseEntry:
        return "choose entry \"" + text + "\" of " + control;
    case Kind::Tick:
        return std::string(flag ? "tick " : "untick ") + control;
    case Kind::ChooseRadio:
        return "choose radio \"" + text + "\" of " + control;
    case Kind::Key:
        return "key " + std::to_string(number);
    case Kind::Close:
        return "close the window";
    }
    return "action";
}

} // namespace tv
