#include "platform/drask/windows/drask_windows.h"
#include "platform/drask/windows/supplier_list.h"
#include "platform/volre/records.h"

#include <array>

namespace tv::drask {

namespace {

constexpr std::int64_t kInvoiceCode = 1;
constexpr std::int64_t kDebitNoteCode = 2;
constexpr std::int64_t kPurchaseOrderCode = 51;

constexpr std::array kDocumentKinds { CodeWord { kInvoiceCode, "Invoice" }, CodeWord { kDebitNoteCode, "Debit Note" } };
constexpr std::array kOrderStates { CodeWord { 0, "Open" }, CodeWord { 1, "Closed" } };

// The supplier documents (invoices from receipts, debit notes from returns) in one shape.
SupplierListSpec SupplierDocuments(std::string_view procedure, std::string_view resource)
{
    SupplierListSpec spec;
    spec.procedure = procedure;
    spec.resource = resource;
    spec.main_file = &Access::RPTRANSHDR;
    spec.relation = &Relate::RPTRANSHDR;
    spec.alias = "RPT";
    return spec;
}

} // namespace

void TSUPPSTATEMENT()
{
    SupplierListSpec spec = SupplierDocuments("TSUPPSTATEMENT", "drask_tsuppstatement");
    spec.fields = { { "RPT:TRDate", &RPT, 1 }, { "RPT:TRNo", &RPT, 2, "RPT:NO_" }, { "RPT:Transcode", &RPT, 3 },
        { "RPT:DueDate", &RPT, 4 }, { "RPT:CurrencyID", &RPT, 5 }, { "RPT:NetAmt", &RPT, 6 },
        { "RPT:SiteID", &RPT, 0, "RPT:KEY1" }, { "RPT:Sys", &RPT, 0 } };
    spec.condition = "RPT.\"SuppID\" = ? and RPT.\"Void_\" = 0 and RPT.\"Transcode\" in (?, ?)";
    spec.values = { Value(kInvoiceCode), Value(kDebitNoteCode) };
    spec.order = 1;
    spec.coded_column = 3;
    spec.codes = kDocumentKinds;
    RunSupplierList(spec);
}

void TAPADVANCE()
{
    SupplierListSpec spec = SupplierDocuments("TAPADVANCE", "drask_tapadvance");
    spec.fields = { { "RPT:TRDate", &RPT, 1 }, { "RPT:TRNo", &RPT, 2, "RPT:NO_" }, { "RPT:CurrencyID", &RPT, 3 },
        { "RPT:NetAmt", &RPT, 4 }, { "RPT:SiteID", &RPT, 0, "RPT:KEY1" }, { "RPT:Sys", &RPT, 0 } };
    spec.condition = "RPT.\"SuppID\" = ? and RPT.\"Void_\" = 0 and RPT.\"Transcode\" = ?";
    spec.values = { Value(kDebitNoteCode) };
    spec.order = 1;
    RunSupplierList(spec);
}

void TAP_OUTSTANDING()
{
    SupplierListSpec spec = SupplierDocuments("TAP_OUTSTANDING", "drask_tap_outstanding");
    spec.fields = { { "RPT:DueDate", &RPT, 1 }, { "RPT:TRNo", &RPT, 2, "RPT:NO_" }, { "RPT:TRDate", &RPT, 3 },
        { "RPT:CurrencyID", &RPT, 4 }, { "RPT:NetAmt", &RPT, 5 }, { "RPT:SiteID", &RPT, 0, "RPT:KEY1" },
        { "RPT:Sys", &RPT, 0 } };
    spec.condition = "RPT.\"SuppID\" = ? and RPT.\"Void_\" = 0 and RPT.\"Transcode\" = ?";
    spec.values = { Value(kInvoiceCode) };
    spec.order = 1;
    RunSupplierList(spec);
}

void TM_POHISTORY()
{
    SupplierListSpec spec;
    spec.procedure = "TM_POHISTORY";
    spec.resource = "drask_tm_pohistory";
    spec.main_file = &Access::PSTRANSHDR;
    spec.relation = &Relate::PSTRANSHDR;
    spec.alias = "PST2";
    spec.fields = { { "PST2:TRDate", &PST2, 1 }, { "PST2:TRNo", &PST2, 2, "PST2:TRNO_" },
        { "PST2:TrManualRef", &PST2, 3 }, { "PST2:CurrencyID", &PST2, 4 }, { "PST2:NetAmt", &PST2, 5 },
        { "PST2:Closed_", &PST2, 6 }, { "PST2:SiteID", &PST2, 0, "PST2:KEY1" }, { "PST2:Sys", &PST2, 0 } };
    spec.condition = "PST2.\"SuppID\" = ? and PST2.\"TransCode\" = ? and coalesce(PST2.\"Void_\", 0) <> 1";
    spec.values = { Value(kPurchaseOrderCode) };
    spec.order = 1;
    spec.coded_column = 6;
    spec.codes = kOrderStates;
    RunSupplierList(spec);
}

void TM_POOUTSTANDING()
{
    SupplierListSpec spec;
    spec.procedure = "TM_POOUTSTANDING";
    spec.resource = "drask_tm_pooutstanding";
    spec.main_file = &Access::VSO_OUTSTANDING;
    spec.relation = &Relate::VSO_OUTSTANDING;
    spec.alias = "vSO";
    spec.fields = { { "VSO:TRNo", &VSO, 1, "VSO:KEY1" }, { "VSO:TRDate", &VSO, 2 }, { "VSO:LineNo", &VSO, 3 },
        { "VSO:ItemID", &VSO, 4 }, { "VSO:Description", &VSO, 5 }, { "VSO:QTOutStanding", &VSO, 6 },
        { "VSO:UnitID", &VSO, 7 } };
    spec.condition = "vSO.\"SuppID\" = ? and vSO.\"TransCode\" = ?";
    spec.values = { Value(kPurchaseOrderCode) };
    spec.order = 1;
    RunSupplierList(spec);
}

} // namespace tv::drask
