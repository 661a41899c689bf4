#pragma once

#include "module/document_header/header_form_state.h"

#include <string_view>

namespace tv::document_header::rules {

// A tax-mode, currency or rate-period change on a header with lines: the header is stored and every line's
// amounts and taxes are recomputed under it in one transaction, the lines' money restated first when the
// currency moved away from `previous_currency`. True when both are written; otherwise nothing is, a box says
// why, and the caller restores the field.
bool RefreshLinesWithHeader(HeaderRuleHost& host, std::string_view previous_currency);

} // namespace tv::document_header::rules
