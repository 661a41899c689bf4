#pragma once

#include "platform/runtime/result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tv {

// Translates window texts through the translation groups added to it.
//
// A group is ITEMS (USHORT, little-endian) followed by that many pairs, each text one length byte and that many
// characters: the original, then its translation. An empty translation means "keep the original".
//
// An "&" before a character marks that character as the accelerator; "&&" is a literal ampersand, and so is an
// "&" before a blank or at the end ("Discount & Rounding" has no accelerator).
//
// Translate looks a text up, case sensitively ("Browse The" and "Browse the" are different texts):
//  1. exactly as given: the stored translation as it stands (the table decides its accelerator), or, for an
//     empty translation, the text itself;
//  2. otherwise by its core: accelerator marks removed, blanks around it trimmed, so " &Insert" finds "Insert".
//     The caller's surrounding blanks are kept. If the caller's text has an accelerator, so does the result: the
//     translation's own, or else one placed on the caller's accelerator letter when the translation contains
//     it, else on the translation's first letter or digit. If the caller's text has none, the result has none.
// Without a match the text comes back unchanged.
//
// A later group replaces earlier pairs with the same original, so adding the same group again changes nothing.
// Translate, TranslateAll and AddTranslation may run on several threads at once.
class TranslatorClass {
public:
    // Starts with no pairs. Before Init and after Kill, texts pass through unchanged and groups are refused.
    void Init();
    void Kill();

    // Reads the whole group first; a malformed or truncated group is refused and changes nothing.
    // The result is the number of pairs the group holds.
    Result<std::size_t> AddTranslation(const std::uint8_t* group, std::size_t size);

    std::string Translate(std::string_view text) const;
    void TranslateAll(std::vector<std::string>& texts) const;

    // Distinct originals known, for diagnostics.
    std::size_t PairCount() const;

private:
    struct TextHash {
        using is_transparent = void;

        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view> {}(text); }
    };

    using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    std::string TranslateLocked(std::string_view text) const;

    mutable std::shared_mutex m_mutex;
    bool m_active = false;
    // Original -> translation, empty translations included.
    TextMap m_exact;
    // Core of an original -> its non-empty translation.
    TextMap m_by_core;
};

} // namespace tv
