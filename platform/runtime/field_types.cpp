/*
 * Gives the upper-case name of a field type as a view of a string literal, so the result never
 * expires.
 */
#include "platform/runtime/field_types.h"

namespace tv {

std::string_view FieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::CString:
        return "CSTRING";
    case FieldType::String:
        return "STRING";
    case FieldType::Long:
        return "LONG";
    case FieldType::Short:
        return "SHORT";
    case FieldType::Byte:
        return "BYTE";
    case FieldType::UShort:
        return "USHORT";
    case FieldType::Real:
        return "REAL";
    case FieldType::Decimal:
        return "DECIMAL";
    case FieldType::PDecimal:
        return "PDECIMAL";
    case FieldType::Date:
        return "DATE";
    case FieldType::Time:
        return "TIME";
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets
    // compilers warn when a new type lacks a name.
    return "UNKNOWN";
}

} // namespace tv
