/*
 * Checks the scores of the fuzzy matcher against a table of cases, each with its own pair of
 * options. One test body runs them all and also holds Match to Score.
 */
#include "platform/volre/framework/fuzzy_class.h"

#include <gtest/gtest.h>
#include <string>

namespace tv {
namespace {

struct FuzzyCase {
    const char* name;
    bool ignore_case;
    bool word_only;
    const char* text;
    const char* query;
    int score;
};

class FuzzyMatch : public ::testing::TestWithParam<FuzzyCase> { };

TEST_P(FuzzyMatch, ScoresAsTheOptionsSay)
{
    const auto& c = GetParam();
    FuzzyClass fuzzy;
    fuzzy.Init();
    fuzzy.SetOption(FuzzyClass::IgnoreCase, c.ignore_case ? 1 : 0);
    fuzzy.SetOption(FuzzyClass::WordOnly, c.word_only ? 1 : 0);
    EXPECT_EQ(fuzzy.Score(c.text, c.query), c.score);
    // The two must agree: a text matches exactly when its score is above 0.
    EXPECT_EQ(fuzzy.Match(c.text, c.query), c.score > 0);
}

// In "scattered_less_the_wider" the query skips e, e and i between R and t, three characters in
// all, and scores 57. The query "ceip" stands unbroken inside the text and gets 80. In
// "word_starts" both go and rec begin a word, which gives 70.
INSTANTIATE_TEST_SUITE_P(Options, FuzzyMatch,
    ::testing::Values(FuzzyCase { "equal", false, false, "Receipt", "Receipt", 100 },
        FuzzyCase { "case_counts_without_option_1", false, false, "Receipt", "receipt", 0 },
        FuzzyCase { "option_1_ignores_case", true, false, "Receipt", "receipt", 100 },
        FuzzyCase { "prefix", true, false, "Goods Receipt", "goods", 90 },
        FuzzyCase { "contained", true, false, "Goods Receipt", "ceip", 80 },
        FuzzyCase { "scattered_less_the_wider", true, false, "Receipt", "rcpt", 57 },
        FuzzyCase { "out_of_order", true, false, "Receipt", "tpr", 0 },
        FuzzyCase { "word_starts", true, true, "Goods Receipt", "go rec", 70 },
        FuzzyCase { "word_only_refuses_inside_a_word", true, true, "Goods Receipt", "oods", 0 },
        FuzzyCase { "empty_query", true, false, "Receipt", "  ", 0 }),
    [](const auto& test_info) { return std::string(test_info.param.name); });

} // namespace
} // namespace tv
