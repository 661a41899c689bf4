#pragma once

#include "platform/volre/report/report_rpt.h"

#include <string>
#include <string_view>

namespace tv {

// Sets the parameters of `report` from the ZV_PRINTBUTTONPARAMETER rows of `report_id`, in key order. A row
// of kind "S" names a system value, "E" an expression over the thread's bound names, "U" a literal; other
// kinds and unknown system values set nothing. Empty when done, else why an expression could not be worked
// out (the rows after it are not read: a report printed without one of its values would be misleading).
std::string SetReportParameters(ReportRpt& report, std::string_view report_id);

// A stored text as the day number a date parameter takes: a text that is not a whole day number gives 0.
Long DayNumberOf(std::string_view text);

} // namespace tv
