#include "module/document_lines/line_form.h"
#include "module/document_lines/line_limits.h"
#include "platform/volre/records.h"

namespace tv {

void LineForm::SetReturnLimits()
{
    const Decimal opening(m_state.OpeningQty);
    m_state.ReturnLimit = opening;
    if (m_state.UsesOrderLine()) {
        // An order line that was never received has nothing to return: only what the line held already.
        if (const auto returnable = ReturnableOf(INT2.OrderNo.Trimmed(), INT2.OrderLineNo)) {
            m_state.ReturnLimit = returnable->qty + opening;
        }
    }
    INL.LocationID = INT2.LocationID.str();
    const bool location = !INT2.LocationID.Trimmed().empty() && Access::INLOCATION.TryFetch(INL.KEY1) == 0;
    m_state.AllowMinus = location && INL.AllowMinus == 1 ? 1 : 0;
    Show("?STRING6", m_state.AllowMinus == 1);
    // A location without a balance row holds nothing for the line.
    const auto balance
        = location ? LocationBalance(INT2.ItemID.Trimmed(), INT2.LocationID.Trimmed(), INT2.PeriodID) : std::nullopt;
    const bool same_location = INT2.LocationID.Trimmed() == m_state.OpeningLocationID.Trimmed();
    Decimal limit = balance.value_or(Decimal(0));
    if (m_state.IsChange() && same_location) {
        limit = limit + opening;
    }
    if (m_state.UsesOrderLine() && limit > Decimal(m_state.ReturnLimit)) {
        limit = m_state.ReturnLimit;
    }
    m_state.LocationLimit = limit;
}

void LineForm::CapAtReturnLimit()
{
    if (m_kind.limit != LineLimit::ReturnableAndStock || !m_state.UsesOrderLine()
        || Decimal(INT2.Qty) <= Decimal(m_state.ReturnLimit)) {
        return;
    }
    // All that is left of the order line, in its own unit, is all that is left in the inventory unit too,
    // whatever the unit conversion rounds to.
    const auto returnable = ReturnableOf(INT2.OrderNo.Trimmed(), INT2.OrderLineNo);
    if (returnable && returnable->qt + Decimal(m_state.OpeningQT) == Decimal(INT2.QT)) {
        INT2.Qty = m_state.ReturnLimit;
    }
}

Byte LineForm::RefuseOverStock()
{
    ReturnStockInput input;
    input.qty = INT2.Qty;
    input.location_limit = m_state.LocationLimit;
    input.return_limit = m_state.ReturnLimit;
    input.order_line = m_state.UsesOrderLine();
    input.non_stock = m_state.NoStockItem == 1;
    input.allow_minus = m_state.AllowMinus == 1;
    input.unit = m_state.Loc.QtyUnitText.Trimmed();
    const ReturnStockVerdict verdict = CheckReturnStock(input);
    INT2.Minus_ = verdict.minus;
    if (verdict.passes) {
        return LevelGoOn;
    }
    Say(verdict.refusal, "Warning", Icon::Information);
    ClearQuantities();
    INT2.Minus_ = 0;
    return LevelConsumed;
}

} // namespace tv
