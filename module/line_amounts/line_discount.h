#pragma once

#include "module/line_amounts/line_terms.h"

namespace tv::line_amounts {

// INT2:GrossAmt: the unit price times the price base quantity, as the field stores it.
Decimal GrossAmount(const Decimal& unit_price, const Decimal& price_base_qty);

// DiscountCascade: the line discount of five cascading percentages on the gross amount. The first takes its
// share of the gross; each further one that is not 0 takes its share of what the ones before it left. Each
// step is kept at four places before the next: 10 and 10 on 1,000 give 190; five times 10 on 100 give 40.951.
Decimal DiscountCascade(const Decimal& gross_amount, const DiscountPercentages& percentages);

} // namespace tv::line_amounts
