#include "platform/perdovaske/conversion_error.h"
#include "platform/perdovaske/currency_conversion.h"
#include "platform/perdovaske/tests/temp_database.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace tv {
namespace {

// A row (period, A, B, r): one B is worth r A. Period 7: one USD is worth 10,000 IDR, one JPY 100 IDR, one
// USD 0.9 EUR. Period 8 knows only USD. Period 9 quotes USD and EUR in IDR, as the demo data does. Period 10
// quotes one XAU in USD and in EUR.
constexpr const char* kRates = R"(
CREATE TABLE DBA.ZVXRate (PeriodID INTEGER NOT NULL, CurrencyID TEXT NOT NULL, CurrencyID2 TEXT NOT NULL, Rate REAL,
    StdRate REAL, PRIMARY KEY (PeriodID, CurrencyID, CurrencyID2));
INSERT INTO DBA.ZVXRate VALUES (7, 'IDR', 'USD', 10000, 10000), (7, 'IDR', 'JPY', 100, 100),
    (7, 'EUR', 'USD', 0.9, 0.9), (7, 'IDR', 'SGD', 0, 0), (8, 'IDR', 'USD', 12500, 12500),
    (9, 'IDR', 'USD', 15000, 15000), (9, 'IDR', 'EUR', 16500, 16500), (10, 'USD', 'XAU', 2000, 2000),
    (10, 'EUR', 'XAU', 1800, 1800);
)";

struct CurrencyCase {
    const char* name;
    Long period;
    const char* from_currency;
    const char* to_currency;
    double amount;
    double expected;
    const char* error_mentions; // empty when the conversion succeeds
};

void PrintTo(const CurrencyCase& c, std::ostream* os)
{
    *os << c.name;
}

class CurrencyConversionTest : public ::testing::TestWithParam<CurrencyCase> {
protected:
    void SetUp() override { testing::TempDatabase::Execute(kRates); }

    testing::TempDatabase m_database;
};

TEST_P(CurrencyConversionTest, ConvertsByTheRatesOfThePeriod)
{
    const CurrencyCase& c = GetParam();
    const double result = INGETCONVCURR(c.period, c.from_currency, c.to_currency, c.amount);
    EXPECT_DOUBLE_EQ(result, c.expected);
    const std::string mentions = c.error_mentions;
    if (mentions.empty()) {
        EXPECT_EQ(LastConversionError(), "");
    } else {
        EXPECT_NE(LastConversionError().find(mentions), std::string::npos) << LastConversionError();
    }
}

const CurrencyCase kCurrencyCases[] = {
    { "ByTheRowBetweenThem", 7, "IDR", "USD", 150000, 15, "" },
    { "InverseOfTheRow", 7, "USD", "IDR", 15, 150000, "" },
    { "CrossRateThroughCommonCurrency", 7, "USD", "JPY", 2, 200, "" },
    { "OtherPeriodOtherRate", 8, "USD", "IDR", 2, 25000, "" },
    { "DirectRowOfTheForeignPair", 7, "USD", "EUR", 10, 9, "" },
    { "ForeignQuotedInHomeCurrency", 9, "USD", "IDR", 2, 30000, "" },
    { "CrossRateThroughCommonQuote", 9, "EUR", "USD", 10, 11, "" },
    { "CrossRateThroughCommonQuotedCurrency", 10, "USD", "EUR", 10, 9, "" },
    { "SameCurrencyNeedsNoRate", 0, "IDR", "IDR ", 1234.5, 1234.5, "" },
    { "TrailingBlanksIgnored", 7, "IDR ", "USD", 10000, 1, "" },
    { "MissingRate", 7, "IDR", "GBP", 100, 0, "GBP" },
    { "ZeroRateCountsAsMissing", 7, "SGD", "IDR", 100, 0, "SGD" },
    { "UnknownPeriod", 99, "IDR", "USD", 100, 0, "period 99" },
};

INSTANTIATE_TEST_SUITE_P(RatePeriods, CurrencyConversionTest, ::testing::ValuesIn(kCurrencyCases),
    [](const ::testing::TestParamInfo<CurrencyCase>& param) { return std::string(param.param.name); });

// Posting converts stored units in integers where it can; it must give exactly the decimal arithmetic's units,
// halves rounded away from zero, and fall back to it where the product would not fit.
class UnitConversionTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TempDatabase::Execute(kRates); }

    testing::TempDatabase m_database;
};

TEST_F(UnitConversionTest, UnitsConvertAsTheDecimalArithmeticRoundsThem)
{
    struct Pair {
        Long period;
        const char* from;
        const char* to;
    };

    const Pair pairs[] = { { 7, "USD", "IDR" }, { 7, "IDR", "USD" }, { 8, "IDR", "USD" }, { 9, "USD", "IDR" },
        { 7, "USD", "EUR" }, { 7, "USD", "JPY" }, { 9, "EUR", "USD" }, { 0, "IDR", "IDR" } };
    // Halves of a unit after each rate (5000 at 0.0001, 6250 at 0.00008, 5 at 0.9) and products beyond 64 bits.
    const std::int64_t amounts[] = { 0, 1, -1, 5, -5, 15, 4999, 5000, -5000, 6250, -6250, 12345, -12345, 1234567891,
        std::numeric_limits<std::int64_t>::max() / 3, std::numeric_limits<std::int64_t>::min() / 3 };
    for (const Pair& pair : pairs) {
        auto conversion = CurrencyConversion::Read(pair.period, pair.from, pair.to);
        ASSERT_TRUE(conversion.IsOk()) << pair.from << pair.to << ": " << conversion.Message();
        for (const std::int64_t units : amounts) {
            EXPECT_EQ(conversion.Value().ApplyToUnits(units, 4),
                conversion.Value().Apply(Decimal::FromUnits(units, 4)).ToUnits(4))
                << pair.from << " to " << pair.to << " in period " << pair.period << ", " << units << " units";
        }
    }
}

} // namespace
} // namespace tv
