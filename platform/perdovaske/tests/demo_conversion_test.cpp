#include "platform/perdovaske/conversion_error.h"
#include "platform/perdovaske/currency_conversion.h"
#include "platform/perdovaske/unit_conversion.h"
#include "platform/server/database_files.h"
#include "platform/sql/database.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace tv {
namespace {

// The conversions read the product's own tables: checked once on the demo database as it is built.
TEST(DemoConversionTest, ReadsTheProductsUnitSetsAndRates)
{
    const std::string path
        = (std::filesystem::temp_directory_path() / ("tv_demo_conv_" + std::to_string(::getpid()) + ".db")).string();
    const auto created = server::CreateDatabase(path);
    ASSERT_TRUE(created.IsOk()) << created.Message();

    EXPECT_DOUBLE_EQ(INGETCONVUNIT("PCBOX", "BOX", "PCS", 2), 24.0);
    EXPECT_DOUBLE_EQ(INGETCONVUNIT("PCBOX", "PCS", "BOX", 6), 0.5);
    EXPECT_EQ(LastConversionError(), "");
    EXPECT_DOUBLE_EQ(INGETCONVCURR(202612, "USD", "IDR", 2), 31700.0);
    EXPECT_DOUBLE_EQ(INGETCONVCURR(202612, "IDR", "USD", 15850), 1.0);
    EXPECT_EQ(LastConversionError(), "");

    sql::Database::Close();
    std::error_code ignored;
    for (const char* suffix : { "", "-wal", "-shm" }) {
        std::filesystem::remove(path + suffix, ignored);
    }
}

} // namespace
} // namespace tv
