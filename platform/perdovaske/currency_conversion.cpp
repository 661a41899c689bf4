/*
 * Converts amounts between currencies with a multiplier and a divisor read from DBA.ZVXRate. Read
 * tries the rate queries in order and keeps the first pair found; Apply then works in decimals and
 * ApplyToUnits in 64-bit integers where it can. ConvertCurrencyAmount reads the rates anew for
 * each amount, and INGETCONVCURR wraps it for callers that take a plain number and look up the
 * reason for a failure separately.
 */
#include "platform/perdovaske/currency_conversion.h"

#include "platform/perdovaske/conversion_error.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"

#include <optional>
#include <string>
#include <utility>

namespace tv {

namespace {
// Both rates of a conversion: the amount is multiplied by the first and divided by the second.
using RatePair = std::pair<Decimal, Decimal>;

// The result has three outcomes: an error when the database fails, an empty optional when this
// query finds no usable row, and a pair otherwise. Read stops on the first, tries the next query
// on the second.
sql::Result<std::optional<RatePair>> ReadRates(sql::Connection& connection, std::string_view query, Long rate_period,
    std::string_view from_currency, std::string_view to_currency)
{
    auto statement = connection.Prepare(query);
    if (!statement) {
        return statement.GetError();
    }
    sql::Statement& rates = statement.Value();
    // The queries number their parameters, so one binding order (period, from, to) serves them all
    // although they use the currencies in different places.
    const Value values[] = { Value(rate_period), Value(TrimRight(from_currency)), Value(TrimRight(to_currency)) };
    if (auto bound = rates.BindAll(values); !bound) {
        return bound.GetError();
    }
    auto row = rates.Step();
    if (!row) {
        return row.GetError();
    }
    if (!row.Value()) {
        return std::optional<RatePair>();
    }
    return std::optional<RatePair>(
        RatePair { Decimal::FromDouble(rates.ColumnReal(0)), Decimal::FromDouble(rates.ColumnReal(1)) });
}

// In order of preference; each yields (multiplier, divisor) and skips zero or missing rates.
constexpr const char* kRateQueries[] = {
    // One from-currency is worth Rate to-currency.
    "SELECT Rate, 1.0 FROM DBA.ZVXRate WHERE PeriodID = ?1 AND CurrencyID = ?3 AND CurrencyID2 = ?2 "
    "AND Rate IS NOT NULL AND Rate <> 0",
    // One to-currency is worth Rate from-currency.
    "SELECT 1.0, Rate FROM DBA.ZVXRate WHERE PeriodID = ?1 AND CurrencyID = ?2 AND CurrencyID2 = ?3 "
    "AND Rate IS NOT NULL AND Rate <> 0",
    // One from-currency is worth f.Rate of a common currency, one to-currency t.Rate of it.
    "SELECT f.Rate, t.Rate FROM DBA.ZVXRate f JOIN DBA.ZVXRate t ON t.PeriodID = f.PeriodID AND t.CurrencyID = "
    "f.CurrencyID "
    "WHERE f.PeriodID = ?1 AND f.CurrencyID2 = ?2 AND t.CurrencyID2 = ?3 AND f.Rate IS NOT NULL AND f.Rate <> 0 "
    "AND t.Rate IS NOT NULL AND t.Rate <> 0 ORDER BY f.CurrencyID LIMIT 1",
    // One common currency is worth f.Rate from-currency and t.Rate to-currency.
    "SELECT t.Rate, f.Rate FROM DBA.ZVXRate f JOIN DBA.ZVXRate t ON t.PeriodID = f.PeriodID "
    "AND t.CurrencyID2 = f.CurrencyID2 WHERE f.PeriodID = ?1 AND f.CurrencyID = ?2 AND t.CurrencyID = ?3 "
    "AND f.Rate IS NOT NULL AND f.Rate <> 0 AND t.Rate IS NOT NULL AND t.Rate <> 0 ORDER BY f.CurrencyID2 LIMIT 1",
};
} // namespace

// With a row (period, IDR, USD) of 15850, USD to IDR matches the first query and gives (15850, 1),
// so 100 USD become 1585000 IDR. IDR to USD matches the second and gives (1, 15850).
sql::Result<CurrencyConversion> CurrencyConversion::Read(
    Long rate_period, std::string_view from_currency, std::string_view to_currency)
{
    // The default conversion is one over one, so equal codes need neither a connection nor a
    // stored rate, and the code itself is not checked.
    if (EqualIgnoringTrailingBlanks(from_currency, to_currency)) {
        return CurrencyConversion();
    }
    auto connection = sql::Connection::Current();
    if (!connection) {
        return connection.GetError();
    }
    for (const char* query : kRateQueries) {
        auto rates = ReadRates(*connection.Value(), query, rate_period, from_currency, to_currency);
        if (!rates) {
            return rates.GetError();
        }
        if (rates.Value()) {
            CurrencyConversion conversion;
            conversion.m_multiplier = rates.Value()->first;
            conversion.m_divisor = rates.Value()->second;
            // This must follow both assignments, because it decides from the divisor and
            // multiplier whether integers can be used.
            conversion.KeepMultiplierUnits();
            return conversion;
        }
    }
    return sql::Error { sql::ErrorCode::NoRecord,
        "No exchange rate from " + std::string(TrimRight(from_currency)) + " to " + std::string(TrimRight(to_currency))
            + " in exchange-rate period " + std::to_string(rate_period),
        0 };
}

Decimal CurrencyConversion::Apply(const Decimal& amount) const
{
    // A rate of one on either side changes nothing; skipping it spares a division on 50 digits per amount.
    Decimal result = m_multiplier == Decimal(1) ? amount : amount * m_multiplier;
    if (m_divisor != Decimal(1)) {
        result /= m_divisor;
    }
    return result;
}

// Finds the fewest decimal places that hold the multiplier exactly: 15850 gives 15850 at scale 0,
// and 0.0000631 gives 631 at scale 7.
void CurrencyConversion::KeepMultiplierUnits()
{
    // The member starts out as 1, so it has to be cleared first; otherwise a conversion with a
    // divisor would take the integer path with a multiplier of 1.
    m_multiplier_units.reset();
    if (m_divisor != Decimal(1)) {
        return;
    }
    // Rates are short decimals (15850, 0.0000631); beyond eight places the decimal arithmetic is used.
    constexpr int kMaxRateScale = 8;
    for (int scale = 0; scale <= kMaxRateScale; ++scale) {
        if (m_multiplier.Stored(scale) == m_multiplier) {
            m_multiplier_units = m_multiplier.ToUnits(scale);
            m_multiplier_scale = scale;
            return;
        }
    }
}

// For example, 12345 units at a rate of 0.5 (5 at scale 1) give a product of 61725; divided by 10
// that is 6172 with remainder 5, which rounds to 6173. The scale matters only to the decimal path,
// since the integer path returns the units it was given.
std::int64_t CurrencyConversion::ApplyToUnits(std::int64_t units, int scale) const
{
    std::int64_t product = 0;
    if (m_multiplier_units && !__builtin_mul_overflow(units, *m_multiplier_units, &product)) {
        std::int64_t power = 1;
        for (int at = 0; at < m_multiplier_scale; ++at) {
            power *= 10;
        }
        // Rounded half away from zero, as Decimal::ToUnits rounds.
        std::int64_t quotient = product / power;
        // The remainder takes the sign of the product, so its magnitude is compared and the
        // quotient moves away from zero: -61725 gives -6173.
        const std::int64_t remainder = product % power;
        const std::int64_t left = remainder < 0 ? -remainder : remainder;
        if (2 * left >= power) {
            quotient += product < 0 ? -1 : 1;
        }
        return quotient;
    }
    // Reached when there is no integer multiplier or the product overflowed; the overflowed
    // product is not used.
    return Apply(Decimal::FromUnits(units, scale)).ToUnits(scale);
}

sql::Result<Decimal> ConvertCurrencyAmount(
    Long rate_period, std::string_view from_currency, std::string_view to_currency, const Decimal& amount)
{
    auto conversion = CurrencyConversion::Read(rate_period, from_currency, to_currency);
    if (!conversion) {
        return conversion.GetError();
    }
    return conversion.Value().Apply(amount);
}

double INGETCONVCURR(Long rate_period, std::string_view from_currency, std::string_view to_currency, double amount)
{
    auto converted = ConvertCurrencyAmount(rate_period, from_currency, to_currency, Decimal::FromDouble(amount));
    if (!converted) {
        perdovaske_detail::SetLastConversionError(converted.Message());
        return 0.0;
    }
    // Clearing the text on success lets a caller tell an amount that really converts to 0 from a
    // failure.
    perdovaske_detail::SetLastConversionError("");
    return converted.Value().ToDouble();
}

} // namespace tv
