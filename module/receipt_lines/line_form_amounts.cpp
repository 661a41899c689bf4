/*
 * Works out the quantities, price, discount and tax of the line held in the global INT2 record,
 * leaving the rules to line_amounts and keeping the results in INT2 and m_state. ComputeQuantities
 * sets m_state.PriceBaseQty, which both PriceInput and RecomputeAmounts read, so it has to run
 * before a price lookup or a recalculation that should see a new quantity.
 */
#include "module/frame/pass_through_sql.h"
#include "module/line_amounts/line_discount.h"
#include "module/line_amounts/line_quantities.h"
#include "module/line_amounts/line_tax_tables.h"
#include "module/receipt_lines/line_form.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

// The placeholders are the order number and the line number, in the order ReadOrderSecondaryQty
// binds them.
constexpr const char* kOrderLineQty2
    = "select d.Qty2 from DBA.PSTransHdr h join DBA.PSTransDtl d on d.SiteID = h.SiteID "
      "and d.Sys = h.Sys where h.TRNo = ? and d.LineNo = ?";

} // namespace

line_amounts::PriceLookupInput LineForm::PriceInput() const
{
    line_amounts::PriceLookupInput input = line_amounts::PriceLookupInput::Of(INT2, INT4, INI26);
    input.use_order = m_state.UseOrder == 1;
    input.use_price_list = m_state.UsePriceList == 1;
    input.price_version = m_state.PriceVersion;
    input.unit2_in_unit_set = m_state.Unit2InUnitSet == 1;
    input.price_base_qty = m_state.PriceBaseQty;
    return input;
}

void LineForm::ReadOrderSecondaryQty()
{
    m_state.OrderQty2 = PassThroughDecimal(
        { kOrderLineQty2, { Value(INT2.OrderNo.Trimmed()), Value(INT2.OrderLineNo) }, ResultField::AsDecimal });
    // The tolerance is an absolute quantity, not a percentage: 5 percent of 40 is stored as 2.
    m_state.OrderQty2Tol = Decimal(INI26.TolerancePct) * Decimal(m_state.OrderQty2) / Decimal(100);
}

void LineForm::ComputeQuantities()
{
    const line_amounts::ConvertedQuantities converted = line_amounts::ConvertLineQty(
        line_amounts::SiblingConversions(), line_amounts::LineItem::Of(INI26), INT2, m_state.Qty2Entered == 1);
    m_state.PriceBaseQty = converted.price_base_qty;
    // A read-only form keeps the field disabled whatever the conversion allows.
    Enable("?INT2:QTY2", converted.qty2_enabled && !m_read_only);
}

// The order matters: the discount is taken from the new gross amount, and the tax is calculated
// once both are in INT2.
void LineForm::RecomputeAmounts()
{
    INT2.GrossAmt = line_amounts::GrossAmount(Decimal(INT2.UnitPrice), m_state.PriceBaseQty);
    // With another discount kind DiscAmt is left alone, so an amount already on the line survives.
    if (INT2.DiscPct_ == line_amounts::kDiscountByPercentages) {
        INT2.DiscAmt
            = line_amounts::DiscountCascade(Decimal(INT2.GrossAmt), line_amounts::TermsOfLine(INT2).percentages);
    }
    line_amounts::LineTaxOutcome outcome = line_amounts::CalcLineTax(INT2, INT4, m_state.SavedItemID.Trimmed());
    // When the tax is refused, the rows of the last accepted calculation are kept.
    if (outcome.refusal.empty()) {
        m_tax_rows = std::move(outcome.rows);
    }
}

// Returns false only if the price list was the source, it gave no quote and the quantity is not
// zero. A line with quantity 0 or another source passes without a price and keeps its terms.
bool LineForm::LookupPrice()
{
    const line_amounts::PriceLookupInput input = PriceInput();
    const auto quote
        = line_amounts::LookupUnitPrice(line_amounts::SiblingConversions(), input, Access::VSO_OUTSTANDING2);
    if (!quote) {
        return !(line_amounts::ChoosePriceSource(input) == line_amounts::PriceSource::PriceList
            && Decimal(INT2.QT) != Decimal(0));
    }
    line_amounts::PutTerms(INT2, quote->terms);
    // A new break, say 50 after 10, renews the opening terms; another quote within the same break
    // leaves them.
    if (quote->source == line_amounts::PriceSource::PriceList && quote->break_qty != Decimal(m_state.LastBreak)) {
        m_state.LastBreak = quote->break_qty;
        line_amounts::PriceTerms opening = quote->terms;
        // Cleared in the copy only, so PriceDefaults below still gets the quoted discount amount.
        opening.discount_amount = Decimal(0);
        m_state.OpeningTerms = opening;
    }
    m_state.PriceDefaults = quote->terms;
    // Read back from INT2 after PutTerms, so it holds the terms as the line stores them.
    m_state.AcceptedTerms = line_amounts::TermsOfLine(INT2);
    return true;
}

} // namespace tv
