// GetTaxGroupID(site, sys, line, order number, order line, kind) -> the tax group of a document line's order
// line. Kind 1 names a purchase order (transaction code 51), the only kind the purchasing side has. A line
// without order line, or an order line that does not exist, has no order tax group (""); an order number
// used at more than one site is taken at the line's own site first.
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

#include <string>

namespace tv::server {

namespace {

using namespace documents;

constexpr std::int64_t kPurchaseOrderKind = 1;

sql::Result<Value> TaxGroupOf(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 6, "site, sys, line, order number, order line, kind");
        !counted.IsOk()) {
        return counted.GetError();
    }
    if (arguments[5].ToInt() != kPurchaseOrderKind) {
        return Refusal("the order kind " + arguments[5].ToText() + " is not 1 (purchase order)");
    }
    const std::string site(TrimRight(arguments[0].ToText()));
    const std::string order_no(TrimRight(arguments[3].ToText()));
    const std::int64_t order_line = arguments[4].ToInt();
    if (order_no.empty() || order_line == 0) {
        return Value(std::string());
    }
    auto group = QueryValue("SELECT d.TaxGroupID FROM PSTransDtl d JOIN PSTransHdr h ON h.SiteID = d.SiteID "
                            "AND h.Sys = d.Sys WHERE h.TRNo = ? AND h.TransCode = 51 AND d.LineNo = ? "
                            "ORDER BY CASE WHEN h.SiteID = ? THEN 0 ELSE 1 END, h.SiteID, h.Sys LIMIT 1",
        { Value(order_no), Value(order_line), Value(site) });
    if (!group.IsOk()) {
        return group.GetError();
    }
    if (!group.Value() || group.Value()->IsNull()) {
        return Value(std::string());
    }
    return Value(std::string(TrimRight(group.Value()->ToText())));
}

const RoutineRegistration k_get_tax_group_id { "GetTaxGroupID", RoutineKind::Reading, TaxGroupOf };

} // namespace

} // namespace tv::server
