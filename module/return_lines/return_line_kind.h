#pragma once

#include "module/document_lines/line_form_kind.h"
#include "module/document_lines/line_lists.h"

namespace tv {

// The purchase return's line form and its lists.
const LineFormKind& ReturnLineKind();
const LineListKind& ReturnLineLists();

} // namespace tv
