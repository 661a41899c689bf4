/*
 * Declares the binding that offers chosen fields of HeaderFormLocals by name, converting them to
 * and from Value.
 */
#pragma once

#include "platform/ui/field_binding.h"

#include <functional>
#include <string>
#include <vector>

namespace tv {

struct HeaderFormLocals;

// The form's own variables the window shows by name ("LOC:TRTYPE", "LOC:TOTALTAX", ...).
class HeaderFormLocalsBinding final : public FieldBinding {
public:
    explicit HeaderFormLocalsBinding(HeaderFormLocals& locals);

    std::optional<Value> Get(std::string_view name) const override;
    bool Set(std::string_view name, const Value& value) override;

private:
    // One name with the two closures that reach its field; the value itself is not kept here.
    struct Slot {
        std::string name;
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };

    // Defined in the source file, so new fields are registered there.
    template<class Field> void Add(std::string name, Field& field);
    const Slot* Find(std::string_view name) const;

    std::vector<Slot> m_slots;
};

} // namespace tv
