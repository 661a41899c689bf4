/*
 * Asks GetTaxGroupID for the tax group of a purchase order line and compares the answer or the
 * refusal with the case. Rows are added first to the fresh demo database, so that the same order
 * number exists at two sites and a line of another kind is present. A line that cannot be found is
 * answered with an empty text, while an unsupported order kind or a missing argument fails the
 * statement.
 */
#include "platform/server/tests/routine_document_fixture.h"

#include <string>

namespace tv::server::testing {
namespace {

struct TaxGroupCase {
    const char* name;
    // A vector, so that a case can also pass fewer values than the statement has parameters.
    std::vector<Value> arguments;
    // The group, or "refused: " and a part of the reason.
    std::string expected;
};

class GetTaxGroupID
    : public DemoDocuments
    , public ::testing::WithParamInterface<TaxGroupCase> { };

TEST_P(GetTaxGroupID, AnswersTheOrderLinesTaxGroup)
{
    // The same order number at another site, with another group: the line's own site is asked first.
    Exec("INSERT INTO PSTransHdr (SiteID, Sys, TRNo, TransCode) VALUES ('SBY', 90, 'PO-2612-003', 51)");
    // PO-2612-003 answers NOTAX for JKT and VAT10 for SBY, so a lookup that ignored the site would
    // fail one of the two cases.
    Exec("INSERT INTO PSTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, TaxGroupID) "
         "VALUES ('SBY', 90, 1, 51, 'VALVE-US', 'VAT10')");
    // A customer order's line is no purchase order line.
    Exec("INSERT INTO PSTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, TaxGroupID) "
         "VALUES ('JKT', 5, 77, 50, 'BTL-500', 'VAT10')");
    const TaxGroupCase& row = GetParam();
    auto answer = sql::PassThrough("select \"DBA\".GetTaxGroupID(?, ?, ?, ?, ?, ?)", row.arguments);
    // The prefix is nine characters long, and the text after it must occur in the message. With
    // nothing after it, as for too_few_arguments, any failure message will do.
    if (row.expected.starts_with("refused: ")) {
        ASSERT_FALSE(answer.IsOk());
        EXPECT_NE(answer.Message().find(row.expected.substr(9)), std::string::npos) << answer.Message();
        return;
    }
    ASSERT_TRUE(answer.IsOk()) << answer.Message();
    // An answer must be present even where the expected group is empty.
    ASSERT_TRUE(answer.Value().has_value());
    EXPECT_EQ(answer.Value()->ToText(), row.expected);
}

Value V(const char* text)
{
    return Value(std::string(text));
}

INSTANTIATE_TEST_SUITE_P(Demo, GetTaxGroupID,
    ::testing::Values(
        TaxGroupCase { "taxed_line", { V("JKT"), Value(9), Value(1), V("PO-2612-001"), Value(1), Value(1) }, "VAT10" },
        TaxGroupCase {
            "untaxed_line", { V("JKT"), Value(9), Value(1), V("PO-2612-003"), Value(1), Value(1) }, "NOTAX" },
        TaxGroupCase {
            "other_site_first", { V("SBY"), Value(9), Value(1), V("PO-2612-003"), Value(1), Value(1) }, "VAT10" },
        TaxGroupCase { "padded_order_number",
            { V("JKT"), Value(9), Value(1), V("PO-2612-001      "), Value(2), Value(1) }, "VAT10" },
        TaxGroupCase { "no_order_line", { V("JKT"), Value(9), Value(1), V("PO-2612-001"), Value(0), Value(1) }, "" },
        TaxGroupCase { "no_order", { V("JKT"), Value(9), Value(1), V(""), Value(1), Value(1) }, "" },
        TaxGroupCase { "unknown_line", { V("JKT"), Value(9), Value(1), V("PO-2612-001"), Value(99), Value(1) }, "" },
        TaxGroupCase { "sales_order_is_not_purchasing",
            { V("JKT"), Value(9), Value(1), V("CO-2612-001"), Value(77), Value(1) }, "" },
        TaxGroupCase { "other_kind", { V("JKT"), Value(9), Value(1), V("PO-2612-001"), Value(1), Value(2) },
            "refused: order kind 2" },
        TaxGroupCase {
            "too_few_arguments", { V("JKT"), Value(9), Value(1), V("PO-2612-001"), Value(1) }, "refused: " }),
    [](const ::testing::TestParamInfo<TaxGroupCase>& each) { return std::string(each.param.name); });

} // namespace
} // namespace tv::server::testing
