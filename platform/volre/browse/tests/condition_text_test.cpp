/*
 * Checks that condition texts become SQL with placeholders and an ordered list of values, that
 * malformed ones are refused, and that the names in a text can be listed.
 */
#include "platform/volre/browse/condition_text.h"

#include <gtest/gtest.h>

namespace tv::browse {

namespace {

struct ConditionCase {
    std::string text;
    std::vector<Value> given;
    std::string sql; // empty: the condition is refused
    std::vector<std::string> values;
};

class ConditionText : public ::testing::TestWithParam<ConditionCase> { };

TEST_P(ConditionText, BindsNamesAndValues)
{
    ExpressionBindings names;
    names.Bind("GLO:SITEID1", Value("A"));
    names.Bind("Glo:CurrentLogin", Value("o'neil"));
    auto bound = BindCondition(GetParam().text, GetParam().given, names);
    // A refused condition is checked only for failing; its message is not compared.
    if (GetParam().sql.empty()) {
        EXPECT_FALSE(bound);
        return;
    }
    ASSERT_TRUE(bound) << bound.message();
    EXPECT_EQ(bound.value().sql, GetParam().sql);
    std::vector<std::string> values;
    for (const Value& value : bound.value().values) {
        values.push_back(value.ToText());
    }
    EXPECT_EQ(values, GetParam().values);
}

// Values follow their order in the text: in the second case the name gives o'neil first and the
// placeholder then takes 5. That case also shows that names match regardless of letter case.
// Refused are an unbound name, an unclosed quote, a placeholder without a value and a value
// without a placeholder.
INSTANTIATE_TEST_SUITE_P(Cases, ConditionText,
    ::testing::Values(ConditionCase { "INT4.\"SiteID\" >= GLO:SITEID1", {}, "INT4.\"SiteID\" >= ?", { "A" } },
        ConditionCase { "x = glo:currentlogin and y = ?", { Value(5) }, "x = ? and y = ?", { "o'neil", "5" } },
        // Quoted parts are left alone, also when they look like names or placeholders.
        ConditionCase { "a = 'GLO:SITEID1?' and \"b:c\" = 1", {}, "a = 'GLO:SITEID1?' and \"b:c\" = 1", {} },
        ConditionCase { "a = 'it''s' and b = GLO:SITEID1", {}, "a = 'it''s' and b = ?", { "A" } },
        ConditionCase { "vSO.\"TransCode\" = 51", {}, "vSO.\"TransCode\" = 51", {} },
        ConditionCase { "a = Loc:Missing", {}, "", {} }, ConditionCase { "a = 'open", {}, "", {} },
        ConditionCase { "a = ?", {}, "", {} }, ConditionCase { "a = 1", { Value(1) }, "", {} }));

// Names keep their spelling and the order of first appearance. ZVE:EntityID occurs twice but is
// listed once, and 'X:Y' is skipped as quoted text.
TEST(ConditionNames, ListsEachBoundNameOnceOutsideQuotes)
{
    EXPECT_EQ(NamesIn("ZVE:EntityID >= Glo:Entity1 and ZVE:EntityID <= glo:entity2 and 'X:Y' = a"),
        (std::vector<std::string> { "ZVE:EntityID", "Glo:Entity1", "glo:entity2" }));
}

} // namespace

} // namespace tv::browse
