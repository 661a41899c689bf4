#pragma once

// First, so that the field-type enumerators are declared before the types they are named after.
#include "platform/runtime/field_types.h"

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace tv {

std::string_view TrimRight(std::string_view text);
std::string_view TrimLeft(std::string_view text);
std::string_view Trim(std::string_view text);
bool EqualIgnoringTrailingBlanks(std::string_view a, std::string_view b);
// Negative, zero or positive, comparing byte by byte as if the shorter text were padded with blanks.
int CompareIgnoringTrailingBlanks(std::string_view a, std::string_view b);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
// The longest start of `text` of at most `bytes` bytes that ends on a character boundary: a UTF-8 character
// that does not fit whole is left out rather than split.
std::string_view CutToBytes(std::string_view text, std::size_t bytes);

// CSTRING(N): a text of at most N-1 characters; a longer text is cut on assignment.
template<std::size_t N> class CString {
    static_assert(N >= 1, "CSTRING needs room for its terminator");

public:
    static constexpr std::size_t kCapacity = N - 1;

    CString() = default;

    CString(std::string_view text) // NOLINT(google-explicit-constructor)
    {
        *this = text;
    }

    CString(const char* text) // NOLINT(google-explicit-constructor)
    {
        *this = std::string_view(text == nullptr ? "" : text);
    }

    CString(const std::string& text) // NOLINT(google-explicit-constructor)
    {
        *this = std::string_view(text);
    }

    CString& operator=(std::string_view text)
    {
        m_text.assign(CutToBytes(text, kCapacity));
        return *this;
    }

    CString& operator=(const char* text) { return *this = std::string_view(text == nullptr ? "" : text); }

    CString& operator=(const std::string& text) { return *this = std::string_view(text); }

    operator std::string_view() const { return m_text; } // NOLINT(google-explicit-constructor)

    const std::string& str() const { return m_text; }

    std::string Trimmed() const { return std::string(TrimRight(m_text)); }

    const char* c_str() const { return m_text.c_str(); }

    std::size_t size() const { return m_text.size(); }

    // A text of blanks counts as empty, as it does when compared with ''.
    bool empty() const { return TrimRight(m_text).empty(); }

    void Clear() { m_text.clear(); }

private:
    std::string m_text;
};

// STRING(N): a text of exactly N characters, padded with blanks.
template<std::size_t N> class String {
public:
    static constexpr std::size_t kCapacity = N;

    String() { m_text.assign(N, ' '); }

    String(std::string_view text) // NOLINT(google-explicit-constructor)
    {
        *this = text;
    }

    String(const char* text) // NOLINT(google-explicit-constructor)
    {
        *this = std::string_view(text == nullptr ? "" : text);
    }

    String(const std::string& text) // NOLINT(google-explicit-constructor)
    {
        *this = std::string_view(text);
    }

    String& operator=(std::string_view text)
    {
        m_text.assign(CutToBytes(text, N));
        m_text.resize(N, ' ');
        return *this;
    }

    String& operator=(const char* text) { return *this = std::string_view(text == nullptr ? "" : text); }

    String& operator=(const std::string& text) { return *this = std::string_view(text); }

    // The padded text, N characters long.
    operator std::string_view() const { return m_text; } // NOLINT(google-explicit-constructor)

    const std::string& str() const { return m_text; }

    std::string Trimmed() const { return std::string(TrimRight(m_text)); }

    const char* c_str() const { return m_text.c_str(); }

    std::size_t size() const { return N; }

    bool empty() const { return TrimRight(m_text).empty(); }

    void Clear() { m_text.assign(N, ' '); }

private:
    std::string m_text;
};

namespace detail {
template<class T> struct IsFieldText : std::false_type {
};

template<std::size_t N> struct IsFieldText<CString<N>> : std::true_type {
};

template<std::size_t N> struct IsFieldText<String<N>> : std::true_type {
};
} // namespace detail

template<class T>
concept FieldText = detail::IsFieldText<std::remove_cvref_t<T>>::value;

// Text fields compare with each other and with plain texts ignoring trailing blanks.
template<class A, class B>

requires(FieldText<A> || FieldText<B>)
    && std::is_convertible_v<const A&, std::string_view>&& std::is_convertible_v<const B&, std::string_view> bool
    operator==(const A& a, const B& b)
{
    return EqualIgnoringTrailingBlanks(std::string_view(a), std::string_view(b));
}

template<class A, class B>

requires(FieldText<A> || FieldText<B>)
    && std::is_convertible_v<const A&, std::string_view>&& std::is_convertible_v<const B&,
        std::string_view> std::strong_ordering
    operator<=>(const A& a, const B& b)
{
    return CompareIgnoringTrailingBlanks(std::string_view(a), std::string_view(b)) <=> 0;
}

} // namespace tv
