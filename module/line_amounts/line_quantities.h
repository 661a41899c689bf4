#pragma once

#include "module/line_amounts/unit_restatement.h"
#include "platform/runtime/decimal.h"

#include <string>

namespace tv {
struct INTRANSDTL_Record;
struct INITEM_Record;
} // namespace tv

namespace tv::line_amounts {

// What the quantity and price rules need to know of a line's item.
struct LineItem {
    std::string unit_set;
    std::string inventory_unit; // INI26:UnitID
    std::string unit2; // INI26:Unit2, empty when the item has none
    std::string purchase_unit;
    bool volume_item = false;
    bool price_by_unit2 = false;
    bool keeps_lots = false; // INI26:Lot_ not 0

    static LineItem Of(const INITEM_Record& item);
};

// The entered quantities of a line and the ones derived from them.
struct LineQuantities {
    std::string unit; // INT2:UnitID
    Decimal qt; // in the line unit, as entered
    Decimal length;
    Decimal width;
    Decimal height;
    Decimal qty; // inventory unit
    Decimal qty2; // secondary unit

    static LineQuantities Of(const INTRANSDTL_Record& line);
};

struct ConvertedQuantities {
    Decimal qty;
    Decimal qty2;
    // What the unit price applies to: Qty2 for an item priced per secondary unit, Qty for a volume item,
    // else QT (the price base rule).
    Decimal price_base_qty;
    // Whether the secondary-quantity entry may be typed in.
    bool qty2_enabled = false;
};

// ConvertLineQty: the inventory quantity, the secondary quantity and the price base from the entered quantity.
// Qty: a volume item's is QT x length x width x height; any other item's is QT converted from the line unit
// into the inventory unit, unless `qty2_entered` (the operator typed the secondary quantity, or a stored line
// is being opened), which keeps it. Qty2 by the item's secondary unit: none, 0; the line unit, QT; the
// inventory unit, Qty (with `qty2_entered`, Qty follows Qty2 instead); any other, QT converted into it unless
// `qty2_entered` or the conversion gives 0, which keep Qty2. Every result is as its DECIMAL(19,4) field
// stores it.
ConvertedQuantities ConvertLineQty(
    const Conversions& conversions, const LineItem& item, const LineQuantities& line, bool qty2_entered);

// The same on the line buffer: writes INT2:Qty and INT2:Qty2 and answers the price base and the entry state.
ConvertedQuantities ConvertLineQty(
    const Conversions& conversions, const LineItem& item, INTRANSDTL_Record& line, bool qty2_entered);

} // namespace tv::line_amounts
