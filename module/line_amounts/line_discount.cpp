/*
 * Works out a line's gross amount and its cascading discount, rounding through Stored at each
 * step.
 */
#include "module/line_amounts/line_discount.h"

namespace tv::line_amounts {

Decimal GrossAmount(const Decimal& unit_price, const Decimal& price_base_qty)
{
    return Stored(unit_price * price_base_qty);
}

Decimal DiscountCascade(const Decimal& gross_amount, const DiscountPercentages& percentages)
{
    Decimal discount;
    if (!percentages[0].IsZero()) {
        discount = Stored(percentages[0] / 100 * gross_amount);
    }
    // A 0 is skipped without ending the cascade: 10, 0 and 5 on 200 give 20, then 180 x 0.05 + 20
    // = 29.
    for (std::size_t next = 1; next < percentages.size(); ++next) {
        if (!percentages[next].IsZero()) {
            discount = Stored((gross_amount - discount) * (percentages[next] / 100) + discount);
        }
    }
    return discount;
}

} // namespace tv::line_amounts
