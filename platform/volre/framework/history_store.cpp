/*
 * Keeps one map per thread, from upper-cased table name to the field values last stored, so a
 * store and a later lookup meet only on the same thread. Storing again under a table name replaces
 * the earlier record.
 */
#include "platform/volre/framework/history_store.h"

#include "platform/runtime/per_thread.h"
#include "platform/runtime/text.h"

#include <map>
#include <string>

namespace tv::framework {

namespace {

using SavedRecords = std::map<std::string, std::vector<Value>, std::less<>>;

SavedRecords& Saved()
{
    static PerThread<SavedRecords> saved;
    return saved.Get();
}

} // namespace

void StoreLastSaved(std::string_view table, std::vector<Value> record)
{
    Saved()[Upper(table)] = std::move(record);
}

std::optional<Value> LastSavedField(std::string_view table, std::size_t field)
{
    const auto& saved = Saved();
    const auto found = saved.find(Upper(table));
    // An unknown table and a field past the end both give nullopt: with three values stored, field
    // 2 answers and field 3 does not.
    if (found == saved.end() || field >= found->second.size()) {
        return std::nullopt;
    }
    return found->second[field];
}

void ForgetLastSaved()
{
    Saved().clear();
}

} // namespace tv::framework
