#pragma once

#include "platform/runtime/value.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// How a window reaches the variables its controls use ("INT4:TrDate", "LOC:TRTYPE"). The framework binds
// record fields and procedure locals behind it; the window only reads and writes by name.
class FieldBinding {
public:
    virtual ~FieldBinding() = default;

    // Nothing when the name is not bound.
    virtual std::optional<Value> Get(std::string_view name) const = 0;
    // False when the name is not bound or the value does not fit the field.
    virtual bool Set(std::string_view name, const Value& value) = 0;
};

// A value written in a layout ("1", "E") as a variable receives it: whole numbers as numbers, else text.
Value ValueFromLayoutText(const std::string& text);

// Variables held by name, case-insensitive: procedure locals, tests.
class ValueMap final : public FieldBinding {
public:
    void Define(std::string_view name, Value initial = {});

    std::optional<Value> Get(std::string_view name) const override;
    bool Set(std::string_view name, const Value& value) override;

private:
    static std::string Key(std::string_view name);

    std::map<std::string, Value, std::less<>> m_values;
};

} // namespace tv
