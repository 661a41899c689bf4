#include "platform/volre/browse/browse_statement.h"

#include "platform/volre/table_sql.h"

namespace tv::browse {

namespace {

std::string SelectFrom(const StatementParts& parts)
{
    std::string text = "SELECT ";
    for (const std::string& column : parts.columns) {
        text += column;
        text += ", ";
    }
    text += parts.alias + ".rowid FROM " + table_sql::Quote(parts.table) + " AS " + parts.alias;
    for (const JoinPart& join : parts.joins) {
        text += join.inner ? " JOIN " : " LEFT JOIN ";
        text += table_sql::Quote(join.table) + " AS " + join.alias + " ON ";
        for (std::size_t at = 0; at < join.on.size(); ++at) {
            if (at > 0) {
                text += " AND ";
            }
            text += ColumnReference(join.alias, join.on[at].column) + " = " + join.on[at].equals;
        }
        if (join.on.empty()) {
            text += "1 = 1";
        }
    }
    return text;
}

void AppendWhere(const StatementParts& parts, const std::vector<BoundCondition>& extra, BoundCondition& into)
{
    bool first = true;
    const auto add = [&](const BoundCondition& condition) {
        if (condition.sql.empty()) {
            return;
        }
        into.sql += first ? " WHERE (" : " AND (";
        into.sql += condition.sql;
        into.sql += ')';
        into.values.insert(into.values.end(), condition.values.begin(), condition.values.end());
        first = false;
    };
    for (const BoundCondition& condition : parts.conditions) {
        add(condition);
    }
    for (const BoundCondition& condition : extra) {
        add(condition);
    }
}

} // namespace

std::string ColumnReference(const std::string& alias, const std::string& column)
{
    return alias + "." + table_sql::Quote(column);
}

BoundCondition PageStatement(const StatementParts& parts, std::int64_t offset, std::int64_t limit)
{
    BoundCondition statement { SelectFrom(parts), {} };
    AppendWhere(parts, {}, statement);
    const char* direction = parts.descending ? " DESC" : " ASC";
    statement.sql += " ORDER BY ";
    if (!parts.order.empty()) {
        statement.sql += parts.order + direction + ", ";
    }
    statement.sql += parts.alias + ".rowid" + direction + " LIMIT ? OFFSET ?";
    statement.values.emplace_back(limit);
    statement.values.emplace_back(offset);
    return statement;
}

BoundCondition RowStatement(const StatementParts& parts, std::int64_t rowid)
{
    BoundCondition statement { SelectFrom(parts), {} };
    AppendWhere(parts, { BoundCondition { parts.alias + ".rowid = ?", { Value(rowid) } } }, statement);
    return statement;
}

BoundCondition CountBeforeStatement(const StatementParts& parts, const Value& located)
{
    BoundCondition statement { "SELECT COUNT(*) FROM (" + SelectFrom(parts), {} };
    // Nulls come first going up and last going down, as the engine orders them.
    const std::string before
        = parts.descending ? parts.order + " > ?" : "(" + parts.order + " < ? OR " + parts.order + " IS NULL)";
    AppendWhere(parts, { BoundCondition { before, { located } } }, statement);
    statement.sql += ")";
    return statement;
}

} // namespace tv::browse
