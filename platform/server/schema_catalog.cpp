/*
 * Builds the constant table array from the schema declarations and answers lookups over it with
 * front-to-back scans. Names are compared with sql::SameWord, the first match wins, and null means
 * no match. The pointers handed out lead into the arrays that were searched, so nothing is copied
 * or owned by the caller.
 */
#include "platform/server/schema_catalog.h"

#include "platform/server/schema_macros.h"
#include "platform/sql/lexer.h"

#include <iterator>

namespace tv::server {

namespace {

#define TV_SCHEMA_LIST "platform/server/schema_all.inc"
#define TV_SCHEMA_TABLES k_schema_tables
#include "platform/server/schema_expand.h"

} // namespace

const FieldDef* TableDef::FindField(std::string_view name) const
{
    for (const FieldDef& field : fields) {
        if (sql::SameWord(field.name, name)) {
            return &field;
        }
    }
    return nullptr;
}

const KeyDef* TableDef::FindKey(std::string_view name) const
{
    for (const KeyDef& key : keys) {
        if (sql::SameWord(key.name, name)) {
            return &key;
        }
    }
    return nullptr;
}

std::span<const TableDef> SchemaTables()
{
    // The array closes with an entry whose names are null. Leaving it out of the span keeps the
    // lookups from comparing against a null label or prefix.
    return { k_schema_tables, std::size(k_schema_tables) - 1 };
}

const TableDef* FindIn(std::span<const TableDef> tables, std::string_view label)
{
    for (const TableDef& table : tables) {
        if (sql::SameWord(table.label, label)) {
            return &table;
        }
    }
    return nullptr;
}

const TableDef* FindTable(std::string_view label)
{
    return FindIn(SchemaTables(), label);
}

const TableDef* FindTableByPrefix(std::string_view prefix)
{
    for (const TableDef& table : SchemaTables()) {
        if (sql::SameWord(table.prefix, prefix)) {
            return &table;
        }
    }
    return nullptr;
}

} // namespace tv::server
