#include "platform/perdovaske/lines/landed_cost.h"

#include <gtest/gtest.h>

namespace tv::landed_cost {
namespace {

Decimal D(const char* text)
{
    return *Decimal::Parse(text);
}

// Two normal lines: 10 units worth 1,000 (weight 2, volume 1) and 30 units worth 1,000 (weight 1, volume 3).
std::vector<CostLine> Lines(Basis basis, const char* freight, Long target = 0)
{
    return {
        { 1, false, "A", D("10"), D("1000"), D("2"), D("1"), Basis::None, 0 },
        { 2, false, "B", D("30"), D("1000"), D("1"), D("3"), Basis::None, 0 },
        { 3, true, "FRT", D("1"), D(freight), D("0"), D("0"), basis, target },
    };
}

struct SpreadCase {
    const char* name;
    Basis basis;
    Long target;
    const char* allocated1;
    const char* allocated2;
    const char* unit1;
    const char* unit2;
};

class SpreadTrailersTest : public ::testing::TestWithParam<SpreadCase> { };

TEST_P(SpreadTrailersTest, SpreadsTheFreightByItsBasis)
{
    const SpreadCase& c = GetParam();
    const std::vector<LandedLine> landed = SpreadTrailers(Lines(c.basis, "400", c.target));
    ASSERT_EQ(landed.size(), 2U);
    EXPECT_EQ(landed[0].allocated, D(c.allocated1));
    EXPECT_EQ(landed[1].allocated, D(c.allocated2));
    EXPECT_EQ(landed[0].unit_cost, D(c.unit1));
    EXPECT_EQ(landed[1].unit_cost, D(c.unit2));
}

INSTANTIATE_TEST_SUITE_P(Bases, SpreadTrailersTest,
    ::testing::Values(SpreadCase { "None", Basis::None, 0, "0", "0", "100", "33.3333" },
        SpreadCase { "Qty", Basis::Qty, 0, "100", "300", "110", "43.3333" },
        SpreadCase { "Value", Basis::Value, 0, "200", "200", "120", "40" },
        // Weight x qty: 20 against 30.
        SpreadCase { "WeightQty", Basis::WeightQty, 0, "160", "240", "116", "41.3333" },
        // Volume x qty: 10 against 90.
        SpreadCase { "VolumeQty", Basis::VolumeQty, 0, "40", "360", "104", "45.3333" },
        SpreadCase { "SpecificLine", Basis::SpecificLine, 2, "0", "400", "100", "46.6667" },
        SpreadCase { "SpecificLineThatIsATrailer", Basis::SpecificLine, 3, "0", "0", "100", "33.3333" }),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(SpreadTrailers, ABasisThatSumsToZeroSpreadsNothingAndAQuantityOfZeroHasNoUnitCost)
{
    std::vector<CostLine> lines = Lines(Basis::WeightQty, "400");
    lines[0].weight = D("0");
    lines[1].weight = D("0");
    lines[1].qty = D("0");
    const std::vector<LandedLine> landed = SpreadTrailers(lines);
    EXPECT_EQ(landed[0].allocated, D("0"));
    EXPECT_EQ(landed[0].unit_cost, D("100"));
    EXPECT_EQ(landed[1].unit_cost, D("0"));
}

} // namespace
} // namespace tv::landed_cost
