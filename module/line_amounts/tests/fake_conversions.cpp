/*
 * Supplies the tests with working unit and currency conversions that need no database. The two
 * callbacks share one routine, which goes through the base unit or currency: multiply by the
 * source factor, then divide by the target factor.
 */
#include "module/line_amounts/tests/fake_conversions.h"

#include "platform/runtime/text.h"

namespace tv::testing {

namespace {

// Trailing blanks are trimmed before the lookup. 2 BOX into PCS is 2 * 12 / 1 = 24.
Decimal Convert(
    const std::map<std::string, Decimal>& factors, std::string_view from, std::string_view to, const Decimal& value)
{
    const auto from_factor = factors.find(std::string(TrimRight(from)));
    const auto to_factor = factors.find(std::string(TrimRight(to)));
    if (from_factor == factors.end() || to_factor == factors.end()) {
        return 0;
    }
    // Through a double, as the sibling library answers.
    return Decimal::FromDouble((value * from_factor->second / to_factor->second).ToDouble());
}

} // namespace

line_amounts::Conversions FakeConversions::Get() const
{
    // Each callback holds its own copy of a table, so a factor changed afterwards shows only in a
    // new Get().
    return {
        [units = unit_factors](std::string_view, std::string_view from, std::string_view to, const Decimal& qty) {
            return Convert(units, from, to, qty);
        },
        [rates = currency_rates](Long, std::string_view from, std::string_view to, const Decimal& amount) {
            return Convert(rates, from, to, amount);
        },
    };
}

} // namespace tv::testing
