// RP_ValidityTRType(trtype, invoice type, transcode, useproject) -> 1 when documents of `trtype` may be
// invoiced under `invoice type`, else 0:
// - the document type exists and is of the given transaction code (1 receipts, 2 purchase returns);
// - the invoice type is the document type itself and that type invoices under its own code, or it is a
//   supplier-invoice type (31) for receipts or a debit-note type (32) for returns, of the same site and entity;
// - the project flag is 0 or 1.
#include "platform/runtime/text.h"
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

constexpr std::int64_t kSupplierInvoiceCode = 31;
constexpr std::int64_t kDebitNoteCode = 32;

std::int64_t InvoiceCodeFor(std::int64_t transcode)
{
    switch (transcode) {
    case 1:
        return kSupplierInvoiceCode;
    case 2:
        return kDebitNoteCode;
    default:
        return 0;
    }
}

sql::Result<bool> IsValid(std::span<const Value> arguments)
{
    const std::string trtype(TrimRight(arguments[0].ToText()));
    const std::string invoice_type(TrimRight(arguments[1].ToText()));
    const std::int64_t transcode = arguments[2].ToInt();
    const std::int64_t use_project = arguments[3].ToInt();
    const std::int64_t invoice_code = InvoiceCodeFor(transcode);
    if (trtype.empty() || invoice_type.empty() || invoice_code == 0 || (use_project != 0 && use_project != 1)) {
        return false;
    }
    if (invoice_type == trtype) {
        auto own = QueryInt("SELECT EXISTS (SELECT 1 FROM ZVTRType WHERE TrType = ? AND TransCode = ? "
                            "AND InvSameType_ = 1)",
            { Value(trtype), Value(transcode) });
        if (!own.IsOk()) {
            return own.GetError();
        }
        return own.Value() != 0;
    }
    auto other = QueryInt("SELECT EXISTS (SELECT 1 FROM ZVTRType d JOIN ZVTRType i ON i.TrType = ?2 "
                          "WHERE d.TrType = ?1 AND d.TransCode = ?3 AND i.TransCode = ?4 "
                          "AND i.SiteID = d.SiteID AND i.EntityID = d.EntityID)",
        { Value(trtype), Value(invoice_type), Value(transcode), Value(invoice_code) });
    if (!other.IsOk()) {
        return other.GetError();
    }
    return other.Value() != 0;
}

sql::Result<Value> ValidityOfInvoiceType(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 4, "trtype, invoice type, transcode, useproject");
        !counted.IsOk()) {
        return counted.GetError();
    }
    auto valid = IsValid(arguments);
    if (!valid.IsOk()) {
        return valid.GetError();
    }
    return Value(valid.Value() ? 1 : 0);
}

const RoutineRegistration k_rp_validity { "RP_ValidityTRType", RoutineKind::Reading, ValidityOfInvoiceType };

} // namespace

} // namespace tv::server
