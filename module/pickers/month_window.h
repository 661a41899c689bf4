#pragma once

#include "module/pickers/picker_member.h"

#include <optional>
#include <string_view>

namespace tv::pickers {

// The statement that has the server count the months back from the document date.
inline constexpr std::string_view kMonthsBackStatement
    = "select DateFormat(DateAdd(Month, -1*abs(?), ?), 'yyyy-mm-dd')";

// The received order-batch pickers offer, when "IN_OnlyUsePurOrdFrom" is 1, only orders dated in the
// "IN_OnlyUsePurOrdMonth" months up to the document date, both ends included.
std::optional<Condition> MonthWindow(std::string_view alias);

} // namespace tv::pickers
