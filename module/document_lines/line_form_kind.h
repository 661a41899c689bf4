#pragma once

#include "module/frame/access_rights.h"
#include "platform/runtime/decimal.h"
#include "platform/ui/message_box.h"
#include "platform/volre/framework/window_procedure.h"

#include <optional>
#include <string>
#include <string_view>

namespace tv {

class FileManager;
struct LineListKind;

// The order line a document line takes, as either kind's order view gives it: what the line copies and the
// quantity still open for it (outstanding to receive, or received and not yet returned).
struct DocumentOrderLine {
    std::string site;
    Long sys = 0;
    Long line_no = 0;
    std::string order_no;
    std::string item;
    std::string unit;
    std::string remarks;
    std::string line_type;
    std::string project;
    std::string description;
    std::string location;
    Decimal length, width, height, diameter;
    Decimal open_qt; // in the order line's unit
    Decimal open_qty; // in the inventory unit
    Decimal qty; // ordered, in the inventory unit
    bool drop_shipment = false;
};

// How a line's quantity is limited.
enum class LineLimit {
    // What the order line still has outstanding, with the item's tolerance (receipts).
    Outstanding,
    // What is still returnable of the received order line and what the location holds (returns).
    ReturnableAndStock,
};

// What differs between the line forms of the document kinds that share the line form: names, texts, settings
// and the few rules that differ, kept in one row per kind.
struct LineFormKind {
    std::string_view procedure; // "fReceiptDtl"
    std::string_view resource; // "talvo005"
    const AccessAreas* areas = nullptr;
    // Transaction code of the order lines the kind takes (51 purchase orders).
    Short order_trans_code = 51;
    // The extra fields' document kind in ZVDetailTransaction, and the extra-field editor's.
    std::string_view extra_field_kind; // "Receiving"
    // The exception log's document kind.
    std::string_view log_kind; // "Receiving"
    // fShippedQty2's first argument.
    Short shipped_kind = 1;
    std::string_view approved_text; // OK on an approved document
    std::string_view void_text;
    // The lists' kind: the lot form and the remarks list's name.
    const LineListKind* lists = nullptr;
    // The procedure's view set-up, once per thread.
    ProcedureViews* views = nullptr;

    // The entry mode global: 0 order line, 1 item code, 2 barcode.
    Byte (*entry_mode)() = nullptr;
    // Settings keys.
    std::string_view quick_form_key; // "IN_QuickForm1"
    std::string_view qty_format_key; // "IN_QtyFormat1"
    std::string_view default_location_key; // "IN_Default_LocID_1"
    // The order line by its number and line, read into the kind's order view buffer; nullopt when the view
    // has no such row.
    std::optional<DocumentOrderLine> (*read_order_line)(std::string_view order, Long line, Short trans_code) = nullptr;
    // The server's view of the order lines the kind takes ("vSO_Outstanding", "vReturn_PS").
    std::string_view order_view_name;
    // The view the order line's price terms are read from (VSO_OUTSTANDING2, VRETURN_PS2).
    FileManager& (*terms_view)() = nullptr;
    // The order line a lookup chose, from the kind's order view buffer.
    std::string (*chosen_order_no)() = nullptr;
    Long (*chosen_order_line)() = nullptr;
    LineLimit limit = LineLimit::Outstanding;
    // The lookups of the order, the order line and the location (Run 1, 2 and 5).
    const char* order_lookup = nullptr;
    const char* order_line_lookup = nullptr;
    const char* location_lookup = nullptr;
    const char* change_price = nullptr;
    // The line names the reason it goes back for, from the kind's reasons (ZVREASON Trans).
    Short reason_trans = 0;
    // The icon of "Discount cannot higher than 100".
    Icon over_100_icon = Icon::Question;
    // After the Change Price dialog one discount amount below its default is taken (until the next accepted
    // amount or first percentage).
    bool change_price_overrides = false;
    // The module variable that keeps the location of the kind's last stored line.
    SharedGlobal<CString<11>>* last_line_location = nullptr;
    // A held price list makes a line read-only even when the document works from orders.
    bool held_price_locks_order_lines = false;
    // The receipt's own controls: trailer allocation, the calculator, the outstanding group, the last-price box
    // and the lot upload.
    bool receipt_controls = true;
};

} // namespace tv
