/*
 * Keeps translations in two maps, one keyed by the original as given and one by its core, and
 * answers lookups from them. AddTranslation has ReadGroup check and split the byte group, builds
 * both maps from the pairs and merges them under the exclusive lock. Lookups take the shared lock
 * and go through TranslateLocked, which tries the exact map first and then the core map, whose hit
 * ShapeLike fits to the caller's blanks and accelerator. Groups are accepted only between Init and
 * Kill.
 */
#include "platform/volre/translator.h"

#include <mutex>
#include <span>
#include <utility>

namespace tv {

namespace {

constexpr char kMark = '&';

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Plain ASCII ranges, independent of the locale: a byte of an accented character does not count,
// so PlaceMark does not put a mark in front of one.
bool IsLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Position of the first accelerator mark, or npos.
std::size_t FindMark(std::string_view text)
{
    // Stops one character short of the end, because a final "&" has nothing to mark; an empty text
    // does not enter the loop.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != kMark) {
            continue;
        }
        // Both halves of "&&" are stepped over, or the second would pass for a mark: in "A&&B
        // &Copy" the answer is 5, not 2.
        if (text[i + 1] == kMark) {
            ++i;
            continue;
        }
        if (!IsBlank(text[i + 1])) {
            return i;
        }
    }
    return std::string_view::npos;
}

enum class Ampersands { KeepEscaped, Plain };

// "Save && E&xit" becomes "Save & Exit" with Plain and "Save && Exit" with KeepEscaped. An
// ampersand before a blank or at the end stays in both.
std::string RemoveMarks(std::string_view text, Ampersands ampersands)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The test for the end has to come before the look at the next character, which it keeps
        // in range.
        if (c != kMark || i + 1 == text.size() || IsBlank(text[i + 1])) {
            result += c;
        } else if (text[i + 1] == kMark) {
            result += ampersands == Ampersands::KeepEscaped ? "&&" : "&";
            ++i;
        }
        // Otherwise a mark: drop it and keep the character it marks.
    }
    return result;
}

// The key of m_by_core. Storing and looking up both go through here and must keep doing so, or
// entries would no longer be found. " &Insert" and "Insert " both give "Insert"; letter case is
// kept.
std::string Core(std::string_view text)
{
    return std::string(TrimBlanks(RemoveMarks(text, Ampersands::Plain)));
}

// Puts a mark into a text that has none: on the wanted letter if the text has it, else on its first letter or digit.
std::string PlaceMark(std::string text, char wanted)
{
    std::size_t same = std::string::npos;
    std::size_t first = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kMark && i + 1 < text.size() && text[i + 1] == kMark) {
            ++i;
            continue;
        }
        if (!IsLetterOrDigit(text[i])) {
            continue;
        }
        if (first == std::string::npos) {
            first = i;
        }
        // The first match ignoring case wins: 'E' turns "Bearbeiten" into "B&earbeiten", while 'X'
        // is not in it and gives "&Bearbeiten".
        if (Lower(text[i]) == Lower(wanted)) {
            same = i;
            break;
        }
    }
    const std::size_t at = same != std::string::npos ? same : first;
    // A text without any ASCII letter or digit comes back without a mark.
    if (at != std::string::npos) {
        text.insert(at, 1, kMark);
    }
    return text;
}

// A translation found through the core of the caller's text, shaped like the caller's text.
std::string ShapeLike(std::string_view caller, std::string_view translation)
{
    const std::string_view trimmed = TrimBlanks(caller);
    // The trimmed view still points into the caller's text, so the distance between the two starts
    // is the number of leading blanks: 2 for "  &Close ", which leaves one blank for the end.
    const std::size_t leading = static_cast<std::size_t>(trimmed.data() - caller.data());
    const std::string_view before = caller.substr(0, leading);
    const std::string_view after = caller.substr(leading + trimmed.size());

    const std::string_view body = TrimBlanks(translation);
    std::string shaped;
    // Searched in the untrimmed text so that the position indexes caller; FindMark promises a
    // character after it. " E&xit" has its mark at 2 and wants 'x'; the translation "Beenden" has
    // none, so the result is " &Beenden".
    if (const std::size_t mark = FindMark(caller); mark != std::string_view::npos) {
        shaped = FindMark(body) != std::string_view::npos ? std::string(body)
                                                          : PlaceMark(std::string(body), caller[mark + 1]);
    } else {
        // "&&" in the caller's text says it is a control text whose ampersands are escaped.
        const bool escaped = caller.find("&&") != std::string_view::npos;
        shaped = RemoveMarks(body, escaped ? Ampersands::KeepEscaped : Ampersands::Plain);
    }
    return std::string(before) + shaped + std::string(after);
}

// Both views point into the group's bytes and hold only as long as that buffer does;
// AddTranslation copies them into strings before it returns.
struct GroupPair {
    std::string_view original;
    std::string_view translation;
};

std::string Refusal(std::string_view why)
{
    return "Translation group refused: " + std::string(why);
}

// Walks the whole group before anything is taken from it; never reads past size.
Result<std::vector<GroupPair>> ReadGroup(const std::uint8_t* group, std::size_t size)
{
    if (group == nullptr) {
        return Result<std::vector<GroupPair>>::Fail(Refusal("no group given."));
    }
    const std::span<const std::uint8_t> bytes(group, size);
    if (bytes.size() < 2) {
        return Result<std::vector<GroupPair>>::Fail(
            Refusal(std::to_string(size) + " bytes is too short for the item count."));
    }
    // Low byte first: the bytes 2C 01 give 44 + 256 = 300 pairs.
    const std::size_t items = static_cast<std::size_t>(bytes[0]) | (static_cast<std::size_t>(bytes[1]) << 8);
    const char* chars = reinterpret_cast<const char*>(group);

    std::vector<GroupPair> pairs;
    // Two bytes count to 65535 at most, which bounds this reservation even when the count does not
    // fit the data.
    pairs.reserve(items);
    std::size_t at = 2;
    // Reads one length byte and its characters, and moves the position past them. An empty answer
    // means success, otherwise it is the refusal. The group 01 00 02 'O' 'K' 00 holds the original
    // "OK" with an empty translation and ends at byte 6.
    auto read_text = [&](std::size_t pair, std::string_view& text) -> std::string {
        if (at >= bytes.size()) {
            return Refusal("pair " + std::to_string(pair) + " of " + std::to_string(items)
                + " is missing; the group ends at byte " + std::to_string(size) + ".");
        }
        const std::size_t length = bytes[at];
        ++at;
        // The position is at most the size here, so the subtraction cannot wrap below zero.
        if (length > bytes.size() - at) {
            return Refusal("a text of pair " + std::to_string(pair) + " is " + std::to_string(length)
                + " bytes long but only " + std::to_string(bytes.size() - at) + " bytes remain.");
        }
        text = std::string_view(chars + at, length);
        at += length;
        return {};
    };
    for (std::size_t pair = 1; pair <= items; ++pair) {
        GroupPair read;
        if (std::string error = read_text(pair, read.original); !error.empty()) {
            return Result<std::vector<GroupPair>>::Fail(std::move(error));
        }
        if (std::string error = read_text(pair, read.translation); !error.empty()) {
            return Result<std::vector<GroupPair>>::Fail(std::move(error));
        }
        pairs.push_back(read);
    }
    // The pairs must use up the group exactly; leftover bytes mean that count and content
    // disagree.
    if (at != bytes.size()) {
        return Result<std::vector<GroupPair>>::Fail(Refusal(
            std::to_string(bytes.size() - at) + " bytes follow the last of its " + std::to_string(items) + " pairs."));
    }
    return pairs;
}

} // namespace

// Empties the maps as well, so calling it again drops the pairs added so far.
void TranslatorClass::Init()
{
    const std::unique_lock lock(m_mutex);
    m_exact.clear();
    m_by_core.clear();
    m_active = true;
}

void TranslatorClass::Kill()
{
    const std::unique_lock lock(m_mutex);
    m_exact.clear();
    m_by_core.clear();
    m_active = false;
}

Result<std::size_t> TranslatorClass::AddTranslation(const std::uint8_t* group, std::size_t size)
{
    Result<std::vector<GroupPair>> read = ReadGroup(group, size);
    if (!read.ok()) {
        return Result<std::size_t>::Fail(read.message());
    }
    const std::vector<GroupPair>& pairs = read.value();

    // Within one group the first pair for an original (or a core) counts; the maps are built outside the lock.
    TextMap exact;
    TextMap by_core;
    for (const GroupPair& pair : pairs) {
        exact.try_emplace(std::string(pair.original), std::string(pair.translation));
        // An empty translation is stored under the exact original only. A core entry for it would
        // have no text for ShapeLike to shape.
        if (!pair.translation.empty()) {
            if (std::string core = Core(pair.original); !core.empty()) {
                by_core.try_emplace(std::move(core), std::string(pair.translation));
            }
        }
    }

    const std::unique_lock lock(m_mutex);
    // Tested under the lock that Kill also takes, so no group can slip in after Kill has emptied
    // the maps.
    if (!m_active) {
        return Result<std::size_t>::Fail(Refusal("the translator is not initialised."));
    }
    // Assigning lets the later group win. The key of a map entry is const and is copied; the
    // translation can be moved.
    for (auto& [original, translation] : exact) {
        m_exact.insert_or_assign(original, std::move(translation));
    }
    for (auto& [core, translation] : by_core) {
        m_by_core.insert_or_assign(core, std::move(translation));
    }
    // Repeated originals count here too, so this can be more than PairCount grows by.
    return pairs.size();
}

std::string TranslatorClass::Translate(std::string_view text) const
{
    const std::shared_lock lock(m_mutex);
    return TranslateLocked(text);
}

void TranslatorClass::TranslateAll(std::vector<std::string>& texts) const
{
    // One lock for the whole list, so that every text is translated from the same state of the
    // maps.
    const std::shared_lock lock(m_mutex);
    for (std::string& text : texts) {
        text = TranslateLocked(text);
    }
}

std::size_t TranslatorClass::PairCount() const
{
    const std::shared_lock lock(m_mutex);
    return m_exact.size();
}

// The caller must hold m_mutex, shared or exclusive. It is not locked here, because a thread must
// not lock a std::shared_mutex it already holds.
std::string TranslatorClass::TranslateLocked(std::string_view text) const
{
    // AddTranslation puts no core in without an exact entry, so an empty m_exact means that
    // m_by_core is empty too.
    if (!m_active || m_exact.empty()) {
        return std::string(text);
    }
    if (const auto exact = m_exact.find(text); exact != m_exact.end()) {
        // An exact hit ends the search even when its translation is empty; the core is not tried
        // after it.
        return exact->second.empty() ? std::string(text) : exact->second;
    }
    const std::string core = Core(text);
    if (core.empty()) {
        return std::string(text);
    }
    const auto by_core = m_by_core.find(core);
    if (by_core == m_by_core.end()) {
        return std::string(text);
    }
    return ShapeLike(text, by_core->second);
}

} // namespace tv
