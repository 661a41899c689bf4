/*
 * Checks on the demo database how transaction numbers are handed out: in sequence, separately by
 * type and month, from one series shared with the server's routines, and without repeats when two
 * threads ask at once. A last test covers the query for document lines. Each call uses up a
 * number, so the order of calls within a test matters, and each test counts on starting from fresh
 * demo data.
 */
#include "platform/perdovaske/documents/tests/document_fixture.h"
#include "platform/perdovaske/numbering/document_numbering.h"
#include "platform/server/routines/document_number.h"

#include <set>
#include <thread>

namespace tv::testing {
namespace {

using NumberingTest = DemoDocumentTest;

TEST_F(NumberingTest, FollowsTheStoredNumbersOfTheSeriesWithoutGaps)
{
    // The demo data holds GR1-2612-0001 and GR1-2612-0002.
    EXPECT_EQ(INGETNEWTRNO("RCV1", 202612), "GR1-2612-0003");
    // The trailing blank is trimmed away, so this continues the series of the call before.
    EXPECT_EQ(INGETNEWTRNO("RCV1 ", 202612), "GR1-2612-0004");
    // A new month, like a new type, starts its own run at 0001.
    EXPECT_EQ(INGETNEWTRNO("RCV1", 202701), "GR1-2701-0001");
    EXPECT_EQ(INGETNEWTRNO("RCVL", 202612), "GRL-2612-0001");
}

TEST_F(NumberingTest, NeverGivesANumberTwiceWhenTheDocumentIsStoredMeanwhile)
{
    const std::string first = INGETNEWTRNO("RCV1", 202612);
    // The number 0003 now stands on a stored document as well; the next call must neither repeat
    // it nor skip ahead.
    Exec("UPDATE INTransHdr SET TrNo = ? WHERE SiteID = 'JKT' AND Sys = 104", { Value(first) });
    EXPECT_EQ(INGETNEWTRNO("RCV1", 202612), "GR1-2612-0004");
}

// The server's own documents (invoices, receipts of invoice schedules) number from the same series, so that a
// number taken on one side is never taken again on the other.
TEST_F(NumberingTest, TheServersDocumentsNumberFromTheSameSeries)
{
    EXPECT_EQ(INGETNEWTRNO("RCV1", 202612), "GR1-2612-0003");
    // The server's side takes a date where INGETNEWTRNO takes a period; 20 December 2026 falls in
    // 202612.
    const auto taken = server::documents::TakeDocumentNumber("RCV1", Date::FromYmd(2026, 12, 20));
    ASSERT_TRUE(taken.IsOk()) << taken.Message();
    EXPECT_EQ(taken.Value(), "GR1-2612-0004");
    EXPECT_EQ(INGETNEWTRNO("RCV1 ", 202612), "GR1-2612-0005");
}

TEST_F(NumberingTest, AnUnknownTypeGetsNoNumber)
{
    EXPECT_EQ(INGETNEWTRNO("NONE", 202612), "");
    // An empty type returns before any transaction is begun.
    EXPECT_EQ(INGETNEWTRNO("", 202612), "");
}

TEST_F(NumberingTest, TwoClerksCompletingAtOnceGetTwoDifferentNumbers)
{
    constexpr int kPerClerk = 20;
    std::vector<std::string> numbers_a;
    std::vector<std::string> numbers_b;
    auto clerk = [](std::vector<std::string>& numbers) {
        for (int index = 0; index < kPerClerk; ++index) {
            numbers.push_back(INGETNEWTRNO("RCV1", 202612));
        }
    };
    // Each thread fills only its own vector, so no lock is needed; both are read after the joins.
    std::thread a(clerk, std::ref(numbers_a));
    std::thread b(clerk, std::ref(numbers_b));
    a.join();
    b.join();
    std::set<std::string> distinct(numbers_a.begin(), numbers_a.end());
    distinct.insert(numbers_b.begin(), numbers_b.end());
    // A failed call returns an empty string, which would otherwise count as one of the distinct
    // numbers.
    EXPECT_EQ(distinct.count(""), 0U);
    // The set drops repeats, so 40 entries from 40 calls mean that no number was given twice.
    ASSERT_EQ(distinct.size(), static_cast<std::size_t>(2 * kPerClerk));
    // No gaps: together they took 0003 to 0042.
    EXPECT_EQ(*distinct.begin(), "GR1-2612-0003");
    EXPECT_EQ(*distinct.rbegin(), "GR1-2612-0042");
}

TEST_F(NumberingTest, DetailsExistTellsWhetherTheDocumentHasLines)
{
    const std::int64_t lines = Count("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 101");
    // Makes sure there are lines to begin with; otherwise the 0 after the delete would prove
    // nothing.
    ASSERT_GT(lines, 0);
    EXPECT_EQ(INDETAILSEXIST("JKT", 101), 1);
    EXPECT_EQ(INDETAILSEXIST("JKT ", 101), 1);
    Exec("DELETE FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 101");
    EXPECT_EQ(INDETAILSEXIST("JKT", 101), 0);
    EXPECT_EQ(INDETAILSEXIST("JKT", 999999), 0);
}

} // namespace
} // namespace tv::testing
