/*
 * Checks how ParseListFormat splits a list format string into columns, and what its UiError says
 * when the string is malformed. The good cases pair a format with one column picked by index, and
 * a single parameterized test compares that column field by field. Expected columns are built by
 * Column, which fills in the common fields, and With, which changes the rest. The bad cases check
 * a fragment of the error text, in some of them with the column and position where parsing
 * stopped.
 */
#include "platform/ui/list_format.h"
#include "platform/ui/ui_error.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// Nothing but the next width separates columns. The first one, 10L(5)|FMI~V~L(2)@n-7@Q'Void
// Status', reads as width 10, left aligned with offset 5, a right border, the flags F (fixed), M
// (resizable) and I (icon), header V aligned left with offset 2, picture @n-7 and a tip. The
// literals are joined before parsing, so a break within a word or a tip has no effect.
constexpr std::string_view kReceiptList
    = "10L(5)|FMI~V~L(2)@n-7@Q'Void Status'10L(5)|FI~P~L(2)@n-7@Q'Post Status'20R(2)|FI~Pr~L@n-7@Q'Print "
      "Status'10L(5)|I~A~L(2)@n-7@Q'Approve Status'35L(2)|~Entity ID~@s10@30L(2)|~Site ID~@s10@45L(2)|M~Date~@d6-@"
      "70L(2)|M~No~@s15@70L(2)|M~Manual Ref.~@s25@70L(2)|M~Other Ref.~@s25@80L(2)|M~Supplier Name~@s50@20L(2)|M~"
      "Ccy~@s3@70R(2)|M~Net Amount~L(4)@n-25.4@70L(2)|M~Order No~@s15@50R(2)|M~Qty Control Total~L@n-25.4@70L(2)|M~"
      "Invoice No~@s15@40L(2)|M~Project ID~@s10@";

// Ten columns, in which the headers Qty and Unit each occur twice; a header therefore can't
// identify a column, and the cases go by index. The last two use D, decimal alignment, with a
// header alignment of their own.
constexpr std::string_view kLineList
    = "24R(2)|M~No~L@n-14@63L(2)|M~Item ID~@s30@100L(2)|M~Description~@s255@75R(2)|M~Qty~L@n-25.4@20L(2)|M~Unit~@"
      "s10@45R(2)|M~Qty~@n-25.4@20L(2)|M~Unit~@s5@40R(2)|M~Unit Price~@n-21.2@75D(12)|M~Gross Amount~R(2)@n-21.2@"
      "40D(12)|M~Disc Amt~R(2)@n-21.2@";

constexpr std::string_view kApprovalList = "10L(2)|FI~A~@n-7@36R(2)|F~Group No~L@n3@59L(2)|M~Approver No~@n-7@"
                                           "48L(2)|M~Approver ID~@s12@40L(2)|M~Approved Date~@d6-@";

// One column of a parsed format, checked field by field.
struct ColumnCase {
    std::string name;
    // A view doesn't own its text, so it must refer to something that outlives the test
    // parameters, as the constants above and string literals do.
    std::string_view format;
    // Number of columns in the whole format, so that a column wrongly split or merged elsewhere in
    // the string is noticed too.
    std::size_t columns;
    std::size_t index; // from 1
    ListColumn expected;
};

// Sets the fields that nearly every case needs and leaves the flags, tip, icon and header
// alignment at the defaults of ListColumn. The right border is switched on because the formats
// normally contain |; a format without it must switch it off again.
ListColumn Column(int width, Alignment alignment, int offset, std::string header, std::string picture)
{
    ListColumn column;
    column.width = width;
    column.alignment = alignment;
    column.offset = offset;
    column.header = std::move(header);
    column.picture = std::move(picture);
    column.right_border = true;
    return column;
}

// Works on its own copy and returns it, so that a case can be written as one expression inside the
// parameter list.
ListColumn With(ListColumn column, auto change)
{
    change(column);
    return column;
}

// Lets GoogleTest show a failing case by its name instead of its bytes.
void PrintTo(const ColumnCase& value, std::ostream* out)
{
    *out << value.name;
}

class ListFormatColumns : public ::testing::TestWithParam<ColumnCase> { };

TEST_P(ListFormatColumns, ParsesTheColumn)
{
    const auto& param = GetParam();
    const auto columns = ParseListFormat(param.format);
    // A wrong count ends the test here, before a column is picked that may not exist or may be a
    // different one.
    ASSERT_EQ(columns.size(), param.columns);
    const auto& got = columns.at(param.index - 1);
    const auto& want = param.expected;
    EXPECT_EQ(got.width, want.width);
    // Alignments are compared through AlignmentLetter, so a mismatch is reported by letter and not
    // as a bare enum value.
    EXPECT_EQ(AlignmentLetter(got.alignment), AlignmentLetter(want.alignment));
    EXPECT_EQ(got.offset, want.offset);
    EXPECT_EQ(got.header, want.header);
    EXPECT_EQ(got.header_aligned, want.header_aligned);
    EXPECT_EQ(AlignmentLetter(got.header_alignment), AlignmentLetter(want.header_alignment));
    EXPECT_EQ(got.header_offset, want.header_offset);
    EXPECT_EQ(got.picture, want.picture);
    EXPECT_EQ(got.icon, want.icon);
    EXPECT_EQ(got.tip, want.tip);
    EXPECT_EQ(got.right_border, want.right_border);
    EXPECT_EQ(got.resizable, want.resizable);
    EXPECT_EQ(got.fixed, want.fixed);
    EXPECT_EQ(got.group_header, want.group_header);
}

// Each case covers a different mix of optional parts. A picture is stored with its leading @ but
// without the closing one, which also keeps it apart from the next width: in @n-14@1020L the
// picture is @n-14 and the width 1020.
INSTANTIATE_TEST_SUITE_P(QuotedFormats, ListFormatColumns,
        ::testing::Values(
            ColumnCase { "receipt_void_icon", kReceiptList, 17, 1,
                With(Column(10, Alignment::Left, 5, "V", "@n-7"),
                    [](ListColumn& c) {
                        c.fixed = c.resizable = c.icon = c.header_aligned = true;
                        c.header_offset = 2;
                        c.tip = "Void Status";
                    }) },
            ColumnCase { "receipt_print_icon_header_left_no_offset", kReceiptList, 17, 3,
                With(Column(20, Alignment::Right, 2, "Pr", "@n-7"),
                    [](ListColumn& c) {
                        // The format has |FI without M, so resizable stays off, and the header's L
                        // has no parentheses, so its offset keeps the default.
                        c.fixed = c.icon = c.header_aligned = true;
                        c.tip = "Print Status";
                    }) },
            ColumnCase { "receipt_entity_plain", kReceiptList, 17, 5, Column(35, Alignment::Left, 2, "Entity ID", "@s10") },
            ColumnCase { "receipt_date", kReceiptList, 17, 7,
                With(Column(45, Alignment::Left, 2, "Date", "@d6-"), [](ListColumn& c) { c.resizable = true; }) },
            ColumnCase { "receipt_net_amount", kReceiptList, 17, 13,
                With(Column(70, Alignment::Right, 2, "Net Amount", "@n-25.4"),
                    [](ListColumn& c) {
                        c.resizable = c.header_aligned = true;
                        c.header_offset = 4;
                    }) },
            ColumnCase { "receipt_last", kReceiptList, 17, 17,
                With(Column(40, Alignment::Left, 2, "Project ID", "@s10"), [](ListColumn& c) { c.resizable = true; }) },
            ColumnCase { "lines_decimal_aligned", kLineList, 10, 9,
                With(Column(75, Alignment::Decimal, 12, "Gross Amount", "@n-21.2"),
                    [](ListColumn& c) {
                        c.resizable = c.header_aligned = true;
                        // From 75D(12)|M~Gross Amount~R(2): the cells are decimal aligned with
                        // offset 12, while the header has its own right alignment and offset 2.
                        c.header_alignment = Alignment::Right;
                        c.header_offset = 2;
                    }) },
            ColumnCase { "approvals_group_no", kApprovalList, 5, 2,
                With(Column(36, Alignment::Right, 2, "Group No", "@n3"),
                    [](ListColumn& c) { c.fixed = c.header_aligned = true; }) },
            ColumnCase { "remarks_wide", "20R(2)|M~No~L@n-14@1020L(2)|M~Remarks~@s255@", 2, 2,
                With(Column(1020, Alignment::Left, 2, "Remarks", "@s255"), [](ListColumn& c) { c.resizable = true; }) },
            ColumnCase { "unit_drop_list", "20L(2)|M~Unit ID~@s5@", 1, 1,
                With(Column(20, Alignment::Left, 2, "Unit ID", "@s5"), [](ListColumn& c) { c.resizable = true; }) },
            ColumnCase { "group_under_common_header", "[45R(2)|M~On Hand~@n-14@45R(2)|M~Net~@n-14@]|~Quantity~20L(2)|M~Unit~@s5@",
                3, 2,
                With(Column(45, Alignment::Right, 2, "Net", "@n-14"),
                    [](ListColumn& c) {
                        c.resizable = true;
                        // The text after the closing bracket is the common header and goes to the
                        // columns inside the brackets. The group itself is no column: two inside
                        // and Unit after it make the three expected.
                        c.group_header = "Quantity";
                    }) },
            ColumnCase { "no_header_no_picture", "30L", 1, 1,
                With(Column(30, Alignment::Left, 0, "", ""), [](ListColumn& c) { c.right_border = false; }) }),
        [](const auto& test_info) { return test_info.param.name; });

// An empty format is valid and gives an empty result, not an error.
TEST(ListFormat, EmptyFormatHasNoColumns)
{
    EXPECT_TRUE(ParseListFormat("").empty());
}

struct BadFormat {
    std::string name;
    std::string format;
    // A fragment that must occur somewhere in the error text.
    std::string message;
};

void PrintTo(const BadFormat& value, std::ostream* out)
{
    *out << value.name;
}

class ListFormatErrors : public ::testing::TestWithParam<BadFormat> { };

TEST_P(ListFormatErrors, NamesWhatIsWrong)
{
    try {
        ParseListFormat(GetParam().format);
        // Reached only if the malformed format was accepted; FAIL leaves the test without
        // throwing, so the handler isn't involved.
        FAIL() << "parsed " << GetParam().format;
    } catch (const UiError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Positions count from 1 over the whole string: in 10L(2)|~A~@s1@% the picture closes at 14, so
// the stray % is at 15. In second_column_bad the first column is complete, 20 opens the second,
// and Q is no alignment, so the error must name column 2.
INSTANTIATE_TEST_SUITE_P(Malformed, ListFormatErrors,
    ::testing::Values(BadFormat { "no_width", "L(2)|~A~", "column 1 at position 1: expected the column width" },
        BadFormat { "bad_alignment", "10X(2)", "expected alignment L, R, C or D" },
        BadFormat { "open_offset", "10L(2~V~", "expected a number in parentheses" },
        BadFormat { "open_header", "10L(2)|~Entity ID", "unterminated header" },
        BadFormat { "open_picture", "10L(2)|~V~@s10", "unterminated picture" },
        BadFormat { "open_tip", "10L(2)|~V~@n-7@Q'Void", "unterminated tip" },
        BadFormat { "tip_unquoted", "10L(2)|~V~@n-7@QVoid", "expected a quoted tip after Q" },
        BadFormat { "stray_character", "10L(2)|~A~@s1@%", "column 1 at position 15: unexpected '%'" },
        BadFormat { "second_column_bad", "10L(2)|~A~@s1@20Q", "column 2" },
        BadFormat { "empty_group", "[]", "empty column group" },
        BadFormat { "open_group", "[10L(2)", "unterminated column group" }),
    [](const auto& test_info) { return test_info.param.name; });

} // namespace
} // namespace tv
