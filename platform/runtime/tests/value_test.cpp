/*
 * Checks the runtime's conversions between field values and their stored forms. The parameterised
 * suite takes one source value through text, decimal, integer and truth in turn, so each row pins
 * down four results at once. The other tests cover dates and times, equality between values, and
 * AssignValue storing into typed fields, where the target's size and range shape the result.
 */
#include "platform/runtime/field_assign.h"
#include "platform/runtime/value.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

struct ConversionCase {
    Value value;
    const char* text;
    const char* number;
    std::int64_t integer;
    bool truth;
};

class ValueConversion : public testing::TestWithParam<ConversionCase> { };

TEST_P(ValueConversion, ConvertsThePlatformWay)
{
    const ConversionCase& c = GetParam();
    EXPECT_EQ(c.value.ToText(), c.text);
    EXPECT_EQ(c.value.ToDecimal().ToText(), c.number);
    EXPECT_EQ(c.value.ToInt(), c.integer);
    EXPECT_EQ(c.value.IsTrue(), c.truth);
}

// The rows show that the conversions are independent: " 12.5 " keeps its blanks as text but is
// 12.5 as a number, and "12abc" counts as 0 yet is true because its text is not blank. One second
// past midnight is 101, since times count hundredths from 1.
INSTANTIATE_TEST_SUITE_P(Cases, ValueConversion,
    testing::Values(ConversionCase { Value(), "", "0", 0, false }, ConversionCase { Value(42), "42", "42", 42, true },
        ConversionCase { Value(-2.5), "-2.5", "-2.5", -2, true },
        ConversionCase { Value(*Decimal::Parse("10.50")), "10.5", "10.5", 10, true },
        ConversionCase { Value(" 12.5 "), " 12.5 ", "12.5", 12, true },
        ConversionCase { Value("12abc"), "12abc", "0", 0, true }, ConversionCase { Value("   "), "   ", "0", 0, false },
        ConversionCase { Value(Date::FromYmd(1801, 1, 1)), "01-01-1801", "4", 4, true },
        ConversionCase { Value(Time::FromHms(0, 0, 1)), "00:00:01", "101", 101, true },
        ConversionCase { Value(Dec<10, 2>(*Decimal::Parse("3.456"))), "3.46", "3.46", 3, true }));

TEST(ValueConversion, DatesAndTimesFromNumbersAndTexts)
{
    EXPECT_EQ(Value(4).ToDate(), Date::FromYmd(1801, 1, 1));
    EXPECT_EQ(Value("2024-02-29").ToDate(), Date::FromYmd(2024, 2, 29));
    EXPECT_EQ(Value("29-02-2024").ToDate(), Date::FromYmd(2024, 2, 29));
    EXPECT_TRUE(Value("not a date").ToDate().IsNull());
    EXPECT_TRUE(Value(-5).ToDate().IsNull());
    EXPECT_EQ(Value("13:45:10").ToTime(), Time::FromHms(13, 45, 10));
    EXPECT_TRUE(Value(99999999).ToTime().IsNull());
}

TEST(ValueEquality, SameKindAndValueWithTextsIgnoringTrailingBlanks)
{
    EXPECT_EQ(Value("AB"), Value("AB  "));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_EQ(Value(Decimal(3)), Value(Decimal(3)));
    // Both convert to the number 0, but the kinds differ and equality looks at the kind first.
    EXPECT_NE(Value(), Value(0));
}

TEST(FieldAssignment, StoresValuesWithThePlatformConversions)
{
    CString<6> code;
    AssignValue(code, Value(*Decimal::Parse("1234.50")));
    // The decimal's text is "1234.5", without the trailing zero; six characters do not fit the
    // five that CString<6> holds, so the last is cut.
    EXPECT_EQ(code.str(), "1234.");
    String<4> flag;
    AssignValue(flag, Value(7));
    EXPECT_EQ(flag.str(), "7   ");
    Dec<19, 4> amount;
    AssignValue(amount, Value(" 12.34567 "));
    // Units are ten-thousandths here: 12.34567 rounds to 12.3457, where plain truncation would
    // give 123456.
    EXPECT_EQ(amount.Units(), 123457);
    AssignValue(amount, Value("twelve"));
    EXPECT_EQ(amount.Units(), 0);
    Long count = 0;
    AssignValue(count, Value(-2.9));
    EXPECT_EQ(count, -2);
    Short small = 0;
    AssignValue(small, Value(100000));
    // An integer outside the target's range stops at the nearest limit instead of wrapping.
    EXPECT_EQ(small, 32767);
    Byte byte = 0;
    AssignValue(byte, Value(-1));
    EXPECT_EQ(byte, 0);
    Date date;
    AssignValue(date, Value("2024-02-29"));
    EXPECT_EQ(date, Date::FromYmd(2024, 2, 29));
    Real real = 0;
    AssignValue(real, Value("0.5"));
    EXPECT_DOUBLE_EQ(real, 0.5);
    EXPECT_EQ(FieldToValue(flag).ToText(), "7   ");
}

} // namespace
} // namespace tv
