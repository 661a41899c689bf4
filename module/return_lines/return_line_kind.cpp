/*
 * Describes the purchase return to the shared line form: the settings, lookups and callbacks that
 * make the common form behave as a return. The entry procedure passes this description and its
 * arguments to RunLineForm, which does the work. Order lines are read through the global VRET
 * buffer, and the callbacks for a chosen order read that same buffer.
 */
#include "module/return_lines/return_line_kind.h"

#include "module/document_lines/line_form.h"
#include "module/frame/module_variables.h"
#include "module/frame/procedures.h"
#include "module/return_lines/return_line_areas.h"
#include "platform/perdovaske/lots/lot_forms.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

// The received order line, with what of it is still returnable as its open quantity.
std::optional<DocumentOrderLine> ReadReceivedLine(std::string_view order, Long line, Short trans_code)
{
    // The key fields must be in the buffer before the fetch on KEY1. A nonzero result gives no
    // line, though the buffer's key fields have been overwritten by then.
    VRET.TRNo = std::string(order);
    VRET.LineNo = line;
    VRET.TransCode = trans_code;
    if (Access::VRETURN_PS.TryFetch(VRET.KEY1) != 0) {
        return std::nullopt;
    }
    // The open quantities come from the shipped fields, while qty keeps the line's own Qty. With
    // 420 bottles returnable, QtyShipped reads 4200000, four implied decimals; once a return line
    // of 120 is stored it reads 3000000.
    return DocumentOrderLine { .site = VRET.SiteID.str(),
        .sys = VRET.Sys,
        .line_no = VRET.LineNo,
        .order_no = VRET.TRNo.str(),
        .item = VRET.ItemID.str(),
        .unit = VRET.UnitID.str(),
        .remarks = VRET.Remarks.str(),
        .line_type = VRET.LineType.str(),
        .project = VRET.ProjectID.str(),
        .description = VRET.Description.str(),
        .location = VRET.LocationID.str(),
        .length = Decimal(VRET.Length_),
        .width = Decimal(VRET.Width_),
        .height = Decimal(VRET.Height),
        .diameter = Decimal(VRET.Diameter),
        .open_qt = Decimal(VRET.QTShipped),
        .open_qty = Decimal(VRET.QtyShipped),
        .qty = Decimal(VRET.Qty),
        .drop_shipment = false };
}

} // namespace

const LineListKind& ReturnLineLists()
{
    static const LineListKind kind { .procedure = "fReceiptReturnDtl",
        .remarks_object = "SQL17",
        .lot_form = &FINTRANSLOT,
        .insert_remarks_bit = return_line::kBitInsertRemarks,
        .change_remarks_bit = return_line::kBitChangeRemarks,
        .delete_remarks_bit = return_line::kBitDeleteRemarks };
    return kind;
}

const LineFormKind& ReturnLineKind()
{
    // Declared ahead of kind, which stores its address; being static, it outlives the call, so
    // that pointer stays valid.
    static ProcedureViews views("fReceiptReturnDtl", [] {});
    // Built once, on the first call. Values that change while the program runs, such as the entry
    // mode and the chosen order, are therefore lambdas that read the globals when called; a plain
    // value here would stay as it was at that first call.
    static const LineFormKind kind { .procedure = "fReceiptReturnDtl",
        .resource = "talvo019",
        .areas = &return_line::LineFormAreas(),
        .order_trans_code = 51,
        .extra_field_kind = "Purchase Return",
        .log_kind = "Shipment",
        .shipped_kind = 2,
        .approved_text = "Cannot insert/update approved transaction detail",
        .void_text = "Cannot insert/update voided transaction detail",
        .lists = &ReturnLineLists(),
        .views = &views,
        .entry_mode = [] { return Byte(GLO.ReturnToSuppBC); },
        .quick_form_key = "IN_QuickForm2",
        .qty_format_key = "IN_QtyFormat2",
        .default_location_key = "IN_Default_LocID_2",
        .read_order_line = &ReadReceivedLine,
        .order_view_name = "vReturn_PS",
        .terms_view = []() -> FileManager& { return Access::VRETURN_PS2; },
        .chosen_order_no = [] { return VRET.TRNo.str(); },
        .chosen_order_line = [] { return Long(VRET.LineNo); },
        .limit = LineLimit::ReturnableAndStock,
        .order_lookup = "SELECT_PONO",
        .order_line_lookup = "SELECT_POLINENO",
        .location_lookup = "IN_CHOOSE_LOCATIONPRET",
        .change_price = "ChangePricePRet",
        .reason_trans = 2,
        .over_100_icon = Icon::Stop,
        .change_price_overrides = true,
        .last_line_location = &LastReturnLineLocation,
        .held_price_locks_order_lines = true,
        .receipt_controls = false };
    return kind;
}

void fReceiptReturnDtl(Short header_request, Short use_price_list, Short price_held, Short use_order,
    Short order_per_line, Short use_project, Long price_version)
{
    // price_held works together with held_price_locks_order_lines: when it is set, a stored return
    // line opens read-only even if it returns an order line.
    RunLineForm(ReturnLineKind(),
        LineFormArguments(
            header_request, use_price_list, price_held, use_order, order_per_line, use_project, price_version));
}

} // namespace tv
