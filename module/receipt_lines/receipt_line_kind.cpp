#include "module/receipt_lines/receipt_line_kind.h"

#include "module/document_lines/line_form.h"
#include "module/frame/procedures.h"
#include "module/receipt_lines/receipt_line_areas.h"
#include "platform/perdovaske/lots/lot_forms.h"

namespace tv {

const LineListKind& ReceiptLineLists()
{
    static const LineListKind kind { "fReceiptDtl", "SQL16", &FINTRANSLOT2 };
    return kind;
}

const LineFormKind& ReceiptLineKind()
{
    static ProcedureViews views("fReceiptDtl", [] {});
    static const LineFormKind kind { .procedure = "fReceiptDtl",
        .resource = "talvo005",
        .areas = &receipt_line::LineFormAreas(),
        .order_trans_code = 51,
        .extra_field_kind = "Receiving",
        .log_kind = "Receiving",
        .shipped_kind = 1,
        .approved_text = "Cannot insert/update approved transaction detail",
        .void_text = "Cannot insert/update voided transaction detail",
        .lists = &ReceiptLineLists(),
        .views = &views };
    return kind;
}

void fReceiptDtl(Short header_request, Short use_price_list, Short price_held, Short use_order, Short order_per_line,
    Short use_project, Long price_version)
{
    LineFormState arguments;
    arguments.HeaderRequest = header_request;
    arguments.UsePriceList = use_price_list;
    arguments.PriceHeld = price_held;
    arguments.UseOrder = use_order;
    arguments.OrderPerLine = order_per_line;
    arguments.UseProject = use_project;
    arguments.PriceVersion = price_version;
    RunLineForm(ReceiptLineKind(), arguments);
}

} // namespace tv
