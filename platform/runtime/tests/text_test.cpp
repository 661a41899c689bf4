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
    EXPECT_TRUE(String<3>().empty());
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
    EXPECT_EQ(CompareIgnoringTrailingBlanks(c.b, c.a), -c.order);
}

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
