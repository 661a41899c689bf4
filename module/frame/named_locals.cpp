/*
 * Finds a procedure's variables by name, ignoring case, to read or write them. The search runs in
 * the order they were added, so of two equal names the first answers.
 */
#include "module/frame/named_locals.h"

#include "platform/runtime/text.h"

namespace tv {

const NamedLocals::Slot* NamedLocals::Find(std::string_view name) const
{
    for (const Slot& slot : m_slots) {
        if (EqualIgnoringCase(slot.name, name)) {
            return &slot;
        }
    }
    return nullptr;
}

std::optional<Value> NamedLocals::Get(std::string_view name) const
{
    if (const Slot* slot = Find(name)) {
        return slot->get();
    }
    return std::nullopt;
}

bool NamedLocals::Set(std::string_view name, const Value& value)
{
    if (const Slot* slot = Find(name)) {
        slot->set(value);
        return true;
    }
    return false;
}

} // namespace tv
