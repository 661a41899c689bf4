/*
 * Tests ProcedureView reading from a table filled with 250 rows, and the once-per-thread setup of
 * views. A view is opened, given a filter and an order, started with Set and then read with Next,
 * which fills the global record VTI. The setup tests cover the mark that guards against a second
 * or nested run, and the closing of views when their thread ends.
 */
#include "platform/volre/error_codes.h"
#include "platform/volre/procedure_view.h"
#include "platform/volre/tests/test_records.h"
#include "platform/volre/tests/volre_fixture.h"
#include "platform/volre/view_setup.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace tv {
namespace {

class ViewTest : public testing::VolreDatabase {
protected:
    void SetUp() override
    {
        VolreDatabase::SetUp();
        for (int i = 1; i <= 250; ++i) {
            // Codes run from C1001 to C1250, all of one length. Qty is written in stored units, so
            // i * 10000 is the amount i.
            Exec("INSERT INTO VTestItem (Code, Name, Serial, Qty) VALUES (?, ?, ?, ?)",
                { Value("C" + std::to_string(1000 + i)), Value(i % 2 == 0 ? "even" : "odd"), Value(i),
                    Value(i * 10000) });
        }
    }
};

TEST_F(ViewTest, FilterAndOrderOverManyPages)
{
    // The projection takes in Serial but leaves out Name, although the filter uses Name.
    ProcedureView view(Access::VTEST_ITEM, { 1, 10 });
    ASSERT_EQ(view.Open(), kErrorNone);
    view.SetFilter("Name = ? AND Serial > ?", { Value("even"), Value(10) });
    view.SetOrder({ "Serial DESC" });
    ASSERT_EQ(view.Set(), kErrorNone);
    VTI.Clear();
    // A marker in a field outside the projection; reading rows must not overwrite it.
    VTI.Name = "untouched";
    std::vector<Long> serials;
    while (view.Next() == kErrorNone) {
        serials.push_back(VTI.Serial);
    }
    // Even serials above 10 run from 12 to 250: (250 - 12) / 2 + 1 = 120.
    ASSERT_EQ(serials.size(), 120u);
    EXPECT_EQ(serials.front(), 250);
    EXPECT_EQ(serials.back(), 12);
    EXPECT_EQ(VTI.Name.str(), "untouched") << "only the projected fields are read";
    EXPECT_EQ(view.Close(), kErrorNone);
    EXPECT_EQ(Access::VTEST_ITEM.OpenCount(), 0);
}

TEST_F(ViewTest, OrderNamingNoFieldIsReported)
{
    ProcedureView view(Access::VTEST_ITEM);
    ASSERT_EQ(view.Open(), kErrorNone);
    view.SetOrder({ "Nonsense; DROP TABLE VTestItem" });
    // Set accepts the unknown order; the error surfaces at the first Next, with one report. The
    // row count below shows that the text was not run as SQL.
    ASSERT_EQ(view.Set(), kErrorNone);
    EXPECT_EQ(view.Next(), kErrorFileSystem);
    EXPECT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VTestItem"), 250);
    view.Close();
}

TEST(ViewSetup, SetUpOncePerThreadAndRefusesReentry)
{
    // Being thread_local, it is not captured by the lambdas: code on another thread reaches that
    // thread's own mark, which starts as not set up.
    thread_local int mark = kViewsNotSetUp;
    int runs = 0;
    int inner = -1;
    ASSERT_EQ(SetUpViewsOnce(mark, "TProbe",
                  [&] {
                      ++runs;
                      EXPECT_EQ(mark, kViewsBeingSetUp);
                      // The mark already says that setup is under way, so the nested call is
                      // refused and its callback does not run. That is why runs is still 1 below.
                      inner = SetUpViewsOnce(mark, "TProbe", [&] { ++runs; });
                  }),
        kErrorNone);
    EXPECT_EQ(inner, kErrorViewSetupReentered);
    EXPECT_EQ(mark, kViewsSetUp);
    EXPECT_EQ(SetUpViewsOnce(mark, "TProbe", [&] { ++runs; }), kErrorNone);
    EXPECT_EQ(runs, 1);

    std::thread other([&] {
        EXPECT_EQ(mark, kViewsNotSetUp) << "each thread has its own mark";
        EXPECT_EQ(SetUpViewsOnce(mark, "TProbe", [&] { ++runs; }), kErrorNone);
    });
    other.join();
    EXPECT_EQ(runs, 2);
}

TEST_F(ViewTest, ThreadEndClosesTheViewsSetUpOnIt)
{
    int open_at_end = -1;
    std::thread worker([&] {
        // Built on the worker and destroyed when it ends, after the lambda has returned.
        thread_local ProcedureView view(Access::VTEST_ITEM);
        ASSERT_EQ(view.Open(), kErrorNone);
        view.MarkSetUpOnThisThread();
        EXPECT_EQ(ThreadViewCount(), 1u);
        EXPECT_EQ(Access::VTEST_ITEM.OpenCount(), 1);
        // Sampled while the worker still runs. An ASSERT that fails above leaves only the lambda,
        // so open_at_end would stay -1 and fail the check after join.
        open_at_end = Access::VTEST_ITEM.OpenCount();
    });
    worker.join();
    EXPECT_EQ(open_at_end, 1);
    EXPECT_EQ(Access::VTEST_ITEM.OpenCount(), 0) << "this thread's manager is its own";
}

} // namespace
} // namespace tv
