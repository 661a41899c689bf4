/*
 * Splits a control's field name at its first colon to find a record and a field index, and Get and
 * Set both go through that lookup. Records and locals are held as plain pointers, so they must
 * outlive the binding.
 */
#include "platform/volre/framework/record_binding.h"

#include "platform/runtime/text.h"
#include "platform/volre/record.h"

namespace tv {

std::optional<RecordBinding::Target> RecordBinding::Resolve(std::string_view name) const
{
    const auto colon = name.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto prefix = name.substr(0, colon);
    for (Record* record : m_records) {
        if (!EqualIgnoringCase(prefix, record->Meta().Prefix())) {
            continue;
        }
        // A matching prefix without the field does not end the search, so a later record with the
        // same prefix can still supply it.
        if (const auto field = record->IndexOf(name.substr(colon + 1))) {
            return Target { record, *field };
        }
    }
    return std::nullopt;
}

std::optional<Value> RecordBinding::Get(std::string_view name) const
{
    if (const auto target = Resolve(name)) {
        return target->record->Get(target->field);
    }
    // A prefixed name that no record resolves also comes here, with its prefix still on.
    return m_locals != nullptr ? m_locals->Get(name) : std::nullopt;
}

bool RecordBinding::Set(std::string_view name, const Value& value)
{
    if (const auto target = Resolve(name)) {
        return target->record->Set(target->field, value);
    }
    return m_locals != nullptr && m_locals->Set(name, value);
}

} // namespace tv
