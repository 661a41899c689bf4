#pragma once

#include <vector>

class QWidget;

namespace tv::qtview {

// The width a control needs to show its whole caption (a label's text, a button's or tick box's caption with
// its margins and mark); 0 for a control without one.
int CaptionWidth(const QWidget* control);

// A placed control whose size cuts its caption (a translated text is longer) takes the free room to its right
// on its line, then room from a field that follows it, which keeps its right edge; what is still missing is
// made up with a smaller font, down to three quarters of the window's. `neighbours` are the other controls
// placed in the same container.
void FitCaption(QWidget* control, const std::vector<QWidget*>& neighbours);

} // namespace tv::qtview
