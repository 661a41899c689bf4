#pragma once

#include "module/document_lines/line_form_kind.h"
#include "module/document_lines/line_lists.h"

namespace tv {

// The goods receipt's line form and its lists.
const LineFormKind& ReceiptLineKind();
const LineListKind& ReceiptLineLists();

} // namespace tv
