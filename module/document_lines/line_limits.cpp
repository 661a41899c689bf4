/*
 * Answers what a return line may take: it reads the returnable quantities of an order line and an
 * item's balance at a location, and judges a quantity against such limits. CheckReturnStock works
 * only on its input, while the two readers go through the shared VRET2 and VIN buffers and
 * overwrite their contents.
 */
#include "module/document_lines/line_limits.h"

#include "module/line_amounts/open_table.h"
#include "platform/runtime/text.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

constexpr Short kOrderTransCode = 51;

std::string Limit(const Decimal& value, const std::string& unit)
{
    return value.ToText() + " " + std::string(TrimRight(unit));
}

} // namespace

ReturnStockVerdict CheckReturnStock(const ReturnStockInput& input)
{
    // The order of the tests decides the answer. With a location limit of 5 and a return limit of
    // 8, a quantity of 9 is refused naming 8, while 6 goes on to the stock tests.
    if (input.qty <= input.location_limit || input.qty == Decimal(0)) {
        return { true, 0, {} };
    }
    if (input.order_line && input.qty > input.return_limit) {
        return { false, 0, "Maximum returned quantity = " + Limit(input.return_limit, input.unit) };
    }
    if (input.non_stock) {
        return { true, 0, {} };
    }
    if (input.allow_minus) {
        return { true, 1, {} };
    }
    return { false, 0,
        "Item's quantity in this location is not enough.|Maximum available quantity = "
            + Limit(input.location_limit, input.unit) };
}

std::optional<Returnable> ReturnableOf(std::string_view order_no, Long line_no)
{
    if (TrimRight(order_no).empty() || line_no == 0) {
        return std::nullopt;
    }
    line_amounts::OpenTable open(Access::VRETURN_PS2);
    VRET2.TRNo = std::string(TrimRight(order_no));
    VRET2.LineNo = line_no;
    VRET2.TransCode = kOrderTransCode;
    if (Access::VRETURN_PS2.TryFetch(VRET2.KEY1) != 0) {
        return std::nullopt;
    }
    return Returnable { Decimal(VRET2.QTReturnable), Decimal(VRET2.QtyReturnable) };
}

std::optional<Decimal> LocationBalance(std::string_view item, std::string_view location, Long period)
{
    line_amounts::OpenTable open(Access::VINITEMBALANCE);
    VIN.ItemID = std::string(item);
    VIN.LocationID = std::string(location);
    VIN.PeriodID = period;
    // A failed read and a missing row give the same empty answer.
    if (Access::VINITEMBALANCE.TryFetch(VIN.PK) != 0) {
        return std::nullopt;
    }
    return Decimal(VIN.EndQty);
}

} // namespace tv
