/*
 * Resolves the declared keys of a table into field indexes once, at construction, and then answers
 * lookups by name. Faults in the keys are collected in m_problems instead of stopping the
 * construction. The fields are held as a span, so the declared array must outlive the object.
 */
#include "platform/volre/table_meta.h"

#include "platform/runtime/text.h"

namespace tv {

TableMeta::TableMeta(const char* name, const char* prefix, const char* sql_name, bool is_view,
    std::span<const FieldMeta> fields, std::span<const KeyMeta> keys)
    : m_name(name)
    , m_prefix(prefix)
    , m_sql_name(sql_name)
    , m_is_view(is_view)
    , m_fields(fields)
{
    // FieldIndex() reads m_fields, which is set by now. With Qty at index 2 and Code at index 0,
    // "-Qty, Code" gives fields {2, 0} and descending {true, false}.
    for (const KeyMeta& key : keys) {
        KeyInfo info;
        info.name = key.name;
        info.kind = key.kind;
        std::string_view rest = key.fields;
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            std::string_view part = Trim(rest.substr(0, comma));
            const bool descending = !part.empty() && part.front() == '-';
            if (descending) {
                part = Trim(part.substr(1));
            }
            // Without a comma this was the last part. A trailing comma leaves nothing to read, but
            // "A,,B" yields an empty name that is looked up like the others.
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            if (const auto index = FieldIndex(part)) {
                info.fields.push_back(*index);
                info.descending.push_back(descending);
            } else {
                m_problems.push_back(m_name + ": key " + info.name + " names no field \"" + std::string(part) + "\"");
            }
        }
        if (info.fields.empty()) {
            m_problems.push_back(m_name + ": key " + info.name + " has no fields");
        }
        // A faulty key is kept too, with the fields that did resolve.
        m_keys.push_back(std::move(info));
    }
}

std::optional<std::size_t> TableMeta::FieldIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (EqualIgnoringCase(m_fields[i].name, name)) {
            return i;
        }
    }
    return std::nullopt;
}

const KeyInfo* TableMeta::FindKey(std::string_view name) const
{
    for (const KeyInfo& key : m_keys) {
        if (EqualIgnoringCase(key.name, name)) {
            return &key;
        }
    }
    return nullptr;
}

const KeyInfo* TableMeta::RowKey() const
{
    // Two passes let a primary key win even when a unique key is declared before it.
    for (const KeyInfo& key : m_keys) {
        if (key.kind == KeyKind::Primary && !key.fields.empty()) {
            return &key;
        }
    }
    for (const KeyInfo& key : m_keys) {
        if (key.kind == KeyKind::Unique && !key.fields.empty()) {
            return &key;
        }
    }
    return nullptr;
}

} // namespace tv
