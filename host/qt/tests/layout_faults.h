#pragma once

#include <string>
#include <vector>

class QWidget;

namespace tv::qtview {

// What an operator would see wrong in a drawn window: a control reaching out of what holds it, two controls
// of one container over each other, a caption its control cuts, a list column too narrow for its values, a
// window larger than the screen it is meant for. One line per fault, naming the controls.
std::vector<std::string> LayoutFaults(QWidget* window, int screen_width, int screen_height);

} // namespace tv::qtview
