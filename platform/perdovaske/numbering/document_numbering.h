#pragma once

#include "platform/runtime/field_types.h"

#include <string>
#include <string_view>

namespace tv {

// The next number of the series of a transaction type in a period: the type's prefix, the period's year
// and month (yymm), a hyphen and four digits ("GR1-2612-0003"). Each call takes a number for good, also
// when two clerks complete at once; numbers already stored in the series are never given again. Empty
// when the type is unknown or the database refuses; the failure is reported through the error manager.
std::string INGETNEWTRNO(std::string_view tr_type, Long period);

// 1 when the document (site, system number) has at least one line, else 0 (also when the read fails).
Short INDETAILSEXIST(std::string_view site, Long sys);

} // namespace tv
