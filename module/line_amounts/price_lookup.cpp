/*
 * Finds the price terms of a line from one of three sources: its order line, a price list or the
 * item's last price. LookupUnitPrice picks the source from the flags in the input, reads it, and
 * restates the money into the header's currency and, where the source calls for it, the line's
 * unit. The chosen source is final: when it yields nothing, no other is tried. The order view and
 * INP2 are shared buffers, so a lookup overwrites their contents.
 */
#include "module/line_amounts/price_lookup.h"

#include "module/frame/pass_through_sql.h"
#include "module/line_amounts/open_table.h"
#include "platform/runtime/text.h"
#include "platform/sql/statement.h"
#include "platform/volre/records.h"

namespace tv::line_amounts {

namespace {

constexpr std::string_view kBreakQuery = "select max(Qty) from DBA.INPriceList where PriceID = ? and VersionNo = ? "
                                         "and ItemID = ? and UnitID = ? and TOP_ID = ? and Qty <= ?";
// The aggregate makes the server answer exactly one row, however many headers match.
constexpr std::string_view kOrderCurrencyQuery
    = "select min(CurrencyID) from DBA.PSTransHdr where TRNo = ? and TransCode = 51";

// Such a line has no order line to read, so ChoosePriceSource passes over the order even when
// `use_order` is set.
bool TrailerWithoutOrderLine(const PriceLookupInput& input)
{
    return TrimRight(input.line_type) == "T" && input.order_line_no == 0;
}

Decimal Field(const Record& record, std::string_view name)
{
    return record.Get(name).ToDecimal();
}

DiscountPercentages PercentagesOf(const Record& record)
{
    return { Field(record, "DiscPct"), Field(record, "DiscPct2"), Field(record, "DiscPct3"), Field(record, "DiscPct4"),
        Field(record, "DiscPct5") };
}

// Converts from the source's currency to the header's by the rates of the header's period, and
// leaves rounding to the caller.
Decimal InDocumentCurrency(
    const Conversions& conversions, const PriceLookupInput& input, std::string_view currency, const Decimal& amount)
{
    return conversions.currency(input.rate_period, currency, input.currency, amount);
}

} // namespace

// Copies what the three records hold. The source flags, `unit2_in_unit_set`, `price_version` and
// `price_base_qty` are not set here and keep their defaults, yet the choice of source and the
// price-list lookup depend on them.
PriceLookupInput PriceLookupInput::Of(
    const INTRANSDTL_Record& line, const INTRANSHDR_Record& header, const INITEM_Record& item)
{
    PriceLookupInput input;
    input.price_id = header.PriceID.Trimmed();
    input.top_id = header.TOP_ID.Trimmed();
    input.currency = header.CurrencyID.Trimmed();
    input.rate_period = header.XRPeriod;
    input.item_id = line.ItemID.Trimmed();
    input.unit = line.UnitID.Trimmed();
    input.line_type = line.LineType.Trimmed();
    input.order_no = line.OrderNo.Trimmed();
    input.order_line_no = line.OrderLineNo;
    input.qt = line.QT;
    input.unit_price = line.UnitPrice;
    input.item = LineItem::Of(item);
    input.last_price = item.LastPrice;
    input.last_price_currency = item.LastPriceCcy.Trimmed();
    return input;
}

// The order comes first, then the price list, then the last price. An item priced by its second
// unit, when that unit is outside the unit set, skips the list and gets the last price even with
// `use_price_list` on. None remains for a line that should use the list but has no item id.
PriceSource ChoosePriceSource(const PriceLookupInput& input)
{
    if (input.use_order && !TrailerWithoutOrderLine(input)) {
        return PriceSource::OrderLine;
    }
    const bool unit2_outside_set = input.item.price_by_unit2 && !input.unit2_in_unit_set;
    if (input.use_price_list && !unit2_outside_set && !TrimRight(input.item_id).empty()) {
        return PriceSource::PriceList;
    }
    if (!input.use_price_list || unit2_outside_set) {
        return PriceSource::LastPrice;
    }
    return PriceSource::None;
}

// The caller supplies the view, whose buffer is cleared and given the key even when the order
// number or line number turns out to be empty.
std::optional<OrderLineTerms> ReadOrderLine(FileManager& order_view, std::string_view order_no, Long line_no)
{
    OpenTable open(order_view);
    Record& row = order_view.Buffer();
    row.Clear();
    row.Set("TRNo", Value(std::string(TrimRight(order_no))));
    row.Set("LineNo", Value(line_no));
    row.Set("TransCode", Value(kOrderTransCode));
    if (TrimRight(order_no).empty() || line_no == 0 || order_view.TryFetch(KeyId { "KEY1" }) != 0) {
        return std::nullopt;
    }
    OrderLineTerms order;
    order.unit = std::string(TrimRight(row.Get("UnitID").ToText()));
    order.qt = Field(row, "QT");
    order.terms = { Field(row, "UnitPrice"), static_cast<Short>(row.Get("DiscPct_").ToInt()), PercentagesOf(row),
        Field(row, "DiscAmt") };
    order.currency = std::string(TrimRight(PassThroughText({ kOrderCurrencyQuery,
        { Value(std::string(TrimRight(order_no))) }, ResultField::AsText, FailureVariant::BoxAfterReading })));
    return order;
}

// Mode and percentages are taken over unchanged; only the money is restated. An item priced by its
// second unit keeps the unit price already on the line.
PriceTerms TermsFromOrderLine(
    const Conversions& conversions, const PriceLookupInput& input, const OrderLineTerms& order)
{
    const LineItem& item = input.item;
    PriceTerms terms = order.terms;
    terms.unit_price = item.price_by_unit2
        ? input.unit_price
        : Stored(RestatePrice(conversions, item.unit_set, input.unit, order.unit, input.rate_period, order.currency,
            input.currency, order.terms.unit_price));
    terms.discount_amount = 0;
    // An order quantity of 0 would mean a division by zero, so the discount amount then stays 0.
    if (!order.qt.IsZero()) {
        // The order's discount is spread over its quantity and scaled to the line's: 50 on 10
        // units is 5 per unit, so 4 units in the same unit and currency get 20. Only the product
        // is passed to Stored; rounding 10 / 3 to 3.3333 first would turn 10 into 9.9999 for 3
        // units.
        const Decimal per_unit = RestatePrice(conversions, item.unit_set, input.unit, order.unit, input.rate_period,
            order.currency, input.currency, order.terms.discount_amount / order.qt);
        terms.discount_amount = Stored(per_unit * input.qt);
    }
    return terms;
}

// The break query and the keyed read both take the unit from here, so they look at the same rows
// of the list.
std::string PriceListUnit(const PriceLookupInput& input)
{
    return std::string(TrimRight(input.item.price_by_unit2 ? input.item.unit2 : input.unit));
}

// Finds the highest quantity step not above the base: with steps 1, 10 and 100, a base of 25 gives
// 10. A base of 0 is looked up as 1.
Decimal PriceListBreak(const PriceLookupInput& input)
{
    const Decimal base = input.price_base_qty.IsZero() ? Decimal(1) : input.price_base_qty;
    const Decimal stored = PassThroughDecimal({ kBreakQuery,
        { Value(input.price_id), Value(input.price_version), Value(input.item_id), Value(PriceListUnit(input)),
            Value(input.top_id), Value(base) },
        ResultField::AsDecimal, FailureVariant::BoxAfterReading });
    // The server answers a DECIMAL column in the units it keeps it in, as it takes the bound base.
    return Decimal::FromUnits(stored.ToInt(), sql::kServerDecimalScale);
}

// The quantity is matched as part of the key, so `break_qty` has to be a step that PriceListBreak
// found, not the line's own quantity.
std::optional<PriceListRow> ReadPriceListRow(const PriceLookupInput& input, const Decimal& break_qty)
{
    OpenTable open(Access::INPRICELIST);
    INP2.Clear();
    INP2.PriceID = input.price_id;
    INP2.VersionNo = input.price_version;
    INP2.ItemID = input.item_id;
    INP2.UnitID = PriceListUnit(input);
    INP2.Qty = break_qty;
    INP2.TOP_ID = input.top_id;
    if (Access::INPRICELIST.TryFetch(INP2.KEY1) != 0) {
        return std::nullopt;
    }
    return PriceListRow { INP2.Qty, INP2.CurrencyID.Trimmed(),
        { INP2.Price, INP2.DiscPct_, { INP2.DiscPct, INP2.DiscPct2, INP2.DiscPct3, INP2.DiscPct4, INP2.DiscPct5 },
            INP2.DiscAmt } };
}

PriceTerms TermsFromPriceList(const Conversions& conversions, const PriceLookupInput& input, const PriceListRow& row)
{
    PriceTerms terms = row.terms;
    terms.unit_price = Stored(InDocumentCurrency(conversions, input, row.currency, row.terms.unit_price));
    // The list's discount amount is per unit: 2 with a price base of 25 gives 50. A price base of
    // 0 gives no discount here, although PriceListBreak looks it up as 1.
    terms.discount_amount = Stored(
        InDocumentCurrency(conversions, input, row.currency, row.terms.discount_amount) * input.price_base_qty);
    return terms;
}

namespace {

// A price per `from_unit` restated per `to_unit` as the sibling's REAL product of the price and the number of
// `to_unit`s in one `from_unit`; an item priced per its secondary unit keeps the price as it is.
Decimal LastPriceRestated(const Conversions& conversions, const LineItem& item, std::string_view from_unit,
    std::string_view to_unit, const Decimal& price)
{
    if (item.price_by_unit2) {
        return price;
    }
    const Decimal factor = conversions.unit(item.unit_set, to_unit, from_unit, 1);
    return Decimal::FromDouble(price.ToDouble() * factor.ToDouble());
}

} // namespace

// The last price is held per purchase unit and in its own currency, so unit and currency are
// restated before the single rounding. The terms carry no discount: the mode stays by amount, with
// amount and percentages 0.
PriceTerms TermsFromLastPrice(const Conversions& conversions, const PriceLookupInput& input)
{
    const Decimal price
        = LastPriceRestated(conversions, input.item, input.item.purchase_unit, input.unit, input.last_price);
    PriceTerms terms;
    terms.unit_price = Stored(InDocumentCurrency(conversions, input, input.last_price_currency, price));
    return terms;
}

// The way back from TermsFromLastPrice: the line's unit price is restated per purchase unit and in
// the last price's currency. It only returns the value and writes nothing to the item.
Decimal LastPriceFromLine(const Conversions& conversions, const PriceLookupInput& input)
{
    const Decimal price
        = LastPriceRestated(conversions, input.item, input.unit, input.item.purchase_unit, input.unit_price);
    return Stored(conversions.currency(input.rate_period, input.currency, input.last_price_currency, price));
}

// No value means that the chosen source has no price, or that no source applies. `break_qty` is
// filled in for a price-list quote only.
std::optional<PriceQuote> LookupUnitPrice(
    const Conversions& conversions, const PriceLookupInput& input, FileManager& order_view)
{
    PriceQuote quote;
    quote.source = ChoosePriceSource(input);
    switch (quote.source) {
    case PriceSource::OrderLine: {
        const auto order = ReadOrderLine(order_view, input.order_no, input.order_line_no);
        if (!order) {
            return std::nullopt;
        }
        quote.terms = TermsFromOrderLine(conversions, input, *order);
        return quote;
    }
    case PriceSource::PriceList: {
        const Decimal break_qty = PriceListBreak(input);
        // A break of 0 or less counts as no step at or below the base, so the keyed read is
        // skipped.
        if (break_qty <= 0) {
            return std::nullopt;
        }
        const auto row = ReadPriceListRow(input, break_qty);
        if (!row) {
            return std::nullopt;
        }
        quote.terms = TermsFromPriceList(conversions, input, *row);
        quote.break_qty = break_qty;
        return quote;
    }
    case PriceSource::LastPrice:
        quote.terms = TermsFromLastPrice(conversions, input);
        return quote;
    case PriceSource::None:
        break;
    }
    return std::nullopt;
}

} // namespace tv::line_amounts
