/*
 * Plays prepared scripts of operator actions against a receipt list and the form it opens, then
 * checks the rows, the transcript and the failure account. The steps are queued on the display
 * first; a Session then makes that display current, opens the list and runs the event loop.
 * Pressing Insert runs a second loop inside the list's handler, so one script drives both windows,
 * and the form's answer comes back through a saved flag. The parameterised cases feed in scripts
 * that cannot be played and expect one report and closed windows. The last tests use the display
 * without a window.
 */
#include "platform/ui/field_binding.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/ui_error.h"
#include "platform/ui/window.h"
#include "platform/ui/window_loop.h"

#include <gtest/gtest.h>
#include <thread>

namespace tv {
namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A header form: OK asks to save and closes on Yes; Cancel closes.
class HeaderForm : public WindowEvents {
public:
    int TakeEvent(Window& window, Event event, int control) override
    {
        if (event == Event::CloseWindow) {
            window.Close();
        }
        if (event != Event::Accepted) {
            return 0;
        }
        if (control == window.Control("?OK")) {
            // The call returns once the script has answered the box, so the form's loop waits
            // here. The bar in the text becomes a line break in DisplayText. An answer other than
            // Yes leaves the form open and unsaved.
            if (ShowMessage(MessageBox::Question(
                    "Save the receipt of|" + window.Text(window.Control("?INT4:SUPPID")) + "?", "Receiving"))
                == Button::Yes) {
                saved = true;
                window.Close();
            }
        } else if (control == window.Control("?CANCEL")) {
            window.Close();
        }
        return 0;
    }

    // OpenForm reads this after the loop has ended; Cancel and a close request leave it false.
    bool saved = false;
};

// A list: fills its rows on open, disables Delete while the first row is selected, opens the form on Insert.
class ReceiptList : public WindowEvents {
public:
    explicit ReceiptList(Display& display)
        : m_display(display)
    {
    }

    int TakeEvent(Window& window, Event event, int control) override
    {
        const int list = window.Control("?LIST");
        switch (event) {
        case Event::OpenWindow:
            window.SetRows(list, { Row("RC-0001", 1), Row("RC-0002", 2) });
            window.SetSelection(list, 1);
            // Posted events are handled before the next operator action, so the rule below has
            // disabled Delete for row 1 by the time the script's first step is played. The
            // disabled_control case depends on that.
            window.Post(Event::NewSelection, list);
            break;
        case Event::NewSelection:
            if (control == list) {
                window.SetProp(window.Control("?DELETE"), Prop::Disabled, window.Selection(list) == 1);
            }
            break;
        case Event::Accepted:
            if (control == window.Control("?INSERT")) {
                OpenForm(window, list);
            } else if (control == window.Control("?EXIT")) {
                window.Close();
            }
            break;
        case Event::CloseWindow:
            window.Close();
            break;
        default:
            break;
        }
        return 0;
    }

    bool form_saved = false;

private:
    // Cells are indexed from 0 but columns are numbered from 1, so cells[4] is what CellText
    // returns for column 5. The id is also used as the day of the month and has to be a valid one:
    // id 2 gives 02-12-2026.
    static ListRow Row(const std::string& number, std::int64_t id)
    {
        ListRow row;
        row.cells.resize(8);
        row.cells[4] = "E1";
        row.cells[6] = Date::FromYmd(2026, 12, static_cast<int>(id));
        row.cells[7] = number;
        row.id = id;
        return row;
    }

    void OpenForm(Window& list_window, int list)
    {
        // The form gets a pointer to this map, so it is declared before the form and outlives it.
        ValueMap values;
        values.Define("INT4:SuppID", "");
        values.Define("INT4:TrDate", Date {});
        auto form = Window::FromResource("uiform");
        // The script's steps for fReceipt find the form by this name, so it is set before the
        // window opens.
        form.SetProcedureName("fReceipt");
        form.SetBinding(&values);
        form.Open(m_display);
        HeaderForm handler;
        RunWindow(form, handler);
        form_saved = handler.saved;
        if (handler.saved) {
            // A copy is extended and handed back whole; the typed supplier replaces the default E1
            // in column 5 of the new row.
            auto rows = list_window.Rows(list);
            auto row = Row("RC-0003", 3);
            row.cells[4] = values.Get("INT4:SuppID")->ToText();
            rows.push_back(row);
            list_window.SetRows(list, std::move(rows));
        }
    }

    Display& m_display;
};

// Bundles what a run of the list needs. Members are built in declaration order, so the display is
// current before the window is loaded and stays current until the window is gone. The failure
// callback captures this, so a Session has to stay where it was built, and the display must not
// report a failure after it is destroyed.
struct Session {
    explicit Session(ScriptedDisplay& display)
        : scope(display)
        , handler(display)
    {
        window.SetProcedureName("TReceipt");
        display.OnFailure([this](const std::string& account) { failures.push_back(account); });
        window.Open(display);
    }

    void Run() { RunWindow(window, handler); }

    DisplayScope scope;
    Window window = Window::FromResource("uilist");
    ReceiptList handler;
    std::vector<std::string> failures;
};

TEST(ScriptedDisplay, DrivesAListAndTheFormItOpensEndToEnd)
{
    ScriptedDisplay display;
    // Row 2 is chosen first because Delete is disabled on row 1. The handler has no branch for
    // Delete, so that press proves just that the control is enabled.
    display.In("TReceipt")
        .ChooseRowWith("?LIST", "RC-0002")
        .Press("?DELETE")
        .Press("?INSERT")
        .In("fReceipt")
        .Type("?INT4:SUPPID", "S001")
        .Type("?INT4:TRDATE", "26-12-2026")
        .Press("?OK");
    display.ExpectMessage("Save the receipt of|S001?", "Receiving", Icon::Question).Answer(Button::Yes);
    // Receiving is the list's title rather than its procedure name; In accepts either.
    display.In("Receiving").Press("?EXIT");
    Session session(display);
    session.Run();

    EXPECT_TRUE(display.Finished()) << display.Account();
    EXPECT_TRUE(session.failures.empty());
    EXPECT_TRUE(session.handler.form_saved);
    const int list = session.window.Control("?LIST");
    ASSERT_EQ(session.window.Rows(list).size(), 3U);
    EXPECT_EQ(session.window.CellText(list, 3, 5), "S001");
    EXPECT_EQ(session.window.CellText(list, 2, 7), "02-12-2026");
    ASSERT_EQ(display.Messages().size(), 1U);
    EXPECT_EQ(display.Messages()[0].DisplayText(), "Save the receipt of\nS001?");
    const auto transcript = display.TranscriptText();
    EXPECT_TRUE(Contains(transcript, "open fReceipt \"Update the Receipt File\"")) << transcript;
    EXPECT_TRUE(Contains(transcript, "[fReceipt \"Update the Receipt File\"] type ?INT4:SUPPID \"S001\""))
        << transcript;
    EXPECT_TRUE(Contains(transcript, "?DELETE (12) disabled (7C5Fh) = \"0\"")) << transcript;
    EXPECT_TRUE(Contains(transcript, "close TReceipt \"Receiving\"")) << transcript;
}

// Each thread builds its own display and Session, so the two scripts share no state. The results
// leave through reference parameters, passed with std::ref because std::thread copies its
// arguments, and are read after both joins.
TEST(ScriptedDisplay, TwoThreadsRunTheirOwnWindowsAtOnce)
{
    auto run = [](const std::string& supplier, bool& saved, std::string& account) {
        ScriptedDisplay display;
        display.Press("?INSERT").In("fReceipt").Type("?INT4:SUPPID", supplier).Press("?OK");
        display.ExpectMessage("Save the receipt of|" + supplier + "?", "Receiving", Icon::Question)
            .Answer(Button::Yes)
            .In("TReceipt")
            .Press("?EXIT");
        Session session(display);
        session.Run();
        saved = session.handler.form_saved;
        account = display.Account();
    };
    bool saved_a = false;
    bool saved_b = false;
    std::string account_a;
    std::string account_b;
    std::thread a(run, "S001", std::ref(saved_a), std::ref(account_a));
    std::thread b(run, "S002", std::ref(saved_b), std::ref(account_b));
    a.join();
    b.join();
    EXPECT_TRUE(saved_a && saved_b);
    EXPECT_EQ(account_a, "");
    EXPECT_EQ(account_b, "");
    EXPECT_EQ(CurrentDisplay(), nullptr) << "the scopes of other threads leave this one alone";
}

// Each script goes wrong in one way; the account says how, and every window closes.
struct FailureCase {
    std::string name;
    std::function<void(ScriptedDisplay&)> script;
    std::string account;
};

// GoogleTest finds this through the argument's namespace and prints the case name in place of the
// raw bytes.
void PrintTo(const FailureCase& value, std::ostream* out)
{
    *out << value.name;
}

class ScriptFailures : public ::testing::TestWithParam<FailureCase> { };

// Run has to return by itself after the failure, which for scripts that opened the form means that
// the nested loop ended too.
TEST_P(ScriptFailures, ReportOnceWithAnAccountAndCloseEveryWindow)
{
    ScriptedDisplay display;
    GetParam().script(display);
    Session session(display);
    session.Run();

    EXPECT_TRUE(display.Failed());
    ASSERT_EQ(session.failures.size(), 1U);
    EXPECT_TRUE(Contains(session.failures[0], GetParam().account)) << session.failures[0];
    EXPECT_TRUE(Contains(session.failures[0], "transcript:")) << session.failures[0];
    EXPECT_TRUE(session.window.IsClosed());
    // Holds even where the script offers Yes: an answer attached to a message that does not match
    // is not given.
    EXPECT_FALSE(session.handler.form_saved);
}

// Steps are numbered from 1, and an expected message counts as one step together with its answer.
// In message_with_other_text the two presses are steps 1 and 2, so the mismatch is reported at
// step 3. No supplier is typed before OK is pressed, which is why the box asks "Save the receipt
// of|?".
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFailures,
    ::testing::Values(FailureCase { "step_for_another_window",
                          [](ScriptedDisplay& d) { d.In("fReceipt").Type("?INT4:SUPPID", "S001"); },
                          "step 1 in fReceipt: type ?INT4:SUPPID \"S001\" is meant for fReceipt, but TReceipt "
                          "\"Receiving\" is on top" },
        FailureCase { "step_for_the_list_while_the_form_is_on_top",
            [](ScriptedDisplay& d) { d.Press("?INSERT").In("TReceipt").Press("?EXIT"); },
            "is meant for TReceipt, but fReceipt \"Update the Receipt File\" is on top" },
        FailureCase { "unexpected_message",
            [](ScriptedDisplay& d) { d.Press("?INSERT").Press("?OK").Press("?CANCEL"); },
            "unexpected message box [question] \"Receiving\": \"Save the receipt of|?\"; next is step 3: press "
            "?CANCEL" },
        FailureCase { "message_with_other_text",
            [](ScriptedDisplay& d) {
                d.Press("?INSERT").Press("?OK");
                d.ExpectMessage("Save it?", "Receiving", Icon::Question).Answer(Button::Yes);
            },
            "differs from step 3: expect message [question] \"Receiving\": \"Save it?\"" },
        FailureCase { "answer_the_box_does_not_offer",
            [](ScriptedDisplay& d) {
                // The text matches here, so the missing Cancel button is the sole reason for the
                // failure.
                d.Press("?INSERT").Press("?OK");
                d.ExpectMessage("Save the receipt of|?", "Receiving", Icon::Question).Answer(Button::Cancel);
            },
            "the box has no Cancel button" },
        FailureCase { "expected_message_never_asked",
            [](ScriptedDisplay& d) { d.ExpectMessage("Sure?", "Receiving", Icon::Question); },
            "waits for input, but step 1: expect message" },
        FailureCase { "out_of_steps", [](ScriptedDisplay& d) { d.Press("?INSERT"); },
            "the script ran out of steps while fReceipt \"Update the Receipt File\" waits for input" },
        FailureCase { "disabled_control", [](ScriptedDisplay& d) { d.Press("?DELETE"); },
            "step 1: press ?DELETE: ?DELETE (12) is disabled" },
        FailureCase { "hidden_control", [](ScriptedDisplay& d) { d.Press("?SELECT"); }, "?SELECT (13) is hidden" },
        FailureCase { "missing_control", [](ScriptedDisplay& d) { d.Press("?POST"); }, "has no control ?POST" },
        FailureCase { "no_row_with_text", [](ScriptedDisplay& d) { d.ChooseRowWith("?LIST", "RC-9999"); },
            "no row shows \"RC-9999\"" },
        FailureCase { "unexpected_file_dialog_is_not_an_action", [](ScriptedDisplay& d) { d.ChooseFile("lots.csv"); },
            "waits for input, but step 1: choose file \"lots.csv\"" }),
    [](const auto& test_info) { return test_info.param.name; });

TEST(ScriptedDisplay, MessageWithoutAnswerGetsItsDefaultButton)
{
    ScriptedDisplay display;
    // Neither step has an Answer, so the boxes return their defaults: No for the question, Ok for
    // the notice.
    display.ExpectMessage("Sure?", "Receiving", Icon::Question);
    display.ExpectMessage("Done", "", Icon::None);
    DisplayScope scope(display);
    EXPECT_EQ(ShowMessage(MessageBox::Question("Sure?", "Receiving")), Button::No);
    EXPECT_EQ(ShowMessage(MessageBox::Notice("Done", "", Icon::Information)), Button::Ok)
        << "a box without a title shows no icon";
    EXPECT_TRUE(display.Finished()) << display.Account();
}

TEST(ScriptedDisplay, FileDialogAnswersFromTheScript)
{
    ScriptedDisplay display;
    std::vector<std::string> failures;
    display.OnFailure([&](const std::string& account) { failures.push_back(account); });
    display.ChooseFile("/tmp/lots.csv").CancelFile();
    const FileDialog dialog { "Upload", "Comma separated|*.csv", "", false };
    EXPECT_EQ(display.AskFileName(dialog), std::optional<std::string>("/tmp/lots.csv"));
    EXPECT_EQ(display.AskFileName(dialog), std::nullopt);
    EXPECT_TRUE(display.Finished());
    // The script is used up, so this call returns the same empty result as a cancelled dialog; the
    // failure callback is what tells the two apart.
    EXPECT_EQ(display.AskFileName(dialog), std::nullopt);
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_TRUE(Contains(failures[0], "unexpected file dialog \"Upload\" after the last step")) << failures[0];
}

TEST(ScriptedDisplay, UnplayedStepsAreReported)
{
    ScriptedDisplay display;
    display.Press("?OK");
    EXPECT_FALSE(display.Finished());
    EXPECT_TRUE(Contains(display.Account(), "step 1: press ?OK")) << display.Account();
}

// Relies on no DisplayScope being active on the test thread, which leaves ShowMessage without a
// display to ask.
TEST(ScriptedDisplay, MessageOnAThreadWithoutADisplayIsAnError)
{
    EXPECT_THROW(ShowMessage(MessageBox::Notice("x", "y", Icon::Stop)), UiError);
}

} // namespace
} // namespace tv
