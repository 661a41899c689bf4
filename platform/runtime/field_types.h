#pragma once

#include <cstdint>
#include <string_view>

namespace tv {

// Declared before the integer aliases so that its enumerators do not shadow them.
// PDecimal is stored like Decimal; the difference is only the packed layout of the original file format.
enum class FieldType { CString, String, Long, Short, Byte, UShort, Real, Decimal, PDecimal, Date, Time };

using Long = std::int32_t;
using Short = std::int16_t;
using Byte = std::uint8_t;
using UShort = std::uint16_t;
using Real = double;

std::string_view FieldTypeName(FieldType type);

} // namespace tv
