// The Change Price dialog of both document kinds, played by a scripted operator over a line in the buffer.
#include "module/document/change_price_dialog.h"
#include "module/document/tests/dialog_display.h"
#include "module/frame/procedures.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/m5torv/m5torv.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "tests/support/document_buffers.h"

#include <functional>
#include <string>

namespace tv::testing {
namespace {

using namespace change_price;

// Line JKT/104/1 at 21,000 a kilogram without discount; the price list's defaults are 20,000 less 5 %.
class ChangePriceTest : public ReceiptListTest {
protected:
    void SetUp() override
    {
        ReceiptListTest::SetUp();
        // The line must be loaded before the assignments below, which replace its terms in the
        // buffer only, so that each test starts from 21,000 with the percentage mode off.
        LoadDocumentLine("JKT", 104, 1);
        INT2.UnitPrice = Decimal(21000);
        INT2.DiscPct_ = 0;
        INT2.DiscAmt = Decimal(0);
        // ADD_FAILURE does not stop the test, so a script that goes wrong is reported with its
        // account and the later expectations still run.
        m_dialog.script.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
    }

    // The script has to be complete before this call, because the dialog plays it to its end. Both
    // dialogs share one signature, so the returns dialog can be passed in place of the default.
    void Run(void (*dialog)(Real, Short, Real, Real, Real, Real, Real, Real, Short, Short) = &ChangePriceReceive)
    {
        const DisplayScope scope(m_dialog);
        dialog(20000.0, 1, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
        // Catches steps that were never played, for instance when the dialog closed earlier than
        // the script expected.
        EXPECT_TRUE(m_dialog.script.Finished()) << m_dialog.script.Account();
    }

    // Looks up the receipt dialog only. Indexing adds an empty entry for a name that was never
    // shown, so a misspelt control reads as disabled, with no text and no picture.
    const ShownControl& Seen(const std::string& control) { return m_dialog.last_seen["ChangePriceReceive"][control]; }

    DialogDisplay m_dialog;
};

// The expected figures are in ten-thousandths: a price of 25,000 is 250000000, 100 % is 1000000
// and an amount of 1,500 is 15000000.
struct PriceCase {
    const char* name;
    std::function<void(ScriptedDisplay&)> script;
    std::int64_t price_units;
    Short percentage_flag;
    std::array<std::int64_t, 2> first_percentages_units;
    std::int64_t amount_units;
};

class PriceCases
    : public ChangePriceTest
    , public ::testing::WithParamInterface<PriceCase> { };

TEST_P(PriceCases, ExitLeavesTheTypedTermsInTheLine)
{
    const PriceCase& c = GetParam();
    c.script(m_dialog.script.In("ChangePriceReceive"));
    m_dialog.script.Press("?EXIT");
    Run();
    EXPECT_EQ(GlobalResponse, ResponseCompleted);
    EXPECT_EQ(INT2.UnitPrice.Units(), c.price_units);
    EXPECT_EQ(INT2.DiscPct_, c.percentage_flag);
    EXPECT_EQ(INT2.DiscPct.Units(), c.first_percentages_units[0]);
    EXPECT_EQ(INT2.DiscPct2.Units(), c.first_percentages_units[1]);
    EXPECT_EQ(INT2.DiscAmt.Units(), c.amount_units);
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceCases,
    ::testing::Values(
        // A price above the default is the dialog's purpose: no limit on it.
        PriceCase {
            "HigherPrice", [](ScriptedDisplay& s) { s.Type("?INT2:UNITPRICE", "25000"); }, 250000000, 0, { 0, 0 }, 0 },
        PriceCase { "ExactlyHundredStays",
            [](ScriptedDisplay& s) {
                // The line starts with the mode off, so the tick comes before the percentages.
                // Both limits of the check matter here: exactly 100 is kept as 1000000.
                s.Tick("?INT2:DISCPCT_").Type("?INT2:DISCPCT", "10").Type("?INT2:DISCPCT2", "100");
            },
            210000000, 1, { 100000, 1000000 }, 0 },
        // Above 100 is refused and only that percentage becomes 0.
        PriceCase { "OverHundredRefused",
            [](ScriptedDisplay& s) {
                s.Tick("?INT2:DISCPCT_").Type("?INT2:DISCPCT", "10").Type("?INT2:DISCPCT2", "100.01");
                s.ExpectMessage(std::string(kOver100), "Error", Icon::None);
            },
            210000000, 1, { 100000, 0 }, 0 },
        PriceCase { "AnAmount", [](ScriptedDisplay& s) { s.Type("?INT2:DISCAMT", "1500"); }, 210000000, 0, { 0, 0 },
            15000000 }),
    [](const ::testing::TestParamInfo<PriceCase>& param) { return std::string(param.param.name); });

TEST_F(ChangePriceTest, SwitchingTheModeClearsTheOtherSide)
{
    // The line opens in percentage mode with 5 %. Unticking must clear the 5, and ticking again
    // must clear the 700 typed in between, so both sides end at 0.
    INT2.DiscPct_ = 1;
    INT2.DiscPct = Decimal(5);
    m_dialog.script.In("ChangePriceReceive").Tick("?INT2:DISCPCT_", false).Type("?INT2:DISCAMT", "700");
    m_dialog.script.Tick("?INT2:DISCPCT_").Press("?EXIT");
    Run();
    EXPECT_EQ(INT2.DiscPct.Units(), 0);
    EXPECT_EQ(INT2.DiscAmt.Units(), 0);
    EXPECT_EQ(INT2.DiscPct_, 1);
    EXPECT_TRUE(Seen("?INT2:DISCPCT").enabled);
    EXPECT_FALSE(Seen("?INT2:DISCAMT").enabled);
}

TEST_F(ChangePriceTest, CancelOrTheCloseBoxChangesNothing)
{
    // The line is not loaded again between the rounds. The second round therefore finds 21,000
    // only if the first one put back the 30,000 it had typed.
    for (const bool close_box : { false, true }) {
        m_dialog.script.In("ChangePriceReceive").Type("?INT2:UNITPRICE", "30000").Tick("?INT2:DISCPCT_");
        m_dialog.script.Type("?INT2:DISCPCT", "20");
        if (close_box) {
            m_dialog.script.Close();
        } else {
            m_dialog.script.Press("?CANCEL");
        }
        Run();
        EXPECT_EQ(GlobalResponse, ResponseCancelled);
        EXPECT_EQ(INT2.UnitPrice.Units(), 210000000);
        EXPECT_EQ(INT2.DiscPct_, 0);
        EXPECT_EQ(INT2.DiscPct.Units(), 0);
    }
}

TEST_F(ChangePriceTest, OpenedToSelectExitAnswersCancelledAndKeepsTheTerms)
{
    // With this request the response is Cancelled although Exit was pressed and the 22,000 stays
    // in the line, so the response alone does not tell whether the terms changed.
    GlobalRequest = RequestSelect;
    m_dialog.script.In("ChangePriceReceive").Type("?INT2:UNITPRICE", "22000").Press("?EXIT");
    Run();
    EXPECT_EQ(GlobalResponse, ResponseCancelled);
    EXPECT_EQ(INT2.UnitPrice.Units(), 220000000);
}

TEST_F(ChangePriceTest, ShowsTheDefaultsAndThePicturesOfTheLine)
{
    GLO.PicturePrice.Set(4);
    INT2.LineType = "T";
    m_dialog.script.In("ChangePriceReceive").Press("?EXIT");
    Run();
    // GLO outlives the dialog, so the four decimals are taken back as soon as it has closed.
    GLO.PicturePrice.Set(2);
    EXPECT_EQ(Seen("?BASE:PRICE").text, "20,000.0000");
    EXPECT_EQ(Seen("?BASE:PCT1").text, "5.00");
    EXPECT_EQ(Seen("?INT2:UNITPRICE").picture, "@n-25.4");
    EXPECT_EQ(Seen("?BASE:PRICE").picture, "@n-21.4");
    EXPECT_EQ(Seen("?INT2:DISCAMT").picture, "@n-25.4");
    // The price setting reaches the prices and the line's discount amount, but this default keeps
    // its two decimals.
    EXPECT_EQ(Seen("?BASE:PCTAMT").picture, "@n-21.2");
}

TEST_F(ChangePriceTest, WithoutFlagDiscTheModeCannotBeSwitched)
{
    // Level 1 opens the dialog but leaves the mode box disabled. The amount can still be typed
    // because the line is already in amount mode.
    Grant("ChangePriceReceive", 1);
    m_dialog.script.In("ChangePriceReceive").Type("?INT2:DISCAMT", "100").Press("?EXIT");
    Run();
    EXPECT_FALSE(Seen("?INT2:DISCPCT_").enabled);
    EXPECT_EQ(INT2.DiscAmt.Units(), 1000000);
}

TEST_F(ChangePriceTest, WithoutAccessTheDialogDoesNotOpen)
{
    Grant("ChangePriceReceive", 0);
    // No window is named for this step, since the refusal comes before one opens; the empty
    // last_seen below confirms it.
    m_dialog.script.ExpectMessage(
        std::string(kAccessRestrictedText), std::string(kAccessRestrictedTitle), Icon::Exclamation);
    Run();
    EXPECT_EQ(GlobalResponse, ResponseCancelled);
    EXPECT_TRUE(m_dialog.last_seen.empty());
}

TEST_F(ChangePriceTest, TheReturnsDialogIsTheSameWithItsOwnRightsAndStopIcon)
{
    // Access to the receipt dialog is taken away, so the returns dialog can open only if it asks
    // for rights under its own name.
    Grant("ChangePriceReceive", 0);
    m_dialog.script.In("ChangePricePRet").Tick("?INT2:DISCPCT_").Type("?INT2:DISCPCT", "101");
    m_dialog.script.ExpectMessage(std::string(kOver100), "Error", Icon::Stop);
    m_dialog.script.Press("?EXIT");
    Run(&ChangePricePRet);
    EXPECT_EQ(GlobalResponse, ResponseCompleted);
    // The refused 101 becomes 0 while the mode stays ticked, and Exit still completes.
    EXPECT_EQ(INT2.DiscPct.Units(), 0);
    EXPECT_EQ(INT2.DiscPct_, 1);
}

} // namespace
} // namespace tv::testing
