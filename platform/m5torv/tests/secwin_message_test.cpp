/*
 * Checks ds_SecwinMessage against a scripted display. A known code with a display in scope answers
 * 1, while an unknown code, or a known one without a display, answers 0 and leaves a reason in
 * LastRightsError.
 */
#include "platform/m5torv/m5torv.h"
#include "platform/m5torv/rights_error.h"
#include "platform/ui/scripted_display.h"

#include <gtest/gtest.h>
#include <string>

namespace tv {
namespace {

TEST(SecwinMessageTest, ShowsTheRefusalBoxOnTheThreadsDisplay)
{
    ScriptedDisplay display;
    display.ExpectMessage(std::string(kAccessRestrictedText), std::string(kAccessRestrictedTitle), Icon::Exclamation);
    const DisplayScope scope(display);

    EXPECT_EQ(ds_SecwinMessage("AccessRestricted"), 1);
    EXPECT_TRUE(display.Finished()) << display.Account();
}

TEST(SecwinMessageTest, UnknownCodeShowsNothing)
{
    ScriptedDisplay display;
    const DisplayScope scope(display);

    EXPECT_EQ(ds_SecwinMessage("NoSuchMessage"), 0);
    // The reason has to name the rejected code, so that a caller can tell which message was asked
    // for.
    EXPECT_NE(LastRightsError().find("NoSuchMessage"), std::string::npos);
    EXPECT_TRUE(display.Messages().empty());
    EXPECT_TRUE(display.Finished()) << display.Account();
}

TEST(SecwinMessageTest, WithoutADisplayReportsInsteadOfPretending)
{
    EXPECT_EQ(ds_SecwinMessage("AccessRestricted"), 0);
    EXPECT_FALSE(LastRightsError().empty());
}

} // namespace
} // namespace tv
