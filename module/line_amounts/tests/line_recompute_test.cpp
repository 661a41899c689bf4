/*
 * Checks that a whole document's stored lines are recomputed when its tax mode or currency
 * changes, and that one line in the buffer is recomputed after an edit. The fixture stores a
 * header and two lines; a test then changes INT4, the header buffer, and passes it to
 * RecomputeDocumentLines together with the currency the stored prices are in. Results are read
 * back from INTransDtl and the tax rows, not from the buffers. RecalcLineAmounts, in contrast,
 * works on INT2 directly.
 */
#include "module/line_amounts/line_recompute.h"
#include "module/line_amounts/line_terms.h"
#include "module/line_amounts/tests/fake_conversions.h"
#include "module/line_amounts/tests/line_tables_fixture.h"
#include "platform/sql/transaction.h"
#include "platform/volre/records.h"
#include "tests/support/sql_helpers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {
namespace {

using namespace line_amounts;

// Document JKT 9 in rupiah, taxed exclusively, with two lines: 2 BOX of BTL-500 at 20,000 with 10 % off, and
// 5 PCS of CAP-28 at 1,000 with 500 typed off and a rounding of 10.
class RecomputeLines : public LineTablesTest {
protected:
    void SetUp() override
    {
        // The base creates the database and fills INT4 for the same site and Sys, so it has to run
        // before the inserts.
        LineTablesTest::SetUp();
        Exec("INSERT INTO INTransHdr (SiteID, Sys, TransCode, TrNo, CurrencyID, XRPeriod, TaxCalc) "
             "VALUES ('JKT', 9, 1, 'RCV-TEST', 'IDR', 202612, 'E')");
        // Numbers are stored as integers with four decimal places: a QT of 20000 is 2 and a
        // UnitPrice of 200000000 is 20,000. The tax and net columns are left out, so what the
        // tests find there comes from the recomputation.
        Exec("INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, QT, UnitID, Qty, UnitPrice, DiscPct_, "
             "DiscPct, GrossAmt, DiscAmt, Rounding, LineType) VALUES "
             "('JKT', 9, 1, 1, 'BTL-500', 20000, 'BOX', 240000, 200000000, 1, 100000, 400000000, 40000000, 0, 'N'), "
             "('JKT', 9, 2, 1, 'CAP-28', 50000, 'PCS', 50000, 10000000, 0, 0, 50000000, 5000000, 100000, 'N')");
        // At 10,000 rupiah to the dollar the prices restate without a remainder. It has to be set
        // before Get(), which copies the rates.
        m_fake.currency_rates["USD"] = 10000;
    }

    struct StoredLine {
        Decimal unit_price, gross, discount, taxable, tax, rounding, net;
    };

    static StoredLine Line(Long line_no)
    {
        // A column name cannot be a bound parameter, so it is joined into the text while the line
        // number is bound. When the query finds nothing the column reads as 0.
        auto column = [line_no](const std::string& name) {
            const auto found
                = QueryScalar("SELECT " + name + " FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 9 AND LineNo = ?",
                    { Value(line_no) });
            return found ? Decimal::FromUnits(found->integer, 4) : Decimal();
        };
        return { column("UnitPrice"), column("GrossAmt"), column("DiscAmt"), column("Taxable"), column("TaxAmt"),
            column("Rounding"), column("NetAmt") };
    }

    static void ExpectLine(Long line_no, const StoredLine& expected)
    {
        SCOPED_TRACE("line " + std::to_string(line_no));
        const StoredLine got = Line(line_no);
        EXPECT_EQ(got.unit_price, expected.unit_price);
        EXPECT_EQ(got.gross, expected.gross);
        EXPECT_EQ(got.discount, expected.discount);
        EXPECT_EQ(got.taxable, expected.taxable);
        EXPECT_EQ(got.tax, expected.tax);
        EXPECT_EQ(got.rounding, expected.rounding);
        EXPECT_EQ(got.net, expected.net);
    }

    FakeConversions m_fake;
};

TEST_F(RecomputeLines, ANewTaxModeRetaxesEveryLineWithItsRows)
{
    INT4.TaxCalc = "I";
    INT2.LineNo = 77;
    EXPECT_EQ(RecomputeDocumentLines(m_fake.Get(), INT4, "IDR"), "");
    // VAT of 36,000 inclusive is 3,272.73, rounded to the whole rupiah.
    ExpectLine(1, { 20000, 40000, 4000, 32727, 3273, 0, 36000 });
    // 4,500 inclusive holds 409.09 of VAT, rounded to 409, which leaves 4,091. The rounding of 10
    // is added to the net only.
    ExpectLine(2, { 1000, 5000, 500, 4091, 409, 10, 4510 });
    EXPECT_EQ(StoredLineTaxRows("JKT", 9, 1), (std::vector<TaxRow> { { "VAT", 3273 } }));
    EXPECT_EQ(StoredLineTaxRows("JKT", 9, 2), (std::vector<TaxRow> { { "VAT", 409 } }));
    // The form's line buffer is as it was.
    EXPECT_EQ(INT2.LineNo, 77);
}

TEST_F(RecomputeLines, AnAcceptedTermRecomputesGrossDiscountAndTax)
{
    INT2.ItemID = "BTL-500";
    INT2.UnitPrice = Decimal(100);
    INT2.DiscPct_ = kDiscountByPercentages;
    INT2.DiscPct = Decimal(10);
    INT2.DiscPct2 = Decimal(10);
    // The 10 is the price base: 100 * 10 is 1000, the cascade takes 100 and 90, and 10 % tax on
    // 810 gives 81.
    ASSERT_TRUE(RecalcLineAmounts(INT2, INT4, 10).rows.has_value());
    EXPECT_EQ(Decimal(INT2.GrossAmt), 1000);
    EXPECT_EQ(Decimal(INT2.DiscAmt), 190);
    EXPECT_EQ(Decimal(INT2.Taxable), 810);
    EXPECT_EQ(Decimal(INT2.TaxAmt), 81);
    EXPECT_EQ(Decimal(INT2.NetAmt), 891);

    // A typed discount stays as typed.
    INT2.DiscPct_ = kDiscountByAmount;
    // In this mode the percentages still in the buffer are ignored: 1000 - 50 is 950, and 95 of
    // tax makes 1045.
    INT2.DiscAmt = Decimal(50);
    (void)RecalcLineAmounts(INT2, INT4, 10);
    EXPECT_EQ(Decimal(INT2.DiscAmt), 50);
    EXPECT_EQ(Decimal(INT2.NetAmt), 1045);
}

TEST_F(RecomputeLines, ANewCurrencyRestatesThePricesTheOperatorGave)
{
    // 100 stands for 0.01 with four decimal places, so the tax is rounded to cents; a step of 1
    // would lose these small amounts.
    Exec("UPDATE ZVTaxType SET RoundUnit = 100 WHERE ID = 'VAT'");
    INT4.CurrencyID = "USD";
    EXPECT_EQ(RecomputeDocumentLines(m_fake.Get(), INT4, "IDR"), "");
    ExpectLine(1, { 2, 4, D("0.4"), D("3.6"), D("0.36"), 0, D("3.96") });
    // The typed discount and the rounding are restated as well: 500 becomes 0.05 and 10 becomes
    // 0.001. The tax of 0.045 rounds up to 0.05.
    ExpectLine(2, { D("0.1"), D("0.5"), D("0.05"), D("0.45"), D("0.05"), D("0.001"), D("0.501") });
}

TEST_F(RecomputeLines, ARefusedTaxLeavesTheLinesToTheRollback)
{
    // The group now names a tax type that has no row in ZVTaxType, so its rounding and minimum
    // base cannot be read.
    Exec("INSERT INTO INTaxDetail (ID, TaxTypeID, Rate) VALUES ('VAT10', 'LUX', 20000)");
    const StoredLine before = Line(1);
    {
        // The block ends without a commit, and the line read afterwards must match the one read
        // before it.
        sql::Transaction transaction;
        ASSERT_TRUE(transaction.Begun().IsOk());
        EXPECT_EQ(RecomputeDocumentLines(m_fake.Get(), INT4, "IDR"),
            "Line 1: Tax type LUX of tax group VAT10 is not available.");
    }
    EXPECT_EQ(Line(1).taxable, before.taxable);
    EXPECT_TRUE(StoredLineTaxRows("JKT", 9, 1).empty());
}

} // namespace
} // namespace tv::testing
