/*
 * Describes the goods receipt to the shared line form as a table of texts, keys, lookups and
 * callbacks, and starts that form with it. fReceiptDtl passes its arguments and the table to
 * RunLineForm, which calls back through the table, for example to read the outstanding order line.
 * Some callbacks read the global VSO buffer, so their answer depends on the record last placed
 * there.
 */
#include "module/receipt_lines/receipt_line_kind.h"

#include "module/document_lines/line_form.h"
#include "module/frame/module_variables.h"
#include "module/frame/procedures.h"
#include "module/receipt_lines/receipt_line_areas.h"
#include "platform/perdovaske/lots/lot_forms.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

std::optional<DocumentOrderLine> ReadOutstandingLine(std::string_view order, Long line, Short trans_code)
{
    // The key fields go into the buffer before the fetch by KEY1. The result is a copy, but the
    // buffer also stays on the record, and chosen_order_no and chosen_order_line below read from
    // that same buffer. A failed fetch gives nullopt.
    VSO.TRNo = std::string(order);
    VSO.LineNo = line;
    VSO.TransCode = trans_code;
    if (Access::VSO_OUTSTANDING.TryFetch(VSO.KEY1) != 0) {
        return std::nullopt;
    }
    return DocumentOrderLine { .site = VSO.SiteID.str(),
        .sys = VSO.Sys,
        .line_no = VSO.LineNo,
        .order_no = VSO.TRNo.str(),
        .item = VSO.ItemID.str(),
        .unit = VSO.UnitID.str(),
        .remarks = VSO.Remarks.str(),
        .line_type = VSO.LineType.str(),
        .project = VSO.ProjectID.str(),
        .description = VSO.Description.str(),
        .location = VSO.LocationID.str(),
        .length = Decimal(VSO.Length_),
        .width = Decimal(VSO.Width_),
        .height = Decimal(VSO.Height),
        .diameter = Decimal(VSO.Diameter),
        .open_qt = Decimal(VSO.QTOutStanding),
        .open_qty = Decimal(VSO.QtyOutStanding),
        .qty = Decimal(VSO.Qty),
        .drop_shipment = VSO.UseDropshipment != 0 };
}

} // namespace

const LineListKind& ReceiptLineLists()
{
    // Built on the first call and kept until the program ends, so ReceiptLineKind can store its
    // address.
    static const LineListKind kind { "fReceiptDtl", "SQL16", &FINTRANSLOT2 };
    return kind;
}

const LineFormKind& ReceiptLineKind()
{
    // Declared before the kind, which holds its address. The designated initialisers that follow
    // must keep the member order of LineFormKind, so a new entry goes where its member is
    // declared, not at the end.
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
        .views = &views,
        .entry_mode = [] { return Byte(GLO.ReceiptBC); },
        .quick_form_key = "IN_QuickForm1",
        .qty_format_key = "IN_QtyFormat1",
        .default_location_key = "IN_Default_LocID_1",
        .read_order_line = &ReadOutstandingLine,
        .order_view_name = "vSO_Outstanding",
        .terms_view = []() -> FileManager& { return Access::VSO_OUTSTANDING2; },
        .chosen_order_no = [] { return VSO.TRNo.str(); },
        .chosen_order_line = [] { return Long(VSO.LineNo); },
        .limit = LineLimit::Outstanding,
        .order_lookup = "SELECTNO_PO",
        .order_line_lookup = "SELECTLINE_PO",
        .location_lookup = "SELECTLOCATIONWITHCALCULATE",
        .change_price = "ChangePriceReceive",
        .reason_trans = 0,
        .over_100_icon = Icon::Question,
        .change_price_overrides = false,
        .last_line_location = &LastLineLocation,
        .held_price_locks_order_lines = false,
        .receipt_controls = true };
    return kind;
}

void fReceiptDtl(Short header_request, Short use_price_list, Short price_held, Short use_order, Short order_per_line,
    Short use_project, Long price_version)
{
    // The first six arguments are all Short, so two of them swapped would still compile; keep the
    // order of the parameters.
    RunLineForm(ReceiptLineKind(),
        LineFormArguments(
            header_request, use_price_list, price_held, use_order, order_per_line, use_project, price_version));
}

} // namespace tv
