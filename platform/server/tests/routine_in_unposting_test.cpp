/*
 * Checks that IN_UnPosting takes back the whole posting of the document with Sys 101, or none of
 * it. The posting is summed up in a PostingTrace, which is read before and after the call and
 * compared as one value. A success brings all its numbers to zero. A refusal, whether by a rule or
 * by a failing write, must leave the trace as it was just before the call.
 */
#include "platform/server/tests/routine_document_fixture.h"

namespace tv::server::testing {
namespace {

constexpr const char* kUnpost = "NoResultCall \"DBA\".IN_UnPosting(?, ?, ?)";

// What posting GR1-2612-0001 left behind, as the demo holds it.
struct PostingTrace {
    std::int64_t movements = 0;
    std::int64_t journal_rows = 0;
    std::int64_t journals = 0;
    // The flag itself, 1 or 0, and not a number of rows.
    std::int64_t posted = 0;

    friend bool operator==(const PostingTrace&, const PostingTrace&) = default;
};

class InUnpostingTest : public DemoDocuments {
protected:
    static PostingTrace Trace()
    {
        // The order must follow the fields of PostingTrace: all four are of one type, so a swap
        // would still compile.
        return { Count("SELECT count(*) FROM INStockMovement WHERE SiteID = 'JKT' AND Sys = 101"),
            Count("SELECT count(*) FROM GLJournal WHERE SiteID = 'JKT' AND Sys = 101"),
            Count("SELECT count(*) FROM GLTrHdr WHERE SiteID = 'JKT' AND Sys = 101"),
            Count("SELECT Posted FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 101") };
    }
};

TEST_F(InUnpostingTest, TakesBackMovementsJournalAndFlag)
{
    // Makes sure there is a posting to take back; otherwise the zeros expected below would prove
    // nothing.
    ASSERT_EQ(Trace(), (PostingTrace { 2, 2, 1, 1 }));
    EXPECT_EQ(Call(kUnpost, { Value("JKT"), Value(101), Login() }), "");
    EXPECT_EQ(Trace(), (PostingTrace { 0, 0, 0, 0 }));
    EXPECT_EQ(Text("SELECT Changed_by FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 101"), "CLERK");
    EXPECT_EQ(Count("SELECT count(*) FROM INStockMovement"), 0) << "no other document's movements go";
}

struct RefusalCase {
    const char* name;
    // A list, since some refusals need two rows that belong together, such as a document that
    // names an invoice and the posted invoice itself.
    std::vector<const char*> prepare;
    const char* refusal;
};

class InUnpostingRefusalTest
    : public InUnpostingTest
    , public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(InUnpostingRefusalTest, LeavesThePostingWhole)
{
    for (const char* statement : GetParam().prepare) {
        Exec(statement);
    }
    // Taken after the preparation, which can change the trace: not_posted starts with a flag of 0
    // while its movements and journal are still there.
    const PostingTrace before = Trace();
    const std::string failure = Call(kUnpost, { Value("JKT"), Value(101), Login() });
    EXPECT_NE(failure.find(GetParam().refusal), std::string::npos) << failure;
    EXPECT_EQ(Trace(), before);
}

// The related records are found by their numbers: the header's InvoiceNo matches the TRNo of
// RPTransHdr, and a line's FA_No matches the TRNo of FA_Trans. The closed period is 202611, the
// month before the fixture's clock. In header_write_fails no rule is broken, but the trigger
// aborts the header update, so movements and journal must survive as well.
INSTANTIATE_TEST_SUITE_P(Refusals, InUnpostingRefusalTest,
    ::testing::Values(
        RefusalCase { "not_posted", { "UPDATE INTransHdr SET Posted = 0 WHERE Sys = 101" }, "is not posted" },
        RefusalCase { "journal_posted", { "UPDATE GLTrHdr SET Posted = 1 WHERE Sys = 101" }, "posted in the ledger" },
        RefusalCase { "invoice_posted",
            { "UPDATE INTransHdr SET InvoiceNo = 'INV-2612-0001' WHERE Sys = 101",
                "INSERT INTO RPTransHdr (SiteID, Sys, TRNo, Transcode, Posted, Void_) "
                "VALUES ('JKT', 1, 'INV-2612-0001', 1, 1, 0)" },
            "INV-2612-0001" },
        RefusalCase { "fixed_asset_posted",
            { "UPDATE INTransDtl SET FA_No = 'FA-001' WHERE Sys = 101 AND LineNo = 2",
                "INSERT INTO FA_Trans (SiteID, Sys, Transcode, TRNo, Approved, Posted) "
                "VALUES ('JKT', 1, 1, 'FA-001', 1, 1)" },
            "fixed-asset" },
        RefusalCase { "closed_period", { "UPDATE INTransHdr SET PeriodID = 202611 WHERE Sys = 101" }, "not open" },
        RefusalCase { "header_write_fails",
            { "CREATE TRIGGER DBA.refuse_header_update BEFORE UPDATE ON INTransHdr "
              "BEGIN SELECT RAISE(ABORT, 'the header is locked'); END" },
            "the header is locked" }),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

// The counterpart of fixed_asset_posted: the addition is approved in both, but here Posted is
// NULL, which counts as not posted and lets the call through.
TEST_F(InUnpostingTest, AFixedAssetAdditionNotYetPostedDoesNotHoldTheDocument)
{
    Exec("UPDATE INTransDtl SET FA_No = 'FA-002' WHERE Sys = 101 AND LineNo = 1");
    Exec("INSERT INTO FA_Trans (SiteID, Sys, Transcode, TRNo, Approved, Posted) VALUES ('JKT', 2, 1, 'FA-002', 1, "
         "NULL)");
    EXPECT_EQ(Call(kUnpost, { Value("JKT"), Value(101), Login() }), "");
    EXPECT_EQ(Trace(), (PostingTrace { 0, 0, 0, 0 }));
}

} // namespace
} // namespace tv::server::testing
