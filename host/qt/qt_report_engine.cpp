/*
 * Turns a rendered report into a PDF file, a preview window or a printout. Show clears what the
 * job before left behind, then chooses the way: a file when there is a folder or no operator,
 * otherwise a dialog, which must run on the GUI thread. The ways part only in the device they
 * paint on; Paint does the drawing for all of them, with the columns ColumnsOf gives. A failure
 * leaves its text through Fail, under the mutex that also guards the name of the last file.
 */
#include "host/qt/qt_report_engine.h"

#include "host/qt/report_pages.h"
#include "platform/volre/report/report_file.h"
#include "platform/volre/report/report_rpt.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <system_error>

namespace tv {

namespace {

// Room left around the preview for the window's frame and title.
constexpr int kScreenFrame = 40;
constexpr int kPreviewWidth = 1000;

// The columns as the job's report file declares them; the file was read a moment ago when it was opened,
// and ColumnsFor copes when it cannot be read again.
std::vector<ReportColumn> ColumnsOf(const ReportJob& job)
{
    // A relative name is looked up in the report folder, an absolute one is used as it stands.
    std::filesystem::path path(job.report_file);
    if (path.is_relative()) {
        path = ReportRpt::ReportFolder() / path;
    }
    const ReportFileResult loaded = LoadReportFile(path);
    // Without a definition an empty list goes in. Its size does not match the headings of a report
    // that has some, so ColumnsFor measures the cells instead.
    return qtview::ColumnsFor(
        job.rendered, loaded.definition ? loaded.definition->columns : std::vector<ReportColumn> {});
}

// False as well when no application object exists, since there is no GUI thread then.
bool OnGuiThread()
{
    const auto* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

// "IN_Receiving-01-12-20261226-134501-3.pdf": the key, the document and the time, never a path of its own.
std::string FileNameFor(const ReportJob& job)
{
    // Counts for the life of the process, so two jobs with one key in the same second still get
    // different names. Atomic because Show lets jobs from other threads through when they go to a
    // file.
    static std::atomic<int> serial { 0 };
    std::string name;
    const std::string key = job.report_key.empty() ? job.rendered.title : job.report_key;
    for (const std::string& part : { key, job.site, job.sys != 0 ? std::to_string(job.sys) : std::string() }) {
        if (part.empty()) {
            continue;
        }
        if (!name.empty()) {
            name += '-';
        }
        for (const char c : part) {
            // isalnum is defined for the values of an unsigned char, while a plain char may be
            // negative.
            const auto byte = static_cast<unsigned char>(c);
            // Slashes and dots turn into '_' too, so a key cannot lead out of the folder:
            // "IN/Receiving.1" becomes "IN_Receiving_1".
            name += std::isalnum(byte) != 0 || c == '-' ? c : '_';
        }
    }
    if (name.empty()) {
        name = "report";
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    return name + "-" + stamp.toStdString() + "-" + std::to_string(++serial) + ".pdf";
}

bool Paint(QPagedPaintDevice& device, const ReportJob& job, const std::vector<ReportColumn>& columns)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const int pages = qtview::PaintReport(
        painter, device, [&device] { return device.newPage(); }, job.rendered, columns);
    // end() comes first in the condition so that the painter is finished whatever the page count
    // says; for a PDF this completes the file, which WritePdf measures right afterwards. Zero
    // pages means the device refused a new one.
    return painter.end() && pages > 0;
}

QString WindowTitle(const ReportJob& job)
{
    return QString::fromStdString(job.report_key.empty() ? job.rendered.title : job.report_key);
}

// The preview shows the page across the window, large enough to read, in a window the screen holds.
void OpenAtPageWidth(QPrintPreviewDialog& dialog)
{
    if (const QScreen* screen = dialog.screen()) {
        const QRect room = screen->availableGeometry();
        // The height follows the screen, the width stops at kPreviewWidth: 1920 x 1040 of free
        // room gives 1000 x 1000, a screen 1024 wide gives 984.
        dialog.resize(std::min(room.width() - kScreenFrame, kPreviewWidth), room.height() - kScreenFrame);
    }
    // The toolbar's action is found by its text, so the text is translated in the dialog's own
    // context to match the language in use.
    const QString fit_width = QCoreApplication::translate("QPrintPreviewDialog", "Fit width");
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() == fit_width) {
            action->trigger(); // the toolbar then shows the zoom it is at
        }
    }
    // Set on the preview itself too, so the zoom is right even when no action bears the text.
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) {
        preview->fitToWidth();
    }
}

} // namespace

QtReportEngine::QtReportEngine(bool interactive, std::optional<std::filesystem::path> pdf_folder)
    : m_interactive(interactive)
    , m_pdf_folder(std::move(pdf_folder))
{
}

std::string QtReportEngine::LastError() const
{
    const std::lock_guard lock(m_mutex);
    return m_error;
}

std::filesystem::path QtReportEngine::LastFile() const
{
    const std::lock_guard lock(m_mutex);
    return m_last_file;
}

// Takes the mutex itself, so a caller must not hold it: std::mutex cannot be locked twice by one
// thread. The outcome is returned so that a caller can fail in one statement.
ReportOutcome QtReportEngine::Fail(std::string why)
{
    const std::lock_guard lock(m_mutex);
    m_error = std::move(why);
    return ReportOutcome::Failed;
}

ReportOutcome QtReportEngine::Show(const ReportJob& job)
{
    {
        // The lock ends with this block because Fail and WritePdf take the same mutex further on.
        const std::lock_guard lock(m_mutex);
        m_error.clear();
        m_last_file.clear();
    }
    // A plain QCoreApplication is not enough, as fonts and painting need the GUI application. The
    // cast gives null for that and for no application at all.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return Fail("reports cannot be drawn before the program's display has started");
    }
    // Asked before the thread check: a file needs no dialog, so a job from another thread can
    // still be written. With neither operator nor folder, ToFile fails the job.
    if (m_pdf_folder || !m_interactive) {
        return ToFile(job);
    }
    if (!OnGuiThread()) {
        return Fail("a report can only be shown from the program's main window");
    }
    return job.mode == ReportMode::Print ? Print(job) : Preview(job);
}

bool QtReportEngine::WritePdf(const ReportJob& job, const std::filesystem::path& file)
{
    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setTitle(QString::fromStdString(job.rendered.title));
    writer.setCreator(QStringLiteral("talvorenkish"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (!Paint(writer, job, ColumnsOf(job))) {
        Fail("the report could not be written to " + file.string());
        return false;
    }
    std::error_code error;
    // An empty file has size zero, while a missing one sets the error and gives a huge size, so
    // both are tested. The error_code form does not throw.
    if (std::filesystem::file_size(file, error) == 0 || error) {
        Fail("the report could not be written to " + file.string());
        return false;
    }
    // Reached only after a good write; a failed one leaves LastFile as it was.
    const std::lock_guard lock(m_mutex);
    m_last_file = file;
    return true;
}

ReportOutcome QtReportEngine::ToFile(const ReportJob& job)
{
    if (!m_pdf_folder) {
        return Fail("there is no screen to show the report on and no folder to write it to");
    }
    const std::filesystem::path& folder = *m_pdf_folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that is already there is no error, so later jobs pass here too.
    if (error) {
        return Fail("cannot make the folder " + folder.string() + " for the report: " + error.message());
    }
    // WritePdf has already stored its reason; another Fail here would overwrite it.
    if (!WritePdf(job, folder / FileNameFor(job))) {
        return ReportOutcome::Failed;
    }
    return job.mode == ReportMode::Print ? ReportOutcome::Printed : ReportOutcome::Previewed;
}

ReportOutcome QtReportEngine::Preview(const ReportJob& job)
{
    // Read once before the dialog opens, since the preview asks for painting again when its page
    // settings change, and each pass should use the same columns.
    const auto columns = ColumnsOf(job);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(job.rendered.title));
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(WindowTitle(job));
    bool painted = true;
    // The lambda refers to local variables, which works because exec returns only when the dialog
    // is closed. painted holds the result of the latest pass.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&](QPrinter* target) { painted = target != nullptr && Paint(*target, job, columns); });
    if (!job.may_print) {
        // A preview the permission keeps from paper: no way to print from it.
        const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        const QString setup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
        for (QAction* action : dialog.findChildren<QAction*>()) {
            if (action->text() == print || action->text() == setup) {
                action->setVisible(false);
                action->setEnabled(false);
            }
        }
    }
    OpenAtPageWidth(dialog);
    // The dialog ends as accepted once it has printed. may_print is asked again so that a job kept
    // from paper cannot count as printed.
    const bool printed = dialog.exec() == QDialog::Accepted && job.may_print;
    if (!painted) {
        return Fail("the report could not be drawn for the printer");
    }
    return printed ? ReportOutcome::Printed : ReportOutcome::Previewed;
}

ReportOutcome QtReportEngine::Print(const ReportJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(job.rendered.title));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(WindowTitle(job));
    // Closing the dialog is the operator's choice and not a failure, so LastError stays empty.
    if (dialog.exec() != QDialog::Accepted) {
        return ReportOutcome::Cancelled;
    }
    if (!Paint(printer, job, ColumnsOf(job))) {
        return Fail("the printer refused the report");
    }
    return ReportOutcome::Printed;
}

} // namespace tv
