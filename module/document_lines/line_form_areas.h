#pragma once

#include "module/frame/access_rights.h"

#include <array>

namespace tv::line_form_areas {

inline constexpr AccessAction kDisable = AccessAction::Disable;
inline constexpr AccessAction kHide = AccessAction::Hide;

// Areas 1 to 12, numbered alike on every line window (each kind joins its own, from area 13 on): the price and its
// discounts, Change Price, all prices (with the FIFO list's cost columns), the extra fields and the unit. The FIFO
// list's cost columns stay narrowed once the price area took them (design width 0).
inline constexpr std::array kPriceAndUnitControls {
    AccessControl { "?INT2:UNITPRICE", 1, kDisable },
    AccessControl { "?INT2:DISCPCT", 2, kDisable },
    AccessControl { "?INT2:DISCPCT2", 3, kDisable },
    AccessControl { "?INT2:DISCPCT3", 4, kDisable },
    AccessControl { "?INT2:DISCPCT4", 5, kDisable },
    AccessControl { "?INT2:DISCPCT5", 6, kDisable },
    AccessControl { "?INT2:DISCAMT", 7, kDisable },
    AccessControl { "?CHPRICE", 8, kDisable },
    AccessControl { "?GROUP2", 9, kHide },
    AccessControl { "?LIST:2", 9, AccessAction::ZeroColumn, 4, 0 },
    AccessControl { "?LIST:2", 9, AccessAction::ZeroColumn, 5, 0 },
    AccessControl { "?INT2:DISCPCT_", 10, kDisable },
    AccessControl { "?GROUP7", 11, kDisable },
    AccessControl { "?EDITEXTRA", 11, kDisable },
    AccessControl { "?GROUPEXTRAFIELD", 11, kDisable },
    AccessControl { "?TAB5", 11, kDisable },
    AccessControl { "?GROUPUNIT", 12, kDisable },
};

} // namespace tv::line_form_areas
