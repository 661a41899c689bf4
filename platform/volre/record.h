#pragma once

#include "platform/runtime/value.h"
#include "platform/volre/table_meta.h"

#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tv {

// A key named the way module code writes it: `Access::INTRANSHDR.Fetch(INT4.KEY1)`.
struct KeyId {
    std::string_view name;
};

// The record buffer of one table or view. The typed fields live in the generated struct; this base holds
// the null flags and the generic access by field number or name that the browse and the forms use.
class Record {
public:
    static constexpr std::size_t kMaxFields = 256;

    virtual ~Record() = default;

    virtual const TableMeta& Meta() const = 0;

    std::size_t FieldCount() const { return Meta().Fields().size(); }

    std::optional<std::size_t> IndexOf(std::string_view name) const { return Meta().FieldIndex(name); }

    // The index of a field given by the field itself (`INT4.ProjectID`); nothing for anything else.
    std::optional<std::size_t> IndexOfMember(const void* address) const;

    // A null field, or an index or name that names no field, reads as a null Value.
    Value Get(std::size_t index) const;
    Value Get(std::string_view name) const;
    // False when there is no such field or the value does not fit it. A null Value clears the field and,
    // where the field may be null, marks it null; any other value marks it not null.
    bool Set(std::size_t index, const Value& value);
    bool Set(std::string_view name, const Value& value);

    bool IsNullAt(std::size_t index) const;
    bool IsNullNamed(std::string_view name) const;
    // Only fields declared nullable carry the flag; for the others the call changes nothing.
    void SetNullAt(std::size_t index, bool null = true);

    template<class Member> bool IsNull(const Member& member) const
    {
        const auto index = IndexOfMember(&member);
        return index.has_value() && IsNullAt(*index);
    }

    template<class Member> void SetNull(const Member& member)
    {
        if (const auto index = IndexOfMember(&member)) {
            SetNullAt(*index, true);
        }
    }

    template<class Member> void SetNonNull(const Member& member)
    {
        if (const auto index = IndexOfMember(&member)) {
            SetNullAt(*index, false);
        }
    }

    // The platform's CLEAR: numbers to zero, texts to blanks, no date or time, no null flags.
    void Clear();

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

private:
    std::bitset<kMaxFields> m_null;
};

} // namespace tv
