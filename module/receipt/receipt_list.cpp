#include "module/document/document_list.h"
#include "module/frame/procedures.h"
#include "module/receipt/receipt_list_areas.h"
#include "module/receipt/receipt_list_controls.h"

namespace tv {

namespace {

// The list's own view is built with each window; the pass-through views belong to the carrier.
ProcedureViews g_list_views("TReceipt", [] {});

// The receipt list "Receiving": its invoice schedules, its delete log, and approval that waits for neither an
// invoice nor a return naming the receipt.
const ListKind kReceiptList {
    .procedure = "TReceipt",
    .resource = "talvo003",
    .header_form = "fReceipt",
    .views = &g_list_views,
    .transcode = 1,
    .areas = &receipt_list::ReceiptListAreas(),
    .print_bit = receipt_list::kPrintBit,
    .reprint_bit = receipt_list::kReprintBit,
    .qty_format_key = "IN_QtyFormat1",
    .other_ref_key = "OtherRef_IN_Receiving",
    .invoice_schedules = true,
    .logs_delete = true,
    .invoiced_by_other_documents = true,
    .actions = &kReceiptDocuments,
    .approval = &approval::kReceipt,
    .printed = PrintedDocument::Receipt,
};

} // namespace

void TReceipt()
{
    RunDocumentList(kReceiptList);
}

} // namespace tv
