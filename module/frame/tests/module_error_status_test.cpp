/*
 * Checks that the error status belongs to a thread: it appears on first use, collects the reports
 * made there and goes when the thread ends, closing the views marked on it. Each test joins its
 * worker before reading what the worker wrote.
 */
#include "module/frame/module_error_status.h"
#include "module/frame/module_objects.h"
#include "module/frame/tests/frame_fixture.h"
#include "platform/volre/error_class.h"
#include "platform/volre/procedure_view.h"
#include "platform/volre/table_catalog.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace tv {
namespace {

using ModuleErrorStatusTest = testing::FrameTest;

TEST_F(ModuleErrorStatusTest, EachThreadHasItsOwnFromFirstUseToItsEnd)
{
    // Creates this thread's own status first, so that it is already part of the count taken next.
    ModuleErrorStatus();
    const std::size_t before = LiveModuleErrorStatusCount();
    std::size_t during = 0;
    std::thread::id seen;
    std::thread worker([&] {
        seen = ModuleErrorStatus().Thread();
        during = LiveModuleErrorStatusCount();
    });
    const std::thread::id worker_id = worker.get_id();
    worker.join();

    EXPECT_EQ(seen, worker_id);
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(LiveModuleErrorStatusCount(), before);
    EXPECT_EQ(ModuleErrorStatus().Thread(), std::this_thread::get_id());
}

TEST_F(ModuleErrorStatusTest, AReportGoesToTheThreadItWasMadeOn)
{
    const std::size_t here_before = ModuleErrorStatus().ReportCount();
    std::size_t there = 0;
    std::string text;
    std::thread worker([&] {
        ModuleErrors().ThrowMessage(7, "made on the worker");
        there = ModuleErrorStatus().ReportCount();
        text = ModuleErrorStatus().LastReport()->text;
    });
    worker.join();

    // An exact count is possible because a new thread starts with a status of its own, without
    // earlier reports.
    EXPECT_EQ(there, 1U);
    EXPECT_EQ(text, "made on the worker");
    EXPECT_EQ(ModuleErrorStatus().ReportCount(), here_before);
}

TEST_F(ModuleErrorStatusTest, TheEndOfAThreadClosesTheViewsSetUpOnIt)
{
    // Owned by the test, not the worker, so the view object still exists after the join and can be
    // asked whether it was closed.
    std::unique_ptr<ProcedureView> view;
    bool open_on_thread = false;
    std::thread worker([&] {
        ModuleErrorStatus();
        view = std::make_unique<ProcedureView>(*FindFileManager("ZVREASON"));
        open_on_thread = view->Open() == 0;
        view->MarkSetUpOnThisThread();
    });
    worker.join();

    ASSERT_TRUE(open_on_thread);
    EXPECT_FALSE(view->IsOpen());
}

} // namespace
} // namespace tv
