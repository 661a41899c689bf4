/*
 * Describes five read-only supplier lists and hands each to RunSupplierList. Each procedure fills
 * a local SupplierListDef with its table, fields, condition and values, and that local stays alive
 * until the window has closed. The values follow the order of the question marks after the first,
 * which the runner fills with the supplier. Field order matters as well: order 1 sorts by the
 * first field listed.
 */
#include "platform/drask/windows/drask_windows.h"
#include "platform/drask/windows/supplier_list.h"
#include "platform/volre/records.h"

#include <array>

namespace tv::drask {

namespace {

constexpr std::int64_t kInvoiceCode = 1;
constexpr std::int64_t kDebitNoteCode = 2;
constexpr std::int64_t kPurchaseOrderCode = 51;

// Static storage lets a definition refer to this array through a span without copying it.
constexpr std::array kDocumentKinds { CodeWord { kInvoiceCode, "Invoice" }, CodeWord { kDebitNoteCode, "Debit Note" } };
constexpr std::array kOrderStates { CodeWord { 0, "Open" }, CodeWord { 1, "Closed" } };

// The supplier documents (invoices from receipts, debit notes from returns) in one shape.
SupplierListDef SupplierDocuments(std::string_view procedure, std::string_view resource)
{
    // Order, coded column and codes keep their defaults here, so a caller that wants coded words
    // sets both of the latter itself.
    SupplierListDef definition;
    definition.procedure = procedure;
    definition.resource = resource;
    definition.main_file = &Access::RPTRANSHDR;
    definition.relation = &Relate::RPTRANSHDR;
    definition.alias = "RPT";
    return definition;
}

} // namespace

void TSUPPSTATEMENT()
{
    SupplierListDef definition = SupplierDocuments("TSUPPSTATEMENT", "drask_tsuppstatement");
    // Columns 1 to 6 are shown; SiteID and Sys have column 0, so they are selected without being
    // displayed. The date comes first because it is the order field.
    definition.fields = { { "RPT:TRDate", &RPT, 1 }, { "RPT:TRNo", &RPT, 2, "RPT:NO_" }, { "RPT:Transcode", &RPT, 3 },
        { "RPT:DueDate", &RPT, 4 }, { "RPT:CurrencyID", &RPT, 5 }, { "RPT:NetAmt", &RPT, 6 },
        { "RPT:SiteID", &RPT, 0, "RPT:KEY1" }, { "RPT:Sys", &RPT, 0 } };
    definition.condition = "RPT.\"SuppID\" = ? and RPT.\"Void_\" = 0 and RPT.\"Transcode\" in (?, ?)";
    definition.values = { Value(kInvoiceCode), Value(kDebitNoteCode) };
    definition.order = 1;
    // Column 3 is Transcode in the fields above; the two must move together, or another column's
    // numbers would be turned into words.
    definition.coded_column = 3;
    definition.codes = kDocumentKinds;
    RunSupplierList(definition);
}

void TAPADVANCE()
{
    SupplierListDef definition = SupplierDocuments("TAPADVANCE", "drask_tapadvance");
    definition.fields = { { "RPT:TRDate", &RPT, 1 }, { "RPT:TRNo", &RPT, 2, "RPT:NO_" }, { "RPT:CurrencyID", &RPT, 3 },
        { "RPT:NetAmt", &RPT, 4 }, { "RPT:SiteID", &RPT, 0, "RPT:KEY1" }, { "RPT:Sys", &RPT, 0 } };
    definition.condition = "RPT.\"SuppID\" = ? and RPT.\"Void_\" = 0 and RPT.\"Transcode\" = ?";
    definition.values = { Value(kDebitNoteCode) };
    definition.order = 1;
    RunSupplierList(definition);
}

void TAP_OUTSTANDING()
{
    SupplierListDef definition = SupplierDocuments("TAP_OUTSTANDING", "drask_tap_outstanding");
    // DueDate leads here, so order 1 gives due-date order, where the statement's leading TRDate
    // gives document-date order.
    definition.fields = { { "RPT:DueDate", &RPT, 1 }, { "RPT:TRNo", &RPT, 2, "RPT:NO_" }, { "RPT:TRDate", &RPT, 3 },
        { "RPT:CurrencyID", &RPT, 4 }, { "RPT:NetAmt", &RPT, 5 }, { "RPT:SiteID", &RPT, 0, "RPT:KEY1" },
        { "RPT:Sys", &RPT, 0 } };
    definition.condition = "RPT.\"SuppID\" = ? and RPT.\"Void_\" = 0 and RPT.\"Transcode\" = ?";
    definition.values = { Value(kInvoiceCode) };
    definition.order = 1;
    RunSupplierList(definition);
}

void TM_POHISTORY()
{
    SupplierListDef definition;
    definition.procedure = "TM_POHISTORY";
    definition.resource = "drask_tm_pohistory";
    definition.main_file = &Access::PSTRANSHDR;
    definition.relation = &Relate::PSTRANSHDR;
    definition.alias = "PST2";
    definition.fields = { { "PST2:TRDate", &PST2, 1 }, { "PST2:TRNo", &PST2, 2, "PST2:TRNO_" },
        { "PST2:TrManualRef", &PST2, 3 }, { "PST2:CurrencyID", &PST2, 4 }, { "PST2:NetAmt", &PST2, 5 },
        { "PST2:Closed_", &PST2, 6 }, { "PST2:SiteID", &PST2, 0, "PST2:KEY1" }, { "PST2:Sys", &PST2, 0 } };
    // coalesce counts a null Void_ as 0, so such orders are listed; a plain <> 1 would yield null
    // and drop them. Closed_ is not tested, which keeps closed orders in the history.
    definition.condition = "PST2.\"SuppID\" = ? and PST2.\"TransCode\" = ? and coalesce(PST2.\"Void_\", 0) <> 1";
    definition.values = { Value(kPurchaseOrderCode) };
    definition.order = 1;
    definition.coded_column = 6;
    definition.codes = kOrderStates;
    RunSupplierList(definition);
}

void TM_POOUTSTANDING()
{
    SupplierListDef definition;
    definition.procedure = "TM_POOUTSTANDING";
    definition.resource = "drask_tm_pooutstanding";
    definition.main_file = &Access::VSO_OUTSTANDING;
    definition.relation = &Relate::VSO_OUTSTANDING;
    definition.alias = "vSO";
    definition.fields = { { "VSO:TRNo", &VSO, 1, "VSO:KEY1" }, { "VSO:TRDate", &VSO, 2 }, { "VSO:LineNo", &VSO, 3 },
        { "VSO:ItemID", &VSO, 4 }, { "VSO:Description", &VSO, 5 }, { "VSO:QTOutStanding", &VSO, 6 },
        { "VSO:UnitID", &VSO, 7 } };
    // The condition narrows only by supplier and code; what counts as outstanding is settled by
    // the rows VSO_OUTSTANDING yields.
    definition.condition = "vSO.\"SuppID\" = ? and vSO.\"TransCode\" = ?";
    definition.values = { Value(kPurchaseOrderCode) };
    definition.order = 1;
    RunSupplierList(definition);
}

} // namespace tv::drask
