#pragma once

#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/field_types.h"
#include "platform/runtime/text.h"

// The C++ type and the field kind of each declaration kind of the .def files.
#define TV_VOLRE_TYPE_CSTRING(size, scale) ::tv::CString<size>
#define TV_VOLRE_TYPE_STRING(size, scale) ::tv::String<size>
#define TV_VOLRE_TYPE_LONG(size, scale) ::tv::Long
#define TV_VOLRE_TYPE_SHORT(size, scale) ::tv::Short
#define TV_VOLRE_TYPE_BYTE(size, scale) ::tv::Byte
#define TV_VOLRE_TYPE_USHORT(size, scale) ::tv::UShort
#define TV_VOLRE_TYPE_REAL(size, scale) ::tv::Real
// A 64-bit unit count holds 18 digits; DECIMAL(19,s) fields keep their scale and lose only the 19th digit.
#define TV_VOLRE_TYPE_DECIMAL(size, scale) ::tv::Dec<((size) > 18 ? 18 : (size)), scale>
#define TV_VOLRE_TYPE_PDECIMAL(size, scale) ::tv::PDec<((size) > 18 ? 18 : (size)), scale>
#define TV_VOLRE_TYPE_DATE(size, scale) ::tv::Date
#define TV_VOLRE_TYPE_TIME(size, scale) ::tv::Time

#define TV_VOLRE_KIND_CSTRING ::tv::FieldType::CString
#define TV_VOLRE_KIND_STRING ::tv::FieldType::String
#define TV_VOLRE_KIND_LONG ::tv::FieldType::Long
#define TV_VOLRE_KIND_SHORT ::tv::FieldType::Short
#define TV_VOLRE_KIND_BYTE ::tv::FieldType::Byte
#define TV_VOLRE_KIND_USHORT ::tv::FieldType::UShort
#define TV_VOLRE_KIND_REAL ::tv::FieldType::Real
#define TV_VOLRE_KIND_DECIMAL ::tv::FieldType::Decimal
#define TV_VOLRE_KIND_PDECIMAL ::tv::FieldType::PDecimal
#define TV_VOLRE_KIND_DATE ::tv::FieldType::Date
#define TV_VOLRE_KIND_TIME ::tv::FieldType::Time
