/*
 * Starts Qt and gives the program its display, its failure messages and its report engine. Whether
 * there is an operator is settled once, while Parts is built, and both messages and reports later
 * ask the display for it. The snapshot calls pass straight through to the display.
 */
#include "host/qt/qt_screen.h"

#include "host/qt/qt_display.h"
#include "host/qt/qt_report_engine.h"

#include <QApplication>
#include <QGuiApplication>

#include <iostream>

namespace tv::host {

namespace {

// Needs the application to exist already, because Qt knows its platform name only from then on.
bool HasOperator(bool picture_only)
{
    const QString platform = QGuiApplication::platformName();
    return !picture_only && platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

} // namespace

// Members are built in the order of declaration and destroyed in reverse. The application stays
// first: HasOperator asks for its platform while the display is being built, and the display must
// be gone before it.
struct QtScreen::Parts {
    Parts(int& argc, char** argv, bool picture_only)
        : application(argc, argv)
        , display(HasOperator(picture_only))
    {
    }

    QApplication application;
    QtDisplay display;
};

QtScreen::QtScreen(int& argc, char** argv, bool picture_only)
    : m_parts(std::make_unique<Parts>(argc, argv, picture_only))
{
    QApplication::setApplicationName(QStringLiteral("talvorenkish"));
    // Windows come and go under the window model's control, not Qt's.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtScreen::~QtScreen() = default;

Display& QtScreen::GetDisplay()
{
    return m_parts->display;
}

void QtScreen::SnapshotFirstWaitingWindow(const std::string& path)
{
    m_parts->display.SnapshotFirstWaitingWindow(path);
}

bool QtScreen::SnapshotTaken() const
{
    return m_parts->display.SnapshotTaken();
}

std::string QtScreen::SnapshotError() const
{
    return m_parts->display.SnapshotError();
}

void QtScreen::ReportFailure(const std::string& text)
{
    // Written in either case, so a run without an operator leaves its message too; a box would
    // find nobody to answer it.
    std::cerr << "talvorenkish: " << text << '\n';
    if (m_parts->display.Interactive()) {
        MessageBox box = MessageBox::Notice(text, "TALVORENKISH", Icon::Stop);
        m_parts->display.Ask(box);
    }
}

std::shared_ptr<ReportEngine> QtScreen::MakeReportEngine(
    std::optional<std::filesystem::path> pdf_folder, std::filesystem::path unattended_folder)
{
    // The unattended folder steps in only when no folder was named and nobody can see a dialog.
    // With an operator and no folder the engine gets none and opens its dialogs.
    if (!pdf_folder && !m_parts->display.Interactive()) {
        pdf_folder = std::move(unattended_folder);
    }
    return std::make_shared<QtReportEngine>(m_parts->display.Interactive(), std::move(pdf_folder));
}

} // namespace tv::host
