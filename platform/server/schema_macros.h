/*
 * Maps the words of a schema declaration to enum values and flags. The expansion pastes a field's
 * kind onto TV_KIND_, so a kind without a macro here does not compile, while flags and key kinds
 * pass through as written. Names are fully qualified so that a list can expand in any namespace.
 */
#pragma once

// The words a schema declaration uses for field kinds, flags and key kinds.

#include "platform/runtime/field_types.h"
#include "platform/server/schema_catalog.h"

#define TV_KIND_CSTRING ::tv::FieldType::CString
#define TV_KIND_STRING ::tv::FieldType::String
#define TV_KIND_LONG ::tv::FieldType::Long
#define TV_KIND_SHORT ::tv::FieldType::Short
#define TV_KIND_BYTE ::tv::FieldType::Byte
#define TV_KIND_USHORT ::tv::FieldType::UShort
#define TV_KIND_REAL ::tv::FieldType::Real
#define TV_KIND_DECIMAL ::tv::FieldType::Decimal
#define TV_KIND_PDECIMAL ::tv::FieldType::PDecimal
#define TV_KIND_DATE ::tv::FieldType::Date
#define TV_KIND_TIME ::tv::FieldType::Time

#define TV_NULLABLE ::tv::server::kFieldNullable

#define TV_PRIMARY ::tv::server::KeyKind::Primary
#define TV_UNIQUE ::tv::server::KeyKind::Unique
#define TV_DUP ::tv::server::KeyKind::Duplicates
