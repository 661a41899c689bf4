/*
 * Builds the pieces of SQL text for a table from its declaration, and collects the values to bind
 * beside them. Names pass through Quote(), and values appear in the text only as question marks.
 * The order of the values must match the order of the marks, so KeyEquals() pairs with
 * KeyValues(), and KeysetCondition() appends each value as it writes its mark.
 */
#include "platform/volre/table_sql.h"

#include <algorithm>

namespace tv::table_sql {

std::string Quote(std::string_view identifier)
{
    std::string quoted = "\"";
    for (const char c : identifier) {
        // A quote inside a name is doubled, so a"b becomes "a""b" and does not end the identifier
        // early.
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string Table(const TableMeta& meta)
{
    return Quote(meta.SqlName());
}

std::string ColumnList(const TableMeta& meta)
{
    std::string list;
    for (const FieldMeta& field : meta.Fields()) {
        if (!list.empty()) {
            list += ", ";
        }
        list += Quote(field.name);
    }
    return list;
}

std::string ColumnList(const TableMeta& meta, std::span<const std::size_t> fields)
{
    std::string list;
    for (const std::size_t index : fields) {
        if (!list.empty()) {
            list += ", ";
        }
        list += Quote(meta.Fields()[index].name);
    }
    return list;
}

std::string KeysetCondition(const TableMeta& meta, const KeyInfo& key, bool forward, bool inclusive,
    std::span<const Value> position, std::vector<Value>& values)
{
    struct Column {
        std::string name;
        bool descending;
    };

    std::vector<Column> columns;
    for (std::size_t i = 0; i < key.fields.size(); ++i) {
        columns.push_back({ Quote(meta.Fields()[key.fields[i]].name), key.descending[i] });
    }
    // One value more than the key has fields is the rowid. It tells rows with equal keys apart,
    // which the key fields alone cannot do.
    if (position.size() > columns.size()) {
        columns.push_back({ "rowid", false });
    }
    // A position shorter than the key compares only the leading fields.
    const std::size_t count = std::min(columns.size(), position.size());
    std::string condition;
    // Each round adds one alternative: the first i columns equal and the next one beyond. For
    // ascending A and B at (1, 2), reading forward, this gives ("A" > ?) OR ("A" IS ? AND "B" > ?)
    // with the values 1, 1, 2. Inclusive adds a last round with all columns equal.
    for (std::size_t i = 0; i <= count; ++i) {
        if (i == count && !inclusive) {
            break;
        }
        // Null-safe throughout: a null sorts before every value, as the engine orders it.
        std::string term;
        for (std::size_t j = 0; j < i; ++j) {
            term += (j == 0 ? "" : " AND ") + columns[j].name + " IS ?";
            values.push_back(position[j]);
        }
        if (i < count) {
            // Reading backward and a descending field each turn the comparison round, so both
            // together give "greater" again.
            const bool greater = forward != columns[i].descending;
            const std::string& name = columns[i].name;
            std::string beyond;
            // Nulls come first, so every non-null value lies above a null and nothing lies below
            // it.
            if (position[i].IsNull()) {
                beyond = greater ? name + " IS NOT NULL" : "0";
            } else {
                // Going down, the nulls are still to come, and "<" alone would not match them.
                beyond = greater ? name + " > ?" : "(" + name + " < ? OR " + name + " IS NULL)";
                values.push_back(position[i]);
            }
            term += (i == 0 ? "" : " AND ") + beyond;
        }
        // Reached only for an inclusive read with no position, which takes all rows.
        if (term.empty()) {
            term = "1";
        }
        condition += (condition.empty() ? "(" : " OR (") + term + ")";
    }
    return condition.empty() ? "0" : condition;
}

std::string KeyEquals(const TableMeta& meta, const KeyInfo& key)
{
    std::string condition;
    for (const std::size_t index : key.fields) {
        if (!condition.empty()) {
            condition += " AND ";
        }
        condition += Quote(meta.Fields()[index].name) + " = ?";
    }
    return condition;
}

std::string KeyOrder(const TableMeta& meta, const KeyInfo& key, bool backward, bool with_rowid)
{
    std::string order;
    for (std::size_t i = 0; i < key.fields.size(); ++i) {
        if (!order.empty()) {
            order += ", ";
        }
        // A descending field read backward comes out as ASC.
        order += Quote(meta.Fields()[key.fields[i]].name) + (key.descending[i] != backward ? " DESC" : " ASC");
    }
    if (with_rowid) {
        // The rowid turns round with the key, so that a backward read is the exact reverse of a
        // forward one, ties included.
        order += backward ? ", rowid DESC" : ", rowid ASC";
    }
    return order;
}

std::string Placeholders(std::size_t count)
{
    std::string text;
    // Three gives "?, ?, ?", and zero gives an empty text.
    for (std::size_t i = 0; i < count; ++i) {
        text += i == 0 ? "?" : ", ?";
    }
    return text;
}

std::vector<Value> ColumnValues(const Record& record, std::span<const std::size_t> fields)
{
    std::vector<Value> values;
    values.reserve(fields.size());
    const auto metas = record.Meta().Fields();
    for (const std::size_t index : fields) {
        const FieldMeta& field = metas[index];
        // A field read as null stays null only while nobody has put a value into it.
        if (record.IsNullAt(index) && field.is_empty(record)) {
            values.emplace_back();
        } else {
            values.push_back(field.to_column(record));
        }
    }
    return values;
}

std::vector<Value> AllColumnValues(const Record& record)
{
    std::vector<std::size_t> all(record.FieldCount());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = i;
    }
    return ColumnValues(record, all);
}

std::vector<Value> KeyValues(const Record& record, const KeyInfo& key)
{
    return ColumnValues(record, key.fields);
}

} // namespace tv::table_sql
