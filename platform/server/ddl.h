#pragma once

#include "platform/server/schema_catalog.h"

#include <string>
#include <vector>

namespace tv::server {

// The column type a field is stored as: texts as TEXT, integers and DECIMAL units as INTEGER, dates as
// 'yyyy-mm-dd' TEXT, times as INTEGER, REAL as REAL.
std::string ColumnType(const FieldDef& field);

// CREATE TABLE and CREATE INDEX statements for a table declaration, all under the owner DBA; none for a view.
std::vector<std::string> TableDdl(const TableDef& table);

// The comma-separated key fields as an SQL column list: "SiteID,-Sys" gives "\"SiteID\", \"Sys\" DESC".
std::string KeyColumns(const char* fields);

// Puts the object a CREATE statement makes under the owner DBA when the text leaves it unqualified.
std::string QualifyCreatedNames(std::string_view script);

} // namespace tv::server
