#pragma once

#include "module/frame/access_rights.h"
#include "platform/volre/framework/window_procedure.h"

#include <string_view>

namespace tv {

struct LineListKind;

// What differs between the line forms of the document kinds that share the line form: names, texts and
// settings, kept in one row per kind.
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
};

} // namespace tv
