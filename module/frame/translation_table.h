#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tv {

// One entry of ModuleTranslations: a window text and its Indonesian translation (empty: keep the text).
struct TranslationPair {
    std::string_view english;
    std::string_view indonesian;
};

inline constexpr std::size_t kModuleTranslationCount = 427;
inline constexpr std::size_t kModuleTranslationsSize = 11904;

// ModuleTranslations in the byte form TranslatorClass::AddTranslation takes: ITEMS (USHORT, little-endian),
// then each pair as English then Indonesian, each text a length byte followed by its characters.
std::span<const std::uint8_t> ModuleTranslationsGroup();

// The same pairs as readable text, in stored order.
std::span<const TranslationPair> ModuleTranslationPairs();

} // namespace tv
