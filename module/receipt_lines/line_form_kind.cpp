/*
 * Supplies the fixed settings that make the line form work as the receipt detail form.
 */
#include "module/receipt_lines/line_form_kind.h"

#include "module/receipt_lines/line_form_areas.h"
#include "module/receipt_lines/line_lists.h"

namespace tv {

const LineFormKind& ReceiptLineKind()
{
    // Built once, on the first call; later calls return a reference to the same object, which
    // lives until the program ends.
    static const LineFormKind kind { .procedure = "fReceiptDtl",
        .resource = "talvo005",
        .areas = &receipt_line::LineFormAreas(),
        .order_trans_code = 51,
        .extra_field_kind = "Receiving",
        .log_kind = "Receiving",
        .shipped_kind = 1,
        .approved_text = "Cannot insert/update approved transaction detail",
        .void_text = "Cannot insert/update voided transaction detail",
        .lists = &ReceiptLineLists() };
    return kind;
}

} // namespace tv
