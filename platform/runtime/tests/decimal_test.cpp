/*
 * Checks decimal arithmetic, its text form and its storage as scaled 64-bit units. Text goes
 * through D into a Decimal, one operation is applied, and the result is compared as text or as
 * integer units, so expected digits are stated exactly rather than through binary floating point.
 * Parameterized suites hold the case tables for storing, reading back, rounding and parsing. The
 * plain tests cover chained discounts, division, refused input and Dec, the field type that rounds
 * and clamps on assignment.
 */
#include "platform/runtime/decimal.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// A bad literal is recorded as a failure together with its text, and the test goes on with a
// default Decimal. EXPECT is needed here because the ASSERT macros return without a value and so
// do not compile in a function that returns one.
Decimal D(std::string_view text)
{
    const auto value = Decimal::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

struct StoreCase {
    const char* value;
    // Digits kept after the decimal point. A negative scale rounds left of it: at -2 the unit is
    // one hundred, so 1234.5 is stored as 1200, which is 12 units.
    int scale;
    const char* stored;
    std::int64_t units;
};

class DecimalStore : public testing::TestWithParam<StoreCase> { };

TEST_P(DecimalStore, RoundsHalfAwayFromZero)
{
    const StoreCase& c = GetParam();
    EXPECT_EQ(D(c.value).Stored(c.scale).ToText(), c.stored);
    EXPECT_EQ(D(c.value).ToUnits(c.scale), c.units);
}

// Halves move away from zero on both sides: 1.005 at scale 2 is 100.5 units and becomes 101, and
// -1.005 becomes -101. A small negative that rounds to nothing is written "0" without a sign. The
// 23-digit amount shows that Stored keeps the full value while ToUnits stops at INT64_MAX.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalStore,
    testing::Values(StoreCase { "2.5", 0, "3", 3 }, StoreCase { "-2.5", 0, "-3", -3 },
        StoreCase { "2.4999", 0, "2", 2 }, StoreCase { "1.005", 2, "1.01", 101 },
        StoreCase { "-1.005", 2, "-1.01", -101 }, StoreCase { "0.00005", 4, "0.0001", 1 },
        StoreCase { "-0.00004", 4, "0", 0 }, StoreCase { "123.45675", 4, "123.4568", 1234568 },
        StoreCase { "99999999999999999999999", 2, "99999999999999999999999", INT64_MAX },
        StoreCase { "0.1234567890123456785", 18, "0.123456789012345679", 123456789012345679 },
        StoreCase { "0.00000000000000000015", 19, "0.0000000000000000002", 2 },
        StoreCase { "1234.5", -2, "1200", 12 }));

// Stored units read back as the same value whichever way the scale is taken: whole amounts, fractions,
// the ends of the 64-bit range, and scales beyond what one integer power of ten covers.
struct UnitsCase {
    std::int64_t units;
    int scale;
    const char* text;
};

class DecimalUnits : public testing::TestWithParam<UnitsCase> { };

TEST_P(DecimalUnits, ReadBackExactly)
{
    const UnitsCase& c = GetParam();
    const Decimal value = Decimal::FromUnits(c.units, c.scale);
    EXPECT_EQ(value.ToText(), c.text);
    EXPECT_EQ(value, D(c.text));
    EXPECT_EQ(value.ToUnits(c.scale), c.units);
}

// INT64_MIN is listed because its magnitude is one larger than INT64_MAX, so negating it as a
// 64-bit integer would overflow.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalUnits,
    testing::Values(UnitsCase { 0, 4, "0" }, UnitsCase { 30000, 4, "3" }, UnitsCase { -30000, 4, "-3" },
        UnitsCase { 12345, 4, "1.2345" }, UnitsCase { -1, 4, "-0.0001" }, UnitsCase { 7, 0, "7" },
        UnitsCase { INT64_MAX, 4, "922337203685477.5807" }, UnitsCase { INT64_MIN, 4, "-922337203685477.5808" },
        UnitsCase { INT64_MAX, 18, "9.223372036854775807" }, UnitsCase { 25, 20, "0.00000000000000000025" }));

struct RoundCase {
    const char* value;
    const char* unit;
    const char* rounded;
};

class DecimalRound : public testing::TestWithParam<RoundCase> { };

TEST_P(DecimalRound, RoundsToAMultipleOfTheUnit)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(D(c.value).Round(D(c.unit)).ToText(), c.rounded);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalRound,
    testing::Values(RoundCase { "12.345", "0.01", "12.35" }, RoundCase { "-12.345", "0.01", "-12.35" },
        RoundCase { "0.125", "0.05", "0.15" }, RoundCase { "-0.125", "0.05", "-0.15" },
        RoundCase { "1234", "100", "1200" }, RoundCase { "1250", "100", "1300" }, RoundCase { "-1250", "100", "-1300" },
        RoundCase { "12.345", "0", "12.345" }, RoundCase { "7.5", "-5", "10" }, RoundCase { "10.49", "1", "10" }));

TEST(DecimalCascade, TwoDiscountsOnTheRemainder)
{
    const Decimal gross = 1000;
    const Decimal first = gross * D("0.10");
    // The second rate applies to what the first left: 5% of 900 is 45, so the total is 145 and not
    // the 150 that adding the rates would give.
    const Decimal second = (gross - first) * D("0.05");
    EXPECT_EQ(first, Decimal(100));
    EXPECT_EQ(second, Decimal(45));
    EXPECT_EQ(first + second, Decimal(145));
}

TEST(DecimalCascade, FiveTimesTenPercent)
{
    Decimal remaining = 100;
    Decimal total;
    for (int i = 0; i < 5; ++i) {
        const Decimal discount = remaining * D("0.10");
        total += discount;
        remaining -= discount;
    }
    // What remains goes 90, 81, 72.9, 65.61, 59.049, so the discounts add up to 40.951 with no
    // rounding between steps. Four decimals then store it as 409510 units.
    EXPECT_EQ(total, D("40.951"));
    const Dec<19, 4> stored = total;
    EXPECT_EQ(stored.Units(), 409510);
}

TEST(DecimalArithmetic, QuotientsAndDivisionByZero)
{
    EXPECT_EQ((Decimal(1) / Decimal(3)).ToText(), "0." + std::string(50, '3'));
    EXPECT_EQ((Decimal(1) / Decimal(3) * Decimal(3)).ToText(), "1");
    // Dividing by zero with the operators gives zero instead of failing. A caller that must tell
    // this from a real zero quotient uses TryDivide, which returns an empty result.
    EXPECT_EQ(Decimal(7) / Decimal(0), Decimal(0));
    EXPECT_FALSE(Decimal::TryDivide(7, 0).has_value());
    EXPECT_EQ(Decimal::TryDivide(7, 2)->ToText(), "3.5");
    Decimal value = 5;
    value /= 0;
    EXPECT_TRUE(value.IsZero());
}

struct TextCase {
    const char* input;
    const char* text;
};

class DecimalText : public testing::TestWithParam<TextCase> { };

TEST_P(DecimalText, ParsesAndWritesTheShortestForm)
{
    EXPECT_EQ(D(GetParam().input).ToText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalText,
    testing::Values(TextCase { "10", "10" }, TextCase { "10.50", "10.5" }, TextCase { "-0.25", "-0.25" },
        TextCase { "+3", "3" }, TextCase { " 7 ", "7" }, TextCase { ".5", "0.5" }, TextCase { "-.5", "-0.5" },
        TextCase { "0.000", "0" }, TextCase { "-0", "0" }, TextCase { "1e3", "1000" },
        TextCase { "1200.000100", "1200.0001" }, TextCase { "0.0000001", "0.0000001" }));

TEST(DecimalText, RejectsWhatIsNotANumber)
{
    // Exponents are part of the grammar, so "1e" fails for its missing digits and "1e99999" for
    // its size. Thousands separators are refused here.
    for (const char* bad : { "", " ", "abc", "1.2.3", "12a", "-", ".", "1e", "1e99999", "1,000", "--1" }) {
        EXPECT_FALSE(Decimal::Parse(bad).has_value()) << bad;
    }
}

TEST(DecimalText, DoublesAsTheirShortestText)
{
    EXPECT_EQ(NumberToText(10.0), "10");
    EXPECT_EQ(NumberToText(10.5), "10.5");
    EXPECT_EQ(NumberToText(-0.25), "-0.25");
    EXPECT_EQ(NumberToText(0.1), "0.1");
    EXPECT_EQ(NumberToText(1e20), "100000000000000000000");
    EXPECT_EQ(NumberToText(1.5e-7), "0.00000015");
    // Values with no decimal form, NaN and infinity, are written as "0".
    EXPECT_EQ(NumberToText(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(NumberToText(std::numeric_limits<double>::infinity()), "0");
}

TEST(DecimalField, StoresUnitsAndHoldsAtItsPrecision)
{
    Dec<10, 2> price = D("12.345");
    EXPECT_EQ(price.Units(), 1235);
    EXPECT_EQ(static_cast<Decimal>(price).ToText(), "12.35");
    price = D("-0.005");
    EXPECT_EQ(price.Units(), -1);
    Dec<5, 2> small = D("123456");
    // Five digits with two decimals end at 999.99, so a larger value is held at 99999 units
    // instead of wrapping.
    EXPECT_EQ(small.Units(), 99999);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((Dec<5, 2>::Fits(D("1000"))));
    // The range is checked after rounding: 999.994 becomes 999.99 and fits.
    EXPECT_TRUE((Dec<5, 2>::Fits(D("999.994"))));
    const Decimal sum = price + Dec<10, 2>(3);
    EXPECT_EQ(sum.ToText(), "2.99");
    const Dec<19, 4> quantity = D("2.99");
    // Fields of different scales compare by value, not by units: 2.99 is 29900 units in this
    // field.
    EXPECT_TRUE(quantity == sum);
    EXPECT_TRUE(price < quantity);
    EXPECT_TRUE(quantity > 2);
    const Dec<19, 4> huge = D("1e30");
    // Nineteen nines exceed the 64-bit range, so here the integer type sets the limit before the
    // digit count does.
    EXPECT_EQ(huge.Units(), INT64_MAX);
}

TEST(DecimalConversion, ToIntTruncatesAndSaturates)
{
    EXPECT_EQ(D("2.9").ToInt(), 2);
    EXPECT_EQ(D("-2.9").ToInt(), -2);
    EXPECT_EQ(D("1e30").ToInt(), INT64_MAX);
    EXPECT_EQ(D("-1e30").ToInt(), INT64_MIN);
    EXPECT_DOUBLE_EQ(D("0.25").ToDouble(), 0.25);
    EXPECT_EQ(Decimal::FromUnits(-12345, 4).ToText(), "-1.2345");
}

} // namespace
} // namespace tv
