/*
 * Recalculates the amounts of stored document lines, for instance after the header's currency has
 * changed. RecomputeDocumentLines collects the line numbers, then takes each line through the
 * shared INT2 buffer: fetch, restate the currency if it differs, recompute gross, discount and
 * tax, write the line, then its tax rows. Errors travel as text, and an empty string means
 * success.
 */
#include "module/line_amounts/line_recompute.h"

#include "module/line_amounts/line_discount.h"
#include "module/line_amounts/open_table.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/volre/framework/form_file.h"
#include "platform/volre/records.h"

#include <vector>

namespace tv::line_amounts {

// Only amounts that are not derived again are converted. The gross is left out because
// RecalcLineAmounts builds it from the new unit price.
void RestateLineCurrency(const Conversions& conversions, INTRANSDTL_Record& line, Long rate_period,
    std::string_view from_currency, std::string_view to_currency)
{
    const auto restate = [&](const Decimal& amount) {
        return Stored(conversions.currency(rate_period, from_currency, to_currency, amount));
    };
    line.UnitPrice = restate(line.UnitPrice);
    // A discount given by percentages is worked out afresh from the new gross; a fixed amount has
    // to be converted here.
    if (line.DiscPct_ != kDiscountByPercentages) {
        line.DiscAmt = restate(line.DiscAmt);
    }
    line.Rounding = restate(line.Rounding);
}

// The order matters: the discount is taken from the gross just set, and the tax is calculated on
// the line after both are in place.
LineTaxOutcome RecalcLineAmounts(
    INTRANSDTL_Record& line, const INTRANSHDR_Record& header, const Decimal& price_base_qty)
{
    line.GrossAmt = GrossAmount(line.UnitPrice, price_base_qty);
    if (line.DiscPct_ == kDiscountByPercentages) {
        line.DiscAmt = DiscountCascade(line.GrossAmt, TermsOfLine(line).percentages);
    }
    return CalcLineTax(line, header, line.ItemID.str());
}

// Handing over a LineQuantities copy selects the overload that does not write to the line.
LineTaxOutcome RecomputeLineAmounts(
    const Conversions& conversions, INTRANSDTL_Record& line, const INTRANSHDR_Record& header, const LineItem& item)
{
    // Stored quantities stay as they are; only the price base is taken from them.
    const ConvertedQuantities quantities = ConvertLineQty(conversions, item, LineQuantities::Of(line), true);
    return RecalcLineAmounts(line, header, quantities.price_base_qty);
}

namespace {

// Reads all numbers before any line is updated. On failure `why` is set and the list may be
// incomplete, so the caller must test `why` before using it.
std::vector<Long> StoredLineNumbers(std::string_view site, Long sys, std::string& why)
{
    std::vector<Long> numbers;
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        why = connection.Message();
        return numbers;
    }
    auto prepared
        = connection.Value()->Prepare("SELECT LineNo FROM INTransDtl WHERE SiteID = ? AND Sys = ? ORDER BY LineNo");
    if (!prepared.IsOk()) {
        why = prepared.Message();
        return numbers;
    }
    const std::vector<Value> key { Value(std::string(TrimRight(site))), Value(sys) };
    if (sql::Status bound = prepared.Value().BindAll(key); !bound.IsOk()) {
        why = bound.GetError().message;
        return numbers;
    }
    for (;;) {
        auto step = prepared.Value().Step();
        if (!step.IsOk()) {
            why = step.Message();
            return numbers;
        }
        if (!step.Value()) {
            return numbers;
        }
        numbers.push_back(static_cast<Long>(prepared.Value().ColumnInt(0)));
    }
}

// An item that cannot be read gives a default LineItem, neither volume nor priced by secondary
// unit, so the price base falls back to QT.
LineItem ItemOfLine(const INTRANSDTL_Record& line)
{
    OpenTable open(Access::INITEM);
    INI26.ItemID = line.ItemID.Trimmed();
    return Access::INITEM.TryFetch(INI26.KEY1) == 0 ? LineItem::Of(INI26) : LineItem {};
}

// Handles one line in INT2 and returns an empty string or the reason it failed, with the line
// number in it.
std::string RecomputeStoredLine(
    const Conversions& conversions, const INTRANSHDR_Record& header, std::string_view previous_currency, Long line_no)
{
    INT2.SiteID = header.SiteID.Trimmed();
    INT2.Sys = header.Sys;
    INT2.LineNo = line_no;
    if (Access::INTRANSDTL.TryFetch(INT2.KEY1) != 0) {
        return "Line " + std::to_string(line_no) + " cannot be read.";
    }
    const std::string currency = header.CurrencyID.Trimmed();
    // A blank previous currency means there is nothing to restate. The conversion must come before
    // the recomputation, which starts from the unit price.
    if (!TrimRight(previous_currency).empty() && !EqualIgnoringTrailingBlanks(previous_currency, currency)) {
        RestateLineCurrency(conversions, INT2, header.XRPeriod, TrimRight(previous_currency), currency);
    }
    const LineTaxOutcome outcome = RecomputeLineAmounts(conversions, INT2, header, ItemOfLine(INT2));
    // A refusal leaves before the update, so the stored line keeps its old amounts.
    if (!outcome.refusal.empty()) {
        return "Line " + std::to_string(line_no) + ": " + outcome.refusal;
    }
    if (Access::INTRANSDTL.Update() != 0) {
        return "Line " + std::to_string(line_no) + " cannot be written.";
    }
    // Tax rows are written after their line, and only when the calculation supplied some.
    if (outcome.rows && !StoreLineTaxRows(INT2.SiteID.str(), INT2.Sys, INT2.LineNo, *outcome.rows)) {
        return "The taxes of line " + std::to_string(line_no) + " cannot be written.";
    }
    return {};
}

} // namespace

// Stops at the first line that fails and returns its message; the lines before it have already
// been written.
std::string RecomputeDocumentLines(
    const Conversions& conversions, const INTRANSHDR_Record& header, std::string_view previous_currency)
{
    std::string why;
    const std::vector<Long> numbers = StoredLineNumbers(header.SiteID.str(), header.Sys, why);
    if (!why.empty()) {
        return why;
    }
    OpenTable open(Access::INTRANSDTL);
    // INT2 is shared and every fetch overwrites it, so the caller's content is saved here. The
    // loop breaks instead of returning so that the restore below also runs after a failure.
    const std::vector<Value> kept = TakeSnapshot(INT2);
    for (const Long line_no : numbers) {
        why = RecomputeStoredLine(conversions, header, previous_currency, line_no);
        if (!why.empty()) {
            break;
        }
    }
    RestoreSnapshot(INT2, kept);
    return why;
}

} // namespace tv::line_amounts
