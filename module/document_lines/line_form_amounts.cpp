/*
 * Prices a document line and derives its amounts. A quantity becomes m_state.PriceBaseQty, the
 * quantity the unit price is multiplied by; the price source chosen for the line then supplies its
 * terms, and gross amount, discount amount and tax rows follow from both. The methods work on the
 * record buffers INT2 (line), INT4 (document) and INI26 (item) together with m_state, so these
 * must hold the current line's data first. Convert the quantity before refreshing the price or the
 * amounts, because both read the base quantity left in m_state.
 */
#include "module/document_lines/line_form.h"
#include "module/frame/pass_through_sql.h"
#include "module/line_amounts/line_discount.h"
#include "module/line_amounts/line_quantities.h"
#include "module/line_amounts/line_tax_tables.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

// The order number stands only in the header, hence the join over SiteID and Sys. The parameters
// are bound by position: order number first, then line number.
constexpr const char* kOrderLineQty2
    = "select d.Qty2 from DBA.PSTransHdr h join DBA.PSTransDtl d on d.SiteID = h.SiteID "
      "and d.Sys = h.Sys where h.TRNo = ? and d.LineNo = ?";

} // namespace

// Takes a snapshot: a PriceBaseQty changed after this call does not reach the input already built,
// so build it after the quantity has been converted. The state's flags are numbers, and only 1
// counts as true.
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
    // Uses the quantity read just above: with a tolerance of 5 percent and 200 ordered, the result
    // is 10.
    m_state.OrderQty2Tol = Decimal(INI26.TolerancePct) * Decimal(m_state.OrderQty2) / Decimal(100);
}

void LineForm::ComputeQuantities()
{
    // The last argument tells the conversion whether the secondary quantity was typed in and is to
    // be respected, or is to be derived from the line unit.
    const line_amounts::ConvertedQuantities converted = line_amounts::ConvertLineQty(
        line_amounts::SiblingConversions(), line_amounts::LineItem::Of(INI26), INT2, m_state.Qty2Entered == 1);
    m_state.PriceBaseQty = converted.price_base_qty;
    // A read-only line keeps the field disabled even where the conversion would allow an entry.
    Enable("?INT2:QTY2", converted.qty2_enabled && !m_read_only);
}

void LineForm::RecomputeAmounts()
{
    // The gross amount comes first because the discount percentages below are applied to it.
    INT2.GrossAmt = line_amounts::GrossAmount(Decimal(INT2.UnitPrice), m_state.PriceBaseQty);
    // In the other discount mode the amount on the line was entered as such and must not be
    // overwritten.
    if (INT2.DiscPct_ == line_amounts::kDiscountByPercentages) {
        INT2.DiscAmt
            = line_amounts::DiscountCascade(Decimal(INT2.GrossAmt), line_amounts::TermsOfLine(INT2).percentages);
    }
    line_amounts::LineTaxOutcome outcome = line_amounts::CalcLineTax(INT2, INT4, m_state.SavedItemID.Trimmed());
    // A refused tax calculation leaves the rows of the previous one in m_tax_rows and shows
    // nothing here.
    if (outcome.refusal.empty()) {
        m_tax_rows = std::move(outcome.rows);
    }
}

Byte LineForm::CalculatorRecompute()
{
    // The calculator may have changed the document's costs: the quantity is taken again from the entry, always
    // converted from the line unit, whatever was typed into the secondary quantity.
    line_amounts::ConvertedQuantities converted = line_amounts::ConvertLineQty(line_amounts::SiblingConversions(),
        line_amounts::LineItem::Of(INI26), line_amounts::LineQuantities::Of(INT2), false);
    INT2.Qty = converted.qty;
    // With QT 10, converted quantity 25 and Qty2 3, the base is 25 for a volume item and 10 for
    // another one; pricing by the second unit overrides both and gives 3.
    m_state.PriceBaseQty = INI26.VolumeItem == 1 ? converted.qty : Decimal(INT2.QT);
    if (INI26.PriceByUnit2 == 1) {
        m_state.PriceBaseQty = Decimal(INT2.Qty2);
    }
    Redraw("?INT2:QTY");
    return AmountsAfterQuantity();
}

void LineForm::ClearQuantities()
{
    INT2.Qty = Decimal(0);
    INT2.Qty2 = Decimal(0);
    INT2.GrossAmt = Decimal(0);
    INT2.QT = Decimal(0);
    Redraw();
    Select("?INT2:QT");
}

// The limit is checked before anything is calculated, so a refused quantity leaves the amounts
// alone. The quantity field is then posted as accepted again, and LevelConsumed tells the caller
// to stop.
Byte LineForm::AmountsAfterQuantity()
{
    if (RefuseOverLimit() != LevelGoOn) {
        PostAccepted("?INT2:QT");
        return LevelConsumed;
    }
    RecomputeAmounts();
    Redraw();
    return LevelGoOn;
}

Byte LineForm::RefreshPriceForQuantity()
{
    const line_amounts::PriceLookupInput input = PriceInput();
    const line_amounts::Conversions& conversions = line_amounts::SiblingConversions();
    // Puts terms on the line and adjusts the discount groups to them. Pass as_defaults where the
    // terms should also become a new line's defaults and opening terms.
    const auto take = [this](const line_amounts::PriceTerms& terms, bool as_defaults) {
        line_amounts::PutTerms(INT2, terms);
        SetDiscountGroups();
        // A changed line keeps the terms it was opened with as its limits and for the price log.
        if (as_defaults && m_state.IsInsert()) {
            m_state.PriceDefaults = terms;
            m_state.OpeningTerms = terms;
        }
    };
    switch (line_amounts::ChoosePriceSource(input)) {
    case line_amounts::PriceSource::OrderLine:
        // If the order line is not found, the line keeps the terms it has.
        if (const auto order
            = line_amounts::ReadOrderLine(m_kind.terms_view(), INT2.OrderNo.Trimmed(), INT2.OrderLineNo)) {
            take(line_amounts::TermsFromOrderLine(conversions, input, *order), true);
        }
        break;
    case line_amounts::PriceSource::LastPrice:
        take(line_amounts::TermsFromLastPrice(conversions, input), true);
        break;
    case line_amounts::PriceSource::PriceList: {
        // A list price depends on base quantity, unit, unit set and location. While one of them is
        // missing the line keeps its terms, without a warning.
        const bool priceable = !Decimal(m_state.PriceBaseQty).IsZero() && !INT2.UnitID.Trimmed().empty()
            && !m_state.UnitSetID.Trimmed().empty() && !INT2.LocationID.Trimmed().empty();
        if (!priceable) {
            break;
        }
        const Decimal break_qty = line_amounts::PriceListBreak(input);
        const auto row = break_qty > Decimal(0) ? line_amounts::ReadPriceListRow(input, break_qty) : std::nullopt;
        if (!row) {
            const Decimal entered = INI26.VolumeItem == 1 ? Decimal(INT2.Qty) : Decimal(INT2.QT);
            // Without a break nothing was entered that needs a price: the quantity stays as it is.
            if (break_qty <= Decimal(0) && entered.IsZero()) {
                break;
            }
            Warn(line_amounts::kPriceListNotAvailable);
            ClearQuantities();
            Disable("?OK");
            Enable("?CANCEL");
            return LevelConsumed;
        }
        const line_amounts::PriceTerms terms = line_amounts::TermsFromPriceList(conversions, input, *row);
        // False, because this case stores the defaults itself, for changed lines as well, and
        // renews the opening terms only on a new break.
        take(terms, false);
        m_state.PriceDefaults = terms;
        // An earlier quantity without a price may have disabled OK; a held price must not bring it
        // back.
        if (m_state.PriceHeld != 1) {
            Enable("?OK", !m_read_only);
        }
        // With LastBreak at 10, a lookup that gives 10 again keeps the opening terms; one that
        // gives 100 replaces them, with the discount amount set to zero.
        if (break_qty != Decimal(m_state.LastBreak)) {
            m_state.LastBreak = break_qty;
            line_amounts::PriceTerms opening = terms;
            opening.discount_amount = Decimal(0);
            m_state.OpeningTerms = opening;
        }
        break;
    }
    case line_amounts::PriceSource::None:
        break;
    }
    m_state.AcceptedTerms = line_amounts::TermsOfLine(INT2);
    return LevelGoOn;
}

// Unlike RefreshPriceForQuantity, this neither warns nor touches the buttons, and it takes the
// quoted terms as defaults whatever their source and whether or not the line is new.
bool LineForm::LookupPrice()
{
    const line_amounts::PriceLookupInput input = PriceInput();
    const auto quote = line_amounts::LookupUnitPrice(line_amounts::SiblingConversions(), input, m_kind.terms_view());
    if (!quote) {
        // A missing quote fails only for a price list with a quantity entered: QT 5 gives false,
        // QT 0 gives true.
        return !(line_amounts::ChoosePriceSource(input) == line_amounts::PriceSource::PriceList
            && Decimal(INT2.QT) != Decimal(0));
    }
    line_amounts::PutTerms(INT2, quote->terms);
    if (quote->source == line_amounts::PriceSource::PriceList && quote->break_qty != Decimal(m_state.LastBreak)) {
        m_state.LastBreak = quote->break_qty;
        line_amounts::PriceTerms opening = quote->terms;
        opening.discount_amount = Decimal(0);
        m_state.OpeningTerms = opening;
    }
    m_state.PriceDefaults = quote->terms;
    m_state.AcceptedTerms = line_amounts::TermsOfLine(INT2);
    return true;
}

} // namespace tv
