#pragma once

#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"

#include <functional>
#include <string_view>

namespace tv::line_amounts {

// The two conversions the line arithmetic needs, as the sibling library gives them (INGETCONVUNIT and
// INGETCONVCURR, whose REAL results come back here as decimals). Tests may put tables of their own in.
struct Conversions {
    // A quantity in `from` expressed in `to`, within the unit set; 0 when it cannot be converted.
    std::function<Decimal(std::string_view unit_set, std::string_view from, std::string_view to, const Decimal& qty)>
        unit;
    // An amount in `from` expressed in `to` by the rates of one rate period; 0 when it cannot be converted.
    std::function<Decimal(Long rate_period, std::string_view from, std::string_view to, const Decimal& amount)>
        currency;
};

// INGETCONVUNIT and INGETCONVCURR of the sibling library on the calling thread's database.
const Conversions& SiblingConversions();

// A price given per `priced_unit` restated per `wanted_unit`: the price is converted as if it were a quantity
// from the wanted unit into the priced unit (120 per BOX of 12 is 10 per PCS).
Decimal RestatePricePerUnit(const Conversions& conversions, std::string_view unit_set, std::string_view wanted_unit,
    std::string_view priced_unit, const Decimal& price);

// A price per `priced_unit` in `priced_currency` restated per `wanted_unit` in `wanted_currency` (rate period
// `rate_period`): how an order line's price becomes a default for a line in another unit or currency.
Decimal RestatePrice(const Conversions& conversions, std::string_view unit_set, std::string_view wanted_unit,
    std::string_view priced_unit, Long rate_period, std::string_view priced_currency, std::string_view wanted_currency,
    const Decimal& price);

} // namespace tv::line_amounts
