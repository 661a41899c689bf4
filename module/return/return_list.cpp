#include "module/document/document_list.h"
#include "module/frame/procedures.h"
#include "module/return/return_list_areas.h"

namespace tv {

namespace {

// The list's own view is built with each window; the pass-through views belong to the carrier.
ProcedureViews g_list_views("TReceiptReturn", [] {});

// The purchase-return list "Purchase Return": counted as invoiced by its own invoice number.
const ListKind kReturnList {
    .procedure = "TReceiptReturn",
    .resource = "talvo008",
    .header_form = "fReceiptReturn",
    .views = &g_list_views,
    .transcode = 2,
    .areas = &return_list::ReturnListAreas(),
    .print_bit = return_list::kPrintBit,
    .reprint_bit = return_list::kReprintBit,
    .qty_format_key = "IN_QtyFormat2",
    .other_ref_key = "OtherRef_IN_ReturnToSupplier",
    .invoice_schedules = false,
    .logs_delete = false,
    .invoiced_by_other_documents = false,
    .actions = &kReturnDocuments,
    .approval = &approval::kPurchaseReturn,
    .printed = PrintedDocument::PurchaseReturn,
};

} // namespace

void TReceiptReturn()
{
    RunDocumentList(kReturnList);
}

} // namespace tv
