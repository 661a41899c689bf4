/*
 * Rates how well a query matches a text, from 100 for equal down to 0 for no match. Score trims
 * both and tries its tests from strict to loose, answering at the first that holds, and Match only
 * asks whether the score is above 0. Characters are compared through SameChar, so the case option
 * acts on every test, while the word option puts MatchWords in place of the looser ones.
 */
#include "platform/volre/framework/fuzzy_class.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tv {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The words are views into text, so its characters have to outlive the result.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at])) {
            ++at;
        }
        if (at > start) {
            words.push_back(text.substr(start, at - start));
        }
    }
    return words;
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

} // namespace

void FuzzyClass::Init()
{
    m_ignore_case = false;
    m_word_only = false;
}

void FuzzyClass::Kill()
{
    Init();
}

// An unknown option is ignored here and reads as false in GetOption.
void FuzzyClass::SetOption(int option, int value)
{
    if (option == IgnoreCase) {
        m_ignore_case = value != 0;
    } else if (option == WordOnly) {
        m_word_only = value != 0;
    }
}

bool FuzzyClass::GetOption(int option) const
{
    if (option == IgnoreCase) {
        return m_ignore_case;
    }
    if (option == WordOnly) {
        return m_word_only;
    }
    return false;
}

bool FuzzyClass::SameChar(char a, char b) const
{
    if (m_ignore_case) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    }
    return a == b;
}

// Each query word has to begin some word of the text, in any order: "smi jo" matches "john smith".
// One text word may serve several query words.
bool FuzzyClass::MatchWords(std::string_view text, std::string_view query) const
{
    const auto text_words = Words(text);
    for (const auto query_word : Words(query)) {
        const bool begins_one = std::any_of(text_words.begin(), text_words.end(), [&](std::string_view word) {
            return word.size() >= query_word.size()
                && std::equal(query_word.begin(), query_word.end(), word.begin(),
                    [this](char a, char b) { return SameChar(a, b); });
        });
        if (!begins_one) {
            return false;
        }
    }
    return true;
}

// Takes the leftmost place for each character in turn and counts the others in between: "ace" in
// "abcde" spans 0 to 4, so 4 - 0 + 1 - 3 gives 2. The query must not be empty, which Score sees
// to.
int FuzzyClass::ScatteredGaps(std::string_view text, std::string_view query) const
{
    std::size_t at = 0;
    std::size_t first = text.size();
    std::size_t last = 0;
    for (const char wanted : query) {
        while (at < text.size() && !SameChar(text[at], wanted)) {
            ++at;
        }
        if (at == text.size()) {
            return -1;
        }
        first = std::min(first, at);
        last = at;
        ++at;
    }
    return static_cast<int>(last - first + 1 - query.size());
}

bool FuzzyClass::Match(std::string_view text, std::string_view query) const
{
    return Score(text, query) > 0;
}

int FuzzyClass::Score(std::string_view text, std::string_view query) const
{
    text = TrimBlanks(text);
    query = TrimBlanks(query);
    if (query.empty()) {
        return 0;
    }
    const auto same = [this](char a, char b) {
        return SameChar(a, b);
    };
    if (text.size() == query.size() && std::equal(text.begin(), text.end(), query.begin(), same)) {
        return 100;
    }
    if (text.size() > query.size() && std::equal(query.begin(), query.end(), text.begin(), same)) {
        return 90;
    }
    // Equality and a common beginning have already been scored, so they count in word mode too.
    if (m_word_only) {
        return MatchWords(text, query) ? 70 : 0;
    }
    if (std::search(text.begin(), text.end(), query.begin(), query.end(), same) != text.end()) {
        return 80;
    }
    const int gaps = ScatteredGaps(text, query);
    if (gaps < 0) {
        return 0;
    }
    // Two gaps give 58. The floor of 1 keeps a widely scattered match, say with 75 gaps, above the
    // 0 that means none.
    return std::max(1, 60 - gaps);
}

} // namespace tv
