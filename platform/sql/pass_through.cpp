/*
 * Runs one dialect statement from connection to result, returning at the first step that fails.
 * The prepared statement lives only for this call, so the answer is read into a Value before it is
 * released.
 */
#include "platform/sql/pass_through.h"

#include "platform/sql/connection.h"
#include "platform/sql/dialect.h"
#include "platform/sql/statement.h"

namespace tv::sql {

Result<std::optional<Value>> PassThrough(std::string_view text, std::span<const Value> parameters)
{
    auto connection = Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    const bool returns_nothing = TranslateDialect(text).returns_nothing;
    auto prepared = connection.Value()->PrepareDialect(text);
    if (!prepared.IsOk()) {
        return prepared.GetError();
    }
    Statement& statement = prepared.Value();
    if (Status bound = statement.BindAll(parameters); !bound.IsOk()) {
        return bound.GetError();
    }
    if (returns_nothing) {
        if (Status ran = statement.Run(); !ran.IsOk()) {
            return ran.GetError();
        }
        return std::optional<Value>();
    }
    auto stepped = statement.Step();
    if (!stepped.IsOk()) {
        return stepped.GetError();
    }
    // No row gives an empty optional, whereas a row whose first column is NULL gives an optional
    // holding a null Value. Rows after the first are not read.
    if (!stepped.Value() || statement.ColumnCount() == 0) {
        return std::optional<Value>();
    }
    return std::optional<Value>(statement.ColumnValue(0));
}

} // namespace tv::sql
