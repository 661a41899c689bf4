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

BoundCondition SeekStatement(
    const StatementParts& parts, SortRun run, bool descending, const std::optional<SeekFrom>& from, std::int64_t limit)
{
    const std::string rowid = parts.alias + ".rowid";
    const bool sorted = !parts.order.empty();
    const std::string beyond
        = descending ? (from && from->inclusive ? " <= " : " < ") : (from && from->inclusive ? " >= " : " > ");
    BoundCondition seek;
    if (run == SortRun::Both) {
        // No seek: from the top, through both runs.
    } else if (!sorted || run == SortRun::Nulls) {
        seek.sql = sorted ? parts.order + " IS NULL" : std::string();
        if (from && from->rowid) {
            seek.sql += (seek.sql.empty() ? "" : " AND ") + rowid + beyond + "?";
            seek.values.emplace_back(*from->rowid);
        }
    } else if (!from) {
        seek.sql = parts.order + " IS NOT NULL";
    } else if (from->rowid) {
        // A row value keeps the seek on the sort field's index, the rowid breaking ties.
        seek.sql = "(" + parts.order + ", " + rowid + ")" + beyond + "(?, ?)";
        seek.values = { from->sort, Value(*from->rowid) };
    } else {
        seek.sql = parts.order + beyond + "?";
        seek.values = { from->sort };
    }
    BoundCondition statement { SelectFrom(parts), {} };
    AppendWhere(parts, { seek }, statement);
    const char* direction = descending ? " DESC" : " ASC";
    statement.sql += " ORDER BY ";
    if (sorted) {
        statement.sql += parts.order + direction + ", ";
    }
    statement.sql += rowid + direction + " LIMIT ?";
    statement.values.emplace_back(limit);
    return statement;
}

BoundCondition RowStatement(const StatementParts& parts, std::int64_t rowid)
{
    BoundCondition statement { SelectFrom(parts), {} };
    AppendWhere(parts, { BoundCondition { parts.alias + ".rowid = ?", { Value(rowid) } } }, statement);
    return statement;
}

} // namespace tv::browse
