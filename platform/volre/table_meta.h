#pragma once

#include "platform/runtime/field_types.h"
#include "platform/runtime/value.h"
#include "platform/server/schema_catalog.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Record;

// How a column read back from the database is to be understood: as the table stores the field (decimals in
// units, dates as 'yyyy-mm-dd'), or as a plain value that a statement computed ("select 1", "current date").
enum class ColumnMeaning { Stored, Plain };

// One field of a record: its declaration and the accessors that generic code (managers, browse, forms) uses.
struct FieldMeta {
    const char* name;
    FieldType type;
    int size;
    int scale;
    bool nullable;
    Value (*get)(const Record& record);
    // False when the value does not fit the field (the field is then left unchanged).
    bool (*set)(Record& record, const Value& value);
    // The field as it is sent to the database: texts without trailing blanks, decimals in units.
    Value (*to_column)(const Record& record);
    // False when the column's value does not fit the field (the field is then cleared).
    bool (*from_column)(Record& record, const Value& column, ColumnMeaning meaning);
    void (*clear)(Record& record);
    bool (*is_empty)(const Record& record);
    const void* (*address)(const Record& record);
};

enum class KeyKind { Primary, Unique, Duplicate };

struct KeyMeta {
    const char* name;
    KeyKind kind;
    // Field names joined by ",", in key order; a leading '-' reads that field descending.
    const char* fields;
};

struct KeyInfo {
    std::string name;
    KeyKind kind = KeyKind::Duplicate;
    std::vector<std::size_t> fields;
    // Per field: read in descending order.
    std::vector<bool> descending;
};

// A table or view as declared once in the schema: names, fields in record order and keys.
class TableMeta {
public:
    TableMeta(const char* name, const char* prefix, const char* sql_name, bool is_view,
        std::span<const FieldMeta> fields, std::span<const KeyMeta> keys);

    std::string_view Name() const { return m_name; }

    std::string_view Prefix() const { return m_prefix; }

    std::string_view SqlName() const { return m_sql_name; }

    bool IsView() const { return m_is_view; }

    std::span<const FieldMeta> Fields() const { return m_fields; }

    const std::vector<KeyInfo>& Keys() const { return m_keys; }

    // Names compare ignoring case, as field and key labels do on the platform.
    std::optional<std::size_t> FieldIndex(std::string_view name) const;
    const KeyInfo* FindKey(std::string_view name) const;
    // The key that names one row for update and delete: the primary key, else the first unique key.
    const KeyInfo* RowKey() const;

    // Declaration faults found while resolving the keys (a key naming no field); empty for a sound table.
    const std::vector<std::string>& Problems() const { return m_problems; }

private:
    std::string m_name;
    std::string m_prefix;
    std::string m_sql_name;
    bool m_is_view;
    std::span<const FieldMeta> m_fields;
    std::vector<KeyInfo> m_keys;
    std::vector<std::string> m_problems;
};

constexpr KeyKind ToKeyKind(server::KeyKind kind)
{
    switch (kind) {
    case server::KeyKind::Primary:
        return KeyKind::Primary;
    case server::KeyKind::Unique:
        return KeyKind::Unique;
    case server::KeyKind::Duplicates:
        return KeyKind::Duplicate;
    }
    return KeyKind::Duplicate;
}

} // namespace tv
