#pragma once

#include "platform/runtime/decimal.h"
#include "platform/sql/error.h"

#include <string_view>

namespace tv {

// A quantity in `from_unit` restated in `to_unit` of the same unit set, through the units' factors in
// INUNITSETDTL (how many of the set's base unit one unit holds). The same unit gives the quantity back
// without a lookup; a unit outside the set, or a unit with factor 0, is an error.
sql::Result<Decimal> ConvertUnitQuantity(
    std::string_view unit_set, std::string_view from_unit, std::string_view to_unit, const Decimal& quantity);

// PERDOVASKE's INGETCONVUNIT: unit set, from-unit, to-unit, quantity -> the quantity in the to-unit.
// A conversion that cannot be made answers 0 (see LastConversionError).
double INGETCONVUNIT(std::string_view unit_set, std::string_view from_unit, std::string_view to_unit, double quantity);

} // namespace tv
