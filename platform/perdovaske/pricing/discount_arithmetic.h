#pragma once

#include "platform/runtime/decimal.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The arithmetic of a document's invoice discount, shared by the discount dialog and the re-pricing of the
// lines: the percentage cascade, each line's share and the tax of a line. Amounts keep four places.
namespace tv::pricing {

inline constexpr int kAmountScale = 4;

using DiscountPercentages = std::array<Decimal, 5>;

// Each percentage applies to what the ones before it left: 10 and 10 on 1000 give 100 + 90 = 190. Every step
// is kept at four places before the next, as the amount field stores it.
Decimal CascadeDiscount(const Decimal& base, const DiscountPercentages& percentages);

// The discount spread over the lines in proportion to their amounts; each share is kept at four places and
// the rounding remainder goes to the last line with an amount, so the shares add up to the discount exactly.
// Lines without amount (or a total of 0) get nothing.
std::vector<Decimal> ShareDiscount(const Decimal& discount, std::span<const Decimal> line_amounts);

// One tax rate of a line's tax group with its tax type's rounding unit and minimum base.
struct TaxRate {
    Decimal rate; // percent
    Decimal round_unit;
    bool use_min_base = false;
    Decimal min_base;
};

// The amounts of one line after its tax: `base` is gross less line discount less invoice-discount share.
struct LineAmounts {
    Decimal taxable;
    Decimal tax;
    Decimal net;
    std::vector<Decimal> tax_per_rate; // in the order of the rates
};

// Tax mode "E" (exclusive), "I" (inclusive) or "N" (no tax); any other mode answers nothing.
std::optional<LineAmounts> ComputeLineTax(
    std::string_view mode, const Decimal& base, const Decimal& rounding, std::span<const TaxRate> rates);

} // namespace tv::pricing
