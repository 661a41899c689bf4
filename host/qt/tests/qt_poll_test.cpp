/*
 * Runs a report process over a made-up source of 1000 records while a progress window is shown by
 * Qt, and checks that the operator is still heard. Each record calls back into the test, which can
 * post a click or read the progress bar in the middle of the run. A posted click waits in Qt's
 * queue until the display polls, so a cancel takes effect between cycles and not at the record
 * where it was made. The last test polls the display directly, without a process.
 */
#include "host/qt/qt_display.h"
#include "host/qt/tests/qt_test_app.h"
#include "platform/ui/layout.h"
#include "platform/ui/window.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/report/report_manager.h"

#include <QMouseEvent>
#include <QProgressBar>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

namespace tv {
namespace {

using qtview::TestApplication;

constexpr const char* kProgressLayout = R"(window ProgressWindow "Uploading..."
progress ?Progress:Thermometer
string ?Progress:UserString "Reading"
string ?Progress:PctText "Working"
button ?Progress:Cancel "Cancel"
)";

constexpr int kRecords = 1000;
constexpr int kPerCycle = 25;

class CountingSource final : public ProcessSource {
public:
    int Start() override
    {
        m_at = 0;
        return 0;
    }

    // Gives 0 for each of the 1000 records, then 33 on each further call until Start sets the
    // count back.
    int Next() override
    {
        if (m_at >= kRecords) {
            return 33;
        }
        ++m_at;
        return 0;
    }

    std::optional<std::int64_t> RecordCount() override { return kRecords; }

private:
    int m_at = 0;
};

// Calls `on_record` with each record's number, as an operator's hand might move meanwhile.
class WatchedProcess final : public ReportManager {
public:
    WatchedProcess(Window& window, ProcessSource& source, std::function<void(std::int64_t)> on_record)
        : ReportManager(window, source)
        , m_on_record(std::move(on_record))
    {
    }

    Byte TakeRecord() override
    {
        m_on_record(RecordsProcessed());
        return LevelGoOn;
    }

private:
    std::function<void(std::int64_t)> m_on_record;
};

// A click as the window system delivers it: queued, and seen only when the application handles its events.
void PostClick(QWidget& widget)
{
    const QPointF at = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(at);
    // Qt's event queue takes ownership of posted events and deletes them after delivery, so they
    // must come from new and not from the stack.
    QCoreApplication::postEvent(
        &widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        &widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

class ProgressPoll : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }

    Byte Run(WatchedProcess& process)
    {
        process.SetRecordsPerCycle(kPerCycle);
        const DisplayScope scope(display);
        return process.Run();
    }

    // Looked up at the time of the call, because the tests ask while the window is open; callers
    // check the result for null.
    QWidget* Widget(const char* name) const { return display.ControlWidget(window, window.Control(name)); }

    // Members are destroyed in reverse order, so the display goes before the window it shows.
    Window window { ParseLayout(kProgressLayout, "progress.layout") };
    CountingSource source;
    QtDisplay display { false };
};

TEST_F(ProgressPoll, CancelClickedWhileTheRecordsRunStopsTheProcess)
{
    bool clicked = false;
    WatchedProcess process(window, source, [&](std::int64_t record) {
        // With 25 records a cycle, a click posted at record 300 must stop the run by record 325,
        // far short of 1000.
        if (record == 300 && !clicked) {
            QWidget* cancel = Widget("?Progress:Cancel");
            // A failed ASSERT leaves only this lambda. `clicked` then stays false, and the check
            // after the run fails too.
            ASSERT_NE(cancel, nullptr);
            PostClick(*cancel);
            clicked = true;
        }
    });

    EXPECT_EQ(Run(process), ResponseCancelled);
    EXPECT_TRUE(clicked);
    EXPECT_GE(process.RecordsProcessed(), 300);
    EXPECT_LE(process.RecordsProcessed(), 300 + kPerCycle) << "the click is heard at the end of its cycle";
    EXPECT_FALSE(process.ReachedEnd());
}

TEST_F(ProgressPoll, WithoutAClickTheProcessRunsToTheEndAndTheBarShowsIt)
{
    // Stays -1 if the bar's widget is never found, which fails the check at the end.
    int last_bar = -1;
    WatchedProcess process(window, source, [&](std::int64_t) {
        if (auto* bar = qobject_cast<QProgressBar*>(Widget("?Progress:Thermometer"))) {
            last_bar = bar->value();
        }
    });

    EXPECT_EQ(Run(process), ResponseCompleted);
    EXPECT_EQ(process.RecordsProcessed(), kRecords);
    EXPECT_TRUE(process.ReachedEnd());
    EXPECT_GT(last_bar, 90) << "the bar followed the records while they ran";
}

TEST_F(ProgressPoll, NothingDoneMeansNoAction)
{
    const DisplayScope scope(display);
    window.Open(display);
    EXPECT_EQ(display.PollAction(window), std::nullopt);

    QWidget* cancel = Widget("?Progress:Cancel");
    ASSERT_NE(cancel, nullptr);
    PostClick(*cancel);
    // The click is only queued so far; this poll has to let Qt deliver it before there is a press
    // to hand over.
    const auto action = display.PollAction(window);
    ASSERT_TRUE(action.has_value());
    EXPECT_EQ(action->kind, OperatorAction::Kind::Press);
    EXPECT_EQ(action->control, "?Progress:Cancel");
    EXPECT_EQ(display.PollAction(window), std::nullopt) << "an action is handed over once";
    window.Close();
}

} // namespace
} // namespace tv
