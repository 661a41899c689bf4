#pragma once

#include "platform/runtime/field_assign.h"
#include "platform/ui/field_binding.h"

#include <functional>
#include <string>
#include <vector>

namespace tv {

// A procedure's own variables the window shows by name ("LOC:TRTYPE"), each bound to the variable itself.
class NamedLocals : public FieldBinding {
public:
    std::optional<Value> Get(std::string_view name) const override;
    bool Set(std::string_view name, const Value& value) override;

protected:
    template<class Field> void Add(std::string name, Field& field)
    {
        m_slots.push_back({ std::move(name), [&field] { return FieldToValue(field); },
            [&field](const Value& value) {
                AssignValue(field, value);
            } });
    }

private:
    struct Slot {
        std::string name;
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };

    const Slot* Find(std::string_view name) const;

    std::vector<Slot> m_slots;
};

} // namespace tv
