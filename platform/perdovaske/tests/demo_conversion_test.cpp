#include "platform/perdovaske/conversion_error.h"
#include "platform/perdovaske/currency_conversion.h"
#include "platform/perdovaske/unit_conversion.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// The conversions read the product's own tables: checked once on the demo database as it is built.
TEST(DemoConversionTest, ReadsTheProductsUnitSetsAndRates)
{
    testing::ScratchDatabase database;
    const auto created = database.Create("demo_conv");
    ASSERT_TRUE(created.IsOk()) << created.Message();

    EXPECT_DOUBLE_EQ(INGETCONVUNIT("PCBOX", "BOX", "PCS", 2), 24.0);
    EXPECT_DOUBLE_EQ(INGETCONVUNIT("PCBOX", "PCS", "BOX", 6), 0.5);
    EXPECT_EQ(LastConversionError(), "");
    EXPECT_DOUBLE_EQ(INGETCONVCURR(202612, "USD", "IDR", 2), 31700.0);
    EXPECT_DOUBLE_EQ(INGETCONVCURR(202612, "IDR", "USD", 15850), 1.0);
    EXPECT_EQ(LastConversionError(), "");
}

} // namespace
} // namespace tv
