/*
 * Restates prices between units and currencies through a pair of conversion functions passed in by
 * the caller, with SiblingConversions supplying the library's own pair. RestatePrice builds on
 * RestatePricePerUnit and converts the currency last.
 */
#include "module/line_amounts/unit_restatement.h"

#include "platform/perdovaske/currency_conversion.h"
#include "platform/perdovaske/unit_conversion.h"
#include "platform/runtime/text.h"

namespace tv::line_amounts {

const Conversions& SiblingConversions()
{
    // Built once, on the first call, and shared from then on, so callers may keep the reference.
    static const Conversions sibling {
        [](std::string_view unit_set, std::string_view from, std::string_view to, const Decimal& qty) {
            return Decimal::FromDouble(INGETCONVUNIT(unit_set, from, to, qty.ToDouble()));
        },
        [](Long rate_period, std::string_view from, std::string_view to, const Decimal& amount) {
            return Decimal::FromDouble(INGETCONVCURR(rate_period, from, to, amount.ToDouble()));
        },
    };
    return sibling;
}

Decimal RestatePricePerUnit(const Conversions& conversions, std::string_view unit_set, std::string_view wanted_unit,
    std::string_view priced_unit, const Decimal& price)
{
    return conversions.unit(unit_set, wanted_unit, priced_unit, price);
}

Decimal RestatePrice(const Conversions& conversions, std::string_view unit_set, std::string_view wanted_unit,
    std::string_view priced_unit, Long rate_period, std::string_view priced_currency, std::string_view wanted_currency,
    const Decimal& price)
{
    const Decimal per_unit = RestatePricePerUnit(conversions, unit_set, wanted_unit, priced_unit, price);
    // A blank priced currency means there is nothing to convert from: the price is restated per
    // unit only and no rate is looked up.
    if (TrimRight(priced_currency).empty()) {
        return per_unit;
    }
    return conversions.currency(rate_period, priced_currency, wanted_currency, per_unit);
}

} // namespace tv::line_amounts
