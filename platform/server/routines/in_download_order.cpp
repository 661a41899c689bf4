// IN_DownloadOrderLines(site, sys): fills a stored one-order document that has no lines yet from its purchase
// order: a receipt with the order's outstanding lines (unless its no-download flag is set), a purchase return
// with the order's lines still returnable (when its download flag is set), leaving out the stock lines that
// have no stock left to send back and sending back no more than the stock there is. Called by the header's
// triggers; a header of another type, approved, posted, void, or that has lines already is left alone.

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"

#include <string>
#include <vector>

namespace tv::server::documents {

namespace {

constexpr int kScale = 4;

constexpr Short kReturnCode = 2;

// The same column is the receipt's "no download" and the return's "download".
constexpr std::string_view kDueHeader
    = "SELECT H.OrderNo, H.PeriodID, H.TransCode FROM INTransHdr H JOIN ZVTRType T ON T.TrType = H.TrType "
      "WHERE H.SiteID = ? AND H.Sys = ? AND ((H.TransCode = 1 AND coalesce(H.CounterCOAID, 0) = 0) "
      "OR (H.TransCode = 2 AND coalesce(H.CounterCOAID, 0) = 1)) AND coalesce(H.Void_, 0) = 0 "
      "AND coalesce(H.Approved, 0) = 0 AND coalesce(H.Posted, 0) = 0 AND coalesce(H.OrderNo, '') "
      "<> '' AND T.UseOrder_ = 1 AND coalesce(T.OrderPerLine_, 0) = 0 AND NOT EXISTS (SELECT 1 FROM INTransDtl D "
      "WHERE D.SiteID = H.SiteID AND D.Sys = H.Sys)";

// The order's outstanding lines with the order line's own quantities and amounts.
constexpr std::string_view kOutstanding
    = "SELECT O.LineNo, O.ItemID, O.LocationID, O.ProjectID, O.UnitID, O.QTOutStanding, O.QtyOutStanding, "
      "O.Description, O.Remarks, O.UnitPrice, O.DiscPct_, O.DiscPct, O.DiscPct2, O.DiscPct3, O.DiscPct4, "
      "O.DiscPct5, L.Qty, L.DiscAmt, L.Taxable, L.TaxAmt, L.NetAmt, O.LineType FROM vSO_Outstanding O JOIN "
      "PSTransDtl L ON L.SiteID = O.SiteID AND L.Sys = O.Sys AND L.LineNo = O.LineNo WHERE O.TRNo = ? AND "
      "O.TransCode = 51 ORDER BY O.LineNo";

// The order's lines still returnable (received by non-void receipts less what non-void returns took back),
// in the same columns, and what may leave: -1 for a line whose stock is not counted (a non-stock item, or a
// location that allows minus stock), else the item's balance at the location in the document's period.
constexpr std::string_view kReturnable
    = "SELECT O.LineNo, O.ItemID, O.LocationID, O.ProjectID, O.UnitID, O.QTShipped, O.QtyShipped, "
      "O.Description, O.Remarks, O.UnitPrice, O.DiscPct_, O.DiscPct, O.DiscPct2, O.DiscPct3, O.DiscPct4, "
      "O.DiscPct5, L.Qty, L.DiscAmt, L.Taxable, L.TaxAmt, L.NetAmt, O.LineType, "
      "CASE WHEN coalesce(I.ItemType, 0) = 3 OR coalesce(N.AllowMinus, 0) <> 0 THEN -1 "
      "ELSE coalesce((SELECT B.EndQty FROM vINItemBalance B WHERE B.ItemID = O.ItemID "
      "AND B.LocationID = O.LocationID AND B.PeriodID = ?2), 0) END "
      "FROM vReturn_PS O JOIN PSTransDtl L ON L.SiteID = O.SiteID AND L.Sys = O.Sys AND L.LineNo = O.LineNo "
      "LEFT JOIN INItem I ON I.ItemID = O.ItemID LEFT JOIN INLocation N ON N.LocationID = O.LocationID "
      "WHERE O.TRNo = ?1 AND O.TransCode = 51 ORDER BY O.LineNo";

constexpr std::string_view kInsertLine
    = "INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, PeriodID, ItemID, LocationID, ProjectID, QT, UnitID, "
      "Qty, Description, Remarks, UnitPrice, DiscPct_, DiscPct, DiscPct2, DiscPct3, DiscPct4, DiscPct5, GrossAmt, "
      "DiscAmt, Taxable, TaxAmt, NetAmt, OrderNo, OrderLineNo, LineType, Minus_, ShippingUnit, ShippingQty) VALUES "
      "(?1, ?2, ?3, ?28, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, "
      "?23, ?24, ?25, ?26, ?27, 0, ?9, ?8)";

struct OrderLine {
    std::vector<Value> values;
};

sql::Result<std::vector<OrderLine>> ReadOrderLines(
    const std::string& site, Long sys, Long period, const std::string& order, Short transcode)
{
    const bool returning = transcode == kReturnCode;
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    auto prepared = connection.Value()->Prepare(returning ? kReturnable : kOutstanding);
    if (!prepared.IsOk()) {
        return prepared.GetError();
    }
    sql::Statement& row = prepared.Value();
    std::vector<Value> values { Value(order) };
    if (returning) {
        values.push_back(Value(period));
    }
    if (sql::Status bound = row.BindAll(values); !bound.IsOk()) {
        return bound.GetError();
    }
    std::vector<OrderLine> lines;
    Long line_no = 0;
    for (;;) {
        auto step = row.Step();
        if (!step.IsOk()) {
            return step.GetError();
        }
        if (!step.Value()) {
            return lines;
        }
        Decimal qt_out = row.ColumnDecimalUnits(5, kScale);
        Decimal qty_out = row.ColumnDecimalUnits(6, kScale);
        if (returning && row.ColumnInt(22) != -1) {
            // Only the stock there is can go back; a line without any is left out.
            const Decimal stock = row.ColumnDecimalUnits(22, kScale);
            if (stock <= Decimal(0)) {
                continue;
            }
            if (stock < qty_out) {
                qt_out = Decimal::FromUnits((qt_out * stock / qty_out).ToUnits(kScale), kScale);
                qty_out = stock;
            }
        }
        const Decimal price = row.ColumnDecimalUnits(9, kScale);
        const Decimal ordered = row.ColumnDecimalUnits(16, kScale);
        // The document's share of the order line's discount and tax; a return's gross is the quantity it takes
        // back in the order line's unit, which the price is for, times the price.
        const Decimal share = ordered > Decimal(0) ? qty_out / ordered : Decimal(0);
        const Decimal gross = (returning ? qt_out : qty_out) * price;
        const Decimal discount = row.ColumnDecimalUnits(17, kScale) * share;
        const Decimal taxable = gross - discount;
        const Decimal tax = row.ColumnDecimalUnits(19, kScale) * share;
        const Decimal net = taxable + tax;
        ++line_no;
        lines.push_back({ { Value(site), Value(sys), Value(line_no), Value(period), Value(row.ColumnText(1)),
            Value(row.ColumnText(2)), row.ColumnValue(3), Value(qt_out.ToUnits(kScale)), Value(row.ColumnText(4)),
            Value(qty_out.ToUnits(kScale)), Value(row.ColumnText(7)), Value(row.ColumnText(8)), row.ColumnValue(9),
            row.ColumnValue(10), row.ColumnValue(11), row.ColumnValue(12), row.ColumnValue(13), row.ColumnValue(14),
            row.ColumnValue(15), Value(gross.ToUnits(kScale)), Value(discount.ToUnits(kScale)),
            Value(taxable.ToUnits(kScale)), Value(tax.ToUnits(kScale)), Value(net.ToUnits(kScale)), Value(order),
            Value(row.ColumnInt(0)), Value(row.ColumnText(21)), Value(transcode) } });
    }
}

sql::Result<Value> DownloadOrderLines(std::span<const Value> arguments)
{
    if (sql::Status count = ExpectArguments(arguments, 2, "IN_DownloadOrderLines(site, sys)"); !count.IsOk()) {
        return count.GetError();
    }
    const std::string site(TrimRight(arguments[0].ToText()));
    const Long sys = static_cast<Long>(arguments[1].ToInt());
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    auto header = connection.Value()->Prepare(kDueHeader);
    if (!header.IsOk()) {
        return header.GetError();
    }
    if (sql::Status bound = header.Value().BindAll(std::vector<Value> { Value(site), Value(sys) }); !bound.IsOk()) {
        return bound.GetError();
    }
    auto due = header.Value().Step();
    if (!due.IsOk()) {
        return due.GetError();
    }
    if (!due.Value()) {
        return Value(0);
    }
    const std::string order(TrimRight(header.Value().ColumnText(0)));
    const Long period = static_cast<Long>(header.Value().ColumnInt(1));
    const auto transcode = static_cast<Short>(header.Value().ColumnInt(2));
    auto lines = ReadOrderLines(site, sys, period, order, transcode);
    if (!lines.IsOk()) {
        return lines.GetError();
    }
    for (const OrderLine& line : lines.Value()) {
        if (auto written = Execute(kInsertLine, line.values); !written.IsOk()) {
            return written.GetError();
        }
    }
    return Value(static_cast<std::int64_t>(lines.Value().size()));
}

const RoutineRegistration kDownloadOrderLines { "IN_DownloadOrderLines", RoutineKind::Writing, DownloadOrderLines };

} // namespace

} // namespace tv::server::documents
