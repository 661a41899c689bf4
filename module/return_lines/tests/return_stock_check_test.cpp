/*
 * Checks CheckReturnStock on its own, without a window or database, through a table of quantities,
 * limits and flags. Each row gives the expected pass, minus mark and refusal text, and one
 * parameterized test compares all three.
 */
#include "module/document_lines/line_limits.h"

#include <gtest/gtest.h>

namespace tv::testing {
namespace {

// The first seven values after the name are the input, the last three the expected verdict. A
// refused row expects minus 0, even where allow_minus is set.
struct StockCase {
    const char* name;
    int qty;
    int location_limit;
    int return_limit;
    bool order_line;
    bool non_stock;
    bool allow_minus;
    bool passes;
    Short minus;
    const char* refusal;
};

class ReturnStockCheck : public ::testing::TestWithParam<StockCase> { };

TEST_P(ReturnStockCheck, PassesMarksOrRefusesWithTheWarning)
{
    const StockCase& c = GetParam();
    // The arguments go by position, so the three quantities and the three flags must keep this
    // order. The unit is padded with blanks on purpose: the expected texts end in "PCS" without
    // them.
    const ReturnStockVerdict verdict = CheckReturnStock({ Decimal(c.qty), Decimal(c.location_limit),
        Decimal(c.return_limit), c.order_line, c.non_stock, c.allow_minus, "PCS  " });
    EXPECT_EQ(verdict.passes, c.passes);
    EXPECT_EQ(verdict.minus, c.minus);
    EXPECT_EQ(verdict.refusal, c.refusal);
}

// The limits are inclusive: 8 passes against a return limit of 8, and 9 is refused. Without an
// order line the return limit plays no part, so 20 over a location limit of 5 gets the location's
// message.
INSTANTIATE_TEST_SUITE_P(Cases, ReturnStockCheck,
    ::testing::Values(
        // The return limit is consulted only above the location's limit.
        StockCase { "within_location_over_return", 9, 10, 8, true, false, false, true, 0, "" },
        StockCase { "minus_within_return", 8, 5, 8, true, false, true, true, 1, "" },
        StockCase { "minus_over_return", 9, 5, 8, true, false, true, false, 0, "Maximum returned quantity = 8 PCS" },
        StockCase { "over_location", 6, 5, 8, true, false, false, false, 0,
            "Item's quantity in this location is not enough.|Maximum available quantity = 5 PCS" },
        StockCase { "over_location_no_order_line", 20, 5, 0, false, false, false, false, 0,
            "Item's quantity in this location is not enough.|Maximum available quantity = 5 PCS" },
        StockCase { "non_stock_within_return", 8, 5, 8, true, true, false, true, 0, "" },
        StockCase {
            "non_stock_over_return", 9, 5, 8, true, true, false, false, 0, "Maximum returned quantity = 8 PCS" },
        // An order line with nothing returnable left refuses any quantity that the location limit, capped
        // at it, does not hold.
        StockCase { "nothing_returnable", 1, 0, 0, true, false, true, false, 0, "Maximum returned quantity = 0 PCS" },
        StockCase { "zero_quantity", 0, 0, 0, true, false, false, true, 0, "" }),
    [](const ::testing::TestParamInfo<StockCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::testing
