/*
 * Checks fixed-size text fields and the helpers behind them. CString<N> holds at most N - 1 bytes,
 * String<N> is padded with blanks to N, and both cut too long input without splitting a UTF-8
 * character. Comparisons treat trailing blanks as absent, so fields of different kinds and sizes
 * can be compared directly.
 */
#include "platform/runtime/text.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(TextFields, CStringCutsToOneLessThanItsSize)
{
    CString<6> code = "ABCDEFGH";
    EXPECT_EQ(code.str(), "ABCDE");
    code = std::string("XY");
    EXPECT_EQ(code.str(), "XY");
    // A null pointer is accepted and leaves the field empty.
    code = static_cast<const char*>(nullptr);
    EXPECT_TRUE(code.empty());
}

TEST(TextFields, StringIsBlankPaddedToItsWidth)
{
    String<5> code = "AB";
    EXPECT_EQ(code.str(), "AB   ");
    EXPECT_EQ(code.Trimmed(), "AB");
    code = "ABCDEFG";
    EXPECT_EQ(code.str(), "ABCDE");
    EXPECT_EQ(String<3>().str(), "   ");
    // A field of blanks counts as empty, although its text has full width.
    EXPECT_TRUE(String<3>().empty());
}

struct CutCase {
    const char* text;
    std::size_t bytes;
    const char* kept;
};

class TextCut : public testing::TestWithParam<CutCase> { };

TEST_P(TextCut, KeepsWholeCharactersOnly)
{
    EXPECT_EQ(CutToBytes(GetParam().text, GetParam().bytes), GetParam().kept);
}

// The three bytes of \xE2\x82\xAC after "ab" need a width of 5, so at 3 or 4 the whole character
// goes. The literal before "c" is split because the letter would otherwise be read as part of the
// hex escape.
INSTANTIATE_TEST_SUITE_P(Cases, TextCut,
    testing::Values(CutCase { "abc", 5, "abc" }, CutCase { "abcdef", 3, "abc" }, CutCase { "abcd\xC3\xA9", 5, "abcd" },
        CutCase { "abcd\xC3\xA9", 6, "abcd\xC3\xA9" }, CutCase { "ab\xE2\x82\xAC", 4, "ab" },
        CutCase { "ab\xE2\x82\xAC", 3, "ab" }, CutCase { "ab\xF0\x9F\x98\x80", 5, "ab" },
        CutCase { "ab\xF0\x9F\x98\x80"
                  "c",
            6, "ab\xF0\x9F\x98\x80" },
        // Not UTF-8: cut where the width says.
        CutCase { "ab\x80\x80\x80\x80\x80", 5, "ab\x80\x80\x80" }, CutCase { "\xE9t\xE9", 2, "\xE9t" }));

TEST(TextFields, FieldsCutToTheirSizeBetweenCharacters)
{
    // 24 letters and two two-byte characters make 28 bytes. CString<26> and String<25> both have
    // 25 bytes, half a character too few for the first accent; String<25> fills the spare byte
    // with a blank. String<26> fits one accent exactly.
    const std::string typed = std::string(24, 'A') + "\xC3\xA9\xC3\xA9";
    EXPECT_EQ(CString<26>(typed).str(), std::string(24, 'A'));
    EXPECT_EQ(String<25>(typed).str(), std::string(24, 'A') + " ");
    EXPECT_EQ(String<26>(typed).str(), std::string(24, 'A') + "\xC3\xA9");
}

TEST(TextFields, ComparisonsIgnoreTrailingBlanks)
{
    const String<12> login = "ADMIN";
    const CString<21> same = "ADMIN  ";
    const CString<21> other = "ADMINS";
    EXPECT_TRUE(login == same);
    EXPECT_TRUE(same == login);
    EXPECT_TRUE(login == "ADMIN");
    EXPECT_TRUE("ADMIN " == login);
    EXPECT_FALSE(login == other);
    EXPECT_TRUE(login != other);
    EXPECT_TRUE(login < other);
    EXPECT_TRUE(CString<5>("") == String<4>());
    EXPECT_TRUE(std::string_view("ADMIN") == login);
    EXPECT_TRUE(login == std::string("ADMIN "));
}

struct CompareCase {
    const char* a;
    const char* b;
    int order;
};

class TextCompare : public testing::TestWithParam<CompareCase> { };

TEST_P(TextCompare, OrdersAsIfPaddedWithBlanks)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(CompareIgnoringTrailingBlanks(c.a, c.b), c.order);
    // Swapping the arguments must turn the sign round, which holds the comparison to one
    // consistent order.
    EXPECT_EQ(CompareIgnoringTrailingBlanks(c.b, c.a), -c.order);
}

// The shorter text is compared as if blanks followed it. "A\x01" therefore sorts before "A",
// because byte 1 is lower than a blank, while a plain length rule would put it after.
INSTANTIATE_TEST_SUITE_P(Cases, TextCompare,
    testing::Values(CompareCase { "AB", "AB   ", 0 }, CompareCase { "AB", "AB C", -1 }, CompareCase { "AB", "ABC", -1 },
        CompareCase { "B", "AB", 1 }, CompareCase { "", "  ", 0 }, CompareCase { "A\x01", "A", -1 }));

TEST(TextHelpers, CaseAndTrimming)
{
    EXPECT_EQ(Upper("Grp-a1"), "GRP-A1");
    EXPECT_EQ(Lower("Grp-A1"), "grp-a1");
    EXPECT_EQ(TrimRight("ab  "), "ab");
    EXPECT_EQ(Trim("  ab  "), "ab");
    EXPECT_TRUE(EqualIgnoringCase("Preserved", "PRESERVED"));
    EXPECT_FALSE(EqualIgnoringCase("Preserved", "Preserve"));
}

} // namespace
} // namespace tv
