/*
 * Sums the stored lots of the line in INT2, restates the total in the line's unit and brings both
 * the stored line and the buffer into step with it. Each database or conversion step returns its
 * error at once, ahead of any change to INT2.
 */
#include "module/document_lines/line_quantity.h"

#include "platform/perdovaske/unit_conversion.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/volre/records.h"

#include <string>
#include <vector>

namespace tv {

namespace {

constexpr int kScale = 4;

std::vector<Value> LineKey()
{
    return { Value(INT2.SiteID.Trimmed()), Value(INT2.Sys), Value(INT2.LineNo) };
}

} // namespace

sql::Result<bool> FollowStoredLots(std::string_view unit_set, std::string_view lot_unit)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    auto total = connection.Value()->Prepare(
        "SELECT count(*), coalesce(sum(Qty), 0) FROM DBA.INTransLot WHERE SiteID = ? AND Sys = ? AND LineNo = ?");
    if (!total.IsOk()) {
        return total.GetError();
    }
    const std::vector<Value> key = LineKey();
    if (sql::Status bound = total.Value().BindAll(key); !bound.IsOk()) {
        return bound.GetError();
    }
    auto row = total.Value().Step();
    if (!row.IsOk()) {
        return row.GetError();
    }
    // The count tells a line without lots from one whose lots sum to zero; coalesce makes the sum
    // 0 when there are no rows.
    const bool has_lots = total.Value().ColumnInt(0) > 0;
    const Decimal lots = total.Value().ColumnDecimalUnits(1, kScale);
    Decimal in_line_unit = lots;
    if (has_lots) {
        // For example, lots totalling 24 PCS on a line in BOX of 12 give Qty 24 and QT 2.
        auto restated = ConvertUnitQuantity(unit_set, lot_unit, INT2.UnitID.Trimmed(), lots);
        if (!restated.IsOk()) {
            return restated.GetError();
        }
        in_line_unit = restated.Value().Stored(kScale);
    }
    // A line whose lots add up to its quantity is left as it is.
    if (Decimal(INT2.Qty) == lots && (has_lots || Decimal(INT2.QT).IsZero())) {
        // Without lots, a QT of 5 beside a Qty of 0 does not leave here, so both are written as 0.
        return has_lots;
    }
    auto store = connection.Value()->Prepare(
        "UPDATE DBA.INTransDtl SET QT = ?, Qty = ? WHERE SiteID = ? AND Sys = ? AND LineNo = ?");
    if (!store.IsOk()) {
        return store.GetError();
    }
    std::vector<Value> values { Value(in_line_unit), Value(lots) };
    values.insert(values.end(), key.begin(), key.end());
    if (sql::Status bound = store.Value().BindAll(values); !bound.IsOk()) {
        return bound.GetError();
    }
    if (sql::Status ran = store.Value().Run(); !ran.IsOk()) {
        return ran.GetError();
    }
    // The buffer follows only after the update ran, so a failure leaves it as it was.
    INT2.Qty = lots;
    INT2.QT = in_line_unit;
    return has_lots;
}

} // namespace tv
