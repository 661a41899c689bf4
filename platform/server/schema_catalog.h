#pragma once

#include "platform/runtime/field_types.h"

#include <span>
#include <string_view>

namespace tv::server {

inline constexpr unsigned kFieldNullable = 1u;

enum class KeyKind { Primary, Unique, Duplicates };

struct FieldDef {
    const char* name;
    FieldType type;
    // Characters for CSTRING and STRING, precision for DECIMAL and PDECIMAL, 0 otherwise.
    int size;
    int scale;
    unsigned flags;

    bool IsNullable() const { return (flags & kFieldNullable) != 0; }
};

struct KeyDef {
    // As the key is named in the record's declaration, e.g. KEY1.
    const char* name;
    KeyKind kind;
    // Comma-separated field names; a leading '-' orders that field descending.
    const char* fields;
};

struct TableDef {
    // The label the data library knows the table by (INTRANSHDR), its field prefix (INT4), and its name
    // under the owner DBA (INTransHdr).
    const char* label;
    const char* prefix;
    const char* sql_name;
    bool is_view;
    std::span<const FieldDef> fields;
    std::span<const KeyDef> keys;

    const FieldDef* FindField(std::string_view name) const;
    const KeyDef* FindKey(std::string_view name) const;
};

// Every table and view declared in platform/server/schema/*.def, in file order.
std::span<const TableDef> SchemaTables();
// By label or by prefix, ignoring case; null when there is none.
const TableDef* FindTable(std::string_view label);
const TableDef* FindTableByPrefix(std::string_view prefix);
const TableDef* FindIn(std::span<const TableDef> tables, std::string_view label);

} // namespace tv::server
