#include "fuzz/targets.h"
#include "platform/volre/translator.h"

#include <map>
#include <optional>

namespace tv::fuzz {

namespace {

// The group's pairs as its format reads: ITEMS (little-endian), then per pair a length byte and the original, a
// length byte and the translation; the first pair of an original counts. Empty when the group is short.
std::optional<std::map<std::string, std::string>> ReadPairs(
    const std::uint8_t* data, std::size_t size, std::size_t& items)
{
    if (size < 2) {
        return std::nullopt;
    }
    items = static_cast<std::size_t>(data[0]) | (static_cast<std::size_t>(data[1]) << 8U);
    std::size_t at = 2;
    const auto next_text = [&](std::string& text) {
        if (at >= size || size - at - 1 < data[at]) {
            return false;
        }
        text.assign(reinterpret_cast<const char*>(data + at + 1), data[at]);
        at += 1U + data[at];
        return true;
    };
    std::map<std::string, std::string> pairs;
    for (std::size_t pair = 0; pair < items; ++pair) {
        std::string original;
        std::string translation;
        if (!next_text(original) || !next_text(translation)) {
            return std::nullopt;
        }
        pairs.try_emplace(std::move(original), std::move(translation));
    }
    return pairs;
}

} // namespace

// A group the translator takes holds the pairs its format says, and each original then translates exactly as its
// pair says; the same group added again changes nothing.
int Translation(const std::uint8_t* data, std::size_t size)
{
    TranslatorClass translator;
    translator.Init();
    const Result<std::size_t> added = translator.AddTranslation(data, size);
    if (!added.ok()) {
        translator.Kill();
        return 0;
    }
    std::size_t items = 0;
    const auto pairs = ReadPairs(data, size, items);
    Require(pairs.has_value(), "a group the translator takes is whole");
    Require(added.value() == items, "the translator counts the group's pairs");
    for (const auto& [original, translation] : *pairs) {
        Require(translator.Translate(original) == (translation.empty() ? original : translation),
            "an original translates as its pair says: \"" + original + "\"");
    }
    const std::size_t known = translator.PairCount();
    Require(translator.AddTranslation(data, size).ok() && translator.PairCount() == known,
        "the same group again changes nothing");
    translator.Kill();
    return 0;
}

} // namespace tv::fuzz
