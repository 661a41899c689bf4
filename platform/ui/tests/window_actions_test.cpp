/*
 * Checks how a window carries out operator actions and how the event loop orders what follows. The
 * first half calls Apply directly: it returns an empty string when the action is taken and a
 * reason when it is refused, and the events it raised are then read from the window's queue. Bound
 * variables live in a ValueMap, which has to be bound before typing or choosing can store a value.
 * The second half runs windows under RunWindow with small handlers that record or post events.
 */
#include "platform/ui/field_binding.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/ui_error.h"
#include "platform/ui/window.h"
#include "platform/ui/window_loop.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

// Empties the queue in posting order. AlertedKeyCarriesItsCode also calls it to discard events
// raised during its setup, so that the later check sees just the key.
std::vector<EventRecord> Drain(Window& window)
{
    std::vector<EventRecord> events;
    while (auto event = window.TakePosted()) {
        events.push_back(*event);
    }
    return events;
}

struct TypingCase {
    std::string name;
    std::string picture;
    std::string typed;
    Value stored;
    std::string shown;
};

void PrintTo(const TypingCase& value, std::ostream* out)
{
    *out << value.name;
}

class TypingThroughPicture : public ::testing::TestWithParam<TypingCase> { };

TEST_P(TypingThroughPicture, StoresTheDeformattedValueAndRaisesAccepted)
{
    const auto& param = GetParam();
    // The entry is the layout's one control and therefore has number 1, which the checks below use
    // directly.
    auto window = Window(ParseLayout("window W \"T\"\nentry ?A use LOC:A picture " + param.picture + "\n", "t.layout"));
    ValueMap values;
    values.Define("LOC:A");
    window.SetBinding(&values);

    // Control names match without regard to case, so ?a finds ?A.
    ASSERT_EQ(window.Apply(OperatorAction::Type("?a", param.typed)), "");

    EXPECT_EQ(Drain(window), (std::vector<EventRecord> { { Event::Selected, 1 }, { Event::Accepted, 1 } }));
    EXPECT_EQ(*values.Get("LOC:A"), param.stored) << values.Get("LOC:A")->ToText();
    EXPECT_EQ(window.Text(1), param.shown);
    EXPECT_EQ(window.Focus(), 1);
}

// What is stored and what is shown can differ. In grouped_amount 12345 units at scale 1 is 1234.5,
// which the picture shows with two decimals as 1,234.50; in negative_amount -0.25 is shown with
// four. A text longer than its picture is cut before it is stored: @s5 keeps ABCDE.
INSTANTIATE_TEST_SUITE_P(Pictures, TypingThroughPicture,
    ::testing::Values(
        TypingCase { "grouped_amount", "@n-25.2", "1,234.50", Value(Decimal::FromUnits(12345, 1)), "1,234.50" },
        TypingCase { "negative_amount", "@n-25.4", "-0.25", Value(Decimal::FromUnits(-25, 2)), "-0.2500" },
        TypingCase { "day_month_year", "@d6-", "05-03-2026", Value(Date::FromYmd(2026, 3, 5)), "05-03-2026" },
        TypingCase { "text_cut_to_width", "@s5", "ABCDEFG", Value("ABCDE"), "ABCDE" },
        TypingCase { "time", "@t4", "09:30:15", Value(Time::FromHms(9, 30, 15)), "09:30:15" }),
    [](const auto& test_info) { return test_info.param.name; });

TEST(TypingThroughPicture, DisplayShowsBoundValuesThroughTheirPictures)
{
    auto window = Window::FromResource("uiform");
    ValueMap values;
    values.Define("INT4:TrDate", Date::FromYmd(2026, 12, 26));
    // 1234567 units at scale 3 is 1234.567; the picture has two decimals, so it is shown rounded
    // as 1,234.57.
    values.Define("VSU:ControlTotal", Decimal::FromUnits(1234567, 3));
    window.SetBinding(&values);
    window.Display();
    EXPECT_EQ(window.Text(window.Control("?INT4:TRDATE")), "26-12-2026");
    EXPECT_EQ(window.Text(window.Control("?VSU:CONTROLTOTAL")), "1,234.57");
    EXPECT_EQ(window.Text(window.Control("?INT4:TRDATE:PROMPT")), "Date/Time:");
}

// An action the window refuses changes nothing and raises nothing.
struct RefusedCase {
    std::string name;
    OperatorAction action;
    std::string reason;
};

void PrintTo(const RefusedCase& value, std::ostream* out)
{
    *out << value.name;
}

class RefusedAction : public ::testing::TestWithParam<RefusedCase> {
protected:
    // Binds the variables the cases act on, so that an action is refused for the reason under test
    // and not for a missing binding. LOC:StdRateCom is left out because the unbound_variable case
    // needs it unbound.
    void SetUp() override
    {
        values.Define("INT4:TrDate", Date::FromYmd(2026, 1, 2));
        values.Define("INT4:SuppID", "S001");
        values.Define("INT4:XRPeriod", "P1");
        values.Define("INT4:TaxCalc", "E");
        values.Define("INT4:TOP_ID", "");
        values.Define("INT4:InvDiscChanged", 0);
        values.Define("VSU:ControlTotal", 0);
        window.SetBinding(&values);
        // Disabling the group rather than the option in it makes the refusal come from the
        // container.
        window.Disable(window.Control("?GROUPTAXCALC"));
        window.Hide(window.Control("?INSERT"));
        window.SetRows(window.Control("?LIST"), std::vector<ListRow>(2));
    }

    Window window = Window::FromResource("uiform");
    ValueMap values;
};

// A refusal has to come before any effect: not even a Selected event is posted, and the focus
// stays at 0, meaning no control.
TEST_P(RefusedAction, ChangesNothing)
{
    const auto before = *values.Get("INT4:TrDate");
    const auto reason = window.Apply(GetParam().action);
    EXPECT_NE(reason.find(GetParam().reason), std::string::npos) << reason;
    EXPECT_TRUE(Drain(window).empty());
    EXPECT_EQ(*values.Get("INT4:TrDate"), before);
    EXPECT_EQ(window.Focus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedAction,
    ::testing::Values(RefusedCase { "hidden_button", OperatorAction::Press("?INSERT"), "?INSERT (18) is hidden" },
        RefusedCase { "inside_disabled_group", OperatorAction::ChooseRadio("?INT4:TAXCALC", "I"), "is disabled" },
        RefusedCase { "read_only_entry", OperatorAction::Type("?INT4:XRPERIOD:2", "P2"), "is read-only" },
        RefusedCase { "not_a_button", OperatorAction::Press("?INT4:SUPPID"), "is not a button" },
        RefusedCase { "no_such_control", OperatorAction::Press("?NOPE"), "has no control ?NOPE" },
        RefusedCase { "key_not_alerted", OperatorAction::Key(AccessRightsKey), "key 631 is not alerted" },
        RefusedCase { "row_past_the_end", OperatorAction::ChooseRow("?LIST", 3), "has no row 3 (it has 2)" },
        RefusedCase { "entry_not_listed", OperatorAction::ChooseEntry("?INT4:TOP_ID", "30D"), "has no entry \"30D\"" },
        RefusedCase {
            "not_a_number", OperatorAction::Type("?VSU:CONTROLTOTAL", "12a"), "does not fit picture @n-25.2" },
        RefusedCase { "not_a_date", OperatorAction::Type("?INT4:TRDATE", "31-02-2026"), "is not a valid date" },
        RefusedCase {
            "unbound_variable", OperatorAction::Type("?LOC:STDRATECOM", "1.5"), "LOC:StdRateCom, which is not bound" }),
    [](const auto& test_info) { return test_info.param.name; });

TEST(OperatorActions, ChoicesStoreTheirValues)
{
    auto window = Window::FromResource("uiform");
    ValueMap values;
    values.Define("INT4:TaxCalc", "E");
    values.Define("INT4:TOP_ID", "");
    values.Define("INT4:InvDiscChanged", 0);
    window.SetBinding(&values);
    const int terms = window.Control("?INT4:TOP_ID");
    // The entry is looked up by its text; 30D is in the second row, so the selection becomes 2.
    window.SetRows(terms, { ListRow { { Value("COD") }, {}, 1 }, ListRow { { Value("30D") }, {}, 2 } });

    // The radio is picked by its label, while the variable receives the short code I.
    EXPECT_EQ(window.Apply(OperatorAction::ChooseRadio("?INT4:TAXCALC", "Include")), "");
    EXPECT_EQ(window.Apply(OperatorAction::ChooseEntry("?INT4:TOP_ID", "30D")), "");
    EXPECT_EQ(window.Apply(OperatorAction::Tick("?INT4:INVDISCCHANGED", true)), "");
    const auto events = Drain(window);

    EXPECT_EQ(values.Get("INT4:TaxCalc")->ToText(), "I");
    EXPECT_EQ(values.Get("INT4:TOP_ID")->ToText(), "30D");
    EXPECT_EQ(window.Selection(terms), 2);
    EXPECT_EQ(values.Get("INT4:InvDiscChanged")->ToInt(), 1);
    EXPECT_EQ(window.GetProp(window.Control("?INT4:INVDISCCHANGED"), Prop::Checked).ToInt(), 1);
    // Other events, such as Selected, are left out so that the comparison covers the order of the
    // Accepted events alone.
    std::vector<EventRecord> accepted;
    for (const auto& event : events) {
        if (event.event == Event::Accepted) {
            accepted.push_back(event);
        }
    }
    EXPECT_EQ(accepted,
        (std::vector<EventRecord> { { Event::Accepted, window.Control("?INT4:TAXCALC") }, { Event::Accepted, terms },
            { Event::Accepted, window.Control("?INT4:INVDISCCHANGED") } }));
}

TEST(OperatorActions, AlertedKeyCarriesItsCode)
{
    auto window = Window::FromResource("uiform");
    window.Alert(AccessRightsKey);
    // AlertKey is reported for the control that has the focus. Selecting the control can itself
    // post events, so the queue is emptied before the key is applied.
    window.Select(window.Control("?INT4:SUPPID"));
    Drain(window);
    ASSERT_EQ(window.Apply(OperatorAction::Key(AccessRightsKey)), "");
    EXPECT_EQ(window.Keycode(), AccessRightsKey);
    EXPECT_EQ(Drain(window), (std::vector<EventRecord> { { Event::AlertKey, window.Control("?INT4:SUPPID") } }));
}

// Looks at the bound value when the control is entered and when it is accepted.
class EntryWatcher : public WindowEvents {
public:
    explicit EntryWatcher(const ValueMap& values)
        : m_values(values)
    {
    }

    int TakeEvent(Window& window, Event event, int) override
    {
        if (event == Event::Selected) {
            on_selected = m_values.Get("INT4:SuppID")->ToText();
        } else if (event == Event::Accepted) {
            on_accepted = m_values.Get("INT4:SuppID")->ToText();
            // Closing here ends the loop, so the script needs no step after the typing.
            window.Close();
        }
        return 0;
    }

    std::string on_selected;
    std::string on_accepted;

private:
    const ValueMap& m_values;
};

// Apply on its own returns with the value stored and both events still queued. Under the loop the
// Selected handler has to run first, while the map still holds S001, and the typed S002 is stored
// after it.
TEST(WindowLoop, AControlIsEnteredBeforeWhatIsTypedIntoItCounts)
{
    ScriptedDisplay display;
    display.Type("?INT4:SUPPID", "S002");
    ValueMap values;
    values.Define("INT4:SuppID", "S001");
    auto window = Window::FromResource("uiform");
    window.SetBinding(&values);
    window.Open(display);
    EntryWatcher watcher(values);
    RunWindow(window, watcher);
    EXPECT_EQ(watcher.on_selected, "S001");
    EXPECT_EQ(watcher.on_accepted, "S002");
    EXPECT_TRUE(display.Finished()) << display.Account();
}

// Records what the loop hands over; posts from inside a handler to test the queue order.
class Recorder : public WindowEvents {
public:
    int TakeEvent(Window& window, Event event, int control) override
    {
        seen.push_back({ event, control });
        if (event == Event::OpenWindow) {
            window.Post(Event::NewSelection, 3);
            window.Post(Event::Reload);
        }
        if (event == Event::NewSelection) {
            // Reload is already waiting when this is posted, so Sized has to come out after it.
            window.Post(Event::Sized);
        }
        if (event == Event::CloseWindow) {
            window.Close();
        }
        return 0;
    }

    std::vector<EventRecord> seen;
};

// OpenWindow is handed over first although GainFocus was posted before the loop began. Its handler
// adds NewSelection and Reload behind GainFocus, and NewSelection adds Sized behind Reload. The
// press on OK is taken once that queue is empty, and the scripted close arrives as an event that
// the handler has to act on.
TEST(WindowLoop, PostedEventsRunInOrderBeforeTheNextOperatorAction)
{
    ScriptedDisplay display;
    display.Press("?OK").Close();
    auto window = Window::FromResource("uiform");
    window.Open(display);
    window.Post(Event::GainFocus);
    Recorder recorder;
    RunWindow(window, recorder);

    const int ok = window.Control("?OK");
    EXPECT_EQ(recorder.seen,
        (std::vector<EventRecord> { { Event::OpenWindow, 0 }, { Event::GainFocus, 0 }, { Event::NewSelection, 3 },
            { Event::Reload, 0 }, { Event::Sized, 0 }, { Event::Accepted, ok }, { Event::CloseWindow, 0 } }));
    EXPECT_TRUE(display.Finished()) << display.Account();
    EXPECT_TRUE(window.IsClosed());
}

// Posts one event for each one it receives, so the queue is not empty when the loop would turn to
// the operator.
class Runaway : public WindowEvents {
public:
    int TakeEvent(Window& window, Event, int) override
    {
        window.Post(Event::Reload);
        return 0;
    }
};

TEST(WindowLoop, AHandlerThatNeverStopsPostingIsStopped)
{
    ScriptedDisplay display;
    auto window = Window::FromResource("uiform");
    window.Open(display);
    Runaway runaway;
    EXPECT_THROW(RunWindow(window, runaway), UiError);
    // The window has to be closed even though RunWindow leaves by an exception.
    EXPECT_TRUE(window.IsClosed());
}

} // namespace
} // namespace tv
