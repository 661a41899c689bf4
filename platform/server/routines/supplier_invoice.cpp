/*
 * Turns an approved inventory document into a supplier invoice within one transaction.
 * CreateSupplierInvoice begins the transaction, reads the document, has CheckInvoiceable accept or
 * refuse it and hands it to WriteInvoice. That step takes a number, copies the document's lines,
 * sums the copies into the invoice header and writes the number back onto the document. The lines
 * must be written before the header, because the header's totals are read from them. The number
 * reaches the caller only after the commit.
 */
#include "platform/server/routines/supplier_invoice.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/text.h"
#include "platform/server/routines/document_number.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/transaction.h"

namespace tv::server::documents {

namespace {

// The order of the checks decides which reason the operator sees: a document both void and
// unapproved is reported as void. The period is looked at last, once the document itself
// qualifies.
sql::Status CheckInvoiceable(const StoredDocument& stored)
{
    if (stored.IsVoid()) {
        return Refusal(stored.Describe() + " is void; a void document is not invoiced");
    }
    if (!stored.IsApproved()) {
        return Refusal(stored.Describe() + " is not approved; only an approved document is invoiced");
    }
    if (!stored.invoice_no.empty()) {
        return Refusal(stored.Describe() + " already has the invoice " + stored.invoice_no);
    }
    return RequireOpenPeriod(stored, "invoiced");
}

// Must run inside the caller's transaction: a failure halfway returns with rows already inserted,
// and it is the caller that rolls them back.
sql::Result<std::string> WriteInvoice(
    const StoredDocument& stored, const std::string& invoice_type, const std::string& login)
{
    auto type_exists = QueryInt("SELECT EXISTS (SELECT 1 FROM ZVTRType WHERE TrType = ?)", { Value(invoice_type) });
    if (!type_exists.IsOk()) {
        return type_exists.GetError();
    }
    // The empty type is refused on its own account, even if ZVTRType should hold a row with an
    // empty code.
    if (invoice_type.empty() || type_exists.Value() == 0) {
        return Refusal("the invoice type \"" + invoice_type + "\" of " + stored.Describe() + " does not exist");
    }
    const std::vector<Value> key { Value(stored.site), Value(stored.sys) };
    // Counted before a number is taken, so a document without lines is refused without asking the
    // series for one.
    auto lines = QueryInt("SELECT count(*) FROM INTransDtl WHERE SiteID = ? AND Sys = ?", key);
    if (!lines.IsOk()) {
        return lines.GetError();
    }
    if (lines.Value() == 0) {
        return Refusal(stored.Describe() + " has no lines to invoice");
    }
    // The day is read once and used for the number, the invoice date and the due date, so the
    // three agree even when midnight passes in between.
    const Date today = Clock::Today();
    auto number = TakeDocumentNumber(invoice_type, today);
    if (!number.IsOk()) {
        return number.GetError();
    }
    // Sys counts up within a site: if the highest there is 41 the invoice gets 42, and the first
    // invoice of a site gets 1.
    auto invoice_sys
        = QueryInt("SELECT coalesce(max(Sys), 0) + 1 FROM RPTransHdr WHERE SiteID = ?", { Value(stored.site) });
    if (!invoice_sys.IsOk()) {
        return invoice_sys.GetError();
    }
    const Value site(stored.site);
    const Value sys(invoice_sys.Value());
    // Each line keeps its LineNo and repeats it as ShipmentLineNo beside the document's number, so
    // an invoice line can be traced back to the line it came from.
    auto lines_written
        = Execute("INSERT INTO RPTransDtl (SiteID, Sys, LineNo, ShipmentTRNo, ShipmentLineNo, "
                  "AllocateTRNo, ItemID, QT, UnitID, UnitPrice, GrossAmt, DiscAmt, TaxAmt, NetAmt) "
                  "SELECT ?1, ?2, LineNo, ?3, LineNo, '', ItemID, QT, UnitID, UnitPrice, GrossAmt, "
                  "DiscAmt, TaxAmt, NetAmt FROM INTransDtl WHERE SiteID = ?4 AND Sys = ?5 ORDER BY LineNo",
            { site, sys, Value(stored.trno), Value(stored.site), Value(stored.sys) });
    if (!lines_written.IsOk()) {
        return lines_written.GetError();
    }
    // Terms of 30 days make the invoice due 30 days after today; zero or negative terms make it
    // due today.
    const Date due(today.Days() + (stored.terms_days > 0 ? stored.terms_days : 0));
    // The sums run over the invoice lines just inserted, so two lines with net amounts of 100 and
    // 50 give a header of 150. The literals 1, 0, 0 fill AutoInvoice, Posted and Void_: the
    // invoice starts as automatic, not posted and not void.
    auto header_written = Execute(
        "INSERT INTO RPTransHdr (SiteID, Sys, PeriodID, EntityID, TRNo, TRDate, TrType, Transcode, SuppID, CurrencyID, "
        "TOP_ID, DueDate, GrossAmt, DiscAmt, TaxAmt, NetAmt, AutoInvoice, Posted, Void_, Created_by) "
        "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, coalesce(sum(GrossAmt), 0), "
        "coalesce(sum(DiscAmt), 0), coalesce(sum(TaxAmt), 0), coalesce(sum(NetAmt), 0), 1, 0, 0, ?13 "
        "FROM RPTransDtl WHERE SiteID = ?1 AND Sys = ?2",
        { site, sys, Value(stored.period), Value(stored.entity), Value(number.Value()), Value(today),
            Value(invoice_type), Value(stored.transcode), Value(stored.supplier), Value(stored.currency),
            Value(stored.terms), Value(due), Value(login) });
    if (!header_written.IsOk()) {
        return header_written.GetError();
    }
    const std::vector<Value> naming { Value(number.Value()), Value(stored.site), Value(stored.sys) };
    if (auto named = Execute("UPDATE INTransDtl SET InvoiceNo = ? WHERE SiteID = ? AND Sys = ?", naming);
        !named.IsOk()) {
        return named.GetError();
    }
    auto header_named = Execute("UPDATE INTransHdr SET InvoiceNo = ?, Changed_by = ? WHERE SiteID = ? AND Sys = ?",
        { Value(number.Value()), Value(login), Value(stored.site), Value(stored.sys) });
    if (!header_named.IsOk()) {
        return header_named.GetError();
    }
    return number.Value();
}

} // namespace

sql::Result<std::string> CreateSupplierInvoice(
    std::string_view site, std::int64_t sys, std::string_view invoice_type, std::string_view login)
{
    // Begun before the document is read, so that the checks and the writes that rely on them
    // belong to the same transaction.
    sql::Transaction transaction;
    if (!transaction.Begun().IsOk()) {
        return transaction.Begun().GetError();
    }
    auto document = ReadDocument(site, sys);
    if (!document.IsOk()) {
        return document.GetError();
    }
    if (sql::Status invoiceable = CheckInvoiceable(document.Value()); !invoiceable.IsOk()) {
        return invoiceable.GetError();
    }
    auto number = WriteInvoice(document.Value(), std::string(TrimRight(invoice_type)), std::string(TrimRight(login)));
    // The result of the rollback is dropped on purpose, so that the caller gets the reason the
    // invoice failed.
    if (!number.IsOk()) {
        static_cast<void>(transaction.Rollback());
        return number.GetError();
    }
    if (sql::Status committed = transaction.Commit(); !committed.IsOk()) {
        return committed.GetError();
    }
    return number.Value();
}

} // namespace tv::server::documents
