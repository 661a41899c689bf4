/*
 * Derives a line's inventory quantity, secondary quantity and price base from what was entered.
 * The item and line records are first reduced to plain values, the main ConvertLineQty works on
 * those alone, and the record overload writes two of its results back.
 */
#include "module/line_amounts/line_quantities.h"

#include "module/line_amounts/line_terms.h"
#include "platform/runtime/text.h"
#include "platform/volre/records.h"

namespace tv::line_amounts {

LineItem LineItem::Of(const INITEM_Record& item)
{
    return { item.UnitSetID.Trimmed(), item.UnitID.Trimmed(), item.Unit2.Trimmed(), item.PurchaseUnit.Trimmed(),
        item.VolumeItem == 1, item.PriceByUnit2 == 1, item.Lot_ != 0 };
}

LineQuantities LineQuantities::Of(const INTRANSDTL_Record& line)
{
    return { line.UnitID.Trimmed(), line.QT, line.Length_, line.Width_, line.Height, line.Qty, line.Qty2 };
}

ConvertedQuantities ConvertLineQty(
    const Conversions& conversions, const LineItem& item, const LineQuantities& line, bool qty2_entered)
{
    // Starts from the line's present values, so whatever no rule below replaces is kept; the price
    // base starts as QT.
    ConvertedQuantities result { line.qty, line.qty2, line.qt, false };
    if (item.volume_item) {
        result.qty = Stored(line.qt * line.length * line.width * line.height);
        result.price_base_qty = result.qty;
    } else if (!qty2_entered) {
        result.qty = Stored(conversions.unit(item.unit_set, line.unit, item.inventory_unit, line.qt));
    }
    // The order of the cases matters: when the secondary unit equals both the line unit and the
    // inventory unit, QT is taken and the entry stays disabled.
    if (item.unit2.empty()) {
        result.qty2 = 0;
    } else if (EqualIgnoringTrailingBlanks(item.unit2, line.unit)) {
        result.qty2 = line.qt;
    } else if (EqualIgnoringTrailingBlanks(item.unit2, item.inventory_unit)) {
        result.qty2_enabled = !item.keeps_lots;
        if (qty2_entered) {
            result.qty = result.qty2;
        } else {
            result.qty2 = result.qty;
        }
    } else {
        result.qty2_enabled = true;
        const Decimal converted = Stored(conversions.unit(item.unit_set, line.unit, item.unit2, line.qt));
        if (!converted.IsZero() && !qty2_entered) {
            result.qty2 = converted;
        }
    }
    // Comes last because Qty2 is settled only now; it also overrides the price base of a volume
    // item.
    if (item.price_by_unit2) {
        result.price_base_qty = result.qty2;
    }
    return result;
}

ConvertedQuantities ConvertLineQty(
    const Conversions& conversions, const LineItem& item, INTRANSDTL_Record& line, bool qty2_entered)
{
    // Reads from a copy of the line, so the record changes only after the calculation is done.
    const ConvertedQuantities result = ConvertLineQty(conversions, item, LineQuantities::Of(line), qty2_entered);
    line.Qty = result.qty;
    line.Qty2 = result.qty2;
    return result;
}

} // namespace tv::line_amounts
