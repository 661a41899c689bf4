#pragma once

#include "module/frame/access_rights.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/field_types.h"

#include <array>
#include <string>
#include <string_view>

namespace tv {

class HeaderRuleHost;
class RelationManager;

namespace approval {
struct DocumentKind;
}

// The access-area bits the form's code tests itself besides its table, where the kinds number them apart.
struct HeaderAreaBits {
    int insert_remarks = 16;
    int change_remarks = 17;
    int delete_remarks = 18;
};

// The untitled refusals of the lines list on an approved or void document.
struct HeaderLineTexts {
    std::string_view insert_approved;
    std::string_view insert_void;
    std::string_view delete_approved;
    std::string_view delete_void;
};

// An order of the kind's order view, as the order rule reads it.
struct HeaderOrder {
    bool found = false;
    std::string site;
    Long sys = 0;
    Date date;
};

// What differs between the header forms of the document kinds that share the header form: names, texts,
// settings and the few steps where the kinds truly part, kept in one row per kind.
struct HeaderFormKind {
    std::string_view procedure; // "fReceipt"
    std::string_view resource; // "talvo004"
    const AccessAreas* areas = nullptr;
    HeaderAreaBits bits;
    Short trans_code = 1; // INT4:TransCode, ZVT:TransCode, GLO:TRANSCODE
    const approval::DocumentKind* approval = nullptr;
    std::string_view added_title; // the window's caption for a new header
    std::string_view changed_title;
    std::string_view quick_form_setting; // "IN_QuickForm1"
    std::string_view qty_format_setting; // "IN_QtyFormat1"
    std::string_view sec_qty_setting; // "IN_DisplaySecQty1"
    // The setting 1 shows the control total (a return's); false: 1 hides it (a receipt's).
    bool sec_qty_one_shows = false;
    // ZVHeaderTransaction.Transcode of the extra fields that apply to the kind.
    std::string_view extra_field_transcode; // "Receiving"
    // The type drop lists' filters: a new header, a stored header (its second list), a stored header's own type.
    const char* new_type_filter = nullptr;
    const char* stored_type_filter = nullptr;
    const char* own_type_filter = nullptr;
    // A stored header shows its type in the second, disabled list (else the one list is disabled).
    bool stored_type_list = true;
    // The line form the lines list opens, with the header form's seven values.
    std::string_view line_procedure; // "fReceiptDtl"
    HeaderLineTexts line_texts;
    // The view of the orders the header may refer to (kind 51), opened with the form; the order of that
    // view by number, and the order lookup's seed and copy back.
    RelationManager& (*order_view)() = nullptr; // the thread's manager
    HeaderOrder (*find_order)(std::string_view number) = nullptr;
    void (*seed_order_lookup)() = nullptr;
    void (*take_order_lookup)() = nullptr;
    // OK's test that the header's order is still one of them: number, project, date, entity bound, and the
    // header's site and number after them where the statement names the document.
    std::string_view order_valid_statement;
    bool order_valid_binds_document = false;
    // The receipt's own steps: a ship-to supplier besides the bill-to supplier, the download flags
    // GLO:NODOWNLOAD and GLO:RECEIPTBC, the tax rule's advance-line check and its
    // titled notice, the OK rule's second manual-number check.
    bool receipt_extras = true;
    // The lookups by number of the form's lookup hook, and the number of the first extra field's lookup.
    std::array<std::string_view, 11> lookups {};
    unsigned short extra_lookup_first = 8;
    // Storing the complete one-order header downloads the order's lines (INT4:CounterCOAID has the kind's sense).
    bool (*download_requested)() = nullptr;
    // What the operator is told before that store.
    void (*warn_before_download)(HeaderRuleHost& host) = nullptr;
    // The date rule's refusals before the order's date, completed with the date and ")": the header's one
    // order, and the latest order of the lines.
    std::string_view before_order_text;
    std::string_view before_line_order_text;
    // The return's window of order dates (settings IN_OnlyUsePurOrdFrom/Month) applies to the order rule.
    bool order_date_window = false;
    // Choosing a line in the lines list enables "From Receipt" and "Invoice Discount" while that line is stored,
    // and disables both when it is gone (the return); the receipt's list leaves them alone.
    bool selected_line_buttons = false;
    // OK stamps INT4:Changed_by once every check of OK has passed, and only on an insert or a change (the
    // return); else on every OK, before its order check (the receipt).
    bool ok_stamps_after_checks = false;
    // The receipt holds the order back: a one-order type's order entry and lookup wait for the project (a
    // project-bound type) or for the supplier (GLO:CHOOSECUSTOMERFIRST 1), and a stored header's order lookup
    // is always closed. A return closes only the lookup of a stored one-order header, its order being fixed.
    bool order_waits_for_choice = true;
};

// The goods receipt's and the purchase return's header forms.
const HeaderFormKind& ReceiptHeaderKind();
const HeaderFormKind& ReturnHeaderKind();

} // namespace tv
