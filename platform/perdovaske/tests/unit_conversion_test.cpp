/*
 * Checks INGETCONVUNIT against a small table of unit sets, looking at both the returned number and
 * the error text left behind. The parameterised cases get a new database each, filled in SetUp.
 * Two separate tests cover a conversion on another thread and one with no database open.
 */
#include "platform/perdovaske/conversion_error.h"
#include "platform/perdovaske/tests/temp_database.h"
#include "platform/perdovaske/unit_conversion.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <thread>

namespace tv {
namespace {

// Factors are DECIMAL(19,4), held as counts of 10^-4.
constexpr const char* kUnitSets = R"(
CREATE TABLE DBA.INUnitSetDtl (UnitSetID TEXT NOT NULL, NO_ INTEGER NOT NULL, UnitID TEXT NOT NULL,
    Factor INTEGER NOT NULL, PRIMARY KEY (UnitSetID, NO_));
INSERT INTO DBA.INUnitSetDtl VALUES ('PCS', 1, 'PCS', 10000), ('PCS', 2, 'DOZ', 120000), ('PCS', 3, 'BOX', 1440000),
    ('PCS', 4, 'BAD', 0), ('KG', 1, 'KG', 10000), ('KG', 2, 'G', 10);
)";

struct UnitCase {
    const char* name;
    const char* unit_set;
    const char* from_unit;
    const char* to_unit;
    double quantity;
    double expected;
    const char* error_mentions; // empty when the conversion succeeds
};

// Without this GoogleTest would describe a failing case by the raw bytes of the struct.
void PrintTo(const UnitCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnitConversionTest : public ::testing::TestWithParam<UnitCase> {
protected:
    // The member database is constructed before SetUp runs, so the script fills this test's own
    // file.
    void SetUp() override { testing::TempDatabase::Execute(kUnitSets); }

    testing::TempDatabase m_database;
};

TEST_P(UnitConversionTest, ConvertsThroughTheFactorsOfTheUnitSet)
{
    const UnitCase& c = GetParam();
    const double result = INGETCONVUNIT(c.unit_set, c.from_unit, c.to_unit, c.quantity);
    EXPECT_DOUBLE_EQ(result, c.expected);
    const std::string mentions = c.error_mentions;
    if (mentions.empty()) {
        // A failed conversion also answers 0, so the empty text is what marks a success.
        EXPECT_EQ(LastConversionError(), "");
    } else {
        EXPECT_NE(LastConversionError().find(mentions), std::string::npos) << LastConversionError();
    }
}

// The stored factors mean 12 PCS to a DOZ, 144 to a BOX, and 0.001 KG to a G. Three DOZ are
// therefore 36 PCS or 0.25 BOX. RepeatingQuotient needs 1/12 to double precision, so the quotient
// must not be cut to the four places of the factors. SameUnitNeedsNoLookup names a set that does
// not exist and still succeeds, because equal units are answered before the table is read.
const UnitCase kUnitCases[] = {
    { "LargerToSmaller", "PCS", "BOX", "PCS", 2, 288, "" },
    { "InverseDirection", "PCS", "PCS", "BOX", 288, 2, "" },
    { "BetweenTwoDerivedUnits", "PCS", "DOZ", "BOX", 3, 0.25, "" },
    { "RepeatingQuotient", "PCS", "PCS", "DOZ", 1, 1.0 / 12.0, "" },
    { "FractionalFactor", "KG", "G", "KG", 1500, 1.5, "" },
    { "PriceRestatedPerLineUnit", "PCS", "BOX", "PCS", 10, 1440, "" },
    { "NegativeQuantity", "PCS", "DOZ", "PCS", -0.5, -6, "" },
    { "TrailingBlanksIgnored", "PCS ", "BOX  ", "PCS", 1, 144, "" },
    { "SameUnitNeedsNoLookup", "NOSET", "EA", "EA ", 7.5, 7.5, "" },
    { "UnknownFromUnit", "PCS", "CTN", "PCS", 5, 0, "CTN" },
    { "UnknownToUnit", "PCS", "PCS", "CTN", 5, 0, "CTN" },
    { "UnitOfAnotherSet", "PCS", "KG", "PCS", 5, 0, "KG" },
    { "UnknownUnitSet", "NOSET", "PCS", "BOX", 5, 0, "NOSET" },
    { "ZeroFactorRefused", "PCS", "PCS", "BAD", 5, 0, "factor" },
};

INSTANTIATE_TEST_SUITE_P(UnitSets, UnitConversionTest, ::testing::ValuesIn(kUnitCases),
    [](const ::testing::TestParamInfo<UnitCase>& param) { return std::string(param.param.name); });

// Each thread has a connection of its own; the unit sets are the database's, not the connection's.
TEST(UnitConversionThreadsTest, AnotherThreadReadsTheSameUnitSets)
{
    testing::TempDatabase database;
    testing::TempDatabase::Execute(kUnitSets);
    double converted = 0;
    std::string error;
    std::thread worker([&] {
        converted = INGETCONVUNIT("PCS", "BOX", "DOZ", 1);
        // Read on the worker straight after its conversion, so the text belongs to that call.
        error = LastConversionError();
    });
    // The join comes before the results are read, which makes the worker's writes visible here.
    worker.join();
    EXPECT_DOUBLE_EQ(converted, 12.0);
    EXPECT_EQ(error, "");
}

// No TempDatabase is created here. The two units differ, so the conversion has to ask for a
// connection and fails there.
TEST(UnitConversionWithoutDatabaseTest, ReportsTheMissingDatabaseAndAnswersZero)
{
    EXPECT_DOUBLE_EQ(INGETCONVUNIT("PCS", "BOX", "PCS", 1), 0.0);
    EXPECT_FALSE(LastConversionError().empty());
}

} // namespace
} // namespace tv
