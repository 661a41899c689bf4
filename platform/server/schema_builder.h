#pragma once

#include "platform/server/embedded_sql.h"
#include "platform/server/schema_catalog.h"
#include "platform/sql/connection.h"
#include "platform/sql/error.h"

#include <span>

namespace tv::server {

// What a new database is made of: declared tables, view and trigger scripts, and demo seed scripts.
struct SchemaSource {
    std::span<const TableDef> tables;
    std::span<const EmbeddedSql> views;
    std::span<const EmbeddedSql> triggers;
    std::span<const EmbeddedSql> seeds;
};

// The product's schema as built into this library.
SchemaSource ProductSchema();

// Tables with their keys, then the views (in an order that satisfies views built on views), then the
// triggers, in one transaction on `connection`. A failing script is named in the error and nothing is kept.
sql::Status BuildSchema(sql::Connection& connection, const SchemaSource& source);

// The seed scripts in name order, in one transaction.
sql::Status RunSeeds(sql::Connection& connection, std::span<const EmbeddedSql> seeds);

} // namespace tv::server
