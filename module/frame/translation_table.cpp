/*
 * Builds the packed form of the translation table at compile time from the readable pairs, so both
 * accessors serve the same data and nothing is left to run at startup. The static assertions stop
 * the build when the included list no longer matches the count and size in the header.
 */
#include "module/frame/translation_table.h"

#include <array>
#include <limits>

namespace tv {

namespace {

constexpr TranslationPair kPairs[] = {
#include "module/resources/translations_id.inc"
};

constexpr std::size_t kMaxTextLength = std::numeric_limits<std::uint8_t>::max();

// A longer text would have its length cut to one byte in PutText, and every text after it would be
// misread.
consteval bool EveryTextFitsItsLengthByte()
{
    for (const TranslationPair& pair : kPairs) {
        if (pair.english.size() > kMaxTextLength || pair.indonesian.size() > kMaxTextLength) {
            return false;
        }
    }
    return true;
}

// Two count bytes, then one length byte for each text besides its characters: 427 pairs need 856
// bytes before any character is counted.
consteval std::size_t GroupSize()
{
    std::size_t size = 2;
    for (const TranslationPair& pair : kPairs) {
        size += 1 + pair.english.size() + 1 + pair.indonesian.size();
    }
    return size;
}

static_assert(std::size(kPairs) == kModuleTranslationCount);
static_assert(EveryTextFitsItsLengthByte());
static_assert(GroupSize() == kModuleTranslationsSize);

// Advances `at` past the text, so consecutive calls pack without gaps.
constexpr void PutText(std::array<std::uint8_t, kModuleTranslationsSize>& group, std::size_t& at, std::string_view text)
{
    group[at++] = static_cast<std::uint8_t>(text.size());
    for (char c : text) {
        group[at++] = static_cast<std::uint8_t>(c);
    }
}

consteval std::array<std::uint8_t, kModuleTranslationsSize> BuildGroup()
{
    std::array<std::uint8_t, kModuleTranslationsSize> group {};
    group[0] = static_cast<std::uint8_t>(kModuleTranslationCount & 0xFFu);
    group[1] = static_cast<std::uint8_t>(kModuleTranslationCount >> 8);
    std::size_t at = 2;
    for (const TranslationPair& pair : kPairs) {
        PutText(group, at, pair.english);
        PutText(group, at, pair.indonesian);
    }
    return group;
}

constexpr std::array<std::uint8_t, kModuleTranslationsSize> kGroup = BuildGroup();

} // namespace

// The view refers to static storage and stays valid for the whole run.
std::span<const std::uint8_t> ModuleTranslationsGroup()
{
    return kGroup;
}

std::span<const TranslationPair> ModuleTranslationPairs()
{
    return kPairs;
}

} // namespace tv
