/*
 * Turns one line's amounts and a list of tax rates into its taxable, tax and net amounts, with no
 * table access. Each rate is tested against its minimum base, rounded on its own and merged into a
 * row for its tax type. The line's tax is the sum of those rounded amounts, not a rounded total,
 * so rows and tax agree.
 */
#include "module/line_amounts/line_tax.h"

#include "module/line_amounts/line_terms.h"

#include <algorithm>

namespace tv::line_amounts {

namespace {

bool BelowMinimum(const TaxRate& rate, const Decimal& base)
{
    return rate.use_min_base && base < rate.min_base;
}

void AddToRow(std::vector<TaxRow>& rows, const std::string& tax_type, const Decimal& amount)
{
    const auto row
        = std::find_if(rows.begin(), rows.end(), [&tax_type](const TaxRow& each) { return each.tax_type == tax_type; });
    if (row == rows.end()) {
        rows.push_back({ tax_type, amount });
    } else {
        row->amount += amount;
    }
}

} // namespace

std::optional<LineTax> ComputeLineTax(
    std::string_view tax_mode, const LineTaxBase& base, std::span<const TaxRate> rates)
{
    const bool exclusive = tax_mode == kTaxExclusive;
    if (!exclusive && tax_mode != kTaxInclusive && tax_mode != kNoTax) {
        return std::nullopt;
    }
    const Decimal before_tax = Stored(base.gross_amount - base.discount_amount - base.invoice_discount);
    LineTax tax;
    if (tax_mode == kNoTax) {
        tax.taxable = before_tax;
        tax.net_amount = Stored(before_tax + base.rounding);
        return tax;
    }
    Decimal rate_sum;
    // The inclusive divisor needs the full sum before the first share is computed. With before_tax
    // 110 and one rate of 10, the tax is 110 x 10 / 110 = 10 and the taxable amount 100.
    if (!exclusive) {
        for (const TaxRate& rate : rates) {
            if (!BelowMinimum(rate, before_tax)) {
                rate_sum += rate.rate;
            }
        }
    }
    for (const TaxRate& rate : rates) {
        if (BelowMinimum(rate, before_tax)) {
            continue;
        }
        const Decimal product = before_tax * rate.rate;
        const Decimal amount = Stored((exclusive ? product / 100 : product / (100 + rate_sum)).Round(rate.round_unit));
        tax.tax_amount += amount;
        AddToRow(tax.rows, rate.tax_type, amount);
    }
    // Done after merging, because two amounts of one type can cancel out.
    std::erase_if(tax.rows, [](const TaxRow& row) { return row.amount.IsZero(); });
    if (exclusive) {
        tax.taxable = before_tax;
        tax.net_amount = Stored(before_tax + tax.tax_amount + base.rounding);
    } else {
        tax.taxable = Stored(before_tax - tax.tax_amount);
        tax.net_amount = Stored(before_tax + base.rounding);
    }
    return tax;
}

} // namespace tv::line_amounts
