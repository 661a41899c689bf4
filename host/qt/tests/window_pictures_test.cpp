/*
 * Runs the whole host program with a scripted operator, draws its windows through Qt as picture
 * files and fails if a layout check finds a fault. The display passes window events to two
 * receivers: a Qt display that builds the widgets and a script that supplies the operator's
 * actions. A window is drawn when the program first waits for an action in it, before the script
 * answers. Reports go through an engine that keeps each job and then opens a real preview, which a
 * timer draws and closes. The pictures and kept jobs are compared after the host has returned.
 */
#include "host/host_program.h"
#include "host/host_screen.h"
#include "host/qt/qt_display.h"
#include "host/qt/qt_report_engine.h"
#include "host/qt/tests/layout_faults.h"
#include "host/qt/tests/qt_test_app.h"
#include "platform/m5torv/demo_rights.h"
#include "platform/sql/database.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"
#include "platform/volre/globals.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace tv {
namespace {

namespace fs = std::filesystem;

// The same size is used to check the layouts and is required of Qt's primary screen in the clerk's
// test.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

struct Picture {
    std::string name;
    std::string file;
    std::vector<std::string> faults;
};

// The Qt display for the widgets, a script for the operator's actions: each window is drawn and its layout
// checked the first time it waits after opening. Boxes get their default answer and are kept.
class PictureDisplay final : public ScriptPlayingDisplay {
public:
    explicit PictureDisplay(fs::path folder)
        : m_folder(std::move(folder))
    {
    }

    std::vector<MessageBox> boxes;
    std::vector<Picture> pictures;

    void WindowOpened(const Window& window) override
    {
        // The Qt display hears of the window before the script does, so its widgets exist by the
        // time the script can act on it.
        m_shown.WindowOpened(window);
        script.WindowOpened(window);
        m_fresh.push_back(&window);
    }

    void WindowClosed(const Window& window) override
    {
        // A window may close without ever waiting. Its address must leave the list then, or a
        // later window at the same address could be taken for one still to be drawn.
        std::erase(m_fresh, &window);
        script.WindowClosed(window);
        m_shown.WindowClosed(window);
    }

    void ControlChanged(const Window& window, const ControlChange& change) override
    {
        m_shown.ControlChanged(window, change);
        script.ControlChanged(window, change);
    }

    void ColumnHeaderChanged(const Window& window, int control, int column) override
    {
        m_shown.ColumnHeaderChanged(window, control, column);
        script.ColumnHeaderChanged(window, control, column);
    }

    Button Ask(const MessageBox& box) override
    {
        boxes.push_back(box);
        return box.DefaultButton();
    }

    std::optional<std::string> AskFileName(const FileDialog&) override { return std::nullopt; }

    OperatorAction NextAction(const Window& window) override
    {
        // The erase count is above zero only for the first wait after an opening, so a window that
        // waits again after a child window closes is not drawn twice. Opening it anew puts it back
        // in the list.
        if (std::erase(m_fresh, &window) > 0) {
            Draw(window);
        }
        return script.NextAction(window);
    }

    void ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason) override
    {
        m_shown.ActionRefused(window, action, reason);
        script.ActionRefused(window, action, reason);
    }

    // Draws a window that is not one of the model's (the print preview) in the same way.
    void Draw(const std::string& name, QWidget* widget)
    {
        DrawAsShown(name, widget);
        // Every other tab of its sheets too, drawn only: the window is not told.
        for (auto* sheet : widget->findChildren<QTabWidget*>()) {
            // Sheets that cannot be seen, or whose tab bar is hidden, offer the operator no other
            // tab to look at.
            if (!sheet->isVisible() || !sheet->tabBar()->isVisible()) {
                continue;
            }
            const int shown = sheet->currentIndex();
            for (int tab = 0; tab < sheet->count(); ++tab) {
                if (tab != shown && sheet->isTabVisible(tab) && sheet->isTabEnabled(tab)) {
                    sheet->setCurrentIndex(tab);
                    // The first character of the sheet's object name is dropped and tabs count
                    // from 1: the second tab of a sheet named "?SHEET" in fReceipt-1 becomes
                    // "fReceipt-1-SHEET-2". Drawn relies on these extra hyphens.
                    DrawAsShown(
                        name + "-" + sheet->objectName().mid(1).toStdString() + "-" + std::to_string(tab + 1), widget);
                }
            }
            // The tab the program had chosen is put back, so the script goes on with the window as
            // it was.
            sheet->setCurrentIndex(shown);
        }
    }

private:
    void DrawAsShown(const std::string& name, QWidget* widget)
    {
        // Handling one event can post others, as when a new layout asks for a repaint, so a few
        // rounds let the window settle before it is measured and grabbed.
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
        }
        const fs::path file = m_folder / (name + ".png");
        Picture picture { name, file.string(), qtview::LayoutFaults(widget, kScreenWidth, kScreenHeight) };
        // A picture that cannot be saved is recorded as a fault and not thrown, so it reaches the
        // test's report with the layout faults.
        if (!widget->grab().save(QString::fromStdString(file.string()), "PNG")) {
            picture.faults.push_back("the picture could not be written to " + file.string());
        }
        pictures.push_back(std::move(picture));
    }

    void Draw(const Window& window)
    {
        QWidget* widget = m_shown.WindowWidget(window);
        // Without a widget nothing is drawn and no number is used up, so the numbering of the
        // pictures has no gaps.
        if (widget == nullptr) {
            return;
        }
        const int seen = ++m_drawn[window.ProcedureName()];
        Draw(window.ProcedureName() + "-" + std::to_string(seen), widget);
    }

    fs::path m_folder;
    QtDisplay m_shown { false };
    std::vector<const Window*> m_fresh;
    std::map<std::string, int> m_drawn;
};

// Every report job is kept, then shown by the Qt engine: in a preview for the operator, or as a PDF file.
class KeepingEngine final : public ReportEngine {
public:
    explicit KeepingEngine(std::shared_ptr<QtReportEngine> engine)
        : m_engine(std::move(engine))
    {
    }

    ReportOutcome Show(const ReportJob& job) override
    {
        {
            // The lock covers only the list. Show can stay in the preview until it is closed, and
            // holding the lock that long would block anyone who calls Jobs.
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(job);
        }
        return m_engine->Show(job);
    }

    std::string LastError() const override { return m_engine->LastError(); }

    std::vector<ReportJob> Jobs() const
    {
        // Returns a copy made under the lock, so the caller can read it while further jobs are
        // added.
        const std::lock_guard lock(m_mutex);
        return m_jobs;
    }

    bool Pdf(const ReportJob& job, const fs::path& file) { return m_engine->WritePdf(job, file); }

private:
    std::shared_ptr<QtReportEngine> m_engine;
    mutable std::mutex m_mutex;
    std::vector<ReportJob> m_jobs;
};

class PictureScreen final : public host::HostScreen {
public:
    explicit PictureScreen(fs::path folder)
        : display(std::move(folder))
    {
    }

    Display& GetDisplay() override { return display; }

    void SnapshotFirstWaitingWindow(const std::string&) override { }

    bool SnapshotTaken() const override { return false; }

    std::string SnapshotError() const override { return {}; }

    void ReportFailure(const std::string& text) override { ADD_FAILURE() << text; }

    // Ignores the host's choice of screen and folder, and keeps the engine so the test can read
    // its jobs after the run. `engine` stays null if the host never asks for one.
    std::shared_ptr<ReportEngine> MakeReportEngine(std::optional<fs::path>, fs::path) override
    {
        // The preview opens as it does for an operator.
        engine = std::make_shared<KeepingEngine>(std::make_shared<QtReportEngine>(true, std::nullopt));
        return engine;
    }

    PictureDisplay display;
    std::shared_ptr<KeepingEngine> engine;
};

// The module starts once in a process, so each case runs in a process of its own (as CTest runs them).
class WindowPictures : public ::testing::TestWithParam<std::string> {
protected:
    // Gives each process its own folder for the demo database and, through XDG_DATA_HOME, for user
    // data, so a run does not touch the real user's files. The database is closed again because
    // the host opens it by its path. The pictures go to a folder per language that TearDown does
    // not delete, so they can be looked at afterwards.
    void SetUp() override
    {
        qtview::TestApplication();
        m_dir = fs::temp_directory_path() / ("tv_window_pictures_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "data");
        ::setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
        m_database = m_dir / "demo.db";
        const auto created = CreateDemoDatabase(m_database.string(), GLO.AppNumQueue.Get());
        ASSERT_TRUE(created.IsOk()) << created.Message();
        sql::Database::Close();
        m_pictures = fs::path(TV_PICTURE_FOLDER) / GetParam();
        fs::create_directories(m_pictures);
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    int Run(PictureScreen& screen, const std::string& procedure)
    {
        host::HostOptions options;
        options.database = m_database.string();
        options.module = TALVORENKISH_MODULE;
        options.language = GetParam();
        options.open = procedure;
        // A script step that cannot be carried out becomes a test failure with the script's own
        // account of it.
        screen.display.script.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
        return host::RunHost(options, screen);
    }

    // Every window drawn in the order it first waited, without the pictures of its other tabs.
    static std::vector<std::string> Drawn(const PictureDisplay& display)
    {
        std::vector<std::string> drawn;
        for (const Picture& picture : display.pictures) {
            // A second hyphen marks the picture of another tab: "fReceipt-1" and "print-preview"
            // are kept, "fReceipt-1-SHEET-2" is left out. Procedure names must therefore have no
            // hyphen.
            if (picture.name.find('-', picture.name.find('-') + 1) == std::string::npos) {
                drawn.push_back(picture.name);
            }
        }
        return drawn;
    }

    static void ExpectNoFaults(const PictureDisplay& display)
    {
        for (const Picture& picture : display.pictures) {
            // Gathers the faults of one picture into a single message, so one run shows what is
            // wrong in each window and not just the first fault.
            std::string faults;
            for (const std::string& fault : picture.faults) {
                faults += "\n  " + fault;
            }
            EXPECT_TRUE(picture.faults.empty()) << picture.file << ":" << faults;
            std::cout << "drawn: " << picture.file << '\n';
        }
    }

    fs::path m_dir;
    fs::path m_database;
    fs::path m_pictures;
};

// Draws the print preview as soon as it shows, then closes it.
void DrawPreviewWhenShown(PictureDisplay& display, QPrintPreviewWidget::ZoomMode& zoom)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, &display, &zoom] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(widget);
            if (dialog == nullptr || !dialog->isVisible()) {
                continue;
            }
            // Has to stop before Draw, which handles events itself: a timer still running could
            // fire there and draw the same preview again.
            timer->stop();
            timer->deleteLater();
            display.Draw("print-preview", dialog);
            if (const auto* preview = dialog->findChild<QPrintPreviewWidget*>()) {
                zoom = preview->zoomMode();
            }
            // Closing the dialog lets the blocked Show return, and the host goes on with the
            // script.
            dialog->reject();
            return;
        }
    });
    timer->start();
}

TEST_P(WindowPictures, TheClerksWindowsFitTheScreenWithNothingCutOrCovered)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(kScreenWidth, kScreenHeight))
        << "the test runs on an offscreen screen of the clerk's size";
    PictureScreen screen(m_pictures);
    auto& script = screen.display.script;
    // The steps follow the order in which the windows wait. A new receipt is opened and cancelled
    // after a supplier lookup, then an existing one is changed, with its discount window and a
    // detail line opened on the way. Each window is left without saving.
    script.In("TReceipt").Press("?INSERT");
    script.In("fReceipt").Press("?CALLLOOKUP");
    script.In("SelectSuppID2").Close();
    script.In("fReceipt").Press("?CANCEL");
    script.In("TReceipt").ChooseRowWith("?LIST", "GR1-2612-0002").Press("?CHANGE");
    script.In("fReceipt").Press("?INVDISC");
    script.In("fINInvDiscRcv").Close();
    script.In("fReceipt").Press("?CHANGE");
    script.In("fReceiptDtl").Press("?CANCEL");
    script.In("fReceipt").Press("?CANCEL");
    // A receipt of the manual-number type: the demo has its printout form too.
    script.In("TReceipt").ChooseRowWith("?LIST", "GR/MAN/001").Press("?PREVIEW");
    script.In("TReceipt").Close();
    // Starts at a value other than the expected one, so a preview that never opened cannot pass
    // the zoom check.
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    DrawPreviewWhenShown(screen.display, zoom);

    EXPECT_EQ(Run(screen, "TReceipt"), host::kExitOk);

    // fReceipt is opened twice, by insert and by change, and so has two pictures. TReceipt stays
    // open behind it and has one, however often it waits again.
    EXPECT_EQ(Drawn(screen.display),
        (std::vector<std::string> { "TReceipt-1", "fReceipt-1", "SelectSuppID2-1", "fReceipt-2", "fINInvDiscRcv-1",
            "fReceiptDtl-1", "print-preview" }));
    ExpectNoFaults(screen.display);
    EXPECT_EQ(zoom, QPrintPreviewWidget::FitToWidth) << "the preview opens at the page's width";
    for (const MessageBox& box : screen.display.boxes) {
        EXPECT_EQ(box.text.find("Printout Form not found"), std::string::npos) << box.text;
    }

    // The receipt previewed, as its PDF printout: amounts through their pictures (535,500.00).
    ASSERT_NE(screen.engine, nullptr);
    const auto jobs = screen.engine->Jobs();
    ASSERT_EQ(jobs.size(), 1U);
    const RenderedReport& report = jobs.front().rendered;
    ASSERT_FALSE(report.rows.empty());
    for (const std::string& amount : { report.rows.front().back(), report.totals.back() }) {
        // In "535,500.00" the point is the third character from the end, at index 10 - 3 = 7. The
        // size is tested first, because a shorter text would make that index wrap around.
        EXPECT_TRUE(amount.size() > 4 && amount.find(',') != std::string::npos && amount[amount.size() - 3] == '.')
            << amount << " in\n"
            << report.Text();
    }
    const fs::path pdf = m_pictures / "receipt-GR-MAN-001.pdf";
    // The folder outlives the run, so an old file is removed first; otherwise it could pass the
    // size check in place of a new one.
    fs::remove(pdf);
    ASSERT_TRUE(screen.engine->Pdf(jobs.front(), pdf)) << screen.engine->LastError();
    EXPECT_GT(fs::file_size(pdf), 1000U);
    std::cout << "printed: " << pdf << '\n';
}

TEST_P(WindowPictures, TheReturnListFitsTheScreenWithNothingCutOrCovered)
{
    PictureScreen screen(m_pictures);
    // The list is closed at its first wait, so exactly one window picture is expected.
    screen.display.script.In("TReceiptReturn").Close();

    EXPECT_EQ(Run(screen, "TReceiptReturn"), host::kExitOk);

    EXPECT_EQ(Drawn(screen.display), (std::vector<std::string> { "TReceiptReturn-1" }));
    ExpectNoFaults(screen.display);
}

// The value serves as the program's language, the picture folder and the test's name, so it must
// be fit for all three.
INSTANTIATE_TEST_SUITE_P(Languages, WindowPictures, ::testing::Values("en", "id"),
    [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

} // namespace
} // namespace tv
