/*
 * Evaluates filter and formula text against names bound to program values. The Expressions fixture
 * binds fields, fixed values and a getter, and its Text helper turns a successful result into text
 * for comparison. The parameterized suites derive from that fixture, so their expressions can use
 * the same names; one table lists results, the other exact error messages with positions. The
 * remaining tests cover unbinding, throwing getters, oversized input, the fixed clock and the
 * bindings each thread holds for itself.
 */
#include "platform/runtime/clock.h"
#include "platform/runtime/expression.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace tv {
namespace {

class Expressions : public testing::Test {
protected:
    void SetUp() override
    {
        // BindField ties the name to the member itself, so a later assignment to m_login is seen
        // by the next evaluation. Bind with a Value gives a fixed value instead.
        m_bindings.BindField("Glo:CurrentLogin", m_login);
        m_bindings.BindField("Glo:CurrentSiteID", m_site);
        m_bindings.Bind("Glo:Entity1", Value("E01"));
        m_bindings.Bind("Glo:Entity2", Value("E05"));
        m_bindings.BindField("Loc:ClearEntity", m_clear_entity);
        m_bindings.Bind("ZVT:TransCode", Value(1));
        m_bindings.Bind("ZVTU:LoginID", Value("ADMIN"));
        m_bindings.Bind("ZVT:SiteID", Value("HQ"));
        // The getter runs during evaluation, which lets a test change m_entity between two
        // evaluations without binding again.
        m_bindings.Bind("ZVT:EntityID", [this] { return Value(m_entity); });
        m_bindings.Bind("ZVT:UseDropShipment", Value(0));
        m_bindings.Bind("INITEM:Description", Value("Steel bolt   "));
        m_bindings.Bind("INITEM:Qty", Value(*Decimal::Parse("12.5")));
    }

    std::string Text(std::string_view expression)
    {
        const Result<Value> value = m_bindings.Evaluate(expression);
        EXPECT_TRUE(value.ok()) << expression << ": " << value.message();
        // A failed evaluation is reported with its message and yields a text no case expects, so
        // value() is not called on an error.
        return value.ok() ? value.value().ToText() : "<error>";
    }

    String<12> m_login = "ADMIN";
    CString<11> m_site = "HQ";
    Short m_clear_entity = 0;
    std::string m_entity = "E03";
    // Declared after the fields it is bound to, so it is destroyed before them.
    ExpressionBindings m_bindings;
};

constexpr const char* kTypeFilter
    = "ZVT:TransCode=1 and ZVTU:LoginID = Glo:CurrentLogin and ZVT:SiteID = Glo:CurrentSiteID and "
      "((ZVT:EntityID>=Glo:Entity1 and ZVT:EntityID<=Glo:Entity2) or (Loc:ClearEntity=1 and ZVT:EntityID='')) "
      "and ZVT:UseDropShipment=0";

TEST_F(Expressions, DropListFilterFollowsTheBoundValues)
{
    // E03 lies between E01 and E05. E09 falls outside, and an empty entity sorts before E01, so it
    // passes only through the second branch of the "or", once Loc:ClearEntity is 1. The last
    // change breaks the login comparison, which fails the whole "and" chain.
    EXPECT_EQ(Text(kTypeFilter), "1");
    m_entity = "E09";
    EXPECT_EQ(Text(kTypeFilter), "0");
    m_entity = "";
    EXPECT_EQ(Text(kTypeFilter), "0");
    m_clear_entity = 1;
    EXPECT_EQ(Text(kTypeFilter), "1");
    m_login = "CLERK";
    EXPECT_EQ(Text(kTypeFilter), "0");
}

struct Case {
    const char* expression;
    const char* result;
};

// Expressions already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ExpressionValues
    : public Expressions
    , public testing::WithParamInterface<Case> { };

TEST_P(ExpressionValues, Evaluates)
{
    EXPECT_EQ(Text(GetParam().expression), GetParam().result);
}

// Text that reads as a number compares as one, so '10' = 10 holds, while 'abc' simply differs from
// 10. Positions count from 1: "lt" starts at 9 in "Steel bolt", and a negative start in SUB counts
// from the end. CHOOSE takes a condition or an index, and an index past the end picks the last
// choice. In the last two cases the left side settles the result, so the unbound name on the right
// raises no error.
INSTANTIATE_TEST_SUITE_P(Cases, ExpressionValues,
    testing::Values(Case { "1 + 2 * 3", "7" }, Case { "(1 + 2) * 3", "9" }, Case { "10 / 4", "2.5" },
        Case { "7 % 3", "1" }, Case { "-7 % 3", "-1" }, Case { "5 / 0", "0" }, Case { "-(2 - 5)", "3" },
        Case { "'It''s' & \" \"\"ok\"\"\"", "It's \"ok\"" }, Case { "CLIP(INITEM:Description) & '!'", "Steel bolt!" },
        Case { "initem:description = 'Steel bolt'", "1" }, Case { "'abc' < 'abd'", "1" }, Case { "'10' = 10", "1" },
        Case { "'abc' <> 10", "1" }, Case { "2 >= 2 AND NOT 1 > 2", "1" }, Case { "~(1 = 1) OR 0", "0" },
        Case { "1 ~= 2", "1" }, Case { "LEFT('  ab', 4) & '|'", "ab  |" }, Case { "RIGHT('ab  ', 4)", "  ab" },
        Case { "SUB('ABCDEF', 2, 3)", "BCD" }, Case { "SUB('ABCDEF', -2, 2)", "EF" }, Case { "SUB('ABC', 5, 2)", "" },
        Case { "UPPER('grp') & LOWER('A')", "GRPa" }, Case { "LEN('abc')", "3" },
        Case { "INSTRING('lt', 'Steel bolt')", "9" }, Case { "FORMAT(INITEM:Qty, '@n-10.2')", "     12.50" },
        Case { "FORMAT(1234.5, 'n-14')", "         1,235" }, Case { "DEFORMAT('1,234.50', '@n-14.2') + 1", "1235.5" },
        Case { "INT(-2.7)", "-2" }, Case { "ROUND(2.345, 0.01)", "2.35" }, Case { "ABS(-3)", "3" },
        Case { "CHOOSE(1 > 2, 'yes', 'no')", "no" }, Case { "CHOOSE(2, 'a', 'b', 'c')", "b" },
        Case { "CHOOSE(9, 'a', 'b', 'c')", "c" }, Case { "INLIST('b ', 'a', 'b')", "2" },
        Case { "INLIST('z', 'a', 'b')", "0" }, Case { "DATE(2, 29, 2024) - DATE(2, 1, 2024)", "28" },
        Case { "YEAR(DATE(12, 31, 2024))", "2024" }, Case { "'' + 1", "1" }, Case { "0 AND UNBOUND:Name", "0" },
        Case { "1 OR UNBOUND:Name", "1" }));

struct ErrorCase {
    const char* expression;
    const char* message;
};

class ExpressionErrors
    : public Expressions
    , public testing::WithParamInterface<ErrorCase> { };

TEST_P(ExpressionErrors, ReportsWhatAndWhere)
{
    const Result<Value> value = m_bindings.Evaluate(GetParam().expression);
    ASSERT_FALSE(value.ok());
    EXPECT_EQ(value.message(), GetParam().message);
}

// Positions count from 1. Something missing at the end is reported one past the last character: "1
// +" has three characters, so position 4. Unclosed text is reported at its opening quote, and a
// type error at the operator, which is position 7 in 'abc' * 2. Comparisons do not chain, so the
// second "=" is unexpected.
INSTANTIATE_TEST_SUITE_P(Cases, ExpressionErrors,
    testing::Values(ErrorCase { "", "parse error at position 1: the expression is empty" },
        ErrorCase { "1 +", "parse error at position 4: value expected at the end of the expression" },
        ErrorCase { "(1 + 2", "parse error at position 7: \")\" expected" },
        ErrorCase { "'abc", "parse error at position 1: text not closed" },
        ErrorCase { "1 2", "parse error at position 3: unexpected \"2\"" },
        ErrorCase { "1.2.3", "parse error at position 1: malformed number" },
        ErrorCase { "NOSUCH(1)", "parse error at position 1: unknown function NOSUCH" },
        ErrorCase { "CLIP('a', 'b')", "parse error at position 1: CLIP takes 1 argument, not 2" },
        ErrorCase { "Glo:Nobody = 1", "unknown name Glo:Nobody at position 1" },
        ErrorCase { "'abc' * 2", "type error: \"abc\" is not a number at position 7" },
        ErrorCase { "FORMAT(1, '@x')", "FORMAT: unknown picture \"@x\" at position 1" },
        ErrorCase { "1 = 1 = 1", "parse error at position 7: unexpected \"=\"" }));

TEST_F(Expressions, UnbindForgetsNamesWhateverTheirCase)
{
    EXPECT_TRUE(m_bindings.IsBound("GLO:ENTITY1"));
    m_bindings.Unbind("glo:entity1");
    EXPECT_FALSE(m_bindings.IsBound("Glo:Entity1"));
    EXPECT_FALSE(m_bindings.Evaluate("Glo:Entity1").ok());
    m_bindings.UnbindAll();
    EXPECT_FALSE(m_bindings.Evaluate("Glo:CurrentLogin").ok());
}

TEST_F(Expressions, GettersThatThrowAndRunawayInputBecomeErrors)
{
    // An exception from a getter must come back as an error result; it must not escape from
    // Evaluate.
    m_bindings.Bind("Bad:Field", []() -> Value { throw std::runtime_error("no row"); });
    EXPECT_EQ(m_bindings.Evaluate("Bad:Field & 'x'").message(), "evaluation failed: no row");
    // Deep nesting has to end in an error rather than exhaust the stack.
    EXPECT_FALSE(m_bindings.Evaluate(std::string(5000, '(') + "1" + std::string(5000, ')')).ok());
    std::string long_sum = "1";
    for (int i = 0; i < 5000; ++i) {
        long_sum += "+1";
    }
    EXPECT_THAT(m_bindings.Evaluate(long_sum).message(), testing::HasSubstr("expression too long"));
}

TEST_F(Expressions, TodayComesFromTheClock)
{
    Clock::SetFixed(Date::FromYmd(2025, 1, 31), Time::FromHms(10, 0, 0));
    // Thirty days before 31 January is 1 January. Dates take part in arithmetic as day numbers,
    // hence the comparison with Days().
    EXPECT_EQ(Text("TODAY() - 30"), std::to_string(Date::FromYmd(2025, 1, 1).Days()));
    EXPECT_EQ(Text("FORMAT(TODAY(), '@d6-')"), "31-01-2025");
    // Puts the system clock back for later tests. The checks above do not return on failure, so
    // this line is still reached.
    Clock::UseSystem();
}

TEST(ThreadBindingsTest, EachThreadHasItsOwnNames)
{
    ThreadBindings().Bind("INTLD:LotID", Value("L1"));
    // Starts as true so that the test fails if the other thread does not store its answer. The
    // join comes before the read, so the flag needs no lock.
    bool other_sees_it = true;
    std::thread([&other_sees_it] { other_sees_it = ThreadBindings().IsBound("INTLD:LotID"); }).join();
    EXPECT_FALSE(other_sees_it);
    EXPECT_EQ(ThreadBindings().Evaluate("INTLD:LotID").value_or(Value()).ToText(), "L1");
    // These bindings belong to the thread and not to the test, so they are cleared before another
    // test runs on it.
    ThreadBindings().UnbindAll();
}

} // namespace
} // namespace tv
