/*
 * Describes the two documents that share the header form, the receipt and the purchase return, as
 * tables of texts, filters, lookups, functions and switches. The form and its rules read the
 * differences from the kind they are given and need not ask which document they serve. The order
 * functions are paired with a view: receipts work on outstanding orders through VSOB, returns on
 * shipped ones through VSOB2.
 */
#include "module/document_header/header_form_kind.h"

#include "module/document/approval.h"
#include "module/document_header/header_form_areas.h"
#include "module/document_header/header_form_drops.h"
#include "module/return/return_download_warnings.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

// Both views have the same key columns but their own buffers, so one template serves them. It
// fills the key with the number and transaction code 51, the code the order statements below also
// test. A number not in the view gives an empty HeaderOrder, and the view's buffer is overwritten
// either way.
template<typename View> HeaderOrder FindOrder(FileManager& file, View& view, std::string_view number)
{
    view.TRNo = std::string(number);
    view.TransCode = 51;
    if (file.TryFetch(view.KEY1) != 0) {
        return {};
    }
    return { true, view.SiteID.str(), view.Sys, view.TRDate };
}

HeaderOrder OutstandingOrder(std::string_view number)
{
    return FindOrder(Access::VSO_BATCH_OUTSTANDING, VSOB, number);
}

HeaderOrder ReceivedOrder(std::string_view number)
{
    return FindOrder(Access::VSO_BATCH_SHIPPED, VSOB2, number);
}

// The receipt downloads unless "Do not auto-download from PO" is ticked; the return when "Download all
// received items from PO" is.
bool ReceiptDownloads()
{
    // The same field has opposite meanings in the two kinds: 0 makes a receipt download and a
    // return not, 1 the reverse. Code shared by both kinds should ask download_requested and not
    // read the field.
    return INT4.CounterCOAID == 0;
}

bool ReturnDownloads()
{
    return INT4.CounterCOAID == 1;
}

// The answer is dropped and the function returns nothing, so the warning informs the operator but
// cannot hold back the download.
void WarnOfReturnDownload(HeaderRuleHost& /*host*/)
{
    (void)return_header::WarnBeforeDownload();
}

} // namespace

// The order statement takes four values in this order: number, project, document date and entity.
// An order without a project matches an empty project, and one dated on the document's own day is
// accepted, since the test is "<=". Drop-shipment orders are refused here just as their types are
// left out of the list for new headers; the list for stored headers still shows those types.
const HeaderFormKind& ReceiptHeaderKind()
{
    // Built once, at the first call, and kept until the program ends, so callers may hold the
    // reference. The fields are named in order of declaration, as designated initializers require
    // in C++.
    static const HeaderFormKind kind {
        .procedure = "fReceipt",
        .resource = "talvo004",
        .areas = &document_header::ReceiptHeaderAreas(),
        .bits = { 16, 17, 18 },
        .trans_code = 1,
        .approval = &approval::kReceipt,
        .added_title = "Receiving - Record Will Be Added",
        .changed_title = "Receiving - Record Will Be Changed",
        .quick_form_setting = "IN_QuickForm1",
        .qty_format_setting = "IN_QtyFormat1",
        .sec_qty_setting = "IN_DisplaySecQty1",
        .sec_qty_one_shows = false,
        .extra_field_transcode = "Receiving",
        .new_type_filter = kNewTypeFilter,
        .stored_type_filter = kStoredTypeFilter,
        .own_type_filter = kOwnTypeFilter,
        .stored_type_list = true,
        .line_procedure = "fReceiptDtl",
        .line_texts = { "Cannot insert detail approved transaction", "Cannot insert detail voided transaction",
            "Cannot delete detail approved transaction", "Cannot delete detail voided transaction" },
        .order_view = []() -> RelationManager& { return Relate::VSO_BATCH_OUTSTANDING; },
        .find_order = OutstandingOrder,
        .seed_order_lookup = [] { VSOB.TRNo = INT4.OrderNo.str(); },
        .take_order_lookup = [] { INT4.OrderNo = VSOB.TRNo.str(); },
        .order_valid_statement
        = "select 1 where exists (select 1 from DBA.PSTransHdr PST join DBA.ZVTRType ZVT on ZVT.TrType = PST.TRType "
          "where PST.TRNo = ? and ZVT.Transcode = 51 and ZVT.UseDropShipment = 0 and coalesce(PST.ProjectID, '') = ? "
          "and PST.TRDate <= ? and PST.EntityID = ?)",
        .receipt_extras = true,
        .lookups
        = { "SELECTVIEWXRRATE", "SELECT_POBATCH", "SELECTZVPROJECTS_SHIP", "SelectSuppID2", "SELECTZVXRPERIODTAX",
            "TZVDELIVERYMTD", "SelectSuppShipTo", "TZVHEADER1", "TZVHEADER2", "TZVHEADER3", "TZVHEADER4" },
        .extra_lookup_first = 8,
        .download_requested = ReceiptDownloads,
        .warn_before_download = nullptr,
        .before_order_text = "Receipt date must be later order date (",
        .before_line_order_text = "Receipt date must be later than order date (",
        .order_date_window = false,
        .selected_line_buttons = false,
        .ok_stamps_after_checks = false,
        .order_waits_for_choice = true,
    };
    // extra_lookup_first is tied to the lookup table: the eighth name is TZVHEADER1, so the extra
    // fields use numbers 8 to 11. Adding or removing a name before it means changing the number
    // too.
    return kind;
}

// The order statement takes six values: number, project, document date and entity, then the
// document's site and system number for the test on its own lines. order_valid_binds_document
// announces the last two, so statement and flag must change together. New and stored headers share
// one type filter here, and there is no separate list for stored types.
const HeaderFormKind& ReturnHeaderKind()
{
    // selected_line_buttons makes the form check the selected line again at each event of the line
    // list, which the receipt does not do.
    static const HeaderFormKind kind {
        .procedure = "fReceiptReturn",
        .resource = "talvo015",
        .areas = &document_header::ReturnHeaderAreas(),
        .bits = { 15, 16, 17 },
        .trans_code = 2,
        .approval = &approval::kPurchaseReturn,
        .added_title = "Purchase Return - Record Will Be Added",
        .changed_title = "Purchase Return - Record Will Be Changed",
        .quick_form_setting = "IN_QuickForm2",
        .qty_format_setting = "IN_QtyFormat2",
        .sec_qty_setting = "IN_DisplaySecQty2",
        .sec_qty_one_shows = true,
        .extra_field_transcode = "Purchase Return",
        .new_type_filter = kReturnTypeFilter,
        .stored_type_filter = kReturnTypeFilter,
        .own_type_filter = kReturnOwnTypeFilter,
        .stored_type_list = false,
        .line_procedure = "fReceiptReturnDtl",
        .line_texts = { "Cannot insert approved transaction detail", "Cannot insert voided transaction detail",
            "Cannot delete approved transaction detail", "Cannot delete voided transaction detail" },
        .order_view = []() -> RelationManager& { return Relate::VSO_BATCH_SHIPPED; },
        .find_order = ReceivedOrder,
        .seed_order_lookup = [] { VSOB2.TRNo = INT4.OrderNo.str(); },
        .take_order_lookup = [] { INT4.OrderNo = VSOB2.TRNo.str(); },
        // A received order leaves the view of received orders once its returns take all back, this document
        // included: an order this document already returns lines of is still its order.
        .order_valid_statement
        = "select 1 where exists (select 1 from DBA.PSTransHdr PST where PST.TRNo = ? and PST.TransCode = 51 and "
          "coalesce(PST.ProjectID, '') = ? and PST.TRDate <= ? and PST.EntityID = ? and (exists (select 1 from "
          "DBA.vReturn_PS R where R.SiteID = PST.SiteID and R.Sys = PST.Sys) or exists (select 1 from "
          "DBA.INTransDtl DTL where DTL.SiteID = ? and DTL.Sys = ? and DTL.OrderNo = PST.TRNo)))",
        .order_valid_binds_document = true,
        .receipt_extras = false,
        .lookups = { "SELECTVIEWXRRATE", "SELECT_PO", "SELECTZVPROJECTS_SHIP", "SelectSuppID2", "SELECTZVXRPERIODTAX",
            "TZVDELIVERYMTD", "TZVHEADER1", "TZVHEADER2", "TZVHEADER3", "TZVHEADER4", "" },
        .extra_lookup_first = 7,
        .download_requested = ReturnDownloads,
        .warn_before_download = WarnOfReturnDownload,
        .before_order_text = "Purchase Return date must be later than order date (",
        .before_line_order_text = "Purchase Return date must be later than order date (",
        .order_date_window = true,
        .selected_line_buttons = true,
        .ok_stamps_after_checks = true,
        .order_waits_for_choice = false,
    };
    // This kind has no ship-to lookup, so the extra fields start one place earlier than on a
    // receipt, at number 7, and end at 10. The empty eleventh name fills up the table, and
    // OpenHeaderLookup opens nothing for it.
    return kind;
}

} // namespace tv
