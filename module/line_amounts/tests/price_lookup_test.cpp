/*
 * Checks which source a line's unit price comes from and how the price and its discount reach the
 * line's own unit and currency. SetUp adds price rows to the tables of the base fixture, Line
 * fills the shared record buffers and turns them into a lookup input, and Lookup runs the real
 * lookup on that input. State travels through the global buffers INT2, INT4 and INI26, so a test
 * that changes the header, such as its terms or its date, has to do so before it calls Line.
 */
#include "module/document_header/header_rules_support.h"
#include "module/line_amounts/price_lookup.h"
#include "module/line_amounts/tests/fake_conversions.h"
#include "module/line_amounts/tests/line_tables_fixture.h"
#include "platform/volre/records.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {
namespace {

using namespace line_amounts;

// Price list PL-TEST: version 1 for the first half of 2026, version 2 for the second; CAP-28 per PCS on terms
// N30 with breaks 0, 1, 10 and 50 in version 2 (prices 11, 10, 9, 8) and break 1 at 30 in version 1; a row in
// dollars on terms N45. SHEET is priced per its secondary unit BOX.
class PriceLookup : public LineTablesTest {
protected:
    void SetUp() override
    {
        // The base class goes first because the inserts below run against the database it
        // prepares.
        LineTablesTest::SetUp();
        Exec(
            "INSERT INTO INPriceMaster (PriceID, VersionNo, Description, FromDate, ToDate, Held_) VALUES "
            "('PL-TEST', 1, 'H1', '2026-01-01', '2026-06-30', 0), ('PL-TEST', 2, 'H2', '2026-07-01', '2026-12-31', 0)");
        // Quantities, prices and discounts are stored times 10,000: the fourth row is break 50 at
        // price 8 with 0.5 off per unit. The BTL-500 row at 999 and the SHEET row per PCS at 99
        // are there to be passed over; a test that gets either number took the price list where an
        // order line or last price was due, or the wrong unit's row.
        Exec("INSERT INTO INPriceList (PriceID, VersionNo, ItemID, UnitID, Qty, TOP_ID, Price, CurrencyID, DiscPct_, "
             "DiscPct, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt) VALUES "
             "('PL-TEST', 2, 'CAP-28', 'PCS', 0, 'N30', 110000, 'IDR', 0, 0, 0, 0, 0, 0, 0), "
             "('PL-TEST', 2, 'CAP-28', 'PCS', 10000, 'N30', 100000, 'IDR', 1, 50000, 0, 0, 0, 0, 0), "
             "('PL-TEST', 2, 'CAP-28', 'PCS', 100000, 'N30', 90000, 'IDR', 1, 100000, 20000, 0, 0, 0, 0), "
             "('PL-TEST', 2, 'CAP-28', 'PCS', 500000, 'N30', 80000, 'IDR', 0, 0, 0, 0, 0, 0, 5000), "
             "('PL-TEST', 1, 'CAP-28', 'PCS', 10000, 'N30', 300000, 'IDR', 0, 0, 0, 0, 0, 0, 0), "
             "('PL-TEST', 2, 'CAP-28', 'PCS', 10000, 'N45', 20000, 'USD', 0, 0, 0, 0, 0, 0, 1000), "
             "('PL-TEST', 2, 'BTL-500', 'PCS', 10000, 'N30', 9990000, 'IDR', 0, 0, 0, 0, 0, 0, 0), "
             "('PL-TEST', 2, 'SHEET', 'BOX', 10000, 'N30', 1200000, 'IDR', 0, 0, 0, 0, 0, 0, 0), "
             "('PL-TEST', 2, 'SHEET', 'PCS', 10000, 'N30', 990000, 'IDR', 0, 0, 0, 0, 0, 0, 0)");
        // PriceByUnit2 is 1 and Unit2 is BOX, which ties this item to the price rows per BOX. Its
        // last price is 100, the value expected once the secondary unit is outside the unit set.
        Exec("INSERT INTO INItem (ItemID, Description, Barcode, ItemType, UnitSetID, UnitID, Unit2, PurchaseUnit, "
             "LastPrice, LastPriceCcy, Lot_, GL_GroupID, Tax_GroupID, VolumeItem, VolumeUnit, CostMethod, Blocked, "
             "TolerancePct, UpdateLastPrice, PriceByUnit2, LocationID, ABCClassID) VALUES ('SHEET', 'Sheet', 'SHEET', "
             "1, 'PCBOX', 'PCS', 'BOX', 'BOX', 1000000, 'IDR', 0, 'RAW', 'VAT10', 0, '', 'AVERAGE', 0, 0, 0, 1, "
             "'JKT-A01', 'C')");
        INT4.PriceID = "PL-TEST";
        // Stays open for the whole test, since Lookup hands it to LookupUnitPrice for the cases
        // priced from an order line.
        Access::VSO_OUTSTANDING2.Open();
    }

    void TearDown() override
    {
        // Closed before the base class takes down what the file was opened on.
        Access::VSO_OUTSTANDING2.Close();
        LineTablesTest::TearDown();
    }

    // The line of `item` in `unit` with the item read into its buffer, as the line form has it.
    static PriceLookupInput Line(const std::string& item, const std::string& unit, Decimal qt, Decimal base)
    {
        // The file is needed only for the fetch: the row stays in INI26 after the close. The check
        // is an EXPECT because ASSERT cannot be used in a function that returns a value, so a
        // missing item fails the test but still yields an input.
        Access::INITEM.Open();
        INI26.ItemID = item;
        EXPECT_EQ(Access::INITEM.TryFetch(INI26.KEY1), 0) << item;
        Access::INITEM.Close();
        INT2.ItemID = item;
        INT2.UnitID = unit;
        INT2.QT = qt;
        // Of reads the three buffers here, so whatever the input takes from them has to be set
        // above. The fields below are defaults for the usual case, version 2 with the price list
        // on, and tests overwrite them in the returned input.
        PriceLookupInput input = PriceLookupInput::Of(INT2, INT4, INI26);
        input.price_base_qty = base;
        input.price_version = 2;
        input.use_price_list = true;
        input.unit2_in_unit_set = true;
        return input;
    }

    static std::optional<PriceQuote> Lookup(const PriceLookupInput& input)
    {
        return LookupUnitPrice(SiblingConversions(), input, Access::VSO_OUTSTANDING2);
    }
};

TEST_F(PriceLookup, TheGreatestBreakNotAboveTheBaseQuantityWins)
{
    // A row with break_qty 0 expects no quote at all, so its price is not compared.
    struct Case {
        Decimal base;
        Decimal break_qty; // 0: no row
        Decimal price;
    };

    // The values sit on both sides of the breaks: 9.9999 still takes break 1 while 10 takes break
    // 10, and 1000 shows that the last break has no upper end.
    const std::vector<Case> cases {
        { 0, 1, 10 }, // a base of 0 counts as 1
        { D("0.5"), 0, 0 }, // only the break 0 lies below, and it never counts
        { 1, 1, 10 },
        { D("9.9999"), 1, 10 },
        { 10, 10, 9 },
        { 49, 10, 9 },
        { 1000, 50, 8 },
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.base.ToText());
        const PriceLookupInput input = Line("CAP-28", "PCS", each.base, each.base);
        EXPECT_EQ(PriceListBreak(input), each.break_qty);
        const auto quote = Lookup(input);
        // A break of 0 and an empty quote have to go together: for base 0.5 PriceListBreak gives 0
        // and Lookup gives nothing.
        ASSERT_EQ(quote.has_value(), !each.break_qty.IsZero());
        if (quote) {
            EXPECT_EQ(quote->source, PriceSource::PriceList);
            EXPECT_EQ(quote->break_qty, each.break_qty);
            EXPECT_EQ(quote->terms.unit_price, each.price);
        }
    }
}

TEST_F(PriceLookup, ABreakThatCannotBeReadIsToldAndFindsNothing)
{
    // With the table gone the read itself fails, which differs from a list without a matching row:
    // the result is 0 in both cases, but here the operator is told.
    Exec("DROP TABLE INPriceList");
    const PriceLookupInput input = Line("CAP-28", "PCS", 12, 12);
    EXPECT_EQ(PriceListBreak(input), 0);
    // Counted before Lookup runs, so the single box is the one PriceListBreak caused.
    ASSERT_EQ(m_display.boxes.size(), 1U);
    EXPECT_EQ(m_display.boxes[0].title, "File Error");
    EXPECT_FALSE(Lookup(input).has_value());
}

TEST_F(PriceLookup, PriceListRowsGiveTheirTermsInTheDocumentCurrency)
{
    // A base of 12 falls under break 10: the stored 90000 is price 9, and 100000 and 20000 are the
    // percentages 10 and 2.
    const auto percentages = Lookup(Line("CAP-28", "PCS", 12, 12));
    ASSERT_TRUE(percentages.has_value());
    EXPECT_EQ(percentages->terms, (PriceTerms { 9, kDiscountByPercentages, { 10, 2, 0, 0, 0 }, 0 }));

    // The row's discount amount is per unit: times the price base.
    const auto amount = Lookup(Line("CAP-28", "PCS", 60, 60));
    // Base 60 reaches break 50, whose 0.5 per unit gives 0.5 x 60 = 30.
    ASSERT_TRUE(amount.has_value());
    EXPECT_EQ(amount->terms, (PriceTerms { 8, kDiscountByAmount, {}, 30 }));

    // Set before Line, which copies the header into the input. With the same list, version and
    // item, the terms alone now select the row in dollars.
    INT4.TOP_ID = "N45";
    const auto dollars = Lookup(Line("CAP-28", "PCS", 3, 3));
    ASSERT_TRUE(dollars.has_value());
    EXPECT_EQ(dollars->terms.unit_price, 31700); // 2 USD at 15,850
    EXPECT_EQ(dollars->terms.discount_amount, 4755); // 0.1 USD x 3
}

TEST_F(PriceLookup, TheVersionOfTheDocumentDateGivesThePrice)
{
    // FindPriceVersion needs the price master open to look up the version by the document date in
    // INT4.
    Access::INPRICEMASTER.Open();

    struct Case {
        Date date;
        Long version;
        Decimal price;
    };

    for (const Case& each :
        { Case { Date::FromYmd(2026, 3, 15), 1, 30 }, Case { Date::FromYmd(2026, 12, 20), 2, 10 } }) {
        INT4.TrDate = each.date;
        const auto version = document_header::rules::FindPriceVersion("PL-TEST");
        ASSERT_EQ(version.version, each.version)
            << (m_display.boxes.empty() ? std::string() : m_display.boxes.back().text);
        // Line presets version 2, so the version found has to replace it; otherwise the March case
        // would get 10 instead of 30.
        PriceLookupInput input = Line("CAP-28", "PCS", 2, 2);
        input.price_version = version.version;
        const auto quote = Lookup(input);
        ASSERT_TRUE(quote.has_value());
        EXPECT_EQ(quote->terms.unit_price, each.price);
    }
    Access::INPRICEMASTER.Close();
}

TEST_F(PriceLookup, AnItemPricedPerSecondaryUnitTakesThatUnitsRow)
{
    // The line is 24 PCS, but its price base is 2, counted in BOX. The answer is the BOX row's 120
    // as it stands, neither restated to 10 per PCS nor taken from the PCS row at 99.
    const auto quote = Lookup(Line("SHEET", "PCS", 24, 2));
    ASSERT_TRUE(quote.has_value());
    EXPECT_EQ(quote->terms.unit_price, 120);
}

TEST_F(PriceLookup, SourcesInTheirOrderOfPrecedence)
{
    struct Case {
        std::string name;
        bool use_order;
        bool use_price_list;
        std::string item;
        std::string line_type;
        Long order_line;
        bool unit2_in_set;
        PriceSource source;
        std::optional<Decimal> price; // nothing: the line's price stays
    };

    // BTL-500 is ordered per BOX at 17,500 on PO-2612-001 line 1; its last price is 17,500 per BOX too.
    const std::vector<Case> cases {
        { "order line before price list", true, true, "BTL-500", "N", 1, true, PriceSource::OrderLine, D("1458.3333") },
        { "order line not found", true, true, "BTL-500", "N", 99, true, PriceSource::OrderLine, std::nullopt },
        { "trailer without order line", true, true, "CAP-28", "T", 0, true, PriceSource::PriceList, 10 },
        { "price list", false, true, "CAP-28", "N", 0, true, PriceSource::PriceList, 10 },
        { "last price per line unit", false, false, "BTL-500", "N", 0, true, PriceSource::LastPrice, D("1458.3333") },
        { "secondary unit outside the set", false, true, "SHEET", "N", 0, false, PriceSource::LastPrice, 100 },
        { "price list without item", false, true, "", "N", 0, true, PriceSource::None, std::nullopt },
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Line expects its fetch to succeed, so the case without an item still reads CAP-28 into
        // the buffer; only the number in the input is blanked afterwards.
        PriceLookupInput input = Line(each.item.empty() ? "CAP-28" : each.item, "PCS", 1, 1);
        input.item_id = each.item;
        input.use_order = each.use_order;
        input.use_price_list = each.use_price_list;
        input.line_type = each.line_type;
        // Line number 0 marks a case without an order, so its order number is left empty as well.
        input.order_no = each.order_line == 0 ? "" : "PO-2612-001";
        input.order_line_no = each.order_line;
        input.unit2_in_unit_set = each.unit2_in_set;
        EXPECT_EQ(ChoosePriceSource(input), each.source);
        const auto quote = Lookup(input);
        ASSERT_EQ(quote.has_value(), each.price.has_value());
        if (quote) {
            EXPECT_EQ(quote->terms.unit_price, *each.price);
        }
    }
}

TEST_F(PriceLookup, AnOrderLinePriceIsRestatedInTheLinesUnitAndCurrency)
{
    // Ordered in dollars: 1.20 per BOX, with 60 dollars off the 100 boxes (0.05 per piece).
    Exec("UPDATE PSTransHdr SET CurrencyID = 'USD' WHERE TRNo = 'PO-2612-001'");
    // Stored times 10,000 like the price list: 12000 is 1.20 and 600000 is 60.
    Exec("UPDATE PSTransDtl SET UnitPrice = 12000, DiscAmt = 600000 WHERE SiteID = 'JKT' AND Sys = 1 AND LineNo = 1");
    PriceLookupInput input = Line("BTL-500", "PCS", 24, 24);
    input.use_order = true;
    input.order_no = "PO-2612-001";
    input.order_line_no = 1;
    const auto quote = Lookup(input);
    ASSERT_TRUE(quote.has_value());
    // The unit comes first, then the currency: 1.20 / 12 = 0.10, and 0.10 x 15,850 = 1,585. The
    // discount is spread over 100 x 12 = 1,200 pieces, 0.05 each or 792.50 after conversion, and
    // then multiplied by this line's 24 pieces.
    EXPECT_EQ(quote->terms.unit_price, 1585); // 0.10 USD per piece
    EXPECT_EQ(quote->terms.discount_amount, 19020); // 24 pieces at 792.50
}

} // namespace
} // namespace tv::testing
