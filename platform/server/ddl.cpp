/*
 * Turns table definitions into SQLite statements and adds the schema name to the objects a script
 * creates; it only builds text and runs nothing. TableDdl writes the CREATE TABLE with its first
 * primary key inside, followed by one index statement for each remaining key. Key fields arrive as
 * one comma-separated string in which a leading '-' means descending, and SplitFields is the
 * common reader of that form. QualifyCreatedNames works on tokens, not raw text.
 */
#include "platform/server/ddl.h"

#include "platform/sql/database.h"
#include "platform/sql/lexer.h"

#include <optional>

namespace tv::server {

namespace {

// An inner quote is doubled, as SQL requires: a"b becomes "a""b".
std::string Quoted(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string Owner()
{
    return sql::Database::kSchemaName;
}

bool IsText(FieldType type)
{
    return type == FieldType::CString || type == FieldType::String;
}

// Nullable fields, dates and times get no default, so a column left out of an insert is NULL;
// other texts start as '' and numbers as 0.
std::string DefaultOf(const FieldDef& field)
{
    if (field.IsNullable() || field.type == FieldType::Date || field.type == FieldType::Time) {
        return "";
    }
    return IsText(field.type) ? " DEFAULT ''" : " DEFAULT 0";
}

// Spaces are dropped wherever they stand and the '-' stays: "Name, -Day" gives "Name" and "-Day".
// A null pointer gives an empty list. A doubled comma yields an empty name, which is why callers
// test for that before looking at the first character.
std::vector<std::string> SplitFields(const char* fields)
{
    std::vector<std::string> names;
    std::string current;
    for (const char* c = fields; c != nullptr && *c != '\0'; ++c) {
        if (*c == ',') {
            names.push_back(current);
            current.clear();
        } else if (*c != ' ') {
            current += *c;
        }
    }
    if (!current.empty()) {
        names.push_back(current);
    }
    return names;
}

bool InPrimaryKey(const TableDef& table, std::string_view field)
{
    for (const KeyDef& key : table.keys) {
        if (key.kind != KeyKind::Primary) {
            continue;
        }
        for (std::string name : SplitFields(key.fields)) {
            if (!name.empty() && name.front() == '-') {
                name.erase(name.begin());
            }
            if (sql::SameWord(name, field)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

std::string ColumnType(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::CString:
    case FieldType::String:
    case FieldType::Date:
        // The server compares texts without regard to case.
        return field.type == FieldType::Date ? "TEXT" : "TEXT COLLATE NOCASE";
    case FieldType::Real:
        return "REAL";
    case FieldType::Long:
    case FieldType::Short:
    case FieldType::Byte:
    case FieldType::UShort:
    case FieldType::Time:
        return "INTEGER";
    // With size 19 and scale 4 the column is DECIMAL(19,4), and 12.3457 is stored as the integer
    // 123457.
    case FieldType::Decimal:
    case FieldType::PDecimal:
        // Units of 10^-scale as integers; the declared type lets a reader of a bare column know its scale.
        return "DECIMAL(" + std::to_string(field.size) + "," + std::to_string(field.scale) + ")";
    }
    return "TEXT";
}

// For "Name,-Day" the result is "Name", "Day" DESC, with the marker removed before quoting so that
// it does not become part of the column name.
std::string KeyColumns(const char* fields)
{
    std::string columns;
    for (std::string name : SplitFields(fields)) {
        const bool descending = !name.empty() && name.front() == '-';
        if (descending) {
            name.erase(name.begin());
        }
        if (!columns.empty()) {
            columns += ", ";
        }
        columns += Quoted(name);
        if (descending) {
            columns += " DESC";
        }
    }
    return columns;
}

std::vector<std::string> TableDdl(const TableDef& table)
{
    std::vector<std::string> statements;
    // A view has no columns or keys to create here, so the caller gets an empty list.
    if (table.is_view) {
        return statements;
    }
    std::string create = "CREATE TABLE " + Owner() + "." + Quoted(table.sql_name) + " (";
    bool first = true;
    for (const FieldDef& field : table.fields) {
        create += first ? "\n    " : ",\n    ";
        first = false;
        create += Quoted(field.name) + " " + ColumnType(field);
        // NOT NULL is spelled out because SQLite can otherwise accept NULLs in a primary key
        // column.
        create += InPrimaryKey(table, field.name) ? " NOT NULL" : DefaultOf(field);
    }
    for (const KeyDef& key : table.keys) {
        if (key.kind == KeyKind::Primary) {
            create += ",\n    PRIMARY KEY (" + KeyColumns(key.fields) + ")";
            break;
        }
    }
    create += "\n)";
    statements.push_back(create);
    bool primary_seen = false;
    for (const KeyDef& key : table.keys) {
        // Only the first primary key is skipped, as it is already inside the CREATE TABLE. A
        // further one would pass on to the code below and become a unique index.
        if (key.kind == KeyKind::Primary && !primary_seen) {
            primary_seen = true;
            continue;
        }
        const bool unique = key.kind != KeyKind::Duplicates;
        // SQLite takes the schema name on the index, not on the table after ON. The table's name
        // goes into the index name because indexes of one schema share a namespace, so two tables
        // can both have a key of the same name.
        statements.push_back(std::string(unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + Owner() + "."
            + Quoted(std::string(table.sql_name) + "_" + key.name) + " ON " + Quoted(table.sql_name) + " ("
            + KeyColumns(key.fields) + ")");
    }
    return statements;
}

// Copies the script token by token and inserts the schema name before the created object's name,
// so CREATE VIEW v becomes CREATE VIEW, the schema name, a dot and v. Statements that do not fit
// the expected pattern are copied unchanged.
std::string QualifyCreatedNames(std::string_view script)
{
    const std::vector<sql::Token> tokens = sql::Tokenize(script);
    auto next_significant = [&](std::size_t from) -> std::optional<std::size_t> {
        for (std::size_t i = from; i < tokens.size(); ++i) {
            if (tokens[i].IsSignificant()) {
                return i;
            }
        }
        return std::nullopt;
    };
    // A missing position counts as no match, so the lookahead can run off the end of the script
    // without separate checks.
    auto is_word = [&](std::optional<std::size_t> i, std::string_view word) {
        return i && tokens[*i].kind == sql::TokenKind::Word && sql::SameWord(tokens[*i].text, word);
    };
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        out += tokens[i].text;
        if (!is_word(i, "create")) {
            continue;
        }
        // CREATE [TEMP] [UNIQUE] VIEW|TRIGGER|TABLE|INDEX [IF NOT EXISTS] name
        std::optional<std::size_t> at = next_significant(i + 1);
        // Temporary objects belong to SQLite's own temp schema and cannot be given another one.
        if (is_word(at, "temp") || is_word(at, "temporary")) {
            continue;
        }
        if (is_word(at, "unique")) {
            at = next_significant(*at + 1);
        }
        if (!(is_word(at, "view") || is_word(at, "trigger") || is_word(at, "table") || is_word(at, "index"))) {
            continue;
        }
        std::optional<std::size_t> name = next_significant(*at + 1);
        if (is_word(name, "if")) {
            // The two tokens after IF are stepped over without checking that they are NOT and
            // EXISTS.
            const std::optional<std::size_t> not_word = next_significant(*name + 1);
            const std::optional<std::size_t> exists_word = not_word ? next_significant(*not_word + 1) : std::nullopt;
            name = exists_word ? next_significant(*exists_word + 1) : std::nullopt;
        }
        if (!name) {
            continue;
        }
        std::optional<std::size_t> after = next_significant(*name + 1);
        // A dot after the name means it already carries a schema, which is kept.
        if (after && tokens[*after].text == ".") {
            continue;
        }
        // CREATE itself has already been copied, so only the tokens between it and the name are
        // added here. With CREATE at token 0 and the name at 4, tokens 1 to 3 are copied, i is set
        // to 3, and the loop's increment moves on to the name, which is then copied as usual.
        // Setting i to the name itself would lose it.
        for (std::size_t j = i + 1; j < *name; ++j) {
            out += tokens[j].text;
        }
        out += Owner() + ".";
        i = *name - 1;
    }
    return out;
}

} // namespace tv::server
