/*
 * Judges direct edits of a line's price terms and its manual rounding. The term checks compare a
 * typed value with the defaults and only report a result. The rounding check derives its limit and
 * the net amount from the same sum, so the two cannot drift apart.
 */
#include "module/line_amounts/price_limits.h"

#include "module/line_amounts/line_tax.h"

namespace tv::line_amounts {

TermEdit CheckUnitPrice(const Decimal& unit_price, const PriceTerms& defaults)
{
    return unit_price > defaults.unit_price ? TermEdit::AboveDefault : TermEdit::Accepted;
}

// With a default of 10, 9 is BelowDefault, 10 is accepted and 101 is Over100. An index above 4
// makes `at` throw.
TermEdit CheckPercentage(std::size_t index, const Decimal& percentage, const PriceTerms& defaults)
{
    if (percentage > 100) {
        return TermEdit::Over100;
    }
    return percentage < defaults.percentages.at(index) ? TermEdit::BelowDefault : TermEdit::Accepted;
}

TermEdit CheckDiscountAmount(const Decimal& amount, const PriceTerms& defaults)
{
    return amount < defaults.discount_amount ? TermEdit::BelowDefault : TermEdit::Accepted;
}

namespace {

Decimal AmountBeforeRounding(const RoundingBase& base)
{
    Decimal amount = base.gross_amount - base.discount_amount - base.invoice_discount;
    // Only exclusive tax is added; in inclusive mode the gross amount already contains it.
    if (base.tax_mode == kTaxExclusive) {
        amount += base.tax_amount;
    }
    return amount;
}

} // namespace

Decimal RoundingLimit(const RoundingBase& base, const Decimal& limit_percent)
{
    return (AmountBeforeRounding(base) * limit_percent / 100).Abs();
}

Decimal NetAmountWithRounding(const RoundingBase& base, const Decimal& rounding)
{
    return Stored(AmountBeforeRounding(base) + rounding);
}

RoundingCheck CheckRounding(const RoundingBase& base, const Decimal& rounding, const Decimal& limit_percent)
{
    RoundingCheck check;
    const Decimal limit = RoundingLimit(base, limit_percent);
    check.rounding = rounding;
    // With an amount of 200 and a limit of 0.5 percent, L is 1: -1 passes, while 1.01 is refused
    // and the net amount returns to 200.
    if (rounding.Abs() > limit) {
        check.accepted = false;
        check.rounding = 0;
        check.message = limit.IsZero()
            ? std::string(kNetAmountCannotBeRounded)
            : "Rounding value must be >= -" + limit.ToText() + " or <= " + limit.ToText() + ".";
    }
    check.net_amount = NetAmountWithRounding(base, check.rounding);
    return check;
}

} // namespace tv::line_amounts
