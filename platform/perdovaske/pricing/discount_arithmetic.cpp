/*
 * Computes invoice discounts and line taxes on decimals alone, without touching the database.
 * CascadeDiscount turns percentages into one amount, ShareDiscount splits such an amount over the
 * lines, and ComputeLineTax prices a line once its share is taken off. Results are kept at four
 * places, so they can be stored without further rounding.
 */
#include "platform/perdovaske/pricing/discount_arithmetic.h"

namespace tv::pricing {

Decimal CascadeDiscount(const Decimal& base, const DiscountPercentages& percentages)
{
    Decimal amount;
    if (!percentages[0].IsZero()) {
        amount = (percentages[0] / 100 * base).Stored(kAmountScale);
    }
    for (std::size_t next = 1; next < percentages.size(); ++next) {
        if (!percentages[next].IsZero()) {
            // With 10 and 10 on 300 the amount is 30 before this step, and 270 * 10 / 100 + 30 =
            // 57 after it.
            amount = ((base - amount) * percentages[next] / 100 + amount).Stored(kAmountScale);
        }
    }
    return amount;
}

std::vector<Decimal> ShareDiscount(const Decimal& discount, std::span<const Decimal> line_amounts)
{
    std::vector<Decimal> shares(line_amounts.size());
    Decimal total;
    std::optional<std::size_t> last;
    for (std::size_t line = 0; line < line_amounts.size(); ++line) {
        total += line_amounts[line];
        if (!line_amounts[line].IsZero()) {
            last = line;
        }
    }
    // The total is the divisor below, and it can be 0 even with amounts present, as when 100 and
    // -100 cancel out.
    if (!last || total.IsZero()) {
        return shares;
    }
    Decimal shared;
    for (std::size_t line = 0; line < *last; ++line) {
        shares[line] = (discount * line_amounts[line] / total).Stored(kAmountScale);
        shared += shares[line];
    }
    // Lines after this one have no amount and keep a share of 0.
    shares[*last] = discount.Stored(kAmountScale) - shared;
    return shares;
}

namespace {

bool BelowMinimum(const TaxRate& rate, const Decimal& amount)
{
    return rate.use_min_base && amount < rate.min_base;
}

} // namespace

std::optional<LineAmounts> ComputeLineTax(
    std::string_view mode, const Decimal& base, const Decimal& rounding, std::span<const TaxRate> rates)
{
    LineAmounts amounts;
    const Decimal stored_base = base.Stored(kAmountScale);
    if (mode == "N") {
        amounts.taxable = stored_base;
        amounts.net = (stored_base + rounding).Stored(kAmountScale);
        return amounts;
    }
    const bool exclusive = mode == "E";
    if (!exclusive && mode != "I") {
        return std::nullopt;
    }
    Decimal rate_sum;
    if (!exclusive) {
        for (const TaxRate& rate : rates) {
            if (!BelowMinimum(rate, stored_base)) {
                rate_sum += rate.rate;
            }
        }
    }
    for (const TaxRate& rate : rates) {
        Decimal tax;
        if (!BelowMinimum(rate, stored_base)) {
            const Decimal product = stored_base * rate.rate;
            // Inclusive tax is taken out by the sum of the rates that apply: with rates of 10 and
            // 5, a base of 115 holds 115 * 10 / 115 = 10 for the first and 5 for the second.
            tax = (exclusive ? product / 100 : product / (rate_sum + 100)).Round(rate.round_unit).Stored(kAmountScale);
        }
        amounts.tax += tax;
        // A rate below its minimum base still adds its 0, so the list stays in step with the
        // rates.
        amounts.tax_per_rate.push_back(tax);
    }
    if (exclusive) {
        amounts.taxable = stored_base;
        amounts.net = (stored_base + amounts.tax + rounding).Stored(kAmountScale);
    } else {
        amounts.taxable = stored_base - amounts.tax;
        amounts.net = (stored_base + rounding).Stored(kAmountScale);
    }
    return amounts;
}

} // namespace tv::pricing
