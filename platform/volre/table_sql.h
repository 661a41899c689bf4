#pragma once

#include "platform/volre/record.h"
#include "platform/volre/table_meta.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The statement texts of the table managers, built from the declaration only: every value travels as a
// bound parameter, never inside the text.
namespace tv::table_sql {

std::string Quote(std::string_view identifier);
std::string Table(const TableMeta& meta);
// All columns in record order, quoted and joined by ", ".
std::string ColumnList(const TableMeta& meta);
std::string ColumnList(const TableMeta& meta, std::span<const std::size_t> fields);
// The rows beyond a position in key order (after it reading forward, before it reading backward), the
// position's own row too when inclusive. The rowid, when given, follows the key fields as a last field.
// Appends the values the condition binds, in order.
std::string KeysetCondition(const TableMeta& meta, const KeyInfo& key, bool forward, bool inclusive,
    std::span<const Value> position, std::vector<Value>& values);
// "a = ? AND b = ?" over a key.
std::string KeyEquals(const TableMeta& meta, const KeyInfo& key);
// The key's order ("a ASC, b DESC"), turned round when reading backward, followed by rowid when given.
std::string KeyOrder(const TableMeta& meta, const KeyInfo& key, bool backward, bool with_rowid);
std::string Placeholders(std::size_t count);

// The record's value of each of the given fields as it goes to the database (nulls where flagged).
std::vector<Value> ColumnValues(const Record& record, std::span<const std::size_t> fields);
std::vector<Value> AllColumnValues(const Record& record);
std::vector<Value> KeyValues(const Record& record, const KeyInfo& key);

} // namespace tv::table_sql
