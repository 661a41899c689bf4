/*
 * Builds the SELECT texts that read a list's rows, and the values for their placeholders. Text and
 * values are made by separate functions, so that a prepared text can be used again with new
 * values, and SeekStatement and RowStatement join the two for a single use. Both sides must walk
 * the parts in the same order, because values meet their ? by position alone: conditions first,
 * then the seek or rowid, then the limit if there is one.
 */
#include "platform/volre/browse/browse_statement.h"

#include "platform/volre/table_sql.h"

namespace tv::browse {

namespace {

// Each column is followed by a comma because the rowid always closes the list, which also keeps
// the text valid when there are no columns.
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
        // A join without column pairs still needs something after ON, and this condition accepts
        // every row of the joined table.
        if (join.on.empty()) {
            text += "1 = 1";
        }
    }
    return text;
}

// Empty conditions are skipped, and WHERE goes before the first one that is not. The parentheses
// keep an OR inside one condition from taking in its neighbours: "a OR b" and "c" give WHERE (a OR
// b) AND (c).
void AppendWhere(const StatementParts& parts, const std::string& extra, std::string& into)
{
    bool first = true;
    const auto add = [&](const std::string& condition) {
        if (condition.empty()) {
            return;
        }
        into += first ? " WHERE (" : " AND (";
        into += condition;
        into += ')';
        first = false;
    };
    for (const BoundCondition& condition : parts.conditions) {
        add(condition.sql);
    }
    add(extra);
}

void AppendConditionValues(const StatementParts& parts, std::vector<Value>& into)
{
    for (const BoundCondition& condition : parts.conditions) {
        // Must skip the same conditions as AppendWhere, or the values after them would shift to
        // the wrong placeholders.
        if (!condition.sql.empty()) {
            into.insert(into.end(), condition.values.begin(), condition.values.end());
        }
    }
}

std::string Beyond(const SeekShape& shape)
{
    return shape.descending ? (shape.inclusive ? " <= " : " < ") : (shape.inclusive ? " >= " : " > ");
}

} // namespace

std::string ColumnReference(const std::string& alias, const std::string& column)
{
    return alias + "." + table_sql::Quote(column);
}

SeekShape SeekShape::Of(SortRun run, bool descending, const std::optional<SeekFrom>& from)
{
    return SeekShape { run, descending, from.has_value(), from && from->rowid, from && from->inclusive };
}

// The run takes the two low bits and each flag has a bit of its own. Values, descending, starting
// from a sort value and rowid, not inclusive, gives 1 + 4 + 8 + 16 = 29. A SortRun value above 3
// would collide with the descending bit.
int SeekShape::Key() const
{
    return static_cast<int>(run) | (descending ? 4 : 0) | (from ? 8 : 0) | (from_rowid ? 16 : 0) | (inclusive ? 32 : 0);
}

std::string SeekText(const StatementParts& parts, const SeekShape& shape)
{
    const std::string rowid = parts.alias + ".rowid";
    const bool sorted = !parts.order.empty();
    std::string seek;
    if (shape.run == SortRun::Both) {
        // No seek: from the top, through both runs.
    } else if (!sorted || shape.run == SortRun::Nulls) {
        // Without a sort field and without a starting rowid the seek stays empty, and AppendWhere
        // then leaves it out.
        seek = sorted ? parts.order + " IS NULL" : std::string();
        if (shape.from_rowid) {
            seek += (seek.empty() ? "" : " AND ") + rowid + Beyond(shape) + "?";
        }
    } else if (!shape.from) {
        seek = parts.order + " IS NOT NULL";
    } else if (shape.from_rowid) {
        // A row value keeps the seek on the sort field's index, the rowid breaking ties.
        seek = "(" + parts.order + ", " + rowid + ")" + Beyond(shape) + "(?, ?)";
    } else {
        // Comparing with ? already drops rows whose sort value is null, so IS NOT NULL is needed
        // only in the branch that has no start.
        seek = parts.order + Beyond(shape) + "?";
    }
    std::string text = SelectFrom(parts);
    AppendWhere(parts, seek, text);
    // The rowid runs the same way as the sort field, as the row value comparison above requires.
    // Going down from ("M", 7), "M" with rowid 6 comes next, then lower sort values.
    const char* direction = shape.descending ? " DESC" : " ASC";
    text += " ORDER BY ";
    if (sorted) {
        text += parts.order + direction + ", ";
    }
    text += rowid + direction + " LIMIT ?";
    return text;
}

// The branches mirror those of SeekText and must change with them. A start with sort value and
// rowid adds two values in the Values run, but only the rowid in the run of nulls.
void SeekValues(const StatementParts& parts, SortRun run, const std::optional<SeekFrom>& from, std::int64_t limit,
    std::vector<Value>& into)
{
    AppendConditionValues(parts, into);
    const bool sorted = !parts.order.empty();
    if (run == SortRun::Both) {
        // No seek values.
    } else if (!sorted || run == SortRun::Nulls) {
        if (from && from->rowid) {
            into.emplace_back(*from->rowid);
        }
    } else if (from) {
        into.push_back(from->sort);
        if (from->rowid) {
            into.emplace_back(*from->rowid);
        }
    }
    into.emplace_back(limit);
}

BoundCondition SeekStatement(
    const StatementParts& parts, SortRun run, bool descending, const std::optional<SeekFrom>& from, std::int64_t limit)
{
    BoundCondition statement { SeekText(parts, SeekShape::Of(run, descending, from)), {} };
    SeekValues(parts, run, from, limit, statement.values);
    return statement;
}

// The rowid test is added after the parts' conditions, so RowValues appends the rowid last.
std::string RowText(const StatementParts& parts)
{
    std::string text = SelectFrom(parts);
    AppendWhere(parts, parts.alias + ".rowid = ?", text);
    return text;
}

void RowValues(const StatementParts& parts, std::int64_t rowid, std::vector<Value>& into)
{
    AppendConditionValues(parts, into);
    into.emplace_back(rowid);
}

BoundCondition RowStatement(const StatementParts& parts, std::int64_t rowid)
{
    BoundCondition statement { RowText(parts), {} };
    RowValues(parts, rowid, statement.values);
    return statement;
}

} // namespace tv::browse
