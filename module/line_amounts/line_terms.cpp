/*
 * Moves price terms between the line buffer and PriceTerms, and rounds values to the scale the
 * amount fields keep.
 */
#include "module/line_amounts/line_terms.h"

#include "platform/volre/records.h"

namespace tv::line_amounts {

// The initializers are positional, so they must follow the member order of PriceTerms.
PriceTerms TermsOfLine(const INTRANSDTL_Record& line)
{
    return { line.UnitPrice, line.DiscPct_,
        { line.DiscPct, line.DiscPct2, line.DiscPct3, line.DiscPct4, line.DiscPct5 }, line.DiscAmt };
}

void PutTerms(INTRANSDTL_Record& line, const PriceTerms& terms)
{
    line.UnitPrice = terms.unit_price;
    line.DiscPct_ = terms.discount_mode;
    line.DiscPct = terms.percentages[0];
    line.DiscPct2 = terms.percentages[1];
    line.DiscPct3 = terms.percentages[2];
    line.DiscPct4 = terms.percentages[3];
    line.DiscPct5 = terms.percentages[4];
    line.DiscAmt = terms.discount_amount;
}

// For example, 1.00005 becomes 1.0001 and -1.00005 becomes -1.0001.
Decimal Stored(const Decimal& value)
{
    return value.Stored(kAmountScale);
}

} // namespace tv::line_amounts
