#pragma once

#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"

#include <array>

namespace tv {
struct INTRANSDTL_Record;
}

// Values shared by the line arithmetic of receipts and purchase returns.
namespace tv::line_amounts {

// Quantities, prices and amounts are DECIMAL(19,4); percentages DECIMAL(7,4): both keep four places.
inline constexpr int kAmountScale = 4;
inline constexpr int kPercentScale = 4;

using DiscountPercentages = std::array<Decimal, 5>;

// The discount mode of a line (INT2:DiscPct_).
inline constexpr Short kDiscountByAmount = 0;
inline constexpr Short kDiscountByPercentages = 1;

// One set of price terms of a line: what a price source gave, what was last accepted, or what the line
// opened with. Every value is as its field stores it.
struct PriceTerms {
    Decimal unit_price;
    Short discount_mode = kDiscountByAmount;
    DiscountPercentages percentages {};
    Decimal discount_amount;

    friend bool operator==(const PriceTerms&, const PriceTerms&) = default;
};

// The line buffer's unit price, mode, five percentages and discount amount.
PriceTerms TermsOfLine(const INTRANSDTL_Record& line);
// Writes the terms into the line buffer, each value reduced as its field stores it.
void PutTerms(INTRANSDTL_Record& line, const PriceTerms& terms);

// A value as a DECIMAL(19,4) field keeps it (half away from zero).
Decimal Stored(const Decimal& value);

} // namespace tv::line_amounts
