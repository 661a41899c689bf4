/*
 * Runs tables of worked amounts through the discount cascade, the sharing of a discount over
 * lines, and the line tax. Amounts are written as text and parsed to Decimal, so the comparisons
 * are exact and not subject to binary fractions. For these three, a struct holds the inputs and
 * expected results of a case, a parameterised test checks them, and the case's name becomes part
 * of the test's name. An unknown tax mode has a plain test of its own.
 */
#include "platform/perdovaske/pricing/discount_arithmetic.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::pricing {
namespace {

// Meant for literals that parse, since the result is dereferenced directly.
Decimal D(const char* text)
{
    return *Decimal::Parse(text);
}

struct CascadeCase {
    // GoogleTest accepts only letters, digits and underscores here, and the name must be unique
    // within the table.
    const char* name;
    const char* base;
    std::vector<const char*> percentages;
    const char* expected;
};

class CascadeTest : public ::testing::TestWithParam<CascadeCase> { };

TEST_P(CascadeTest, EachPercentageAppliesToWhatTheOnesBeforeLeft)
{
    const CascadeCase& c = GetParam();
    // Slots that a case does not fill keep their initial value; the None case pins that such slots
    // take nothing off.
    DiscountPercentages percentages {};
    for (std::size_t i = 0; i < c.percentages.size(); ++i) {
        percentages[i] = D(c.percentages[i]);
    }
    EXPECT_EQ(CascadeDiscount(D(c.base), percentages), D(c.expected));
}

// TwoTens takes 100 off 1000, then 10% of the remaining 900, so 190 and not 200.
// StepsKeepFourPlaces shows the rounding of every step: 0.3333 off 1 leaves 0.6667, a third of
// that is 0.2222, and the sum is 0.5555, where rounding once at the end would give 0.5556.
INSTANTIATE_TEST_SUITE_P(Cases, CascadeTest,
    ::testing::Values(CascadeCase { "TwoTens", "1000", { "10", "10" }, "190" },
        CascadeCase { "LaterAfterZeroFirst", "1000", { "0", "10" }, "100" },
        CascadeCase { "FiveTens", "100", { "10", "10", "10", "10", "10" }, "40.951" },
        CascadeCase { "Hundred", "1000", { "100" }, "1000" },
        CascadeCase { "StepsKeepFourPlaces", "1", { "33.3333", "33.3333" }, "0.5555" },
        CascadeCase { "None", "1000", {}, "0" }),
    [](const ::testing::TestParamInfo<CascadeCase>& param) { return std::string(param.param.name); });

struct ShareCase {
    const char* name;
    const char* discount;
    std::vector<const char*> amounts;
    std::vector<const char*> shares;
};

class ShareTest : public ::testing::TestWithParam<ShareCase> { };

TEST_P(ShareTest, SharesFollowTheAmountsAndAddUpExactly)
{
    const ShareCase& c = GetParam();
    std::vector<Decimal> amounts;
    for (const char* amount : c.amounts) {
        amounts.push_back(D(amount));
    }
    const std::vector<Decimal> shares = ShareDiscount(D(c.discount), amounts);
    ASSERT_EQ(shares.size(), c.shares.size());
    Decimal sum;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        EXPECT_EQ(shares[i], D(c.shares[i])) << "line " << i;
        sum += shares[i];
    }
    // The sum is compared only when the last expected share is not zero. In NoAmounts there is
    // nothing to share by, so the shares add up to 0 and not to the discount of 5.
    if (!shares.empty() && !D(c.shares.back()).IsZero()) {
        EXPECT_EQ(sum, D(c.discount));
    }
}

// In Thirds the last line takes what rounding left over: 1 - 0.3333 - 0.3333 = 0.3334. A line with
// amount 0 gets no share, even when it is the last one.
INSTANTIATE_TEST_SUITE_P(Cases, ShareTest,
    ::testing::Values(ShareCase { "Thirds", "1", { "5", "5", "5" }, { "0.3333", "0.3333", "0.3334" } },
        ShareCase { "Proportional", "30", { "100", "200" }, { "10", "20" } },
        ShareCase { "RemainderSkipsLinesWithoutAmount", "1", { "1", "2", "0" }, { "0.3333", "0.6667", "0" } },
        ShareCase { "NoAmounts", "5", { "0", "0" }, { "0", "0" } }, ShareCase { "NoLines", "5", {}, {} }),
    [](const ::testing::TestParamInfo<ShareCase>& param) { return std::string(param.param.name); });

struct TaxCase {
    const char* name;
    const char* mode;
    const char* base;
    const char* rounding;
    std::vector<TaxRate> rates;
    const char* taxable;
    const char* tax;
    const char* net;
};

class LineTaxTest : public ::testing::TestWithParam<TaxCase> { };

TEST_P(LineTaxTest, AmountsFollowTheTaxMode)
{
    const TaxCase& c = GetParam();
    const auto amounts = ComputeLineTax(c.mode, D(c.base), D(c.rounding), c.rates);
    ASSERT_TRUE(amounts.has_value());
    EXPECT_EQ(amounts->taxable, D(c.taxable));
    EXPECT_EQ(amounts->tax, D(c.tax));
    EXPECT_EQ(amounts->net, D(c.net));
}

// The second value is the unit the tax is rounded to, and the flag switches on the minimum base
// that follows it.
const TaxRate kTen { D("10"), D("1"), false, {} };
const TaxRate kTwo { D("2"), D("1"), false, {} };
const TaxRate kTwoFromThousand { D("2"), D("1"), true, D("1000") };

// Inclusive takes the tax out of the base: 1120 / 1.12 = 1000 taxable and 120 tax. Exclusive adds
// it: 10% of 66.6667 is 6.66667, rounded to 7. The minimum base is inclusive, so the 2% rate is
// skipped at 999 (99.9 rounds to 100) and applies at 1000 (100 + 20). The rounding amount goes
// into the net without being taxed: 100 + 10 - 0.25 = 109.75.
INSTANTIATE_TEST_SUITE_P(Cases, LineTaxTest,
    ::testing::Values(TaxCase { "Exclusive", "E", "1100", "0", { kTen }, "1100", "110", "1210" },
        TaxCase { "Inclusive", "I", "1100", "0", { kTen }, "1000", "100", "1100" },
        TaxCase { "InclusiveTwoRates", "I", "1120", "0", { kTen, kTwo }, "1000", "120", "1120" },
        TaxCase { "ExclusiveRoundsToUnit", "E", "66.6667", "0", { kTen }, "66.6667", "7", "73.6667" },
        TaxCase { "BelowMinimumBase", "E", "999", "0", { kTen, kTwoFromThousand }, "999", "100", "1099" },
        TaxCase { "AtMinimumBase", "E", "1000", "0", { kTen, kTwoFromThousand }, "1000", "120", "1120" },
        TaxCase { "NoTaxKeepsRounding", "N", "100", "0.5", { kTen }, "100", "0", "100.5" },
        TaxCase { "ExclusiveWithRounding", "E", "100", "-0.25", { kTen }, "100", "10", "109.75" }),
    [](const ::testing::TestParamInfo<TaxCase>& param) { return std::string(param.param.name); });

TEST(LineTaxTest, UnknownModeChangesNothing)
{
    // An unknown mode yields no amounts at all, which a caller can tell apart from a tax of zero.
    EXPECT_FALSE(ComputeLineTax("X", D("100"), D("0"), {}).has_value());
}

} // namespace
} // namespace tv::pricing
