/*
 * Runs CHANGEHDRPRICE2 on a demo receipt and checks the header, lines, tax rows, buffer and
 * response that it leaves. The fixture gives the receipt three lines of equal worth and points
 * INT4 at it, so each test starts from the same document. One parameterised suite covers discounts
 * that are stored, another those that are refused, and a single test covers the changed flag.
 * Table amounts are whole units of 1/10000, so 1000000 stands for 100.
 */
#include "platform/perdovaske/documents/tests/document_fixture.h"
#include "platform/perdovaske/pricing/pricing_procedures.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/records.h"

#include <string>
#include <vector>

namespace tv::testing {
namespace {

// The open receipt JKT/104 with three lines of 100 each after line discount (VAT 10 %, rounded to 1).
class ChangeHdrPriceTest : public DemoDocumentTest {
protected:
    void SetUp() override
    {
        DemoDocumentTest::SetUp();
        // Existing lines are removed so that sums over the document cover just the three inserted
        // below.
        Exec("DELETE FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104");
        for (const auto& [line, item, gross, discount] : std::vector<std::tuple<int, const char*, int, int>> {
                 { 1, "RESIN-PET", 1000000, 0 }, { 2, "CAP-28", 1200000, 200000 }, { 3, "BTL-500", 1000000, 0 } }) {
            // Tax, net and share start at 0, so other values found later come from the re-pricing.
            Exec("INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, QT, UnitID, GrossAmt, "
                 "DiscAmt, Taxable, TaxAmt, Rounding, NetAmt, InvDiscAmt, LineType) VALUES ('JKT', 104, ?, 1, ?, "
                 "'JKT-A01', 10000, 'PCS', ?, ?, 0, 0, 0, 0, 0, 'N')",
                { Value(line), Value(item), Value(gross), Value(discount) });
        }
        // CHANGEHDRPRICE2 picks the document by SiteID and Sys from this buffer.
        INT4.Clear();
        INT4.SiteID = "JKT";
        INT4.Sys = 104;
    }

    static std::string LineText(int line, const char* column)
    {
        return Query(
            std::string("SELECT ") + column + " FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = ?",
            { Value(line) })
            .ToText();
    }

    // Gives the column as stored: amounts in units, flags as plain numbers.
    static std::int64_t HeaderUnits(const char* column)
    {
        return Count(std::string("SELECT ") + column + " FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104");
    }
};

// A discount to store and the figures expected from it. The three vectors of units hold one entry
// for each line in LineNo order, and `percentages` may name fewer than five.
struct PricingCase {
    const char* name;
    const char* tax_mode;
    Short percentage_flag;
    Real amount;
    std::vector<Real> percentages;
    std::int64_t discount_units;
    std::vector<std::int64_t> share_units; // per line
    std::vector<std::int64_t> tax_units;
    std::vector<std::int64_t> net_units;
};

class ChangeHdrPriceCases
    : public ChangeHdrPriceTest
    , public ::testing::WithParamInterface<PricingCase> { };

TEST_P(ChangeHdrPriceCases, StoresTheDiscountAndRepricesEveryLine)
{
    const PricingCase& c = GetParam();
    // The tax mode is set in the table because the pricing reads it from the header row, not from
    // the buffer.
    Exec("UPDATE INTransHdr SET TaxCalc = ? WHERE SiteID = 'JKT' AND Sys = 104", { Value(c.tax_mode) });
    std::vector<Real> pct = c.percentages;
    // Percentages that a case does not name become 0, which the cascade passes over.
    pct.resize(5, 0.0);
    ASSERT_TRUE(CHANGEHDRPRICE2(0, c.percentage_flag, c.amount, pct[0], pct[1], pct[2], pct[3], pct[4], 0));
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCompleted);
    EXPECT_TRUE(m_boxes.boxes.empty());

    EXPECT_EQ(HeaderUnits("DiscAmt"), c.discount_units);
    EXPECT_EQ(HeaderUnits("DiscPct_"), c.percentage_flag);
    // The shares must add up to the discount exactly, even where a third of it does not fit in
    // four places.
    EXPECT_EQ(Count("SELECT sum(InvDiscAmt) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104"), c.discount_units);
    std::int64_t net_total = 0;
    for (int line = 1; line <= 3; ++line) {
        const auto index = static_cast<std::size_t>(line - 1);
        const std::vector<Value> key { Value(line) };
        EXPECT_EQ(Count("SELECT InvDiscAmt FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = ?", key),
            c.share_units[index])
            << "line " << line;
        EXPECT_EQ(Count("SELECT TaxAmt FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = ?", key),
            c.tax_units[index])
            << "line " << line;
        EXPECT_EQ(Count("SELECT NetAmt FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = ?", key),
            c.net_units[index])
            << "line " << line;
        if (std::string(c.tax_mode) != "N") {
            EXPECT_EQ(Count("SELECT coalesce(sum(TaxAmt), 0) FROM INTransTaxDtl WHERE SiteID = 'JKT' AND Sys = 104 "
                            "AND LineNo = ?",
                          key),
                c.tax_units[index])
                << "tax rows of line " << line;
        }
        net_total += c.net_units[index];
    }
    EXPECT_EQ(HeaderUnits("NetAmt"), net_total);
    // The buffer must show the stored figures without the header being read again.
    EXPECT_EQ(INT4.DiscAmt.Units(), c.discount_units);
    EXPECT_EQ(INT4.NetAmt.Units(), net_total);
}

// In the first case the net amounts follow from the shares: 100 - 33.3333 + 7 = 73.6667 on two
// lines and 73.6666 on the last.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeHdrPriceCases,
    ::testing::Values(
        // 100 over 300: 33.3333 twice and the remainder 33.3334 on the last line; tax 6.67 rounds to 7.
        PricingCase { "AmountInThirds", "E", 0, 100.0, {}, 1000000, { 333333, 333333, 333334 }, { 70000, 70000, 70000 },
            { 736667, 736667, 736666 } },
        // 10 % then 10 % of the rest: 30 + 27 = 57, 19 a line; taxable 81, tax 8.1 rounds to 8.
        PricingCase { "TwoPercentages", "E", 1, 0.0, { 10.0, 10.0 }, 570000, { 190000, 190000, 190000 },
            { 80000, 80000, 80000 }, { 890000, 890000, 890000 } },
        // Inclusive: 100 a line holds ROUND(100 x 10 / 110, 1) = 9 of tax.
        PricingCase { "InclusiveWithoutDiscount", "I", 0, 0.0, {}, 0, { 0, 0, 0 }, { 90000, 90000, 90000 },
            { 1000000, 1000000, 1000000 } },
        PricingCase {
            "NoTax", "N", 0, 30.0, {}, 300000, { 100000, 100000, 100000 }, { 0, 0, 0 }, { 900000, 900000, 900000 } }),
    [](const ::testing::TestParamInfo<PricingCase>& param) { return std::string(param.param.name); });

// A request that must be refused. `set_up` is an SQL statement that first puts the document into a
// state that forbids the change; it is skipped when empty.
struct RefusalCase {
    const char* name;
    const char* set_up;
    Short percentage_flag;
    Real amount;
    Real first_percentage;
};

class ChangeHdrPriceRefusals
    : public ChangeHdrPriceTest
    , public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(ChangeHdrPriceRefusals, WritesNothingAndSaysWhy)
{
    const RefusalCase& c = GetParam();
    if (*c.set_up != '\0') {
        Exec(c.set_up);
    }
    // Read after the set-up statement, so a difference can only come from the call.
    const std::int64_t before = Count("SELECT DiscAmt FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104");
    EXPECT_FALSE(CHANGEHDRPRICE2(0, c.percentage_flag, c.amount, c.first_percentage, 0, 0, 0, 0, 0));
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCancelled);
    ASSERT_EQ(m_boxes.boxes.size(), 1U);
    EXPECT_EQ(HeaderUnits("DiscAmt"), before);
    // The fixture stored shares of 0, so another value would mean that a line was written despite
    // the refusal.
    EXPECT_EQ(Count("SELECT count(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND InvDiscAmt <> 0"), 0);
}

// 100.01 and 300.01 lie just above the limits of 100 percent and of the document's total of 300.
// The last two cases pass the input checks and are stopped by the state of the document.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeHdrPriceRefusals,
    ::testing::Values(RefusalCase { "PercentageOver100", "", 1, 0.0, 100.01 },
        RefusalCase { "NegativeAmount", "", 0, -1.0, 0.0 }, RefusalCase { "AmountOverTheDocument", "", 0, 300.01, 0.0 },
        RefusalCase {
            "VoidDocument", "UPDATE INTransHdr SET Void_ = 1 WHERE SiteID = 'JKT' AND Sys = 104", 0, 10.0, 0.0 },
        RefusalCase { "DetailApproved",
            "UPDATE INTransHdrApproval SET Approved = 1 WHERE SiteID = 'JKT' AND Sys = 104 AND ApproverNo = 1", 0, 10.0,
            0.0 }),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

// 12.5 over three equal lines gives 4.1667 twice, and the last line takes 12.5 - 8.3334 = 4.1666.
// The first two are rounded up here, so the remainder is the smaller share.
TEST_F(ChangeHdrPriceTest, ChangingTheDiscountMarksItChanged)
{
    ASSERT_TRUE(CHANGEHDRPRICE2(1, 0, 12.5, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(HeaderUnits("InvDiscChanged"), 1);
    EXPECT_EQ(LineText(3, "InvDiscAmt"), "41666");
}

} // namespace
} // namespace tv::testing
