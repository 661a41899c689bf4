#pragma once

#include "platform/runtime/value.h"
#include "platform/volre/browse/condition_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tv::browse {

// A joined table: `alias` is joined on its columns equal to the given expressions of the tables before it.
struct JoinPart {
    std::string table;
    std::string alias;

    struct On {
        std::string column;
        std::string equals; // an already quoted reference, `INT4."SuppID"`
    };

    std::vector<On> on;
    bool inner = false;
};

// Everything a list's statements are made of; the texts hold no values, only `?`.
struct StatementParts {
    std::string table;
    std::string alias;
    std::vector<std::string> columns; // quoted references, in select order
    std::vector<JoinPart> joins;
    std::vector<BoundCondition> conditions; // joined by AND
    std::string order; // quoted reference; empty keeps the table's own order
    bool descending = false;
};

// `alias."column"`, the column quoted.
std::string ColumnReference(const std::string& alias, const std::string& column);

// The list's order splits its rows in two runs the engine reads by index: the rows whose sort value is null
// (first going up, last going down, as the engine orders them) and the rows that have one. Within a run the
// rows follow the sort value and then the rowid. Read from the top (Both, with no `from`), the two runs come
// in one statement: the engine's own order already puts the nulls where the list wants them.
enum class SortRun { Nulls, Values, Both };

// Where a read starts within a run: the rows beyond this sort value (and rowid), or from it when inclusive.
// Without a rowid every row with the sort value itself counts as reached.
struct SeekFrom {
    Value sort;
    std::optional<std::int64_t> rowid;
    bool inclusive = false;
};

// What alone decides a seek's text besides the parts: a list keeps one prepared statement per shape.
struct SeekShape {
    SortRun run = SortRun::Both;
    bool descending = false;
    bool from = false;
    bool from_rowid = false;
    bool inclusive = false;

    static SeekShape Of(SortRun run, bool descending, const std::optional<SeekFrom>& from);
    // A small number, different for every shape.
    int Key() const;
};

// The text of SeekStatement for a shape, and its values (the conditions', the seek's, the limit) appended to
// `into`.
std::string SeekText(const StatementParts& parts, const SeekShape& shape);
void SeekValues(const StatementParts& parts, SortRun run, const std::optional<SeekFrom>& from, std::int64_t limit,
    std::vector<Value>& into);
// RowStatement's text, and its values appended to `into`.
std::string RowText(const StatementParts& parts);
void RowValues(const StatementParts& parts, std::int64_t rowid, std::vector<Value>& into);

// The selected columns and the main table's rowid, last, of up to `limit` rows of one run read in the order
// given by `descending`, from the start of the run or from `from`. Without a sort field the list follows the
// rowid alone and has only the run of nulls.
BoundCondition SeekStatement(
    const StatementParts& parts, SortRun run, bool descending, const std::optional<SeekFrom>& from, std::int64_t limit);
// The same columns of the one row with this rowid, if it still satisfies the conditions.
BoundCondition RowStatement(const StatementParts& parts, std::int64_t rowid);

} // namespace tv::browse
