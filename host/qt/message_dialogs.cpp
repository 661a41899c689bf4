/*
 * Translates the window model's message boxes and file dialogs into Qt's and the operator's
 * answers back again. ToQtButton is the one table of button pairs, used both to build a box and to
 * read its result. BuildMessageBox only prepares a dialog for the caller to run, while
 * RunFileDialog blocks until the operator has chosen or cancelled.
 */
#include "host/qt/message_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace tv::qtview {

namespace {

QMessageBox::Icon ToQtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QMessageBox::StandardButton ToQtButton(Button button)
{
    switch (button) {
    case Button::Ok:
        return QMessageBox::Ok;
    case Button::Yes:
        return QMessageBox::Yes;
    case Button::No:
        return QMessageBox::No;
    case Button::Abort:
        return QMessageBox::Abort;
    case Button::Retry:
        return QMessageBox::Retry;
    case Button::Ignore:
        return QMessageBox::Ignore;
    case Button::Cancel:
        return QMessageBox::Cancel;
    case Button::None:
        break;
    }
    return QMessageBox::NoButton;
}

// Searches through ToQtButton instead of keeping a reverse table, so both directions agree. A new
// model button has to be added to this list as well, or its answer comes back as None.
Button FromQtButton(int qt_button)
{
    for (const Button button :
        { Button::Ok, Button::Yes, Button::No, Button::Abort, Button::Retry, Button::Ignore, Button::Cancel }) {
        if (static_cast<int>(ToQtButton(button)) == qt_button) {
            return button;
        }
    }
    return Button::None;
}

QMessageBox* BuildMessageBox(const MessageBox& box, QWidget* parent)
{
    auto* dialog = new QMessageBox(parent);
    dialog->setWindowTitle(QString::fromStdString(box.title));
    dialog->setText(QString::fromStdString(box.DisplayText()));
    // Without this Qt guesses the format, and a text that looks like HTML would be shown as
    // markup.
    dialog->setTextFormat(Qt::PlainText);
    dialog->setIcon(ToQtIcon(box.ShownIcon()));
    QMessageBox::StandardButtons buttons;
    // The flags only say which buttons appear; Qt orders them by the platform's style, not by the
    // list.
    for (const Button button : box.buttons.List()) {
        buttons |= ToQtButton(button);
    }
    dialog->setStandardButtons(buttons);
    // The default and escape buttons are looked up among those already in the dialog, so they must
    // be set after the standard buttons.
    dialog->setDefaultButton(ToQtButton(box.DefaultButton()));
    dialog->setEscapeButton(ToQtButton(box.EscapeButton()));
    return dialog;
}

QString FileDialogFilter(const std::string& masks)
{
    const QStringList parts = QString::fromStdString(masks).split(QLatin1Char('|'));
    QStringList filters;
    // Takes description and mask in pairs. Qt separates patterns by spaces, so
    // "Images|*.png;*.jpg" becomes "Images (*.png *.jpg)".
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        QString patterns = parts[at + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[at] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    // An odd count leaves one part over: "*.csv" alone is passed on as it is, while the empty part
    // after a closing "|" or from an empty string is dropped.
    if (parts.size() % 2 == 1 && !parts.back().isEmpty()) {
        filters << parts.back(); // a lone mask without its description
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> RunFileDialog(const FileDialog& dialog, QWidget* parent)
{
    const QString title = QString::fromStdString(dialog.title);
    const QString initial = QString::fromStdString(dialog.initial);
    const QString filter = FileDialogFilter(dialog.masks);
    const QString chosen = dialog.save ? QFileDialog::getSaveFileName(parent, title, initial, filter)
                                       : QFileDialog::getOpenFileName(parent, title, initial, filter);
    // Qt reports a cancelled dialog as an empty name.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.toStdString();
}

} // namespace tv::qtview
