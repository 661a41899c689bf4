#include "platform/volre/record.h"

namespace tv {

std::optional<std::size_t> Record::IndexOfMember(const void* address) const
{
    const auto fields = Meta().Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].address(*this) == address) {
            return i;
        }
    }
    return std::nullopt;
}

Value Record::Get(std::size_t index) const
{
    const auto fields = Meta().Fields();
    if (index >= fields.size() || IsNullAt(index)) {
        return Value();
    }
    return fields[index].get(*this);
}

Value Record::Get(std::string_view name) const
{
    const auto index = IndexOf(name);
    return index ? Get(*index) : Value();
}

bool Record::Set(std::size_t index, const Value& value)
{
    const auto fields = Meta().Fields();
    if (index >= fields.size()) {
        return false;
    }
    if (value.IsNull()) {
        fields[index].clear(*this);
        SetNullAt(index, true);
        return true;
    }
    if (!fields[index].set(*this, value)) {
        return false;
    }
    SetNullAt(index, false);
    return true;
}

bool Record::Set(std::string_view name, const Value& value)
{
    const auto index = IndexOf(name);
    return index && Set(*index, value);
}

bool Record::IsNullAt(std::size_t index) const
{
    return index < kMaxFields && m_null.test(index);
}

bool Record::IsNullNamed(std::string_view name) const
{
    const auto index = IndexOf(name);
    return index && IsNullAt(*index);
}

void Record::SetNullAt(std::size_t index, bool null)
{
    const auto fields = Meta().Fields();
    if (index >= fields.size() || index >= kMaxFields) {
        return;
    }
    m_null.set(index, null && fields[index].nullable);
}

void Record::Clear()
{
    for (const FieldMeta& field : Meta().Fields()) {
        field.clear(*this);
    }
    m_null.reset();
}

} // namespace tv
