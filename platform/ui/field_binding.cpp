/*
 * Provides variables held by name and the conversion of layout text into values. ValueMap sends
 * each name through Key on definition, reading and writing, so the spellings "loc:x" and "LOC:X"
 * reach the same entry.
 */
#include "platform/ui/field_binding.h"

#include <cctype>
#include <charconv>

namespace tv {

Value ValueFromLayoutText(const std::string& text)
{
    std::int64_t number = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // The whole text must be consumed: "12" and "-5" become numbers, while "12a", "+5", " 5" and
    // digits beyond 64 bits stay text.
    if (!text.empty() && ec == std::errc {} && ptr == end) {
        return number;
    }
    return text;
}

std::string ValueMap::Key(std::string_view name)
{
    std::string key(name);
    for (auto& c : key) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return key;
}

void ValueMap::Define(std::string_view name, Value initial)
{
    m_values[Key(name)] = std::move(initial);
}

std::optional<Value> ValueMap::Get(std::string_view name) const
{
    auto found = m_values.find(Key(name));
    if (found == m_values.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool ValueMap::Set(std::string_view name, const Value& value)
{
    auto found = m_values.find(Key(name));
    // Set never creates an entry; a name must go through Define first.
    if (found == m_values.end()) {
        return false;
    }
    found->second = value;
    return true;
}

} // namespace tv
