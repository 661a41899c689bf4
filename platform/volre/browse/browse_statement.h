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

// The selected columns and the main table's rowid, last, for one page in order; ties keep rowid order.
BoundCondition PageStatement(const StatementParts& parts, std::int64_t offset, std::int64_t limit);
// The same columns of the one row with this rowid, if it still satisfies the conditions.
BoundCondition RowStatement(const StatementParts& parts, std::int64_t rowid);
// How many rows come before the first row whose order column reaches `located` in the list's order.
BoundCondition CountBeforeStatement(const StatementParts& parts, const Value& located);

} // namespace tv::browse
