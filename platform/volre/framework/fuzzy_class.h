#pragma once

#include <string_view>

namespace tv {

// Loose text matching for locators and searches.
//
// A query matches a text when its characters appear in the text in the same order, gaps allowed
// ("rcpt" matches "Receipt"). Option 1 (IgnoreCase) compares letters without regard to case.
// Option 2 (WordOnly) instead requires every blank-separated word of the query to begin a word of the
// text ("go rec" matches "Goods Receipt" but "oods" does not).
class FuzzyClass {
public:
    enum Option : int { IgnoreCase = 1, WordOnly = 2 };

    void Init();
    void Kill();
    // Unknown options are ignored; any value other than 0 switches an option on.
    void SetOption(int option, int value);
    bool GetOption(int option) const;

    bool Match(std::string_view text, std::string_view query) const;
    // 0 when the query does not match; otherwise higher for closer matches: 100 equal, 90 the text starts
    // with the query, 80 the text contains it, below that a scattered match, less the more it is spread out.
    int Score(std::string_view text, std::string_view query) const;

private:
    bool SameChar(char a, char b) const;
    bool MatchWords(std::string_view text, std::string_view query) const;
    // Characters skipped between the first and last matched one, or -1 when the query is not a subsequence.
    int ScatteredGaps(std::string_view text, std::string_view query) const;

    bool m_ignore_case = false;
    bool m_word_only = false;
};

} // namespace tv
