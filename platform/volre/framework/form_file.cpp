/*
 * Copies the fields of a record into a list of values and back by field number; restoring ends
 * with the shorter of the two and leaves further fields unchanged.
 */
#include "platform/volre/framework/form_file.h"

#include "platform/volre/record.h"

namespace tv {

std::vector<Value> TakeSnapshot(const Record& record)
{
    std::vector<Value> snapshot;
    snapshot.reserve(record.FieldCount());
    for (std::size_t index = 0; index < record.FieldCount(); ++index) {
        snapshot.push_back(record.Get(index));
    }
    return snapshot;
}

void RestoreSnapshot(Record& record, const std::vector<Value>& snapshot)
{
    for (std::size_t index = 0; index < snapshot.size() && index < record.FieldCount(); ++index) {
        record.Set(index, snapshot[index]);
    }
}

} // namespace tv
