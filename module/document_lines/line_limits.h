#pragma once

#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace tv {

// What a return line's quantity is checked against, all in the item's inventory unit.
struct ReturnStockInput {
    Decimal qty; // the line's quantity
    Decimal location_limit; // what the location holds for the line
    Decimal return_limit; // what may still be returned of the received order line
    bool order_line = false; // the line returns a received order line
    bool non_stock = false;
    bool allow_minus = false; // the location may go below zero
    std::string unit; // the inventory unit, for the messages
};

struct ReturnStockVerdict {
    bool passes = false;
    Short minus = 0; // INT2:Minus_: the line takes the location below zero
    std::string refusal; // the warning when it does not pass
};

// A quantity within the location's limit passes; above it, an order line's quantity above the return limit
// is refused, a non-stock item passes, a location that may go below zero passes with the minus mark, and any
// other is refused for want of stock.
ReturnStockVerdict CheckReturnStock(const ReturnStockInput& input);

// What is still returnable of a received order line (VRETURN_PS2), in the order line's unit and in the
// inventory unit; nullopt when the order line was never received.
struct Returnable {
    Decimal qt;
    Decimal qty;
};

std::optional<Returnable> ReturnableOf(std::string_view order_no, Long line_no);

// The item's closing balance at the location in the period (VINITEMBALANCE); nullopt when it has none.
std::optional<Decimal> LocationBalance(std::string_view item, std::string_view location, Long period);

} // namespace tv
