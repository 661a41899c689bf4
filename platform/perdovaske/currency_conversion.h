#pragma once

#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"
#include "platform/sql/error.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tv {

// An amount in `from_currency` restated in `to_currency` by the exchange rates of one rate period in
// ZVXRATE, where a row (period, A, B) with rate r says that one B is worth r A: the forms read the rate of a
// currency from the row (period, home currency, currency). The row between the two
// currencies is used in either direction; without one, two rows through a common currency (on either side)
// give the cross rate. The same currency gives the amount back without a lookup. A missing or zero rate is an error.
// The same restatement with the rates read once, for callers that convert many amounts of one document.
class CurrencyConversion {
public:
    static sql::Result<CurrencyConversion> Read(
        Long rate_period, std::string_view from_currency, std::string_view to_currency);

    // The amount multiplied by the first rate and divided by the second, exactly as ConvertCurrencyAmount.
    Decimal Apply(const Decimal& amount) const;
    // An amount of `units` of 10^-scale converted and rounded half away from zero to the same units: the same as
    // Apply(...).ToUnits(scale), in integers while the rate is a short decimal and the product fits 64 bits.
    std::int64_t ApplyToUnits(std::int64_t units, int scale) const;

private:
    void KeepMultiplierUnits();

    Decimal m_multiplier = 1;
    Decimal m_divisor = 1;
    // The multiplier as a count of 10^-m_multiplier_scale, when the divisor is 1 and it has that few places.
    std::optional<std::int64_t> m_multiplier_units = 1;
    int m_multiplier_scale = 0;
};

sql::Result<Decimal> ConvertCurrencyAmount(
    Long rate_period, std::string_view from_currency, std::string_view to_currency, const Decimal& amount);

// PERDOVASKE's INGETCONVCURR: rate period, from-currency, to-currency, amount -> the amount in the
// to-currency. A conversion that cannot be made answers 0 (see LastConversionError).
double INGETCONVCURR(Long rate_period, std::string_view from_currency, std::string_view to_currency, double amount);

} // namespace tv
