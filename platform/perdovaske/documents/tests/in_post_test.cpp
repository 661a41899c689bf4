/*
 * Runs IN_POST on the demo documents and reads back the stock movements, the journal and both
 * headers to see what a posting leaves behind. The success tests compare whole result strings, so
 * an additional row or a changed line order fails them. The refusal cases share one body, which
 * notes the tables before the call and expects them unchanged after it. Quantities and amounts are
 * compared as stored, in units of 1/10000, so 80 pieces read as 800000.
 */
#include "platform/perdovaske/documents/document_procedures.h"
#include "platform/perdovaske/documents/tests/document_fixture.h"

namespace tv::testing {
namespace {

class InPostTest : public DemoDocumentTest {
protected:
    // The inner SELECT sorts by LineNo before group_concat joins the rows, so the expected strings
    // can rely on the line order.
    static std::string Movements(Long sys)
    {
        return Text(
            "SELECT group_concat(LineNo || ' ' || TransCode || ' ' || TrNo || ' ' || ItemID || ' ' || LocationID "
            "|| ' ' || Qty || ' ' || Value, ';') FROM (SELECT * FROM INStockMovement WHERE SiteID = 'JKT' "
            "AND Sys = ? ORDER BY LineNo)",
            { Value(sys) });
    }

    static std::string Journal(Long sys)
    {
        return Text("SELECT group_concat(LineNo || ' ' || COAID || ' ' || Debit || ' ' || Credit, ';') FROM (SELECT * "
                    "FROM GLJournal WHERE SiteID = 'JKT' AND Sys = ? ORDER BY LineNo)",
            { Value(sys) });
    }
};

TEST_F(InPostTest, PostsAReceiptInTheEntitysCurrency)
{
    ASSERT_TRUE(IN_POST("JKT", 103));
    EXPECT_TRUE(m_boxes.boxes.empty());
    // 80 valves at 12.50 USD, at 15,850 IDR the dollar.
    EXPECT_EQ(Movements(103), "1 1 GRP-2612-0001 VALVE-US JKT-A01 800000 158500000000");
    // 1,000 USD x 15,850 = 15,850,000 IDR, stored as 158500000000. Debit and credit carry the same
    // amount, which keeps the entry in balance.
    EXPECT_EQ(Journal(103), "1 1301 158500000000 0;2 2101 0 158500000000");
    // The journal header shares Sys and TrNo with the inventory document. Its Posted is still 0:
    // posting the document does not post the journal entry itself.
    EXPECT_EQ(
        Text("SELECT TrNo || ' ' || TrDate || ' ' || PeriodID || ' ' || EntityID || ' ' || Module || ' ' || Posted "
             "FROM GLTrHdr WHERE SiteID = 'JKT' AND Sys = 103"),
        "GRP-2612-0001 2026-12-15 202612 PTA IN 0");
    EXPECT_EQ(Text("SELECT Posted || ' ' || Changed_by FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 103"), "1 CLERK");
}

TEST_F(InPostTest, PostsAPurchaseReturnOutOfStock)
{
    ASSERT_TRUE(IN_POST("JKT", 201));
    // Goods going out have a negative quantity and value: 60 pieces worth 87,500 IDR. The journal
    // amounts stay positive and the two accounts change sides instead.
    EXPECT_EQ(Movements(201), "1 2 RT-2612-0001 BTL-500 JKT-A01 -600000 -875000000");
    EXPECT_EQ(Journal(201), "1 2101 875000000 0;2 1301 0 875000000");
}

TEST_F(InPostTest, TrailerLinesAddToTheJournalButMoveNoGoods)
{
    // The trailer line nets 500000 - 100000 = 400000, or 40 USD. At 15,850 that is 634,000 IDR,
    // stored as 6340000000, and 158500000000 + 6340000000 gives the 164840000000 expected in the
    // journal.
    Exec("INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, PeriodID, LocationID, QT, UnitID, Qty, "
         "GrossAmt, DiscAmt, InvDiscAmt, NetAmt, LineType) VALUES ('JKT', 103, 2, 1, 'FRT', 202612, '', 10000, "
         "'PCS', 10000, 500000, 100000, 0, 400000, 'T')");
    ASSERT_TRUE(IN_POST("JKT", 103));
    EXPECT_EQ(Movements(103), "1 1 GRP-2612-0001 VALVE-US JKT-A01 800000 158500000000");
    // 1,000 USD of valves and 40 USD of freight after its discount.
    EXPECT_EQ(Journal(103), "1 1301 164840000000 0;2 2101 0 164840000000");
}

TEST_F(InPostTest, EachLinePostsToItsOwnItemsLedgerGroup)
{
    // Gives the freight's group accounts of its own. With shared accounts the freight would merge
    // into 1301 and 2101, as in the test before, and a line posted to the wrong group would not
    // show.
    Exec("UPDATE INGLGroup SET InventoryCOA = 1302, AccruedCOA = 2102 WHERE ID = 'FREIGHT'");
    Exec("INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, PeriodID, LocationID, QT, UnitID, Qty, "
         "GrossAmt, DiscAmt, InvDiscAmt, NetAmt, LineType) VALUES ('JKT', 103, 2, 1, 'FRT', 202612, '', 10000, "
         "'PCS', 10000, 500000, 100000, 0, 400000, 'T')");
    // The valves once more after the freight line: their group's accounts again, not the freight's.
    Exec("CREATE TEMP TABLE again AS SELECT * FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 103 AND LineNo = 1");
    // The copy needs its own line number before it goes back into the same document.
    Exec("UPDATE temp.again SET LineNo = 3");
    Exec("INSERT INTO INTransDtl SELECT * FROM temp.again");
    ASSERT_TRUE(IN_POST("JKT", 103));
    EXPECT_EQ(Movements(103),
        "1 1 GRP-2612-0001 VALVE-US JKT-A01 800000 158500000000;3 1 GRP-2612-0001 VALVE-US JKT-A01 800000 "
        "158500000000");
    // Amounts are summed by account, even with another group's line in between: 2 x 158500000000 =
    // 317000000000 on 1301. The debits are numbered before the credits.
    EXPECT_EQ(Journal(103), "1 1301 317000000000 0;2 1302 6340000000 0;3 2101 0 317000000000;4 2102 0 6340000000");
}

// One refused posting: `prepare` holds the statements that spoil the document first, and `refusal`
// is a part of the message expected.
struct RefusalCase {
    const char* name;
    Long sys;
    std::vector<const char*> prepare;
    const char* refusal;
};

class InPostRefusalTest
    : public InPostTest
    , public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(InPostRefusalTest, TellsWhyAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    for (const char* statement : c.prepare) {
        Exec(statement);
    }
    const std::vector<Value> key { Value(c.sys) };
    // Taken after the preparing statements and before the call, so a difference can only come from
    // IN_POST. Comparing with empty strings would not do, as document 101 is already posted.
    const std::string movements = Movements(c.sys);
    const std::string journal = Journal(c.sys);
    const std::int64_t posted = Count("SELECT Posted FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", key);

    EXPECT_FALSE(IN_POST("JKT", c.sys));

    ASSERT_EQ(m_boxes.boxes.size(), 1U);
    EXPECT_EQ(m_boxes.boxes[0].title, "Post Inventory Transaction");
    EXPECT_EQ(m_boxes.boxes[0].icon, Icon::Stop);
    EXPECT_NE(m_boxes.boxes[0].text.find(c.refusal), std::string::npos) << m_boxes.boxes[0].text;
    EXPECT_EQ(Movements(c.sys), movements);
    EXPECT_EQ(Journal(c.sys), journal);
    // Document 101 has its journal header from the earlier posting; a refusal must neither add a
    // second one nor create one for the other documents.
    EXPECT_EQ(Count("SELECT count(*) FROM GLTrHdr WHERE SiteID = 'JKT' AND Sys = ?", key), c.sys == 101 ? 1 : 0);
    EXPECT_EQ(Count("SELECT Posted FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", key), posted);
}

// Most cases fail a check on the document or its data. In header_write_fails the trigger aborts
// the update of INTransHdr instead, so movements and journal rows written before that point must
// be gone again. The names become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Refusals, InPostRefusalTest,
    ::testing::Values(RefusalCase { "not_approved", 104, {}, "is not approved" },
        RefusalCase { "already_posted", 101, {}, "already been posted" }, RefusalCase { "void", 102, {}, "is void" },
        RefusalCase { "missing", 999, {}, "does not exist" },
        RefusalCase { "closed_period", 103, { "UPDATE INTransHdr SET PeriodID = 202611 WHERE Sys = 103" }, "not open" },
        RefusalCase { "item_without_ledger_group", 103,
            { "UPDATE INItem SET GL_GroupID = '' WHERE ItemID = 'VALVE-US'" }, "no ledger group" },
        RefusalCase { "no_exchange_rate", 103,
            { "DELETE FROM ZVXRate WHERE PeriodID = 202612 AND CurrencyID2 = 'USD'" }, "cannot be valued in IDR" },
        RefusalCase { "header_write_fails", 103,
            { "CREATE TRIGGER DBA.refuse_header_update BEFORE UPDATE ON INTransHdr "
              "BEGIN SELECT RAISE(ABORT, 'the header is locked'); END" },
            "the header is locked" }),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::testing
