/*
 * Runs a table of argument lists through ParseHostOptions, one test per row. A row with an empty
 * error must yield options that satisfy its predicate; any other row must yield no options and an
 * error containing the given text.
 */
#include "host/host_options.h"

#include <gtest/gtest.h>

namespace tv::host {
namespace {

struct OptionCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string error; // empty: accepted
    // Called only for accepted rows, so refused rows can leave it null; an accepted row must
    // supply one.
    std::function<bool(const HostOptions&)> holds;
};

// GoogleTest finds this overload by the argument's namespace and prints the row's name in place of
// its raw bytes.
void PrintTo(const OptionCase& value, std::ostream* out)
{
    *out << value.name;
}

class OptionParsing : public ::testing::TestWithParam<OptionCase> { };

TEST_P(OptionParsing, ArgumentsBecomeOptionsOrOneClearRefusal)
{
    const auto& param = GetParam();
    const auto parsed = ParseHostOptions(param.arguments);
    if (param.error.empty()) {
        // ASSERT rather than EXPECT: the next line dereferences the options, so the test must stop
        // here when there are none.
        ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
        EXPECT_TRUE(param.holds(*parsed.options));
    } else {
        EXPECT_FALSE(parsed.options.has_value());
        // A substring match, so the message may say more than the row quotes.
        EXPECT_NE(parsed.error.find(param.error), std::string::npos) << parsed.error;
    }
}

INSTANTIATE_TEST_SUITE_P(Arguments, OptionParsing,
    ::testing::Values(OptionCase { "NothingMeansTheDemoAsTheClerk", {}, "",
                          [](const HostOptions& o) {
                              return o.database.empty() && o.user == "CLERK" && o.language == "en" && o.open.empty();
                          } },
        OptionCase { "SeparateValues", { "--db", "/data/a.db", "--user", "SUPER", "--lang", "id" }, "",
            [](const HostOptions& o) {
                return o.database == "/data/a.db" && o.user == "SUPER" && o.language == "id";
            } },
        OptionCase { "JoinedValues", { "--module=/lib/m.so", "--screenshot=out.png", "--open=TReceipt" }, "",
            [](const HostOptions& o) {
                return o.module == "/lib/m.so" && o.screenshot == "out.png" && o.open == "TReceipt";
            } },
        OptionCase { "Help", { "--help" }, "",
            [](const HostOptions& o) {
                // Asking for help is an accepted parse with a flag set, not an error.
                return o.help;
            } },
        OptionCase { "UnknownOption", { "--frobnicate" }, "unknown option --frobnicate", nullptr },
        OptionCase { "MissingValue", { "--user" }, "option --user needs a value", nullptr },
        OptionCase { "EmptyValue", { "--db=" }, "option --db needs a value", nullptr },
        OptionCase { "UnknownLanguage", { "--lang", "fr" }, "unknown language fr", nullptr }),
    [](const ::testing::TestParamInfo<OptionCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::host
