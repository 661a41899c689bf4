// The routines the receipt line form asks while a line is entered:
//   IN_CheckNegativeLot(site, sys, line): 1 when taking the line's received quantity back out of stock (a
//     change of its item, order or location) would leave the stock of its item at its location negative;
//     a line whose document is not posted has put nothing into stock and answers 0.
//   fShippedQty2(kind, order, order line, site, sys, line): the secondary quantity already received on the
//     order line by the stored, not void receipt lines other than this one (kind 1).
//   CopyAdditionalRemarksDtl(from app, from site, from sys, from line, to app, to site, to sys, to line): the
//     numbered remarks of an order line copied onto a document line, replacing the ones it had.
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

std::string TextOf(const Value& value)
{
    return std::string(TrimRight(value.ToText()));
}

sql::Result<Value> CheckNegativeLot(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 3, "site, sys, line"); !counted.IsOk()) {
        return counted.GetError();
    }
    const std::vector<Value> key { Value(TextOf(arguments[0])), Value(arguments[1].ToInt()),
        Value(arguments[2].ToInt()) };
    auto posted = QueryInt("SELECT Posted FROM INTransHdr WHERE SiteID = ? AND Sys = ?", { key[0], key[1] });
    if (!posted.IsOk()) {
        return posted.GetError();
    }
    if (posted.Value() != 1) {
        return Value(0);
    }
    // The stock left at the line's location once its own receipt is taken out, in units of 10^-4.
    auto left = QueryInt("SELECT COALESCE(b.EndQty, 0) - d.Qty FROM INTransDtl d LEFT JOIN vINItemBalance b "
                         "ON b.ItemID = d.ItemID AND b.LocationID = d.LocationID AND b.PeriodID = d.PeriodID "
                         "WHERE d.SiteID = ? AND d.Sys = ? AND d.LineNo = ?",
        key);
    if (!left.IsOk()) {
        return left.GetError();
    }
    return Value(left.Value() < 0 ? 1 : 0);
}

sql::Result<Value> ShippedQty2(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 6, "kind, order, order line, site, sys, line");
        !counted.IsOk()) {
        return counted.GetError();
    }
    auto received
        = QueryValue("SELECT COALESCE(SUM(d.Qty2), 0) FROM INTransDtl d JOIN INTransHdr h "
                     "ON h.SiteID = d.SiteID AND h.Sys = d.Sys WHERE d.OrderNo = ? AND d.OrderLineNo = ? "
                     "AND h.TransCode = ? AND h.Void_ = 0 AND NOT (d.SiteID = ? AND d.Sys = ? AND d.LineNo = ?)",
            { Value(TextOf(arguments[1])), Value(arguments[2].ToInt()), Value(arguments[0].ToInt()),
                Value(TextOf(arguments[3])), Value(arguments[4].ToInt()), Value(arguments[5].ToInt()) });
    if (!received.IsOk()) {
        return received.GetError();
    }
    // DECIMAL(19,4) is kept in units of 10^-4.
    const std::int64_t units = received.Value().has_value() ? received.Value()->ToInt() : 0;
    return Value(Decimal::FromUnits(units, 4));
}

sql::Result<Value> CopyRemarks(std::span<const Value> arguments)
{
    if (sql::Status counted
        = ExpectArguments(arguments, 8, "from app, from site, from sys, from line, to app, to site, to sys, to line");
        !counted.IsOk()) {
        return counted.GetError();
    }
    const Value to_app(TextOf(arguments[4]));
    const Value to_site(TextOf(arguments[5]));
    const Value to_sys(arguments[6].ToInt());
    const Value to_line(arguments[7].ToInt());
    auto cleared = Execute("DELETE FROM ZVAdditionalRemarksDetail WHERE SiteID = ? AND Sys = ? AND LineNo = ? AND "
                           "App = ?",
        { to_site, to_sys, to_line, to_app });
    if (!cleared.IsOk()) {
        return cleared.GetError();
    }
    auto copied = Execute("INSERT INTO ZVAdditionalRemarksDetail (SiteID, Sys, LineNo, App, Number, Remarks) "
                          "SELECT ?, ?, ?, ?, Number, Remarks FROM ZVAdditionalRemarksDetail "
                          "WHERE App = ? AND SiteID = ? AND Sys = ? AND LineNo = ?",
        { to_site, to_sys, to_line, to_app, Value(TextOf(arguments[0])), Value(TextOf(arguments[1])),
            Value(arguments[2].ToInt()), Value(arguments[3].ToInt()) });
    if (!copied.IsOk()) {
        return copied.GetError();
    }
    return Value();
}

const RoutineRegistration k_negative_lot { "IN_CheckNegativeLot", RoutineKind::Reading, CheckNegativeLot };
const RoutineRegistration k_shipped_qty2 { "fShippedQty2", RoutineKind::Reading, ShippedQty2 };
const RoutineRegistration k_copy_remarks { "CopyAdditionalRemarksDtl", RoutineKind::Writing, CopyRemarks };

} // namespace

} // namespace tv::server
