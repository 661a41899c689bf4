// IN_CreateRP(site, sys, trtype, 0, login): the supplier invoice of a document whose type invoices under
// its own code. The fourth argument is carried by the callers and always 0.
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/server/routines/supplier_invoice.h"

namespace tv::server {

namespace {

using namespace documents;

sql::Result<Value> CreateInvoiceOfOwnType(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 5, "site, sys, trtype, 0, login"); !counted.IsOk()) {
        return counted.GetError();
    }
    if (arguments[0].IsNull() || !arguments[1].IsNumber()) {
        return Refusal("the document is named by its site and system number");
    }
    auto created = CreateSupplierInvoice(
        TrimRight(arguments[0].ToText()), arguments[1].ToInt(), arguments[2].ToText(), LoginOf(arguments[4]));
    if (!created.IsOk()) {
        return created.GetError();
    }
    return Value();
}

const RoutineRegistration k_in_create_rp { "IN_CreateRP", RoutineKind::Writing, CreateInvoiceOfOwnType };

} // namespace

} // namespace tv::server
