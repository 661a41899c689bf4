// A form over a real table of the demo database, played by a scripted operator.
#include "platform/sql/connection.h"
#include "platform/ui/display.h"
#include "platform/ui/resources.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/tests/demo_database.h"
#include "platform/volre/framework/tests/reason_form.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/records.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {
namespace {

using namespace framework;

// The parameters go in the order Trans, Number, the two fields that together identify a reason.
constexpr const char* kDescriptionOf = "SELECT Description FROM ZVReason WHERE Trans = ? AND Number = ?";
constexpr const char* kCountOf = "SELECT COUNT(*) FROM ZVReason WHERE Trans = ?";

// A picker as the lookups open one: it takes the request it was called with and answers through ?SELECT.
class ReasonPicker final : public WindowManager {
public:
    // The request is written through a reference to the caller's variable, so it can still be read
    // after the picker is gone.
    ReasonPicker(Window& window, Byte& request_seen)
        : WindowManager(window)
        , m_request_seen(request_seen)
    {
    }

    Byte Init() override
    {
        m_request_seen = RequestGlobal();
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        // Each button is tied to a response here, which is why the picker needs no accepted
        // handling of its own.
        AddItem(GetWindow().Control("?SELECT"), ResponseCompleted);
        AddItem(GetWindow().Control("?CLOSE"), ResponseCancelled);
        Open(GetWindow(), nullptr);
        return LevelGoOn;
    }

private:
    Byte& m_request_seen;
};

void SelectReason(Byte& request_seen)
{
    static const bool registered = RegisterResource("framework_test$picker",
        "window P1$BROWSEWINDOW \"Select a Reason\"\nbutton ?SELECT \"&Select\"\nbutton ?CLOSE \"&Close\"\n");
    (void)registered;
    // The picker's layout has buttons only, so it is run without a field binding.
    RunWindowProcedure<ReasonPicker>("SelectReason", nullptr, "framework_test$picker", nullptr, request_seen);
}

class ReasonFormDatabaseTest : public DemoDatabase {
protected:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        // A step of the script that cannot be played is reported as a failure of the running test.
        display.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
    }

    void TearDown() override
    {
        // Both globals outlive the test, so they are cleared here; otherwise the next test on this
        // thread would start with this one's request and response.
        RequestGlobal() = 0;
        ResponseGlobal() = 0;
        DemoDatabase::TearDown();
    }

    // Leaves the stored reason in the shared buffer, as a list does before it calls the form.
    void ReadReason(Short trans, Long number)
    {
        ASSERT_EQ(Access::ZVREASON.Open(), kErrorNone);
        ZVRS.Clear();
        ZVRS.Trans = trans;
        ZVRS.Number = number;
        ASSERT_EQ(Access::ZVREASON.Fetch(ZVRS.KEY1), kErrorNone);
        // The table is closed again because the form opens it for itself; the values read stay
        // behind in ZVRS.
        ASSERT_EQ(Access::ZVREASON.Close(), kErrorNone);
    }

    // Plays the script against the form the way a calling procedure would: request in, response
    // out. The script must be complete before the call, since the form runs to its end inside it,
    // and steps left unplayed fail the test.
    Byte Call(Byte request)
    {
        RequestGlobal() = request;
        // A value that no test expects as an answer, so a form that returned without setting its
        // response would be noticed.
        ResponseGlobal() = 99;
        DisplayScope scope(display);
        UpdateReason(options, log);
        EXPECT_TRUE(display.Finished()) << display.Account();
        EXPECT_EQ(log.request_seen_by_init, request);
        EXPECT_EQ(RequestGlobal(), 0) << "the called window clears the request";
        return ResponseGlobal();
    }

    static std::string Description(Short trans, Long number) { return Text(kDescriptionOf, { trans, number }); }

    ScriptedDisplay display;
    ReasonFormOptions options;
    ReasonFormLog log;
};

struct NumberingCase {
    const char* name;
    Short trans;
    Long expected_number;
};

class ReasonInsertNumbering
    : public ReasonFormDatabaseTest
    , public ::testing::WithParamInterface<NumberingCase> { };

// The demo data holds four reasons with Trans 2, so the new one becomes number 5; Trans 7 has none
// yet, so its first becomes 1. The count is taken before the call, so the same check serves both
// cases.
TEST_P(ReasonInsertNumbering, InsertStoresTheRowUnderItsNextSystemNumber)
{
    options.trans = GetParam().trans;
    const std::int64_t before = Count(kCountOf, { GetParam().trans });
    display.Type("?ZVRS:DESCRIPTION", "Short shipped").Press("?OK");
    EXPECT_EQ(Call(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Description(GetParam().trans, GetParam().expected_number), "Short shipped");
    EXPECT_EQ(Count(kCountOf, { GetParam().trans }), before + 1);
    // Nothing in the script touches the kind, so the 1 can only come from PrimeFields.
    EXPECT_EQ(Text("SELECT Kind FROM ZVReason WHERE Trans = ? AND Number = ?",
                  { GetParam().trans, GetParam().expected_number }),
        "1")
        << "the form's own priming is kept";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReasonInsertNumbering,
    ::testing::Values(
        NumberingCase { "after_the_highest_of_its_kind", 2, 5 }, NumberingCase { "first_of_a_new_kind", 7, 1 }),
    [](const ::testing::TestParamInfo<NumberingCase>& param) { return std::string(param.param.name); });

// The hook runs when the window opens, after Init has already primed the new record. By the time
// OK is pressed, number 5 belongs to the other row, so the form has to store its own under 6 and
// leave the other one as it is.
TEST_F(ReasonFormDatabaseTest, NumberTakenMeanwhileByAnotherStationGivesTheNextOne)
{
    options.on_open = [](WindowManager&) {
        auto connection = sql::Connection::Current();
        ASSERT_TRUE(connection.IsOk());
        ASSERT_TRUE(
            connection.Value()
                ->Execute("INSERT INTO ZVReason (Trans, Number, Description, Kind) VALUES (2, 5, 'Elsewhere', 1)")
                .IsOk());
    };
    display.Type("?ZVRS:DESCRIPTION", "Mine").Press("?OK");
    EXPECT_EQ(Call(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Description(2, 5), "Elsewhere");
    EXPECT_EQ(Description(2, 6), "Mine");
}

TEST_F(ReasonFormDatabaseTest, RefusedFieldInTheAcceptAllPassStoresNothing)
{
    // OK is pressed with the description still empty. The refusal keeps the window open, which is
    // why the script needs Cancel to leave; the four rows from the demo data remain.
    display.Press("?OK").Press("?CANCEL");
    EXPECT_EQ(Call(RequestInsert), ResponseCancelled);
    EXPECT_EQ(Count(kCountOf, { 2 }), 4);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "refused"), 1);
}

TEST_F(ReasonFormDatabaseTest, ChangeWritesTheStoredRow)
{
    ReadReason(2, 3);
    // Choosing Shortage stores 1, the value paired with that text in the layout.
    display.Type("?ZVRS:DESCRIPTION", "Over delivery by supplier").ChooseEntry("?ZVRS:KIND", "Shortage").Press("?OK");
    EXPECT_EQ(Call(RequestChange), ResponseCompleted);
    EXPECT_EQ(Description(2, 3), "Over delivery by supplier");
    EXPECT_EQ(Text("SELECT Kind FROM ZVReason WHERE Trans = 2 AND Number = 3"), "1");
    // Still four rows: a change rewrites its row and adds none.
    EXPECT_EQ(Count(kCountOf, { 2 }), 4);
}

// The typed text may reach the window, but after Cancel the row must still read as it did in the
// demo data.
TEST_F(ReasonFormDatabaseTest, CancelledChangeLeavesTheRow)
{
    ReadReason(2, 3);
    display.Type("?ZVRS:DESCRIPTION", "Never stored").Press("?CANCEL");
    EXPECT_EQ(Call(RequestChange), ResponseCancelled);
    EXPECT_EQ(Description(2, 3), "Over delivery");
}

struct DeleteCase {
    const char* name;
    Button answer;
    Byte response;
    // Rows with Trans 2 after the call, out of the four in the demo data.
    std::int64_t rows_left;
};

class ReasonDelete
    : public ReasonFormDatabaseTest
    , public ::testing::WithParamInterface<DeleteCase> { };

// The question is asked while Init primes the record, before the window opens, so the script holds
// a message and its answer but no key press. Yes leaves three rows and No leaves four.
TEST_P(ReasonDelete, DeleteIsSettledByTheConfirmationWithoutShowingTheForm)
{
    ReadReason(2, 4);
    display.ExpectMessage(kDeleteQuestion, kDeleteTitle, Icon::Question).Answer(GetParam().answer);
    EXPECT_EQ(Call(RequestDelete), GetParam().response);
    EXPECT_EQ(Count(kCountOf, { 2 }), GetParam().rows_left);
    // Lines are logged only when a control is accepted, so an empty log shows that none was.
    EXPECT_TRUE(log.lines.empty()) << "the form never ran an event";
}

INSTANTIATE_TEST_SUITE_P(Answers, ReasonDelete,
    ::testing::Values(DeleteCase { "confirmed", Button::Yes, ResponseCompleted, 3 },
        DeleteCase { "refused", Button::No, ResponseCancelled, 4 }),
    [](const ::testing::TestParamInfo<DeleteCase>& param) { return std::string(param.param.name); });

// The lookup button can still be pressed in a view, but CallLookup answers cancelled without
// calling the hook: the counter stays 0 while one answer is logged.
TEST_F(ReasonFormDatabaseTest, ViewAnswersCancelledAndItsLookupOpensNothing)
{
    ReadReason(2, 1);
    int lookups_opened = 0;
    options.lookup = [&lookups_opened] {
        ++lookups_opened;
    };
    display.Press("?CALLLOOKUP").Close();
    EXPECT_EQ(Call(RequestView), ResponseCancelled);
    EXPECT_EQ(lookups_opened, 0);
    EXPECT_EQ(log.lookup_answers, std::vector<Byte> { ResponseCancelled });
    EXPECT_EQ(Description(2, 1), "Damaged goods");
}

TEST_F(ReasonFormDatabaseTest, ViewRefusesTyping)
{
    ReadReason(2, 1);
    ScriptedDisplay typing;
    // The failure is what this test wants, so this display has a handler that does nothing in
    // place of the fixture's, which would fail the test.
    typing.OnFailure([](const std::string&) {});
    typing.Type("?ZVRS:DESCRIPTION", "changed");
    // The request is set by hand because Call would play the fixture's display and insist that its
    // script finished.
    RequestGlobal() = RequestView;
    {
        DisplayScope scope(typing);
        UpdateReason(options, log);
    }
    EXPECT_TRUE(typing.Failed()) << "a view's entries are read-only";
    EXPECT_EQ(ResponseGlobal(), ResponseCancelled);
    EXPECT_EQ(Description(2, 1), "Damaged goods");
}

TEST_F(ReasonFormDatabaseTest, LookupOpensThePickerWithTheRequestAndAnswersItsResponse)
{
    ReadReason(2, 1);
    Byte picker_request = 0;
    options.lookup = [&picker_request] {
        SelectReason(picker_request);
    };
    // In names the procedure whose window the next steps are meant for, and an empty name goes
    // back to the form. The form stays open throughout, so one call covers a lookup that selects
    // and a second one that is closed.
    display.Press("?CALLLOOKUP").In("SelectReason").Press("?SELECT").In("").Press("?CALLLOOKUP");
    display.In("SelectReason").Press("?CLOSE").In("").Press("?CANCEL");
    EXPECT_EQ(Call(RequestChange), ResponseCancelled);
    EXPECT_EQ(picker_request, RequestSelect);
    // The answers stand in the order of the two lookups, and neither of them ends the form.
    EXPECT_EQ(log.lookup_answers, (std::vector<Byte> { ResponseCompleted, ResponseCancelled }));
}

// After each stored row the form stays open on a newly primed record, so the rows get 5 and 6 and
// the total goes from four to six. Cancel then drops only the third record, and the answer is
// completed because rows were stored.
TEST_F(ReasonFormDatabaseTest, BatchInsertReprimesAfterEachRowAndAnswersCompleted)
{
    options.batch_insert = true;
    display.Type("?ZVRS:DESCRIPTION", "First").Press("?OK");
    display.Type("?ZVRS:DESCRIPTION", "Second").Press("?OK");
    display.Press("?CANCEL");
    EXPECT_EQ(Call(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Description(2, 5), "First");
    EXPECT_EQ(Description(2, 6), "Second");
    EXPECT_EQ(Count(kCountOf, { 2 }), 6);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "refused"), 0)
        << "each new record is primed afresh, its description typed again";
}

TEST_F(ReasonFormDatabaseTest, BatchInsertReprimedRecordIsEmpty)
{
    options.batch_insert = true;
    // The second OK comes without any typing. Had the description "First" been carried over, a
    // second row would have been stored; instead the empty field is refused and the total is 4 + 1
    // = 5.
    display.Type("?ZVRS:DESCRIPTION", "First").Press("?OK").Press("?OK").Press("?CANCEL");
    EXPECT_EQ(Call(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Count(kCountOf, { 2 }), 5) << "the re-primed record has no description and is refused";
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "refused"), 1);
}

// The row inserted beforehand has number 2147483646, so the form's first record takes 2147483647,
// the largest 32-bit signed value. No number is left for the record after it, so priming fails
// with a message.
TEST_F(ReasonFormDatabaseTest, BatchInsertThatCannotNumberTheNextRecordClosesKeepingTheStoredOne)
{
    options.trans = 9;
    auto connection = sql::Connection::Current();
    ASSERT_TRUE(connection.IsOk());
    ASSERT_TRUE(
        connection.Value()
            ->Execute("INSERT INTO ZVReason (Trans, Number, Description, Kind) VALUES (9, 2147483646, 'Top', 1)")
            .IsOk());
    options.batch_insert = true;
    // The script has no Cancel: once the message has been answered, the form must close by itself.
    display.Type("?ZVRS:DESCRIPTION", "Last one").Press("?OK");
    display.ExpectMessage(
        "Could not prime the record of ZVREASON.|no system number is left in ZVREASON", "Error", Icon::Stop);
    // Completed although the last priming failed, because one row had already been stored. The two
    // rows counted below are that one and the row inserted beforehand.
    EXPECT_EQ(Call(RequestInsert), ResponseCompleted);
    EXPECT_EQ(Description(9, 2147483647), "Last one");
    EXPECT_EQ(Count(kCountOf, { 9 }), 2) << "nothing was stored without its number";
}

// The counterpart of a batch that stored something: with no row stored, Cancel answers cancelled,
// as it does for a single insert.
TEST_F(ReasonFormDatabaseTest, BatchInsertLeftWithoutARowAnswersCancelled)
{
    options.batch_insert = true;
    display.Press("?CANCEL");
    EXPECT_EQ(Call(RequestInsert), ResponseCancelled);
    EXPECT_EQ(Count(kCountOf, { 2 }), 4);
}

} // namespace
} // namespace tv::testing
