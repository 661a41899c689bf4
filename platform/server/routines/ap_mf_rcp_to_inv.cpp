// AP_MFRcpToInv(trno) -> 1 when the receipt may go on to its invoice: 0 while one of its lines sits in a
// quality-control location (location type 2) and no inspection sheet that is not void names the receipt.
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

constexpr std::int64_t kQualityControlLocation = 2;

sql::Result<Value> ReceiptMayBeInvoiced(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 1, "trno"); !counted.IsOk()) {
        return counted.GetError();
    }
    const std::string trno(TrimRight(arguments[0].ToText()));
    auto held = QueryInt("SELECT EXISTS (SELECT 1 FROM INTransHdr h JOIN INTransDtl d ON d.SiteID = h.SiteID "
                         "AND d.Sys = h.Sys JOIN INLocation l ON l.LocationID = d.LocationID "
                         "WHERE h.TrNo = ?1 AND h.TransCode = 1 AND coalesce(h.Void_, 0) <> 1 AND l.LocationType = ?2) "
                         "AND NOT EXISTS (SELECT 1 FROM INItemInspectSheet s WHERE s.OrderNo = ?1 "
                         "AND coalesce(s.Void_, 0) = 0)",
        { Value(trno), Value(kQualityControlLocation) });
    if (!held.IsOk()) {
        return held.GetError();
    }
    return Value(held.Value() != 0 ? 0 : 1);
}

const RoutineRegistration k_ap_mf_rcp_to_inv { "AP_MFRcpToInv", RoutineKind::Reading, ReceiptMayBeInvoiced };

} // namespace

} // namespace tv::server
