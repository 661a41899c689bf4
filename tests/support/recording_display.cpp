/*
 * Records message boxes in the order they were asked and answers without waiting for anyone.
 */
#include "tests/support/recording_display.h"

namespace tv::testing {

Button RecordingDisplay::Ask(const MessageBox& box)
{
    boxes.push_back(box);
    return box.DefaultButton();
}

OperatorAction RecordingDisplay::NextAction(const Window&)
{
    return OperatorAction::Close();
}

} // namespace tv::testing
