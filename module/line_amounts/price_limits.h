#pragma once

#include "module/line_amounts/line_terms.h"

#include <string>
#include <string_view>

namespace tv::line_amounts {

inline constexpr std::string_view kDiscountOver100 = "Discount cannot higher than 100";
inline constexpr std::string_view kUseChangePriceButton = "Use \"Change Price\" Button";
inline constexpr std::string_view kUseChangePriceForUnitPrice = "Use \"Change Price\" button to change unit price";
inline constexpr std::string_view kNetAmountCannotBeRounded = "Net amount cannot be rounded.";

// What a direct edit of a price term comes to. The price may be lowered and the discounts raised; a higher
// price or a lower discount than the price source gave needs the Change Price dialog.
enum class TermEdit {
    Accepted,
    Over100, // a percentage above 100 ("Discount cannot higher than 100")
    BelowDefault, // a discount below the source's ("Use "Change Price" Button")
    AboveDefault, // a unit price above the source's ("Use "Change Price" button to change unit price")
};

// A unit price is refused above the default's price; equal is accepted.
TermEdit CheckUnitPrice(const Decimal& unit_price, const PriceTerms& defaults);
// Percentage `index` (0 to 4): above 100 is refused first, then below the default's; 100 itself is accepted.
TermEdit CheckPercentage(std::size_t index, const Decimal& percentage, const PriceTerms& defaults);
// A typed discount amount below the default's amount is refused.
TermEdit CheckDiscountAmount(const Decimal& amount, const PriceTerms& defaults);

// The amounts the manual rounding of a line is limited by.
struct RoundingBase {
    std::string tax_mode; // INT4:TaxCalc
    Decimal gross_amount;
    Decimal discount_amount;
    Decimal invoice_discount;
    Decimal tax_amount;
};

// L = |(gross - discount - invoice discount, plus the tax in exclusive mode "E") x limit percent / 100|,
// `limit_percent` being GLO:ROUNDINGPROTECTIONLIMIT.
Decimal RoundingLimit(const RoundingBase& base, const Decimal& limit_percent);

// The net amount with a rounding: gross - discount - invoice discount + rounding, plus the tax in mode "E".
Decimal NetAmountWithRounding(const RoundingBase& base, const Decimal& rounding);

struct RoundingCheck {
    bool accepted = true;
    Decimal rounding; // the rounding kept: as given, or 0 when refused
    Decimal net_amount; // NetAmountWithRounding of the rounding kept
    std::string message; // the warning of a refusal
};

// A rounding whose size exceeds L is refused and becomes 0: "Net amount cannot be rounded." when L is 0,
// else "Rounding value must be >= -L or <= L."; a rounding of exactly L passes.
RoundingCheck CheckRounding(const RoundingBase& base, const Decimal& rounding, const Decimal& limit_percent);

} // namespace tv::line_amounts
