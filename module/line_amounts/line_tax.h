#pragma once

#include "platform/runtime/decimal.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv::line_amounts {

// The header's tax modes (INT4:TaxCalc).
inline constexpr std::string_view kTaxExclusive = "E";
inline constexpr std::string_view kTaxInclusive = "I";
inline constexpr std::string_view kNoTax = "N";

// One rate of a tax group with its tax type's rounding unit and minimum base.
struct TaxRate {
    std::string tax_type;
    Decimal rate; // percent
    Decimal round_unit; // 0 rounds nothing
    bool use_min_base = false;
    Decimal min_base;
};

// The amounts of a line the tax is computed from.
struct LineTaxBase {
    Decimal gross_amount;
    Decimal discount_amount;
    Decimal invoice_discount; // the line's share of the document's invoice discount
    Decimal rounding;
};

// The line's tax amount of one tax type (INTRANSTAXDTL).
struct TaxRow {
    std::string tax_type;
    Decimal amount;

    friend bool operator==(const TaxRow&, const TaxRow&) = default;
};

struct LineTax {
    Decimal taxable;
    Decimal tax_amount;
    Decimal net_amount;
    // One row per tax type with a non-zero amount, in the group's order; the amounts add up to tax_amount.
    std::vector<TaxRow> rows;
};

// The line's taxable, tax and net amounts by the tax mode, B being gross - discount - invoice discount:
// - "E": taxable B; each rate's tax ROUND(B x r / 100, u); net = B + tax + rounding.
// - "I": the rates' sum S; each rate's tax ROUND(B x r / (100 + S), u); taxable = B - tax; net = B + rounding.
// - "N": taxable B, tax 0, net B + rounding, no rows.
// A type whose minimum base applies while B is below it contributes nothing (and in "I" is left out of S); at
// exactly the minimum it applies. A type listed twice adds its amounts into one row. Rounding unit 0 rounds
// nothing. Any other mode answers nothing.
std::optional<LineTax> ComputeLineTax(
    std::string_view tax_mode, const LineTaxBase& base, std::span<const TaxRate> rates);

} // namespace tv::line_amounts
