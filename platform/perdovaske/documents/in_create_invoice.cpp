/*
 * Resolves the invoice type from the document's transaction type, then hands document, type and
 * trimmed login to CreateSupplierInvoice. A failure in either step ends in one Stop box and false,
 * and without a type the second step is not reached.
 */
#include "platform/perdovaske/documents/document_messages.h"
#include "platform/perdovaske/documents/document_procedures.h"
#include "platform/runtime/text.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/server/routines/supplier_invoice.h"
#include "platform/volre/globals.h"

namespace tv {

namespace {

using namespace server::documents;

// The type the document's invoices are made of: its own code when it invoices under it, else the invoice
// type it names while it makes invoices at all.
sql::Result<std::string> InvoiceTypeOf(std::string_view site, Long sys)
{
    auto document = ReadDocument(TrimRight(site), sys);
    if (!document.IsOk()) {
        return document.GetError();
    }
    // InvSameType_ is tested first, so a type with both flags set invoices under its own code and
    // its InvTrType is not used.
    auto type = QueryValue("SELECT CASE WHEN InvSameType_ = 1 THEN TrType WHEN MakeInvoice_ = 1 THEN InvTrType "
                           "ELSE '' END FROM ZVTRType WHERE TrType = ?",
        { Value(document.Value().trtype) });
    if (!type.IsOk()) {
        return type.GetError();
    }
    // A code with no row in ZVTRType and a blank InvTrType both end as the empty string, so one
    // refusal covers both.
    const std::string invoice_type = type.Value().has_value() ? std::string(TrimRight(type.Value()->ToText())) : "";
    if (invoice_type.empty()) {
        return Refusal("Documents of the type " + document.Value().trtype + " do not make supplier invoices.");
    }
    return invoice_type;
}

} // namespace

bool IN_CREATEINVOICE(std::string_view site, Long sys)
{
    auto invoice_type = InvoiceTypeOf(site, sys);
    if (!invoice_type.IsOk()) {
        perdovaske::Tell(invoice_type.Message(), perdovaske::kInvoiceTitle, Icon::Stop);
        return false;
    }
    auto created = CreateSupplierInvoice(TrimRight(site), sys, invoice_type.Value(), GLO.CurrentLogin.Get().Trimmed());
    if (!created.IsOk()) {
        perdovaske::Tell(created.Message(), perdovaske::kInvoiceTitle, Icon::Stop);
        return false;
    }
    return true;
}

} // namespace tv
