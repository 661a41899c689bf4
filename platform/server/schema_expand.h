// Expands a list of schema declarations into TableDef metadata. Before including this file, define
// TV_SCHEMA_LIST as the header to expand (it is included three times) and TV_SCHEMA_TABLES as the name of the
// array of TableDef to define. Used by the catalog and by tests that declare tables of their own.

#include "platform/server/schema_catalog.h"
#include "platform/server/schema_macros.h"

#ifndef TV_SCHEMA_LIST
#    error "TV_SCHEMA_LIST must name the declarations to expand"
#endif
#ifndef TV_SCHEMA_TABLES
#    error "TV_SCHEMA_TABLES must name the array to define"
#endif

// Pass 1: the fields of each table, ending in an empty entry so that no array is ever empty.
#define TV_TABLE(label, prefix, sql_name) inline constexpr ::tv::server::FieldDef tv_fields_##label[] = {
#define TV_VIEW(label, prefix, sql_name) TV_TABLE(label, prefix, sql_name)
#define TV_FIELD(name, kind, size, scale, flags) { #name, TV_KIND_##kind, size, scale, flags },
#define TV_KEY(name, kind, fields)
#define TV_END_TABLE(label)                                                                                            \
    {                                                                                                                  \
        nullptr, ::tv::FieldType::Long, 0, 0, 0                                                                        \
    }                                                                                                                  \
    }                                                                                                                  \
    ;
#define TV_END_VIEW(label) TV_END_TABLE(label)
#include TV_SCHEMA_LIST
#undef TV_TABLE
#undef TV_VIEW
#undef TV_FIELD
#undef TV_KEY
#undef TV_END_TABLE
#undef TV_END_VIEW

// Pass 2: the keys of each table, likewise.
#define TV_TABLE(label, prefix, sql_name) inline constexpr ::tv::server::KeyDef tv_keys_##label[] = {
#define TV_VIEW(label, prefix, sql_name) TV_TABLE(label, prefix, sql_name)
#define TV_FIELD(name, kind, size, scale, flags)
#define TV_KEY(name, kind, fields) { #name, kind, fields },
#define TV_END_TABLE(label)                                                                                            \
    {                                                                                                                  \
        nullptr, ::tv::server::KeyKind::Duplicates, nullptr                                                            \
    }                                                                                                                  \
    }                                                                                                                  \
    ;
#define TV_END_VIEW(label) TV_END_TABLE(label)
#include TV_SCHEMA_LIST
#undef TV_TABLE
#undef TV_VIEW
#undef TV_FIELD
#undef TV_KEY
#undef TV_END_TABLE
#undef TV_END_VIEW

// Pass 3: the tables themselves, leaving out the closing empty entries.
#define TV_TABLE(label, prefix, sql_name)                                                                              \
    { #label, #prefix, sql_name, false,                                                                                \
        std::span<const ::tv::server::FieldDef>(tv_fields_##label, std::size(tv_fields_##label) - 1),                  \
        std::span<const ::tv::server::KeyDef>(tv_keys_##label, std::size(tv_keys_##label) - 1) },
#define TV_VIEW(label, prefix, sql_name)                                                                               \
    { #label, #prefix, sql_name, true,                                                                                 \
        std::span<const ::tv::server::FieldDef>(tv_fields_##label, std::size(tv_fields_##label) - 1),                  \
        std::span<const ::tv::server::KeyDef>(tv_keys_##label, std::size(tv_keys_##label) - 1) },
#define TV_FIELD(name, kind, size, scale, flags)
#define TV_KEY(name, kind, fields)
#define TV_END_TABLE(label)
#define TV_END_VIEW(label)
inline const ::tv::server::TableDef TV_SCHEMA_TABLES[] = {
#include TV_SCHEMA_LIST
    { nullptr, nullptr, nullptr, false, {}, {} }
};
#undef TV_TABLE
#undef TV_VIEW
#undef TV_FIELD
#undef TV_KEY
#undef TV_END_TABLE
#undef TV_END_VIEW
