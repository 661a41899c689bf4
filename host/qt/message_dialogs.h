#pragma once

#include "platform/ui/message_box.h"

#include <QMessageBox>
#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace tv::qtview {

// The Qt button that stands for a window-model button, and back (NoButton for one the model does not know).
QMessageBox::StandardButton ToQtButton(Button button);
Button FromQtButton(int qt_button);

// A Qt message box for `box`: text with its line breaks, title, icon, buttons, default and escape answer.
// The caller owns it and runs it.
QMessageBox* BuildMessageBox(const MessageBox& box, QWidget* parent);

// "Comma separated|*.csv|All files|*.*" as a Qt file-dialog filter: "Comma separated (*.csv);;All files (*.*)".
QString FileDialogFilter(const std::string& masks);

// Shows the file-selection dialog; nothing when the operator cancels.
std::optional<std::string> RunFileDialog(const FileDialog& dialog, QWidget* parent);

} // namespace tv::qtview
