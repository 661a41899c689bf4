/*
 * Checks pictures, the short codes such as "@n-10.2" that say how a value is shown and read.
 * Formatting tests go from value to text through TryFormatPicture, and deformatting tests go back
 * through DeformatPicture. Both directions share the same limits on width, sign and decimals, and
 * one test feeds accepted input through both. Bad pictures must produce errors in either
 * direction, while FormatPicture falls back to plain text.
 */
#include "platform/runtime/picture.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

Decimal D(std::string_view text)
{
    return Decimal::Parse(text).value_or(Decimal());
}

struct FormatCase {
    Value value;
    const char* picture;
    const char* text;
};

class PictureFormat : public testing::TestWithParam<FormatCase> { };

TEST_P(PictureFormat, ShowsTheValueThroughThePicture)
{
    const FormatCase& c = GetParam();
    const Result<std::string> text = TryFormatPicture(c.value, c.picture);
    ASSERT_TRUE(text.ok()) << text.message();
    EXPECT_EQ(text.value(), c.text);
}

// Numbers are right-aligned in the stated width. 999.995 rounds up to 1,000.00, and -0.004 rounds
// to zero and loses its sign. When commas do not fit they are dropped: 1234567 fills "@n-7"
// exactly. If the bare number is still too long, as -1234567 is with eight characters, the field
// shows "#" throughout. Text that is not a number counts as zero.
INSTANTIATE_TEST_SUITE_P(Numbers, PictureFormat,
    testing::Values(FormatCase { Value(D("1234567.891")), "@n-25.4", "           1,234,567.8910" },
        FormatCase { Value(D("-1234567.891")), "@n-25.4", "          -1,234,567.8910" },
        FormatCase { Value(D("1234.565")), "@n21.2", "             1,234.57" },
        FormatCase { Value(D("-1234.565")), "@n21.2", "            -1,234.57" },
        FormatCase { Value(D("-0.004")), "@n-21.2", "                 0.00" },
        FormatCase { Value(D("0")), "n-21.2", "                 0.00" },
        FormatCase { Value(D("999.995")), "@n10.2", "  1,000.00" }, FormatCase { Value(1234567), "@n-7", "1234567" },
        FormatCase { Value(-123456), "@n-7", "-123456" }, FormatCase { Value(-1234567), "@n-7", "#######" },
        FormatCase { Value(12345), "@n-14", "        12,345" }, FormatCase { Value(7), "@n3", "  7" },
        FormatCase { Value(1000), "@n3", "###" }, FormatCase { Value(2.5), "@N3", "  3" },
        FormatCase { Value("12.5"), "n6.2", " 12.50" }, FormatCase { Value("abc"), "n6.2", "  0.00" }));

// Text width is counted in bytes, but a character is not split: "ABCD" plus a two-byte letter
// needs six, so "@s5" pads with a blank instead. The "@" and the case of the letter do not matter.
// A day number formats like the date it stands for, and an empty date gives blanks of full width.
INSTANTIATE_TEST_SUITE_P(TextsDatesTimes, PictureFormat,
    testing::Values(FormatCase { Value("ABCDEFGHIJKL"), "@s10", "ABCDEFGHIJ" },
        FormatCase { Value("AB"), "s5", "AB   " }, FormatCase { Value("ABCD\xC3\xA9\xC3\xA9"), "@s5", "ABCD " },
        FormatCase { Value("ABCD\xC3\xA9\xC3\xA9"), "@s6", "ABCD\xC3\xA9" },
        FormatCase { Value(Date::FromYmd(2024, 2, 9)), "@d6-", "09-02-2024" },
        FormatCase { Value(Date::FromYmd(2024, 2, 9)), "d6-", "09-02-2024" },
        FormatCase { Value(Date::FromYmd(2024, 2, 9)), "@D10-", "2024-02-09" },
        FormatCase { Value(Date::FromYmd(2024, 2, 9)), "d10-", "2024-02-09" },
        FormatCase { Value(Date::FromYmd(2024, 2, 9)), "@d6", "09/02/2024" },
        FormatCase { Value(Date::FromYmd(1801, 1, 1).Days()), "@d6-", "01-01-1801" },
        FormatCase { Value(Date()), "@d6-", "          " },
        FormatCase { Value(Time::FromHms(8, 5, 3)), "@t4", "08:05:03" },
        FormatCase { Value(Time::FromHms(8, 5, 3)), "t1", "08:05" }));

struct DeformatCase {
    const char* text;
    const char* picture;
    Value value;
};

class PictureDeformat : public testing::TestWithParam<DeformatCase> { };

TEST_P(PictureDeformat, ReadsTheTextBack)
{
    const DeformatCase& c = GetParam();
    const Result<Value> value = DeformatPicture(c.text, c.picture);
    ASSERT_TRUE(value.ok()) << value.message();
    EXPECT_EQ(value.value(), c.value) << value.value().ToText();
}

// Text that is no valid date or time is still a successful result, with the value -1, so a caller
// has to check for it: 2024-02-30 and 25:00:00 both give -1. Empty text is an empty date, and
// blanks under a number picture are 0. Text loses trailing blanks and is cut between characters.
INSTANTIATE_TEST_SUITE_P(Cases, PictureDeformat,
    testing::Values(DeformatCase { "  1,234,567.8910", "@n-25.4", Value(D("1234567.891")) },
        DeformatCase { "-1,234.5", "@n-21.2", Value(D("-1234.5")) },
        DeformatCase { "12.345", "@n25.2", Value(D("12.35")) }, DeformatCase { "   ", "@n-14", Value(D("0")) },
        DeformatCase { "ABCDEFGHIJKL  ", "@s10", Value("ABCDEFGHIJ") },
        DeformatCase { "ABCD\xC3\xA9\xC3\xA9", "@s5", Value("ABCD") },
        DeformatCase { "ABC\xE2\x82\xAC", "@s6", Value("ABC\xE2\x82\xAC") },
        DeformatCase { "09-02-2024", "@d6-", Value(Date::FromYmd(2024, 2, 9)) },
        DeformatCase { "9-2-2024", "@d6-", Value(Date::FromYmd(2024, 2, 9)) },
        DeformatCase { "2024-02-09", "d10-", Value(Date::FromYmd(2024, 2, 9)) },
        DeformatCase { "2024-02-09", "@D10-", Value(Date::FromYmd(2024, 2, 9)) },
        DeformatCase { "", "d10-", Value(Date()) }, DeformatCase { "2024-02-30", "d10-", Value(-1) },
        DeformatCase { "09-02-2024", "d10-", Value(-1) }, DeformatCase { "tomorrow", "d10-", Value(-1) },
        DeformatCase { "2024-02", "d10-", Value(-1) },
        DeformatCase { "13:45:10", "t4", Value(Time::FromHms(13, 45, 10)) },
        DeformatCase { "25:00:00", "t4", Value(-1) }));

// Unlike dates, bad numbers give an error result. An exponent is refused here, although
// Decimal::Parse accepts one.
TEST(PictureDeformat, RefusesBadNumbersAndSignsThePictureDoesNotAllow)
{
    for (const char* bad : { "abc", "1.2.3", "12a", "1e5" }) {
        EXPECT_FALSE(DeformatPicture(bad, "@n-25.4").ok()) << bad;
    }
    const Result<Value> negative = DeformatPicture("-5", "@n25.4");
    ASSERT_FALSE(negative.ok());
    EXPECT_EQ(negative.message(), "a negative value is not allowed here");
}

TEST(PictureDeformat, ANumberTakesNoMoreDigitsThanItsWidth)
{
    struct WidthCase {
        const char* text;
        const char* picture;
        bool fits;
    };

    // Width is judged on the rounded value: 99.995 with "@n5.2" becomes 100.00, six characters,
    // and is refused. Typed commas do not help or hurt; "1,000" fails because of its four digits.
    // A minus sign takes one place, so "@n-3" ends at -99.
    for (const WidthCase& c :
        { WidthCase { "999", "@n3", true }, WidthCase { "1000", "@n3", false }, WidthCase { "1,000", "@n3", false },
            WidthCase { "-99", "@n-3", true }, WidthCase { "-999", "@n-3", false },
            WidthCase { "99.99", "@n5.2", true }, WidthCase { "99.995", "@n5.2", false },
            WidthCase { "1234567", "@n-7", true }, WidthCase { "12345678", "@n-7", false },
            // More digits than a number holds exactly, however wide the picture.
            WidthCase { "1234567890123456789012345678901", "@n60", true },
            WidthCase { "12345678901234567890123456789012", "@n60", false } }) {
        const Result<Value> read = DeformatPicture(c.text, c.picture);
        EXPECT_EQ(read.ok(), c.fits) << c.text << " " << c.picture;
        if (read.ok()) {
            // What could be read must also be showable through the same picture, without the "#"
            // that marks an overflow.
            EXPECT_EQ(FormatPicture(read.value(), c.picture).find('#'), std::string::npos) << c.text;
        }
    }
}

TEST(PictureErrors, MalformedPicturesAreReportedNotGuessed)
{
    for (const char* bad :
        { "", "@", "@x10", "@n", "@n-", "@n10.", "@n5.5", "@n-5.4", "@n10.2z", "@s", "@d7", "@t9", "@n9999" }) {
        EXPECT_FALSE(ParsePicture(bad).ok()) << bad;
        EXPECT_FALSE(TryFormatPicture(Value(1), bad).ok()) << bad;
        EXPECT_FALSE(DeformatPicture("1", bad).ok()) << bad;
    }
    // FormatPicture has no way to return an error, so an unknown picture gives the plain value.
    EXPECT_EQ(FormatPicture(Value(D("12.5")), "@q4"), "12.5");
    EXPECT_EQ(TryFormatPicture(Value(1), "@x10").message(), "unknown picture \"@x10\"");
}

} // namespace
} // namespace tv
