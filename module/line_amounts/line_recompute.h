#pragma once

#include "module/line_amounts/line_quantities.h"
#include "module/line_amounts/line_tax_tables.h"
#include "module/line_amounts/unit_restatement.h"

#include <string>
#include <string_view>

namespace tv {
struct INTRANSDTL_Record;
struct INTRANSHDR_Record;
} // namespace tv

// Recomputing a line after one of its terms changed, and a stored line after its header's tax mode, currency or
// rate period changed.
namespace tv::line_amounts {

// The line's money as the operator gave it (unit price, a typed discount amount, the rounding) restated from
// `from_currency` into `to_currency` by the rates of `rate_period`; percentages stay.
void RestateLineCurrency(const Conversions& conversions, INTRANSDTL_Record& line, Long rate_period,
    std::string_view from_currency, std::string_view to_currency);

// The line's gross amount (unit price x `price_base_qty`), its discount by the cascade in percentage mode (a
// typed amount stays), then CalcLineTax under the header buffer's tax mode: what a line form recomputes after
// an accepted price, percentage or discount amount, and after the Change Price dialog.
LineTaxOutcome RecalcLineAmounts(
    INTRANSDTL_Record& line, const INTRANSHDR_Record& header, const Decimal& price_base_qty);

// The same with the price base of the line's stored quantities.
LineTaxOutcome RecomputeLineAmounts(
    const Conversions& conversions, INTRANSDTL_Record& line, const INTRANSHDR_Record& header, const LineItem& item);

// Every stored line of the header's document (site, sys of `header`) recomputed and written back with its tax
// rows, its money first restated from `previous_currency` when that differs from the header's currency. Runs
// inside the caller's transaction and leaves the line buffer as it found it. Empty on success, else why the
// lines could not be recomputed (a refused tax or a failed write); the caller then rolls back.
std::string RecomputeDocumentLines(
    const Conversions& conversions, const INTRANSHDR_Record& header, std::string_view previous_currency);

} // namespace tv::line_amounts
