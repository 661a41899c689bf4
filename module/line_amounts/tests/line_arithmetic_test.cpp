/*
 * Checks the arithmetic of a line from literal inputs, without database or form buffers. The
 * groups follow a line's own path: quantities and the price base, restated prices, the discount
 * cascade, the limits on typed terms and rounding, and last the tax. Most tests walk a table of
 * cases and name the current one with SCOPED_TRACE, so a failure points to its row. Conversions
 * come from the fake's fixed factors, which makes a unit absent from them, such as KG, a way to
 * provoke a conversion of 0.
 */
#include "module/line_amounts/line_discount.h"
#include "module/line_amounts/line_quantities.h"
#include "module/line_amounts/line_tax.h"
#include "module/line_amounts/price_limits.h"
#include "module/line_amounts/price_lookup.h"
#include "module/line_amounts/tests/fake_conversions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {
namespace {

using namespace line_amounts;

// ----- quantities -----

struct QuantityCase {
    std::string name;
    LineItem item;
    LineQuantities line;
    // Tells the conversion that the operator typed Qty2, which then has to survive instead of
    // being derived again.
    bool qty2_entered;
    Decimal qty;
    Decimal qty2;
    // The quantity the unit price is multiplied by; it follows QT, the measured volume or Qty2,
    // depending on the item.
    Decimal price_base;
    bool qty2_enabled;
};

// The inventory unit is PCS and the purchase unit BOX, so a line in either unit gives an easy
// factor of 12. All three flags start off, and a test switches on the one it is about.
LineItem Plain(std::string unit2 = "")
{
    return { "SET", "PCS", std::move(unit2), "BOX", false, false, false };
}

// The three zeros are the dimensions, which matter only to an item kept by volume. The last two
// arguments are the quantities the line already holds before the conversion.
LineQuantities Entered(std::string unit, Decimal qt, Decimal qty = 0, Decimal qty2 = 0)
{
    return { std::move(unit), qt, 0, 0, 0, qty, qty2 };
}

// QT counts the pieces and the dimensions give the size of one piece.
LineQuantities Measured(Decimal qt, Decimal length, Decimal width, Decimal height)
{
    return { "M3", qt, length, width, height, 0, 0 };
}

// The first flag makes the quantity a product of the dimensions: 2 pieces of 1.5 x 2 x 0.5 give 3
// M3. One dimension of 0 makes both the quantity and the price base 0.
LineItem Volume()
{
    return { "SET", "M3", "", "M3", true, false, false };
}

// A typed secondary quantity replaces Qty only when the secondary unit is also the inventory unit:
// 23.5 PCS typed for 2 BOX overrides the computed 24. With DOZ as secondary unit the typed 5
// stays, but Qty is still 24. In the other direction, 2 PCS of an item stocked in BOX are 2 / 12,
// kept as 0.1667. Qty2 is closed to entry when there is no secondary unit, when it equals the line
// unit, or when the item keeps lots.
TEST(ConvertLineQty, DerivesInventorySecondaryAndPriceBaseQuantities)
{
    // KG is unknown to the fake, so its conversion answers 0 and the 30 already on the line must
    // be kept. Since the item is priced per KG, that 30 is also the price base, in place of the 2
    // BOX.
    LineItem by_unit2 = Plain("KG");
    by_unit2.price_by_unit2 = true;
    LineItem with_lots = Plain("PCS");
    with_lots.keeps_lots = true;
    const std::vector<QuantityCase> cases {
        { "box to pieces", Plain(), Entered("BOX", 2), false, 24, 0, 2, false },
        { "pieces to a box of 12", Plain(), Entered("PCS", 2), false, 2, 0, 2, false },
        { "inventory unit box", { "SET", "BOX", "", "BOX", false, false, false }, Entered("PCS", 2), false, D("0.1667"),
            0, 2, false },
        { "volume", Volume(), Measured(2, D("1.5"), 2, D("0.5")), false, 3, 0, 3, false },
        { "volume with a dimension 0", Volume(), Measured(2, D("1.5"), 2, 0), false, 0, 0, 0, false },
        { "secondary unit is the line unit", Plain("BOX"), Entered("BOX", 2), false, 24, 2, 2, false },
        { "secondary unit is the inventory unit", Plain("PCS"), Entered("BOX", 2), false, 24, 24, 2, true },
        { "typed secondary quantity drives Qty", Plain("PCS"), Entered("BOX", 2, 24, D("23.5")), true, D("23.5"),
            D("23.5"), 2, true },
        { "lots keep the secondary entry closed", with_lots, Entered("BOX", 2), false, 24, 24, 2, false },
        { "secondary unit converted", Plain("DOZ"), Entered("BOX", 2), false, 24, 2, 2, true },
        { "secondary conversion 0 keeps Qty2", Plain("KG"), Entered("BOX", 2, 0, 7), false, 24, 7, 2, true },
        { "typed secondary quantity stays", Plain("DOZ"), Entered("BOX", 2, 24, 5), true, 24, 5, 2, true },
        { "priced per secondary unit", by_unit2, Entered("BOX", 2, 0, 30), false, 24, 30, 30, true },
    };
    const FakeConversions fake;
    for (const QuantityCase& each : cases) {
        SCOPED_TRACE(each.name);
        const ConvertedQuantities got = ConvertLineQty(fake.Get(), each.item, each.line, each.qty2_entered);
        EXPECT_EQ(got.qty, each.qty);
        EXPECT_EQ(got.qty2, each.qty2);
        EXPECT_EQ(got.price_base_qty, each.price_base);
        EXPECT_EQ(got.qty2_enabled, each.qty2_enabled);
    }
}

// The unit wanted is passed first and the unit the price is held in second. 120 per BOX becomes
// 120 * 1 / 12 = 10 per PCS, the same sum as converting 120 PCS into BOX. In RestatePrice, 12
// dollars per BOX are 1 dollar per PCS and so 15,000 rupiah, while an empty source currency leaves
// the amount at 1.
TEST(ConvertLineQty, RestatesAPricePerAnotherUnitAsAQuantity)
{
    const FakeConversions fake;
    EXPECT_EQ(RestatePricePerUnit(fake.Get(), "SET", "PCS", "BOX", 120), 10);
    EXPECT_EQ(RestatePricePerUnit(fake.Get(), "SET", "BOX", "PCS", 10), 120);
    EXPECT_EQ(RestatePrice(fake.Get(), "SET", "PCS", "BOX", 1, "USD", "IDR", 12), 15000);
    EXPECT_EQ(RestatePrice(fake.Get(), "SET", "PCS", "BOX", 1, "", "IDR", 12), 1);
}

// Each case runs there and back: the line's price becomes the last purchase price, which must then
// yield the same line price. For dollars, 1,250 rupiah per PCS is 15,000 per BOX, or 1 dollar.
TEST(ConvertLineQty, TheLastPurchasePriceGoesBackPerPurchaseUnit)
{
    struct Case {
        std::string name;
        bool price_by_unit2;
        std::string unit;
        std::string last_price_currency;
        Decimal unit_price;
        Decimal last_price;
    };

    const std::vector<Case> cases {
        { "pieces to a box of 12", false, "PCS", "IDR", 10, 120 },
        { "the purchase unit itself", false, "BOX", "IDR", 120, 120 },
        { "into dollars", false, "PCS", "USD", 1250, 1 },
        { "priced per secondary unit", true, "PCS", "IDR", 75, 75 },
    };
    const FakeConversions fake;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        PriceLookupInput input;
        // BOX is both secondary and purchase unit here. In the case priced per secondary unit the
        // line is in PCS, so restating the price by the line unit would give 900 instead of the
        // expected 75.
        input.item = Plain("BOX");
        input.item.price_by_unit2 = each.price_by_unit2;
        input.unit = each.unit;
        input.currency = "IDR";
        input.last_price_currency = each.last_price_currency;
        input.unit_price = each.unit_price;
        const Decimal last_price = LastPriceFromLine(fake.Get(), input);
        EXPECT_EQ(last_price, each.last_price);
        // Read back as the line's default, the price is the one the line had.
        input.last_price = last_price;
        EXPECT_EQ(TermsFromLastPrice(fake.Get(), input).unit_price, each.unit_price);
    }
}

// ----- discounts -----

TEST(DiscountCascade, EachPercentageTakesItsShareOfWhatIsLeft)
{
    struct Case {
        Decimal gross;
        DiscountPercentages percentages;
        Decimal discount;
    };

    // For 1000 at 10 and 10, the first takes 100 and the second 90 of the remaining 900, together
    // 190 and not 200. A first percentage of 100 leaves nothing for the 50 after it, and a 0 in
    // front is passed over without stopping the cascade.
    const std::vector<Case> cases {
        { 1000, { 10, 10, 0, 0, 0 }, 190 },
        { 1000, { 10, 5, 0, 0, 0 }, 145 },
        { 100, { 10, 10, 10, 10, 10 }, D("40.951") },
        { 100, { 100, 50, 0, 0, 0 }, 100 },
        { 100, { 0, 10, 0, 0, 0 }, 10 },
        { 0, { 10, 20, 30, 40, 50 }, 0 },
        { 1, { D("0.5555"), 0, 0, 0, 0 }, D("0.0056") }, // four places kept, half away from zero
        { D("33.3333"), { D("33.3333"), D("33.3333"), 0, 0, 0 }, D("18.5185") },
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.gross.ToText() + " " + each.percentages[0].ToText());
        EXPECT_EQ(DiscountCascade(each.gross, each.percentages), each.discount);
    }
}

// Products keep four places: 0.3333 * 0.3333 is 0.11108889 and becomes 0.1111. A price base of 0
// gives a gross of 0.
TEST(DiscountCascade, GrossAmountIsThePriceTimesThePriceBase)
{
    EXPECT_EQ(GrossAmount(D("10.5"), 3), D("31.5"));
    EXPECT_EQ(GrossAmount(D("0.3333"), D("0.3333")), D("0.1111"));
    EXPECT_EQ(GrossAmount(120, 0), 0);
}

// ----- direct-edit limits -----

TEST(PriceLimits, PriceMayFallAndDiscountsRiseWithoutTheDialog)
{
    // The limits compare against these defaults: price 100, percentages 10 and 5, discount amount
    // 20. A value equal to its default is accepted in each of the three checks.
    const PriceTerms defaults { 100, kDiscountByPercentages, { 10, 5, 0, 0, 0 }, 20 };
    EXPECT_EQ(CheckUnitPrice(100, defaults), TermEdit::Accepted);
    EXPECT_EQ(CheckUnitPrice(D("99.99"), defaults), TermEdit::Accepted);
    EXPECT_EQ(CheckUnitPrice(D("100.0001"), defaults), TermEdit::AboveDefault);

    struct Case {
        // Counted from 0, so index 1 is compared with the default of 5, and index 4 with a default
        // of 0.
        std::size_t index;
        Decimal percentage;
        TermEdit expected;
    };

    // Both bounds are inclusive: 10 and 100 pass at index 0, while 9.9999 is below the default and
    // 100.01 is over 100.
    const std::vector<Case> cases {
        { 0, 10, TermEdit::Accepted },
        { 0, D("9.9999"), TermEdit::BelowDefault },
        { 0, 100, TermEdit::Accepted },
        { 0, D("100.01"), TermEdit::Over100 },
        { 1, 4, TermEdit::BelowDefault },
        { 1, 6, TermEdit::Accepted },
        { 4, D("100.01"), TermEdit::Over100 },
        { 4, 0, TermEdit::Accepted },
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.index) + " " + each.percentage.ToText());
        EXPECT_EQ(CheckPercentage(each.index, each.percentage, defaults), each.expected);
    }
    EXPECT_EQ(CheckDiscountAmount(20, defaults), TermEdit::Accepted);
    EXPECT_EQ(CheckDiscountAmount(D("19.9999"), defaults), TermEdit::BelowDefault);
}

TEST(PriceLimits, RoundingIsLimitedByAShareOfTheNetAmount)
{
    struct Case {
        std::string mode;
        Decimal tax;
        Decimal limit_percent;
        Decimal rounding;
        bool accepted;
        std::string message;
        Decimal net;
    };

    // A value exactly on the limit passes, in either direction. With a limit of 0 percent a
    // rounding of 0 is still accepted, but any other is answered with a message of its own.
    const std::vector<Case> cases {
        { "E", 100, 1, 11, true, "", 1111 },
        { "E", 100, 1, -11, true, "", 1089 },
        { "E", 100, 1, D("11.0001"), false, "Rounding value must be >= -11 or <= 11.", 1100 },
        { "I", 91, 1, D("10.5"), false, "Rounding value must be >= -10 or <= 10.", 1000 },
        { "I", 91, 1, 10, true, "", 1010 },
        { "N", 0, 0, D("0.01"), false, "Net amount cannot be rounded.", 1000 },
        { "E", 100, 0, 0, true, "", 1100 },
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.mode + " " + each.rounding.ToText());
        const RoundingBase base { each.mode, 1000, 0, 0, each.tax };
        const RoundingCheck check = CheckRounding(base, each.rounding, each.limit_percent);
        EXPECT_EQ(check.accepted, each.accepted);
        // A refused rounding is answered as 0, and the net amount below is then the one without
        // rounding.
        EXPECT_EQ(check.rounding, each.accepted ? each.rounding : Decimal(0));
        EXPECT_EQ(check.message, each.message);
        EXPECT_EQ(check.net_amount, each.net);
    }
    // The discounts come off before the limit is taken.
    EXPECT_EQ(RoundingLimit({ "E", 1000, 100, 50, 85 }, 2), D("18.7"));
}

// ----- tax -----

struct TaxCase {
    std::string name;
    std::string mode;
    Decimal gross;
    Decimal discount;
    Decimal rounding;
    std::vector<TaxRate> rates;
    Decimal taxable;
    Decimal tax;
    Decimal net;
    // One row per tax type that yielded tax, in the order of the rates.
    std::vector<TaxRow> rows;
};

// The third value is the step the tax is rounded to; 1 means whole currency units. The minimum
// base is off unless WithMinimum adds it.
TaxRate Rate(std::string type, Decimal rate, Decimal unit = 1)
{
    return { std::move(type), rate, unit, false, 0 };
}

TaxRate WithMinimum(TaxRate rate, Decimal minimum)
{
    rate.use_min_base = true;
    rate.min_base = minimum;
    return rate;
}

TEST(ComputeLineTax, AmountsByTaxMode)
{
    const std::vector<TaxCase> cases {
        { "exclusive", "E", 1100, 0, 0, { Rate("VAT", 10) }, 1100, 110, 1210, { { "VAT", 110 } } },
        { "inclusive", "I", 1100, 0, 0, { Rate("VAT", 10) }, 1000, 100, 1100, { { "VAT", 100 } } },
        { "two rates inclusive", "I", 1120, 0, 0, { Rate("VAT", 10), Rate("LUX", 2) }, 1000, 120, 1120,
            { { "VAT", 100 }, { "LUX", 20 } } },
        { "no tax", "N", 1100, 0, 5, { Rate("VAT", 10) }, 1100, 0, 1105, {} },
        { "discount comes off first", "E", 1200, 100, 1, { Rate("VAT", 10) }, 1100, 110, 1211, { { "VAT", 110 } } },
        { "below the minimum base", "E", 500, 0, 0, { WithMinimum(Rate("VAT", 10), 1000) }, 500, 0, 500, {} },
        { "at the minimum base", "E", 1000, 0, 0, { WithMinimum(Rate("VAT", 10), 1000) }, 1000, 100, 1100,
            { { "VAT", 100 } } },
        { "minimum base leaves the rate sum", "I", 1100, 0, 0, { WithMinimum(Rate("VAT", 10), 2000), Rate("LUX", 2) },
            1078, 22, 1100, { { "LUX", 22 } } },
        { "unit 100 rounds down", "E", D("10499.99"), 0, 0, { Rate("VAT", 10, 100) }, D("10499.99"), 1000,
            D("11499.99"), { { "VAT", 1000 } } },
        { "unit 100 rounds up", "E", D("10500.1"), 0, 0, { Rate("VAT", 10, 100) }, D("10500.1"), 1100, D("11600.1"),
            { { "VAT", 1100 } } },
        { "unit 0.01", "E", D("1234.5678"), 0, 0, { Rate("VAT", 11, D("0.01")) }, D("1234.5678"), D("135.8"),
            D("1370.3678"), { { "VAT", D("135.8") } } },
        { "unit 1", "E", D("1234.5678"), 0, 0, { Rate("VAT", 11) }, D("1234.5678"), 136, D("1370.5678"),
            { { "VAT", 136 } } },
        { "unit 0 rounds nothing", "E", D("1234.5678"), 0, 0, { Rate("VAT", 11, 0) }, D("1234.5678"), D("135.8025"),
            D("1370.3703"), { { "VAT", D("135.8025") } } },
        { "no rates", "E", 100, 0, 1, {}, 100, 0, 101, {} },
        { "no rates inclusive", "I", 100, 0, 1, {}, 100, 0, 101, {} },
        { "a type listed twice adds into one row", "E", 1000, 0, 0, { Rate("VAT", 10), Rate("VAT", 2) }, 1000, 120,
            1120, { { "VAT", 120 } } },
    };
    for (const TaxCase& each : cases) {
        SCOPED_TRACE(each.name);
        // The braces hold gross, line discount, invoice discount share and rounding. Rounding
        // joins only the net amount: 1200 - 100 is taxed with 110, and the 1 is added afterwards
        // to make 1211.
        const auto tax = ComputeLineTax(each.mode, { each.gross, each.discount, 0, each.rounding }, each.rates);
        // The lines below dereference the result, so an empty one has to end the test here.
        ASSERT_TRUE(tax.has_value());
        EXPECT_EQ(tax->taxable, each.taxable);
        EXPECT_EQ(tax->tax_amount, each.tax);
        EXPECT_EQ(tax->net_amount, each.net);
        EXPECT_EQ(tax->rows, each.rows);
    }
}

// The tax is 10 % of 1000 - 100 - 50 = 850; without the invoice share it would be 90.
TEST(ComputeLineTax, TheInvoiceDiscountShareComesOffTheBase)
{
    const auto tax = ComputeLineTax("E", { 1000, 100, 50, 0 }, std::vector { Rate("VAT", 10) });
    ASSERT_TRUE(tax.has_value());
    EXPECT_EQ(tax->taxable, 850);
    EXPECT_EQ(tax->tax_amount, 85);
}

// An unknown mode is not the same as "N", which does answer amounts, only without tax. The second
// check shows that the mode matters even when there are no rates.
TEST(ComputeLineTax, AnUnknownModeAnswersNothing)
{
    EXPECT_FALSE(ComputeLineTax("X", { 100, 0, 0, 0 }, std::vector { Rate("VAT", 10) }).has_value());
    EXPECT_FALSE(ComputeLineTax("", { 100, 0, 0, 0 }, {}).has_value());
}

} // namespace
} // namespace tv::testing
