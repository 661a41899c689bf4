#pragma once

#include "platform/runtime/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Record;

// The table a form writes: its record buffer and the three writes. Failures come back as text so that the
// window manager can report them and keep the operator's entries.
class FormFile {
public:
    virtual ~FormFile() = default;

    virtual std::string_view Name() const = 0;
    virtual Record& Buffer() = 0;

    // Gives a cleared buffer its new key (the next system number, defaults the table declares).
    // Empty on success, else why not.
    virtual std::string PrimeNewKey() = 0;
    virtual std::string InsertRecord() = 0;
    virtual std::string UpdateRecord() = 0;
    virtual std::string DeleteRecord() = 0;
};

// Every field of a record by number, for the last-saved copy and for telling whether a record changed.
std::vector<Value> TakeSnapshot(const Record& record);
void RestoreSnapshot(Record& record, const std::vector<Value>& snapshot);

} // namespace tv
