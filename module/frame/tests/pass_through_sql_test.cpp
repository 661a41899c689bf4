/*
 * Checks how a statement sent straight to the database gives back its value and how each failure
 * variant behaves. Sound statements must return the value read, or a cleared one if no row came
 * back. Broken statements must show their box or stop the program, as the caller chose. A
 * recording display catches the boxes, and an interception turns a stop into an exception, so both
 * outcomes can be examined. The last group covers a connection that cannot be opened, which has a
 * choice of its own.
 */
#include "module/frame/pass_through_sql.h"
#include "module/frame/tests/frame_fixture.h"
#include "platform/runtime/program_stop.h"
#include "platform/sql/database.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tv {
namespace {

// Gives one row holding 1 if the key exists and no row otherwise, so a missing key tests the
// cleared result and not a zero that was read.
constexpr std::string_view kExists = "select 1 where exists (select 1 from DBA.ZVConfig where ConfigKey = ?)";
// Names a table that does not exist, so the failure comes from the database itself.
constexpr std::string_view kBroken = "select count(*) from DBA.NoSuchTable where Anything = ?";

class PassThroughSqlTest : public testing::FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_scope.emplace(m_display);
    }

    // The display is released before the base tears down, the reverse of SetUp.
    void TearDown() override
    {
        m_scope.reset();
        FrameTest::TearDown();
    }

    static void AddConfig(const std::string& key, const std::string& value)
    {
        Exec("insert into DBA.ZVConfig (ConfigKey, Module, Scope, Value) values (?, 'G', 'G', ?)", { key, value });
    }

    testing::RecordingDisplay m_display;
    // Optional, so that SetUp and TearDown can choose when the display takes effect and when it
    // stops.
    std::optional<DisplayScope> m_scope;
};

struct ExistsCase {
    const char* name;
    bool row_present;
    ResultField field;
    Long expected;
};

class ExistsTest
    : public PassThroughSqlTest
    , public ::testing::WithParamInterface<ExistsCase> { };

// Finding no row is not a failure: the answer reads as 0, failed stays false and no box appears.
TEST_P(ExistsTest, ReadsOneWhenTheRowExistsAndTheClearedZeroWhenNot)
{
    const ExistsCase& c = GetParam();
    if (c.row_present) {
        AddConfig("IN_QtyFormat1", "4");
    }
    const PassThroughAnswer answer = PassThroughSql({ .statement = kExists,
        .parameters = { Value(std::string("IN_QtyFormat1")) },
        .result = c.field,
        .on_failure = FailureVariant::BoxAfterReading });
    EXPECT_FALSE(answer.failed);
    EXPECT_EQ(answer.value.ToInt(), c.expected);
    EXPECT_TRUE(m_display.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Frame, ExistsTest,
    ::testing::Values(ExistsCase { "MatchIntoLong", true, ResultField::AsLong, 1 },
        ExistsCase { "NoMatchIntoLong", false, ResultField::AsLong, 0 },
        ExistsCase { "MatchIntoDecimal", true, ResultField::AsDecimal, 1 },
        ExistsCase { "NoMatchIntoDecimal", false, ResultField::AsDecimal, 0 }),
    [](const ::testing::TestParamInfo<ExistsCase>& param) { return std::string(param.param.name); });

// Spliced into the text, the value would turn the condition into ConfigKey = 'x' or '1'='1', which
// is true for the stored row, and give 1. Bound, it is compared as a whole, matches no key and
// gives 0.
TEST_F(PassThroughSqlTest, ValuesAreBoundNotSplicedIntoTheStatement)
{
    // Needed for the check to mean something: with an empty table the result would be 0 either
    // way.
    AddConfig("IN_QtyFormat1", "4");
    const Long found = PassThroughLong(
        { .statement = kExists, .parameters = { Value(std::string("x' or '1'='1")) }, .result = ResultField::AsLong });
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(m_display.boxes.empty());
}

// The second key does not exist, so its statement reads nothing; an empty text shows that "Kept"
// from the first was cleared.
TEST_F(PassThroughSqlTest, NoResultSurvivesIntoTheNextStatement)
{
    AddConfig("AP_UseParentSupplier", "Kept");
    const std::string first = PassThroughText({ .statement = "select Value from DBA.ZVConfig where ConfigKey = ?",
        .parameters = { Value(std::string("AP_UseParentSupplier")) },
        .result = ResultField::AsText });
    const std::string second = PassThroughText({ .statement = "select Value from DBA.ZVConfig where ConfigKey = ?",
        .parameters = { Value(std::string("NoSuchKey")) },
        .result = ResultField::AsText });
    EXPECT_EQ(first, "Kept");
    EXPECT_EQ(second, "");
}

// A failure variant and the box it should show.
struct BoxCase {
    const char* name;
    FailureVariant variant;
    ResultField field;
    const char* title;
    Icon icon;
    // The box's text begins with this before the database's message.
    const char* prefix;
};

class FailureBoxTest
    : public PassThroughSqlTest
    , public ::testing::WithParamInterface<BoxCase> { };

// The routine name is passed in each case, but only the NamedBox case expects it in the text, as
// "ZV_EditDeleteLog : " ahead of the message.
TEST_P(FailureBoxTest, AFailedStatementShowsItsBoxAndReadsAsCleared)
{
    const BoxCase& c = GetParam();
    const PassThroughAnswer answer = PassThroughSql({ .statement = kBroken,
        .parameters = { Value(1) },
        .result = c.field,
        .on_failure = c.variant,
        .routine = "ZV_EditDeleteLog" });

    EXPECT_TRUE(answer.failed);
    // Without a result field there is no value to check. A cleared text also reads as 0 here, so
    // one comparison serves the different field kinds.
    if (c.field != ResultField::None) {
        EXPECT_EQ(answer.value.ToInt(), 0);
    }
    ASSERT_EQ(m_display.boxes.size(), 1U);
    const MessageBox& box = m_display.boxes[0];
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.ShownIcon(), c.icon);
    // A search that may match at position 0 alone, so it tests how the text begins; an empty
    // prefix matches any text.
    EXPECT_EQ(box.text.rfind(c.prefix, 0), 0U) << box.text;
    EXPECT_GT(box.text.size(), std::string(c.prefix).size()) << "the database's message is missing";
}

INSTANTIATE_TEST_SUITE_P(Frame, FailureBoxTest,
    ::testing::Values(BoxCase { "BoxAfterReading", FailureVariant::BoxAfterReading, ResultField::AsLong, "File Error",
                          Icon::Stop, "" },
        BoxCase {
            "BoxAfterSetting", FailureVariant::BoxAfterSetting, ResultField::AsText, "File Error", Icon::Stop, "" },
        BoxCase {
            "PlainBoxAfterReading", FailureVariant::PlainBoxAfterReading, ResultField::AsDecimal, "", Icon::None, "" },
        BoxCase {
            "PlainBoxAfterSetting", FailureVariant::PlainBoxAfterSetting, ResultField::AsLong, "", Icon::None, "" },
        BoxCase { "NamedBox", FailureVariant::NamedBox, ResultField::None, "", Icon::None, "ZV_EditDeleteLog : " },
        BoxCase { "BoxAfterSettingWithoutResult", FailureVariant::BoxAfterSetting, ResultField::None, "File Error",
            Icon::Stop, "" },
        BoxCase { "ErrorBoxAfterReading", FailureVariant::ErrorBoxAfterReading, ResultField::AsText, "Error",
            Icon::Stop, "" }),
    [](const ::testing::TestParamInfo<BoxCase>& param) { return std::string(param.param.name); });

struct StopCase {
    const char* name;
    FailureVariant variant;
};

class FailureStopTest
    : public PassThroughSqlTest
    , public ::testing::WithParamInterface<StopCase> { };

// The stop arrives as ProgramStopped, which lets the test go on and look at the message; no box
// may be shown as well.
TEST_P(FailureStopTest, AFailedStatementStopsThroughTheOrderlyStop)
{
    std::vector<std::string> shown;
    ScopedStopInterception stop([&](std::string_view message) { shown.emplace_back(message); }, ThrowingStopHandler());
    try {
        PassThroughSql({ .statement = kBroken,
            .parameters = { Value(1) },
            .result = ResultField::AsLong,
            .on_failure = GetParam().variant });
        // Reached only if the failed statement returned to its caller.
        ADD_FAILURE() << "the program went on";
    } catch (const ProgramStopped& stopped) {
        EXPECT_FALSE(stopped.Request().message.empty());
    }
    EXPECT_TRUE(m_display.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Frame, FailureStopTest,
    ::testing::Values(StopCase { "AfterSetting", FailureVariant::StopAfterSetting },
        StopCase { "AfterReading", FailureVariant::StopAfterReading }),
    [](const ::testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

// A stop would throw out of the test and fail it, so getting 1 back shows that the variant matters
// on failure alone.
TEST_F(PassThroughSqlTest, ASoundStatementUnderAStopVariantGoesOn)
{
    AddConfig("IN_QtyFormat1", "4");
    ScopedStopInterception stop([](std::string_view) {}, ThrowingStopHandler());
    EXPECT_EQ(PassThroughLong({ .statement = kExists,
                  .parameters = { Value(std::string("IN_QtyFormat1")) },
                  .result = ResultField::AsLong,
                  .on_failure = FailureVariant::StopAfterReading }),
        1);
}

// What the caller chose for a connection that cannot open, with the expected outcome: a stop, or a
// number of boxes.
struct OpenCase {
    const char* name;
    OpenFailure on_open_failure;
    bool stops;
    std::size_t boxes;
};

class OpenFailureTest
    : public PassThroughSqlTest
    , public ::testing::WithParamInterface<OpenCase> { };

TEST_P(OpenFailureTest, TheCarrierThatCannotOpenIsHandledAsTheCallSays)
{
    const OpenCase& c = GetParam();
    // Closed first, so that the worker's statement finds no database to connect to.
    sql::Database::Close();
    bool stopped = false;
    std::size_t boxes = 0;
    // A thread of its own: its carrier has never been opened.
    std::thread worker([&] {
        // Display and interception are set up on the worker, the thread on which the statement
        // runs.
        testing::RecordingDisplay display;
        DisplayScope scope(display);
        ScopedStopInterception stop([](std::string_view) {}, ThrowingStopHandler());
        try {
            // The statement's own failure variant would show a box. The Ignore case expects none,
            // so a failed open is governed by on_open_failure instead.
            PassThroughSql({ .statement = "select 1",
                .result = ResultField::AsLong,
                .on_failure = FailureVariant::PlainBoxAfterReading,
                .on_open_failure = c.on_open_failure });
        } catch (const ProgramStopped&) {
            // Caught inside the worker, because an exception that leaves a thread's function ends
            // the whole program.
            stopped = true;
        }
        // Copied out while the display still exists; it is local to the worker, and the join makes
        // the copy readable by the test.
        boxes = display.boxes.size();
    });
    worker.join();
    EXPECT_EQ(stopped, c.stops);
    EXPECT_EQ(boxes, c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Frame, OpenFailureTest,
    ::testing::Values(OpenCase { "Stop", OpenFailure::Stop, true, 0 },
        OpenCase { "PlainBox", OpenFailure::PlainBox, false, 1 }, OpenCase { "Ignore", OpenFailure::Ignore, false, 0 }),
    [](const ::testing::TestParamInfo<OpenCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv
