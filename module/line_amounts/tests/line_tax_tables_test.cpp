/*
 * Checks how a line's tax group is found in the tables and what CalcLineTax then does to the line
 * buffer. Each test sets INT4 and INT2, calls CalcLineTax and looks at three results: the amounts
 * written to INT2, the rows returned and the refusal text. The rows are only returned;
 * StoreLineTaxRows has to be called to write them. Absent rows mean that nothing was computed,
 * while present but empty rows mean a line without tax.
 */
#include "module/line_amounts/line_tax_tables.h"
#include "module/line_amounts/tests/fake_conversions.h"
#include "module/line_amounts/tests/line_tables_fixture.h"
#include "platform/volre/records.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {
namespace {

using namespace line_amounts;

// The demo's VAT10 group (VAT at 10 %, whole rupiah) and NOTAX group (VAT at 0 %); supplier S003 takes VALVE-US
// without tax, and the setting that lets the supplier's group count is on.
class LineTaxTables : public LineTablesTest {
protected:
    void SetUp() override
    {
        LineTablesTest::SetUp();
        // Gross less discount is 1100, which gives 110 of VAT exclusive or 100 inclusive.
        INT2.GrossAmt = Decimal(1200);
        INT2.DiscAmt = Decimal(100);
        INT2.Rounding = Decimal(0);
    }

    static std::vector<TaxRow> Stored() { return StoredLineTaxRows("JKT", 9, 1); }
};

struct TaxTableCase {
    std::string name;
    std::string mode;
    std::string supplier;
    std::string item;
    std::string order_no;
    // 0 means that no order line is given; the item's group then applies even if an order number
    // is present.
    Long order_line;
    // "1" lets the supplier's tax group for the item count, "0" passes over it.
    std::string supplier_setting;
    Decimal taxable;
    Decimal tax;
    Decimal net;
    std::vector<TaxRow> rows;
};

// The order line's group comes first, then the supplier's, then the item's. For S003 and VALVE-US
// the supplier's group brings the tax to 0, but naming an order line or switching the setting off
// brings back 110. A rate of 0 leaves no row, and an empty or unknown item is untaxed without a
// refusal.
TEST_F(LineTaxTables, TheLinesGroupAndModeGiveItsAmountsAndRows)
{
    const std::vector<TaxTableCase> cases {
        { "exclusive", "E", "S001", "BTL-500", "", 0, "1", 1100, 110, 1210, { { "VAT", 110 } } },
        { "inclusive", "I", "S001", "BTL-500", "", 0, "1", 1000, 100, 1100, { { "VAT", 100 } } },
        { "no tax", "N", "S001", "BTL-500", "", 0, "1", 1100, 0, 1100, {} },
        { "supplier's group", "E", "S003", "VALVE-US", "", 0, "1", 1100, 0, 1100, {} },
        { "order line's group first", "E", "S003", "VALVE-US", "PO-2612-001", 1, "1", 1100, 110, 1210,
            { { "VAT", 110 } } },
        { "supplier's group switched off", "E", "S003", "VALVE-US", "", 0, "0", 1100, 110, 1210, { { "VAT", 110 } } },
        { "order without line takes the item's", "E", "S001", "BTL-500", "PO-2612-003", 0, "1", 1100, 110, 1210,
            { { "VAT", 110 } } },
        { "no item", "E", "S001", "", "", 0, "1", 1100, 0, 1100, {} },
        { "unknown item inclusive", "I", "S001", "NO-SUCH", "", 0, "1", 1100, 0, 1100, {} },
    };
    for (const TaxTableCase& each : cases) {
        SCOPED_TRACE(each.name);
        SetConfig(std::string(kUseSupplierTaxGroupSetting), each.supplier_setting);
        INT4.TaxCalc = each.mode;
        INT4.SuppID = each.supplier;
        INT2.OrderNo = each.order_no;
        INT2.OrderLineNo = each.order_line;
        // The 1s match none of the expected amounts, so a value that CalcLineTax failed to write,
        // even a 0, would show.
        INT2.Taxable = Decimal(1);
        INT2.TaxAmt = Decimal(1);
        INT2.NetAmt = Decimal(1);
        const LineTaxOutcome outcome = CalcLineTax(INT2, INT4, each.item);
        EXPECT_EQ(outcome.refusal, "");
        EXPECT_EQ(Decimal(INT2.Taxable), each.taxable);
        EXPECT_EQ(Decimal(INT2.TaxAmt), each.tax);
        EXPECT_EQ(Decimal(INT2.NetAmt), each.net);
        ASSERT_TRUE(outcome.rows.has_value());
        EXPECT_EQ(*outcome.rows, each.rows);
    }
    // None of these cases, the unknown item included, may put a message box before the operator.
    EXPECT_TRUE(m_display.boxes.empty());
}

TEST_F(LineTaxTables, TwoRatesOfOneInclusiveGroupShareTheRateSum)
{
    // A RoundUnit of 10000 is 1 and a Rate of 20000 is 2 %. Together with VAT the sum is 12 %, so
    // 1120 holds 1000 taxable, 100 of VAT and 20 of LUX.
    Exec("INSERT INTO ZVTaxType (ID, Description, RoundUnit, UseMinBase, MinBase, TaxCOA) VALUES "
         "('LUX', 'Luxury', 10000, 0, 0, 1402)");
    Exec("INSERT INTO INTaxDetail (ID, TaxTypeID, Rate) VALUES ('VAT10', 'LUX', 20000)");
    INT4.TaxCalc = "I";
    INT2.GrossAmt = Decimal(1120);
    INT2.DiscAmt = Decimal(0);
    const LineTaxOutcome outcome = CalcLineTax(INT2, INT4, "BTL-500");
    ASSERT_TRUE(outcome.rows.has_value());
    EXPECT_EQ(Decimal(INT2.Taxable), 1000);
    EXPECT_EQ(Decimal(INT2.TaxAmt), 120);
    EXPECT_EQ(Decimal(INT2.NetAmt), 1120);
    EXPECT_EQ(*outcome.rows, (std::vector<TaxRow> { { "VAT", 100 }, { "LUX", 20 } }));
}

TEST_F(LineTaxTables, ATaxTypeThatCannotBeReadRefusesTheComputation)
{
    // Only the group's detail row is added and not the tax type itself, which makes the type
    // unreadable.
    Exec("INSERT INTO INTaxDetail (ID, TaxTypeID, Rate) VALUES ('VAT10', 'LUX', 20000)");
    INT2.Taxable = Decimal(7);
    INT2.TaxAmt = Decimal(8);
    INT2.NetAmt = Decimal(9);
    const LineTaxOutcome outcome = CalcLineTax(INT2, INT4, "BTL-500");
    EXPECT_EQ(outcome.refusal, "Tax type LUX of tax group VAT10 is not available.");
    EXPECT_FALSE(outcome.rows.has_value());
    // After a refusal the buffer keeps its previous amounts, although VAT alone could have been
    // computed.
    EXPECT_EQ(Decimal(INT2.Taxable), 7);
    EXPECT_EQ(Decimal(INT2.TaxAmt), 8);
    EXPECT_EQ(Decimal(INT2.NetAmt), 9);
}

// The refusal stays empty here, so a caller learns only from the absent rows that no amounts were
// set.
TEST_F(LineTaxTables, AnUnknownTaxModeChangesNothing)
{
    INT4.TaxCalc = "X";
    INT2.NetAmt = Decimal(9);
    const LineTaxOutcome outcome = CalcLineTax(INT2, INT4, "BTL-500");
    EXPECT_FALSE(outcome.rows.has_value());
    EXPECT_EQ(outcome.refusal, "");
    EXPECT_EQ(Decimal(INT2.NetAmt), 9);
}

TEST_F(LineTaxTables, AnOrderTaxGroupThatCannotBeReadIsToldAndCountsAsNone)
{
    // Dropping the table makes the read of the order line's group fail, which is different from
    // finding no such line.
    Exec("DROP TABLE PSTransDtl");
    INT2.OrderNo = "PO-2612-001";
    INT2.OrderLineNo = 1;
    const LineTaxOutcome outcome = CalcLineTax(INT2, INT4, "BTL-500");
    ASSERT_EQ(m_display.boxes.size(), 1U);
    EXPECT_EQ(m_display.boxes[0].title, "Error");
    ASSERT_TRUE(outcome.rows.has_value());
    // The item's own group would give 110 here. After a failed read it is not used in its place,
    // and the line counts as untaxed.
    EXPECT_TRUE(outcome.rows->empty());
    EXPECT_EQ(Decimal(INT2.TaxAmt), 0);
    EXPECT_EQ(Decimal(INT2.NetAmt), 1100);
}

TEST_F(LineTaxTables, RowsAreWrittenOnlyWhenTheLineIsStored)
{
    const LineTaxOutcome outcome = CalcLineTax(INT2, INT4, "BTL-500");
    ASSERT_TRUE(outcome.rows.has_value());
    // A line that is cancelled now leaves no row behind.
    EXPECT_TRUE(Stored().empty());

    // The rows stored first stand for an earlier state of the line. Storing the new outcome must
    // remove LUX and OLD and not merely add VAT.
    ASSERT_TRUE(StoreLineTaxRows("JKT", 9, 1, { { "LUX", 5 }, { "OLD", 3 } }));
    ASSERT_TRUE(StoreLineTaxRows("JKT", 9, 1, *outcome.rows));
    EXPECT_EQ(Stored(), (std::vector<TaxRow> { { "VAT", 110 } }));
    // Another line's rows stay.
    ASSERT_TRUE(StoreLineTaxRows("JKT", 9, 2, { { "VAT", 1 } }));

    INT4.TaxCalc = "N";
    const LineTaxOutcome untaxed = CalcLineTax(INT2, INT4, "BTL-500");
    ASSERT_TRUE(untaxed.rows.has_value());
    ASSERT_TRUE(StoreLineTaxRows("JKT", 9, 1, *untaxed.rows));
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(StoredLineTaxRows("JKT", 9, 2), (std::vector<TaxRow> { { "VAT", 1 } }));
}

} // namespace
} // namespace tv::testing
