// The procedure entry: views set up once per thread, and windows on two threads at once.
#include "platform/runtime/program_stop.h"
#include "platform/ui/display.h"
#include "platform/ui/resources.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/tests/demo_database.h"
#include "platform/volre/framework/tests/reason_form.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/records.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>

namespace tv::testing {
namespace {

using namespace framework;

constexpr const char* kNoteResource = "framework_test$note";

// A window that closes with ?CLOSE; enough to run a procedure's whole entry.
class NoteWindow final : public WindowManager {
public:
    using WindowManager::WindowManager;

    Byte Init() override
    {
        // Another answer means the base class refused to start, for instance on a second Init, and
        // then no window may open.
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        // Accepting ?CLOSE sets this response and posts the closing of the window.
        AddItem(GetWindow().Control("?CLOSE"), ResponseCompleted);
        Open(GetWindow(), nullptr);
        return LevelGoOn;
    }
};

void ShowNote(ProcedureViews& views)
{
    // Initialization of a static local is safe between threads, which matters because one test
    // enters this procedure from a second thread.
    static const bool registered
        = RegisterResource(kNoteResource, "window P1$FORMWINDOW \"Note\"\nbutton ?CLOSE \"&Close\"\n");
    (void)registered;
    RunWindowProcedure<NoteWindow>("ShowNote", &views, kNoteResource, nullptr);
}

// Brings its own display, so it can run on any thread. The answer is read from the globals of the
// thread that made the call.
Byte RunNote(ProcedureViews& views)
{
    ScriptedDisplay display;
    display.Press("?CLOSE");
    DisplayScope scope(display);
    ShowNote(views);
    EXPECT_TRUE(display.Finished()) << display.Account();
    return ResponseGlobal();
}

TEST(ProcedureViewsTest, ViewsAreSetUpOncePerThread)
{
    // Atomic because the set-up also runs on the second thread.
    std::atomic<int> set_ups { 0 };
    ProcedureViews views("ShowNote", [&set_ups] { ++set_ups; });
    EXPECT_EQ(views.MarkOnThisThread(), ViewSetupMark::NotSetUp);
    EXPECT_EQ(RunNote(views), ResponseCompleted);
    EXPECT_EQ(views.MarkOnThisThread(), ViewSetupMark::SetUp);
    EXPECT_EQ(RunNote(views), ResponseCompleted);
    EXPECT_EQ(set_ups.load(), 1) << "a second entry on the same thread sets nothing up";

    // Starts with the opposite of the expected mark, so the check fails if the thread never writes
    // it.
    ViewSetupMark::State other_mark_before = ViewSetupMark::SetUp;
    std::thread other([&] {
        other_mark_before = views.MarkOnThisThread();
        (void)RunNote(views);
    });
    // After the join the plain variable can be read without a lock.
    other.join();
    EXPECT_EQ(other_mark_before, ViewSetupMark::NotSetUp);
    EXPECT_EQ(set_ups.load(), 2) << "another thread sets up its own views";
}

TEST(ProcedureViewsTest, EnteringTheProcedureDuringItsSetUpRaisesRuntimeError411)
{
    std::vector<std::string> shown;
    // Collects the stop's message and turns the stop into a ProgramStopped exception, so the test
    // program survives it.
    ScopedStopInterception interception(
        [&shown](std::string_view message) { shown.emplace_back(message); }, ThrowingStopHandler());
    // Filled in once `views` exists; the set-up runs later, on the first entry, and finds it set.
    ProcedureViews* self = nullptr;
    int set_ups = 0;
    ProcedureViews views("ShowNote", [&] {
        ++set_ups;
        ShowNote(*self);
    });
    self = &views;
    ScriptedDisplay display;
    DisplayScope scope(display);
    // The entry starts the set-up, the set-up enters the same procedure again, and that second
    // entry stops the program. The exception passes through both calls.
    EXPECT_THROW(ShowNote(views), ProgramStopped);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_NE(shown[0].find("Runtime error 411"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("ShowNote"), std::string::npos) << shown[0];
    // The inner entry stops before it could start the set-up a second time.
    EXPECT_EQ(set_ups, 1);
    EXPECT_TRUE(display.Transcript().empty()) << "no window opened: " << display.TranscriptText();
}

// Both threads hold their windows open until the other's is open too.
class Rendezvous {
public:
    // Counts the caller in and waits until two have arrived. A false answer after 20 seconds makes
    // the test fail instead of hanging when the other window never opens. The count never goes
    // down, so an object serves one meeting.
    bool ArriveAndWait()
    {
        std::unique_lock lock(m_mutex);
        ++m_arrived;
        m_changed.notify_all();
        // The condition is checked before waiting and after each wake-up, so the second thread
        // passes at once and a spurious wake-up does no harm.
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_arrived >= 2; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_arrived = 0;
};

// The starting values differ from the expected ones, 99 against 0 for the request, so a hook that
// never ran is noticed.
struct ThreadOutcome {
    bool met = false;
    Short trans_seen_while_both_open = 0;
    Byte request_seen_while_open = 99;
    Byte response = 0;
    std::string account;
};

class TwoThreadsTest : public DemoDatabase { };

TEST_F(TwoThreadsTest, EachThreadRunsItsOwnWindowWithItsOwnBuffersAndGlobals)
{
    Rendezvous rendezvous;
    // Options, log and display are local to the call; the threads share only the rendezvous, and
    // each writes its own outcome.
    auto run = [&rendezvous](Short trans, const std::string& description, ThreadOutcome& outcome) {
        ReasonFormOptions options;
        options.trans = trans;
        options.on_open = [&](WindowManager&) {
            outcome.met = rendezvous.ArriveAndWait();
            // Read after the meeting, when both forms have filled their buffers. With one shared
            // buffer both threads would see the same number.
            outcome.trans_seen_while_both_open = ZVRS.Trans;
            outcome.request_seen_while_open = RequestGlobal();
        };
        ReasonFormLog log;
        ScriptedDisplay display;
        display.Type("?ZVRS:DESCRIPTION", description).Press("?OK");
        DisplayScope scope(display);
        RequestGlobal() = RequestInsert;
        UpdateReason(options, log);
        outcome.response = ResponseGlobal();
        outcome.account = display.Account();
    };
    // Values the workers do not use: they run inserts and end as completed. Had they written to
    // this thread's globals, the last checks would show it.
    RequestGlobal() = RequestDelete;
    ResponseGlobal() = 77;
    ThreadOutcome first;
    ThreadOutcome second;
    std::thread one([&] { run(3, "Counted twice", first); });
    std::thread two([&] { run(4, "Left on the dock", second); });
    one.join();
    two.join();
    for (const ThreadOutcome* outcome : { &first, &second }) {
        EXPECT_TRUE(outcome->met) << "both windows were open at once";
        EXPECT_EQ(outcome->request_seen_while_open, 0);
        EXPECT_EQ(outcome->response, ResponseCompleted);
        EXPECT_TRUE(outcome->account.empty()) << outcome->account;
    }
    EXPECT_EQ(first.trans_seen_while_both_open, 3);
    EXPECT_EQ(second.trans_seen_while_both_open, 4);
    // Both rows have number 1, because the numbering starts again for each Trans.
    EXPECT_EQ(Text("SELECT Description FROM ZVReason WHERE Trans = 3 AND Number = 1"), "Counted twice");
    EXPECT_EQ(Text("SELECT Description FROM ZVReason WHERE Trans = 4 AND Number = 1"), "Left on the dock");
    EXPECT_EQ(RequestGlobal(), RequestDelete) << "this thread's globals are its own";
    EXPECT_EQ(ResponseGlobal(), 77);
    // Cleared for later tests on this thread, since a window takes over any request that is not
    // zero.
    RequestGlobal() = 0;
    ResponseGlobal() = 0;
}

} // namespace
} // namespace tv::testing
