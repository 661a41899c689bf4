#pragma once

#include "platform/ui/field_binding.h"

#include <vector>

namespace tv {

class Record;

// Binds a window's controls to record buffers by prefix ("INT4:TrDate" is field TrDate of the record
// whose prefix is INT4) and to a procedure's locals for every other name.
class RecordBinding final : public FieldBinding {
public:
    void AddRecord(Record& record) { m_records.push_back(&record); }

    void SetLocals(FieldBinding* locals) { m_locals = locals; }

    std::optional<Value> Get(std::string_view name) const override;
    bool Set(std::string_view name, const Value& value) override;

private:
    struct Target {
        Record* record = nullptr;
        std::size_t field = 0;
    };

    std::optional<Target> Resolve(std::string_view name) const;

    std::vector<Record*> m_records;
    FieldBinding* m_locals = nullptr;
};

} // namespace tv
