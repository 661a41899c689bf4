/*
 * Checks how a clerk's rights on fReceiptDtl shape the receipt line form. The parameterised test
 * takes one area away at a time and leaves the comparison to ExpectAreaTaken. The other tests
 * grant their own masks, run the form and read the controls or the database afterwards. Each loads
 * the receipt header first, as the form works on the document in the global buffer.
 */
#include "module/document_lines/tests/line_form_fixture.h"
#include "platform/m5torv/m5torv.h"
#include "platform/volre/globals.h"

namespace tv::testing {
namespace {

// An area taken from the clerk, and what it does to the new line's window.
class LineFormAreas
    : public LineFormTest
    , public ::testing::WithParamInterface<AreaCase> { };

TEST_P(LineFormAreas, AMissingAreaActsOnItsControl)
{
    LoadHeader();
    ExpectAreaTaken(GetParam());
}

// The lambda makes each name part of the test's name, so names must be unique and consist of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Areas, LineFormAreas,
    ::testing::Values(AreaCase { "UnitPrice", 1, "?INT2:UNITPRICE", false },
        AreaCase { "DiscPct3", 4, "?INT2:DISCPCT3", false }, AreaCase { "DiscAmt", 7, "?INT2:DISCAMT", false },
        AreaCase { "ChgPrice", 8, "?CHPRICE", false }, AreaCase { "AllPrice", 9, "?GROUP2", true },
        AreaCase { "FlagDisc", 10, "?INT2:DISCPCT_", false }, AreaCase { "UnitID", 12, "?GROUPUNIT", false },
        AreaCase { "AddTrailer", 13, "?ADDTRAILERGROUP", true }, AreaCase { "Description", 17, "?GROUPDESC", false },
        AreaCase { "InsertRemarks", 19, "?INSERT:2", true }, AreaCase { "TaxDetails", 22, "?TAXDTL", true },
        AreaCase { "UploadCsv", 23, "?GROUPCSV", true }, AreaCase { "LocationID", 24, "?CALLLOOKUP:2", false },
        AreaCase { "AdditionalRemarks", 25, "?TAB7", true }),
    [](const auto& tested) { return std::string(tested.param.name); });

// "Restrict Rounding" restricts those who hold it, unless they are at the supervisor's level.
TEST_F(LineFormTest, TheRoundingIsShownOnlyToThoseWithoutItsRestrictionOrAtTheTopLevel)
{
    LoadHeader();
    // The first two cases differ only in bit 18, the first and third only in the login, so each
    // change in visibility has a single cause.
    for (const auto& [mask, login, shown] : { std::tuple { kAllAreas, "CLERK", false },
             std::tuple { kAllAreas & ~(1U << 18), "CLERK", true }, std::tuple { kAllAreas, "SUPER", true } }) {
        LogIn(login);
        Grant("fReceiptDtl", mask, login);
        m_form.script.In("fReceiptDtl").Press("?CANCEL");
        EXPECT_EQ(RunLineForm(RequestInsert), ResponseCancelled);
        EXPECT_EQ(m_form.last["?INT2:ROUNDING"].visible, shown) << login << " " << mask;
        EXPECT_EQ(m_form.last["?INT2:ROUNDING:PROMPT"].visible, shown) << login << " " << mask;
    }
}

TEST_F(LineFormTest, WithoutAccessANewLineClosesAtOnceAndAStoredOneDoesNotOpen)
{
    Grant("fReceiptDtl", 0U);
    LoadHeader();
    for (const Byte request : { RequestInsert, RequestChange }) {
        m_form.script.ExpectMessage(
            std::string(kAccessRestrictedText), std::string(kAccessRestrictedTitle), Icon::Exclamation);
        EXPECT_EQ(RunLineForm(request), ResponseCancelled);
    }
    // No wait means the form closed before it ever asked for an action, for both requests. The
    // count then shows that the insert left no line behind.
    EXPECT_EQ(m_form.waits, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE Sys = ?", { Value(kHeaderSys) }), 0);
}

} // namespace
} // namespace tv::testing
