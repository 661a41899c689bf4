/*
 * Checks both directions between the window model and the Qt widgets that draw it: what is set on
 * the model must show in a widget, and what is done to a widget must reach the model as an event.
 * A test typically parses a layout text, opens the window on the fixture's display and finds
 * widgets by control name. An act on a widget waits in the display until NextAction takes it;
 * Apply gives it to the window, and TakePosted then yields the events it raised. Two table-driven
 * suites cover single properties and single acts, and the tests after them cover sequences,
 * placement, message boxes and the snapshot.
 */
#include "host/qt/dialog_units.h"
#include "host/qt/message_dialogs.h"
#include "host/qt/qt_display.h"
#include "host/qt/tests/qt_test_app.h"
#include "platform/runtime/decimal.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/layout.h"
#include "platform/ui/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tv {
namespace {

using qtview::TestApplication;

// No control has a position here, so the display has to place them itself. The case tables rely on
// names, order and values in this text: a choice such as "Include|#I" pairs the shown caption with
// the stored value, and the four list columns match the four cells of SampleRows.
constexpr const char* kFormLayout = R"(window TESTFORM "Test Form" font "MS Sans Serif" 8
prompt ?NAMEPROMPT "&Name:"
entry ?NAME use LOC:Name picture @s20
prompt ?AMOUNTPROMPT "Amount:"
entry ?AMOUNT use LOC:Amount picture @n-10.2
check ?FLAG "Flag" use LOC:Flag
option ?MODE "Mode" use LOC:Mode from "Exclude|#E|Include|#I"
droplist ?SORTLIST use LOC:Sort from "Date|#D|Number|#N"
group ?GROUP1 "Group 1"
  button ?PRINT "Print"
sheet ?SHEET1
  tab ?TAB1 "General"
    list ?LIST format "30L(2)|M~Code~@s10@60R(2)|M~Name~@s20@50R(2)|M~Amount~@n-12.0@10L|I~A~@n-7@"
  tab ?TAB2 "Other"
    progress ?BAR use LOC:Progress
button ?OK "&OK" default
)";

// Positions and sizes are in dialog units, not pixels. The position test repeats the numbers of
// the window and of ?CODE, so a change here must be made there too.
constexpr const char* kPositionedLayout = R"(window TESTPLACED "Placed" size 200,100 font "MS Sans Serif" 8
prompt ?P "Code:" at 4,8 size 30,10
entry ?CODE use LOC:Code at 40,8 size 60,10
button ?GO "Go" at 150,80 size 40,12
)";

// The list window of the receipts as its layout gives it, with rows, for the picture of a list window.
constexpr const char* kListLayout
    = R"(window P1$BROWSEWINDOW "Receiving" size 537,211 font "MS Sans Serif" 8 icon "urv-gear.ico" centred
prompt ?SEARCHPROMPT "Search:"
button ?BUTTONLOCATORCLEAR "Clear Locator"
entry ?LOCATOR use LOC:LOCATOR picture @s200
prompt ?NQVSORTPROMPT "Sort By:"
droplist ?SORTLIST use LOC:SORTTEXT format "160L(2)|M~Sort Text~@s40@"
button ?SORTBUTTON icon "Refresh.gif" tip "Click again for reverse sorting," "without changing the sort by."
sheet ?SHEET1
  tab ?TAB1 "General"
    list ?LIST format "10L(5)|FMI~V~L(2)@n-7@Q'Void Status'10L(5)|FI~P~L(2)@n-7@Q'Post Status'20R(2)|FI~Pr~L@n-7@Q'Print Status'10L(5)|I~A~L(2)@n-7@Q'Approve Status'35L(2)|~Entity ID~@s10@30L(2)|~Site ID~@s10@45L(2)|M~Date~@d6-@70L(2)|M~No~@s15@70L(2)|M~Manual Ref.~@s25@70L(2)|M~Other Ref.~@s25@80L(2)|M~Supplier Name~@s50@20L(2)|M~Ccy~@s3@70R(2)|M~Net Amount~L(4)@n-25.4@"
button ?INSERT "Insert"
button ?CHANGE "Change"
button ?DELETE "Delete"
button ?SELECT "Select" hidden
button ?PREVIEW "Pre&view"
button ?APPROVE "&Approve"
button ?POST "&Post"
button ?INVOICE "Create &Invoice"
button ?VOID "Void"
button ?CHANGETRNO "Change No"
button ?EXIT "E&xit"
)";

// A window from a layout text with every variable it uses defined.
struct TestWindow {
    // The binding is attached last, once the variables exist, so the window does not meet an
    // undefined name when it first reads its values.
    explicit TestWindow(const char* layout)
        : window(ParseLayout(layout, "test layout"))
    {
        // The names come from the parsed layout, so a new control with a variable needs no change
        // here. Controls without a variable, such as plain buttons, are passed over.
        for (const auto& definition : window.GetLayout().controls) {
            if (!definition.use.empty()) {
                values.Define(definition.use, Value(std::string()));
            }
        }
        // The amount and the progress start as numbers, not as the empty text given above. Both
        // are set whatever the layout, also for one that has no such control.
        values.Set("LOC:Amount", Value(0));
        values.Set("LOC:Progress", Value(0));
        window.SetBinding(&values);
    }

    // A test may have closed the window itself, as the nested window test does, so Close runs a
    // second time here. The window also leaves the display before the fixture destroys that
    // display.
    ~TestWindow() { window.Close(); }

    // Runs out the posted events as the window loop would, without handling them.
    void Drain()
    {
        // Tests call this after Apply because running the queue has effects: typed text is taken
        // into the binding, or refused, only while the events are being taken.
        while (window.TakePosted()) { }
    }

    // The window keeps the address of this object's values, so a copy would still be bound to the
    // values of the original.
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    int Control(const char* name) const { return window.Control(name); }

    // Declared before the window so that it is destroyed after it; the window holds a pointer to
    // it for its whole life.
    ValueMap values;
    Window window;
};

class QtDisplayTest : public ::testing::Test {
protected:
    // Opening a window posts events of its own. They are thrown away here so that what a test
    // later finds in the queue comes from its own act.
    void Open(TestWindow& test)
    {
        test.window.Open(display);
        while (test.window.TakePosted()) { }
    }

    // Gives null when the control is drawn by another widget class than W, so a test that names a
    // class also fixes which widget stands for the control.
    template<class W> W* WidgetOf(TestWindow& test, const char* name)
    {
        return dynamic_cast<W*>(display.ControlWidget(test.window, test.Control(name)));
    }

    // Three rows for the four columns of ?LIST: cells, then the icon number of each cell, then the
    // row's number. The amounts are 1234.50, 1235.00 and 1235.50, since FromUnits(50, 2) is 0.50.
    // Rows 1 and 3 carry icon 1 in the last column and row 2 carries 0, which means no icon.
    static std::vector<ListRow> SampleRows()
    {
        std::vector<ListRow> rows;
        for (int at = 1; at <= 3; ++at) {
            rows.push_back(ListRow { { Value("C" + std::to_string(at)), Value("Name " + std::to_string(at)),
                                         Value(Decimal(1234) + Decimal::FromUnits(at * 50, 2)), Value(at % 2) },
                { 0, 0, 0, at % 2 }, at });
        }
        return rows;
    }

    QApplication& application = TestApplication(); // before the display, which needs it
    QtDisplay display { false };
};

// ---- properties: the window model sets, the widget shows ----

struct PropertyCase {
    // Becomes the last part of the generated test name, so it must be unique in its table and hold
    // only letters, digits and underscores.
    const char* name;
    const char* control; // "" for the window
    Prop prop;
    Value value;
    // The list column, counted from 1, for the column properties, and 0 for the others. Qt counts
    // from 0, so index 2 is checked as column 1.
    int index;
    // Asked twice, before and after the property is set. It must be false on a freshly opened
    // form, so a state the form starts in cannot serve as a case.
    std::function<bool(QtDisplay&, TestWindow&)> shows;
};

// GoogleTest finds this by the type's namespace and prints the case name in a failure; without it
// the report would show the raw bytes of the struct.
void PrintTo(const PropertyCase& value, std::ostream* out)
{
    *out << value.name;
}

// A free function because the lambdas in the case tables are not members of the fixture and
// receive only the display and the window.
QWidget* Widget(QtDisplay& display, TestWindow& test, const char* name)
{
    return display.ControlWidget(test.window, test.Control(name));
}

QTableView* List(QtDisplay& display, TestWindow& test)
{
    return dynamic_cast<QTableView*>(Widget(display, test, "?LIST"));
}

QTabWidget* Sheet(QtDisplay& display, TestWindow& test)
{
    return dynamic_cast<QTabWidget*>(Widget(display, test, "?SHEET1"));
}

// A key pressed in a widget, as the operator's keyboard delivers it.
void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // sendEvent delivers before it returns, so an action the key causes is already pending when
    // the caller looks. It takes no ownership, which is why the event can live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

// Measured from the font the window really has, so the expected pixels stay right on machines
// where the named font is replaced by another.
int UnitsX(QtDisplay& display, TestWindow& test, int units)
{
    return qtview::DialogUnits::ForFont(display.WindowWidget(test.window)->font()).X(units);
}

class PropertyMapping
    : public QtDisplayTest
    , public ::testing::WithParamInterface<PropertyCase> { };

TEST_P(PropertyMapping, WidgetShowsWhatTheModelSet)
{
    const auto& param = GetParam();
    TestWindow test(kFormLayout);
    Open(test);
    // Rows go in before the first check, because the selection and picture cases need rows to
    // select and cells to format.
    test.window.SetRows(test.Control("?LIST"), SampleRows());
    // Control number 0 stands for the window itself, which the table writes as an empty name.
    const int control = *param.control == '\0' ? 0 : test.Control(param.control);
    // Guards against a case that would pass without any work by the display: if the widget already
    // showed the state, the check after the set would prove nothing.
    ASSERT_FALSE(param.shows(display, test)) << "the widget shows the state before it is set";

    test.window.SetProp(control, param.prop, param.value, param.index);

    // Neither the Qt event loop nor NextAction runs between the set and this check, so the display
    // has to pass the change to the widget at once.
    EXPECT_TRUE(param.shows(display, test));
}

// The last argument names the tests after the cases instead of numbering them, so a failure can be
// run again by its name.
INSTANTIATE_TEST_SUITE_P(EveryPropertyKind, PropertyMapping,
    ::testing::Values(
        PropertyCase { "DisabledButton", "?OK", Prop::Disabled, Value(1), 0,
            [](QtDisplay& shown, TestWindow& form) { return !Widget(shown, form, "?OK")->isEnabled(); } },
        PropertyCase { "HiddenEntry", "?NAME", Prop::Hidden, Value(1), 0,
            [](QtDisplay& shown, TestWindow& form) { return Widget(shown, form, "?NAME")->isHidden(); } },
        PropertyCase { "ReadOnlyEntry", "?NAME", Prop::ReadOnly, Value(1), 0,
            [](QtDisplay& shown, TestWindow& form) {
                return dynamic_cast<QLineEdit*>(Widget(shown, form, "?NAME"))->isReadOnly();
            } },
        PropertyCase { "ReadOnlyCheckTakesNoClicks", "?FLAG", Prop::ReadOnly, Value(1), 0,
            [](QtDisplay& shown, TestWindow& form) {
                // QCheckBox has no read-only state of its own, so the display keeps the box
                // enabled and lets mouse clicks pass it by.
                return Widget(shown, form, "?FLAG")->testAttribute(Qt::WA_TransparentForMouseEvents);
            } },
        PropertyCase { "SkippedEntry", "?NAME", Prop::Skip, Value(1), 0,
            [](QtDisplay& shown, TestWindow& form) { return Widget(shown, form, "?NAME")->focusPolicy() == Qt::ClickFocus; } },
        PropertyCase { "ButtonCaption", "?OK", Prop::Text, Value("&Save"), 0,
            [](QtDisplay& shown, TestWindow& form) {
                // The ampersand stays in the text, where Qt reads it as the mark of the shortcut
                // letter.
                return dynamic_cast<QPushButton*>(Widget(shown, form, "?OK"))->text() == QStringLiteral("&Save");
            } },
        PropertyCase { "ButtonIconShowsTheSortDirection", "?OK", Prop::Icon, Value("~SortDown.ico"), 0,
            [](QtDisplay& shown, TestWindow& form) {
                const QIcon icon = dynamic_cast<QPushButton*>(Widget(shown, form, "?OK"))->icon();
                const QIcon down = QApplication::style()->standardIcon(QStyle::SP_ArrowDown);
                // QIcon has no equality operator, so both icons are drawn at 16 pixels and their
                // images compared. The null check keeps two empty pictures from counting as a
                // match.
                return !icon.isNull() && icon.pixmap(16).toImage() == down.pixmap(16).toImage();
            } },
        PropertyCase { "EntryText", "?NAME", Prop::Text, Value("Widget"), 0,
            [](QtDisplay& shown, TestWindow& form) {
                return dynamic_cast<QLineEdit*>(Widget(shown, form, "?NAME"))->text() == QStringLiteral("Widget");
            } },
        PropertyCase { "WindowTitle", "", Prop::Text, Value("Other Title"), 0,
            [](QtDisplay& shown, TestWindow& form) {
                return shown.WindowWidget(form.window)->windowTitle() == QStringLiteral("Other Title");
            } },
        PropertyCase { "CheckTicked", "?FLAG", Prop::Checked, Value(1), 0,
            [](QtDisplay& shown, TestWindow& form) { return dynamic_cast<QCheckBox*>(Widget(shown, form, "?FLAG"))->isChecked(); } },
        PropertyCase { "ListRowSelected", "?LIST", Prop::Selected, Value(2), 0,
            [](QtDisplay& shown, TestWindow& form) { return List(shown, form)->currentIndex().row() == 1; } },
        PropertyCase { "DropListEntrySelected", "?SORTLIST", Prop::Selected, Value(2), 0,
            [](QtDisplay& shown, TestWindow& form) {
                // Selected 2 is the second pair of the layout's choices, "Number|#N", and the box
                // shows its caption, not the stored N.
                return dynamic_cast<QComboBox*>(Widget(shown, form, "?SORTLIST"))->currentText() == QStringLiteral("Number");
            } },
        PropertyCase { "ZeroWidthColumn", "?LIST", Prop::ColumnWidth, Value(0), 2,
            [](QtDisplay& shown, TestWindow& form) { return List(shown, form)->isColumnHidden(1); } },
        PropertyCase { "ColumnWidth", "?LIST", Prop::ColumnWidth, Value(80), 1,
            [](QtDisplay& shown, TestWindow& form) { return List(shown, form)->columnWidth(0) == UnitsX(shown, form, 80); } },
        PropertyCase { "ColumnPicture", "?LIST", Prop::ColumnPicture, Value("@n-12.2"), 3,
            [](QtDisplay& shown, TestWindow& form) {
                const auto* model = List(shown, form)->model();
                // The first amount is 1234.50. The layout's @n-12.0 shows no decimals, so the
                // check is false at first; with @n-12.2 the same cell ends in ".50".
                return model->data(model->index(0, 2)).toString().endsWith(QStringLiteral(".50"));
            } },
        PropertyCase { "SheetTabSelected", "?SHEET1", Prop::Selected, Value(2), 0,
            [](QtDisplay& shown, TestWindow& form) { return Sheet(shown, form)->currentIndex() == 1; } },
        PropertyCase { "HiddenTab", "?TAB2", Prop::Hidden, Value(1), 0,
            [](QtDisplay& shown, TestWindow& form) { return !Sheet(shown, form)->isTabVisible(1); } },
        PropertyCase { "DisabledTab", "?TAB2", Prop::Disabled, Value(1), 0,
            [](QtDisplay& shown, TestWindow& form) { return !Sheet(shown, form)->isTabEnabled(1); } },
        PropertyCase { "HiddenGroupHidesItsButton", "?GROUP1", Prop::Hidden, Value(1), 0,
            [](QtDisplay& shown, TestWindow& form) { return !Widget(shown, form, "?PRINT")->isVisible(); } },
        PropertyCase { "DisabledGroupDisablesItsButton", "?GROUP1", Prop::Disabled, Value(1), 0,
            [](QtDisplay& shown, TestWindow& form) { return !Widget(shown, form, "?PRINT")->isEnabled(); } }),
    [](const ::testing::TestParamInfo<PropertyCase>& param) { return std::string(param.param.name); });

// ---- events: the operator acts on a widget, the window model hears the event ----

struct EventCase {
    const char* name;
    // Has to leave exactly one action pending, or the count check in the test stops the case.
    std::function<void(QtDisplay&, TestWindow&)> act;
    OperatorAction::Kind kind;
    const char* control;
    const char* text;
    // The row or tab counted from 1, or the key code for a key; 0 where the action carries no
    // number.
    int number;
    Event event;
    // Can differ from what the act touched: the alerted key is pressed in ?NAME but its event
    // belongs to the window.
    const char* event_control; // "" for the window
};

void PrintTo(const EventCase& value, std::ostream* out)
{
    *out << value.name;
}

class EventMapping
    : public QtDisplayTest
    , public ::testing::WithParamInterface<EventCase> { };

TEST_P(EventMapping, OperatorActionRaisesTheModelsEvent)
{
    const auto& param = GetParam();
    TestWindow test(kFormLayout);
    Open(test);
    test.window.SetRows(test.Control("?LIST"), SampleRows());
    // Ctrl+F8 becomes an action only because the window alerts it; without this line the
    // AlertedKey case would leave nothing pending.
    test.window.Alert(AccessRightsKey);

    param.act(display, test);

    // Exactly one also shows that opening the form, filling the list and alerting the key queued
    // nothing. It is checked before NextAction, which answers Close when nothing is pending and
    // would hide a lost act.
    ASSERT_EQ(display.PendingActions(test.window), 1U);
    const OperatorAction action = display.NextAction(test.window);
    EXPECT_EQ(action.kind, param.kind) << action.Describe();
    EXPECT_EQ(action.control, param.control) << action.Describe();
    EXPECT_EQ(action.text, param.text) << action.Describe();
    EXPECT_EQ(action.number, param.number) << action.Describe();

    // Apply answers with the reason when it refuses an action and with an empty text when it
    // accepts it.
    ASSERT_EQ(test.window.Apply(action), "");
    const int expected_control = *param.event_control == '\0' ? 0 : test.Control(param.event_control);
    bool raised = false;
    // One action can post several events, such as an entry being selected before its typing is
    // accepted, so the whole queue is searched instead of its first event.
    while (auto posted = test.window.TakePosted()) {
        raised = raised || (posted->event == param.event && posted->control == expected_control);
    }
    EXPECT_TRUE(raised) << EventText(param.event) << " on " << test.window.Describe(expected_control);
}

INSTANTIATE_TEST_SUITE_P(EveryEventKind, EventMapping,
    ::testing::Values(
        EventCase { "ButtonClick",
            [](QtDisplay& shown, TestWindow& form) { dynamic_cast<QPushButton*>(Widget(shown, form, "?OK"))->click(); },
            OperatorAction::Kind::Press, "?OK", "", 0, Event::Accepted, "?OK" },
        EventCase { "EntryEditingFinished",
            [](QtDisplay& shown, TestWindow& form) {
                auto* edit = dynamic_cast<QLineEdit*>(Widget(shown, form, "?NAME"));
                edit->setText(QStringLiteral("Typed"));
                // QLineEdit::setText clears the modified flag and does not emit editingFinished.
                // Setting the flag and emitting the signal by hand makes the text look typed by an
                // operator.
                edit->setModified(true);
                emit edit->editingFinished();
            },
            OperatorAction::Kind::Type, "?NAME", "Typed", 0, Event::Accepted, "?NAME" },
        EventCase { "CheckClick",
            [](QtDisplay& shown, TestWindow& form) { dynamic_cast<QCheckBox*>(Widget(shown, form, "?FLAG"))->click(); },
            OperatorAction::Kind::Tick, "?FLAG", "", 0, Event::Accepted, "?FLAG" },
        EventCase { "RadioClick",
            [](QtDisplay& shown, TestWindow& form) {
                // Button 1 is the second choice, "Include|#I". The expected text is the stored
                // value I, not the caption.
                Widget(shown, form, "?MODE")->findChildren<QRadioButton*>().at(1)->click();
            },
            OperatorAction::Kind::ChooseRadio, "?MODE", "I", 0, Event::Accepted, "?MODE" },
        EventCase { "DropListChoice",
            [](QtDisplay& shown, TestWindow& form) {
                auto* combo = dynamic_cast<QComboBox*>(Widget(shown, form, "?SORTLIST"));
                // Changing the index from code does not emit activated, which Qt keeps for the
                // operator's own choice, so the signal follows by hand. Unlike the radio case, the
                // action carries the caption "Number" and not the stored N.
                combo->setCurrentIndex(1);
                emit combo->activated(1);
            },
            OperatorAction::Kind::ChooseEntry, "?SORTLIST", "Number", 0, Event::Accepted, "?SORTLIST" },
        EventCase { "ListRowChange",
            [](QtDisplay& shown, TestWindow& form) {
                auto* list = List(shown, form);
                // Model row 2 is the third row, so the action and the event speak of row 3.
                list->selectionModel()->setCurrentIndex(
                    list->model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
            },
            OperatorAction::Kind::ChooseRow, "?LIST", "", 3, Event::NewSelection, "?LIST" },
        EventCase { "TabChange", [](QtDisplay& shown, TestWindow& form) { Sheet(shown, form)->setCurrentIndex(1); },
            OperatorAction::Kind::ChooseRow, "?SHEET1", "", 2, Event::NewSelection, "?SHEET1" },
        EventCase { "AlertedKey",
            [](QtDisplay& shown, TestWindow& form) {
                PressKey(Widget(shown, form, "?NAME"), Qt::Key_F8, Qt::ControlModifier);
            },
            OperatorAction::Kind::Key, "", "", AccessRightsKey, Event::AlertKey, "" },
        EventCase { "CloseBox", [](QtDisplay& shown, TestWindow& form) { shown.WindowWidget(form.window)->close(); },
            OperatorAction::Kind::Close, "", "", 0, Event::CloseWindow, "" }),
    [](const ::testing::TestParamInfo<EventCase>& param) { return std::string(param.param.name); });

// A double click on a row and Enter on the list both reach the window as Enter on the list (select in a
// picker, change in a list); without Enter alerted they do nothing beyond choosing the row.
TEST_F(QtDisplayTest, DoubleClickAndEnterOnAListAreTheListsEnter)
{
    struct Case {
        const char* name;
        bool alerted;
        std::function<void(QTableView&)> act;
    };

    const auto double_click = [](QTableView& list) {
        // Index 1 is row 2, the row selected beforehand, so the selection check at the end holds
        // for the double click as well as for Enter.
        emit list.doubleClicked(list.model()->index(1, 1));
    };
    const auto enter = [](QTableView& list) {
        PressKey(&list, Qt::Key_Return, Qt::NoModifier);
    };
    for (const Case& one : { Case { "double click", true, double_click }, Case { "Enter", true, enter },
             Case { "double click, Enter not alerted", false, double_click } }) {
        TestWindow test(kFormLayout);
        Open(test);
        const int list = test.Control("?LIST");
        test.window.SetRows(list, SampleRows());
        // Enter acts on the current row, so one has to be chosen before the act.
        test.window.SetSelection(list, 2);
        if (one.alerted) {
            test.window.Alert(13);
        }
        one.act(*List(display, test));

        bool entered = false;
        // The number of actions is left open, since a double click may also report the choice of
        // the row. The loop asks for the count first because NextAction on an empty queue would
        // answer Close.
        while (display.PendingActions(test.window) > 0) {
            const OperatorAction action = display.NextAction(test.window);
            ASSERT_EQ(test.window.Apply(action), "") << one.name << ": " << action.Describe();
            while (auto posted = test.window.TakePosted()) {
                // The control must be the list, not the window as for the alerted Ctrl+F8, and the
                // window's current key must be 13; otherwise another alerted key could pass for
                // Enter.
                entered = entered
                    || (posted->event == Event::AlertKey && posted->control == list && test.window.Keycode() == 13);
            }
        }
        // Where Enter is not alerted this expects no such event, so the same line checks both
        // outcomes.
        EXPECT_EQ(entered, one.alerted) << one.name;
        EXPECT_EQ(test.window.Selection(list), 2) << one.name;
    }
}

TEST_F(QtDisplayTest, ARowBroughtIntoViewShowsTheRowsBeforeItToo)
{
    TestWindow test(kFormLayout);
    Open(test);
    const int list = test.Control("?LIST");
    std::vector<ListRow> rows;
    for (int at = 1; at <= 200; ++at) {
        rows.push_back(ListRow {
            { Value("C" + std::to_string(at)), Value("Name"), Value(Decimal(at)), Value(0) }, { 0, 0, 0, 0 }, at });
    }
    test.window.SetRows(list, rows);
    QTableView* table = List(display, test);
    // Lets Qt finish laying out the window, so that the viewport height read next is the real one.
    QApplication::processEvents();
    // The test means something only if the list has to scroll. Fewer than 40 of the 200 rows may
    // fit.
    ASSERT_LT(table->viewport()->height(), 40 * table->verticalHeader()->defaultSectionSize()) << "rows out of view";

    // Going to the end first puts row 100 above the visible part. Scrolling up just far enough
    // would leave it on the top edge with nothing before it.
    test.window.SetSelection(list, 200);
    test.window.SetSelection(list, 100); // above what the list shows

    const QRect view = table->viewport()->rect();
    EXPECT_TRUE(view.contains(table->visualRect(table->model()->index(99, 0)))) << "the chosen row";
    // Index 96 is row 97, three rows before the chosen one, and its cell must lie wholly inside
    // the viewport.
    EXPECT_TRUE(view.contains(table->visualRect(table->model()->index(96, 0)))) << "rows before it";
}

TEST_F(QtDisplayTest, KeysTheWindowDoesNotAlertStayWithTheWidgets)
{
    TestWindow test(kFormLayout);
    Open(test);
    PressKey(Widget(display, test, "?NAME"), Qt::Key_F8, Qt::ControlModifier);
    // The counterpart of the AlertedKey case: the same key in the same entry, but without the
    // alert.
    EXPECT_EQ(display.PendingActions(test.window), 0U);
}

TEST_F(QtDisplayTest, TypedValuesReachTheBindingAndShowThroughThePicture)
{
    TestWindow test(kFormLayout);
    Open(test);
    auto* amount = WidgetOf<QLineEdit>(test, "?AMOUNT");
    amount->setText(QStringLiteral("1234.5"));
    amount->setModified(true);
    emit amount->editingFinished();

    const OperatorAction action = display.NextAction(test.window);
    ASSERT_EQ(action.kind, OperatorAction::Kind::Type) << action.Describe();
    ASSERT_EQ(test.window.Apply(action), "");
    test.Drain(); // the entry's selected event runs first, then the typing is taken

    // "1234.5" is stored as the number 1234.50, and the entry then shows it through @n-10.2 as
    // "1,234.50", with the separator and second decimal that were not typed.
    EXPECT_EQ(test.values.Get("LOC:Amount")->ToDecimal(), Decimal::FromUnits(123450, 2));
    EXPECT_EQ(amount->text().toStdString(), test.window.Text(test.Control("?AMOUNT")));
    EXPECT_EQ(amount->text(), QStringLiteral("1,234.50"));
}

TEST_F(QtDisplayTest, RefusedTextIsNotLeftShowingAsIfTaken)
{
    TestWindow test(kFormLayout);
    Open(test);
    auto* amount = WidgetOf<QLineEdit>(test, "?AMOUNT");
    const QString before = amount->text();
    amount->setText(QStringLiteral("not a number"));
    amount->setModified(true);
    emit amount->editingFinished();

    const OperatorAction action = display.NextAction(test.window);
    // A refusal can come at two moments. One that Apply returns is passed to the display here, as
    // the caller of Apply has to do; one found later arises while the posted events are run.
    if (const std::string refused = test.window.Apply(action); !refused.empty()) {
        display.ActionRefused(test.window, action, refused);
    }
    test.Drain(); // a refusal found once the entry is entered reaches the display from here

    EXPECT_EQ(amount->text(), before);
}

TEST_F(QtDisplayTest, ModelValuesOfTicksRadiosAndProgressShowWhenTheWindowWaits)
{
    TestWindow test(kFormLayout);
    Open(test);
    // These go into the binding alone, with no property set on the window, so the wait in
    // NextAction is where the widgets have to pick them up.
    test.values.Set("LOC:Flag", Value(1));
    test.values.Set("LOC:Mode", Value("I"));
    test.values.Set("LOC:Progress", Value(40));
    WidgetOf<QPushButton>(test, "?OK")->click(); // something for the wait to return

    (void)display.NextAction(test.window);

    EXPECT_TRUE(WidgetOf<QCheckBox>(test, "?FLAG")->isChecked());
    const auto radios = Widget(display, test, "?MODE")->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    EXPECT_FALSE(radios.at(0)->isChecked());
    EXPECT_TRUE(radios.at(1)->isChecked());
    EXPECT_EQ(WidgetOf<QProgressBar>(test, "?BAR")->value(), 40);
}

TEST_F(QtDisplayTest, ListShowsCellsIconsAlignmentAndHeaders)
{
    TestWindow test(kFormLayout);
    Open(test);
    const int list = test.Control("?LIST");
    // Icon numbers in the rows count from 1 in this list, so a cell with icon 1 shows its only
    // entry.
    test.window.SetIconList(list, { "~Yes3.ico" });
    test.window.SetRows(list, SampleRows());
    const auto* model = List(display, test)->model();

    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), QStringLiteral("Name 2"));
    // CellText counts rows and columns from 1 and the Qt model from 0, so both sides read the
    // amount of the first row.
    EXPECT_EQ(model->data(model->index(0, 2)).toString().toStdString(), test.window.CellText(list, 1, 3));
    // The Name column is 60R in the format, and R sets it to the right. The flag is tested with &
    // because the value may also hold a vertical alignment.
    EXPECT_TRUE(model->data(model->index(0, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_FALSE(model->data(model->index(0, 3), Qt::DecorationRole).value<QIcon>().isNull()) << "row 1 has icon 1";
    EXPECT_FALSE(model->data(model->index(1, 3), Qt::DecorationRole).isValid()) << "row 2 has no icon";
    EXPECT_FALSE(model->data(model->index(0, 3)).isValid()) << "an icon column shows no number";

    // An empty set of rows clears the list. The model pointer taken above is used again, so the
    // list has to keep its model when the rows change.
    test.window.SetRows(list, {});
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(QtDisplayTest, PositionsInDialogUnitsBecomePixelsFromTheFont)
{
    TestWindow test(kPositionedLayout);
    Open(test);
    const auto units = qtview::DialogUnits::ForFont(display.WindowWidget(test.window)->font());
    const QWidget* code = Widget(display, test, "?CODE");
    // Each number is converted separately, as the display does it; converting a sum such as 40 +
    // 60 could round to another pixel.
    EXPECT_EQ(code->geometry(), QRect(units.X(40), units.Y(8), units.X(60), units.Y(10)));
    EXPECT_EQ(display.WindowWidget(test.window)->size(), QSize(units.X(200), units.Y(100)));

    // Only the horizontal position changes, and the widget has to move at once, without a new
    // layout pass.
    test.window.SetProp(test.Control("?CODE"), Prop::XPos, Value(80));
    EXPECT_EQ(code->x(), units.X(80));
}

TEST_F(QtDisplayTest, PromptsWithoutPositionsSitBesideTheirFields)
{
    TestWindow test(kFormLayout);
    Open(test);
    // Geometry is settled only after the layout has run, so the window is resized and the pending
    // events are processed before positions are compared.
    display.WindowWidget(test.window)->adjustSize();
    QApplication::processEvents();
    const QWidget* prompt = Widget(display, test, "?NAMEPROMPT");
    const QWidget* entry = Widget(display, test, "?NAME");
    EXPECT_LT(prompt->geometry().right(), entry->geometry().left());
    // Centres less than one entry height apart count as the same row, which allows for a prompt
    // and an entry of different heights.
    EXPECT_LT(std::abs(prompt->geometry().center().y() - entry->geometry().center().y()), entry->height());
}

// A header-like form without positions: a field's lookup and the values it shows stay on its row, a long
// run of rows is set in two column pairs, a sheet without tab captions shows no empty tab, the closing
// buttons sit at the bottom right, and a form taller than the screen scrolls within it.
TEST_F(QtDisplayTest, AFormWithoutPositionsIsPlacedInAlignedRows)
{
    std::string layout = R"(window TESTHEADER "Header" font "MS Sans Serif" 8
prompt ?SUPPPROMPT "Bill To Supplier:"
entry ?SUPP use LOC:Supp picture @s10
button ?LOOKUP "..."
string ?SUPPNAME use LOC:SuppName
)";
    // Row 1 adds prompt ?P1 "Field 1:" and entry ?E1 bound to LOC:E1. With the supplier row above,
    // the eleven rows make twelve, enough for the form to be split into two column pairs.
    for (int row = 1; row <= 11; ++row) {
        const std::string at = std::to_string(row);
        layout += "prompt ?P" + at + " \"Field " + at + ":\"\nentry ?E" + at + " use LOC:E" + at + " picture @s12\n";
    }
    layout += R"(sheet ?TOTALS
  tab ?TOTALSTAB
    string ?GROSSCAPTION "Gross:"
    string ?GROSS use LOC:Gross
text ?NOTE use LOC:Note
button ?OK "OK" default
button ?CANCEL "Cancel"
)";
    TestWindow test(layout.c_str());
    Open(test);
    QWidget* window = display.WindowWidget(test.window);
    window->show();
    QApplication::processEvents();
    // Gives a control's rectangle in window coordinates. Controls can sit in different containers,
    // and their own geometry counts from their parent, so it could not be compared directly.
    auto at = [&](const char* name) {
        QWidget* widget = Widget(display, test, name);
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    };

    for (const char* beside : { "?LOOKUP", "?SUPPNAME" }) {
        EXPECT_LT(std::abs(at(beside).center().y() - at("?SUPP").center().y()), at("?SUPP").height()) << beside;
        EXPECT_GT(at(beside).left(), at("?SUPP").right()) << beside;
    }
    EXPECT_LT(at("?SUPP").width(), window->width() / 2) << "a field is as wide as its picture";
    EXPECT_EQ(at("?P1").left(), at("?SUPPPROMPT").left()) << "prompts in one column";
    EXPECT_EQ(at("?E1").left(), at("?SUPP").left()) << "fields in the next";
    // ?P7 is the eighth of the twelve rows, past the middle, so it has to stand in the second
    // column pair.
    EXPECT_GT(at("?P7").left(), at("?E1").right()) << "the second half of a long form stands beside the first";
    EXPECT_FALSE(Widget(display, test, "?TOTALS")->findChild<QTabBar*>()->isVisible());
    EXPECT_GT(at("?OK").top(), at("?NOTE").bottom());
    EXPECT_GT(at("?CANCEL").left(), at("?OK").right());
    // The 30 pixels leave room for margins, whose size depends on the style.
    EXPECT_GT(at("?CANCEL").right(), window->width() - 30) << "the closing buttons at the right";
    // The available geometry leaves out what the desktop keeps for itself, such as a task bar, so
    // it is stricter than the full screen size.
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->height(), screen.height());
    EXPECT_LE(window->width(), screen.width());
}

// A placed prompt whose caption outgrows its size (a translation) takes room from the field beside it, which
// keeps its right edge; nothing covers anything.
TEST_F(QtDisplayTest, APlacedCaptionTooLongForItsSizeTakesRoomFromTheFieldBesideIt)
{
    // The prompt ends at 4 + 30 = 34 units and the list starts at 36. Two units are too little for
    // the long caption, so the left edge of the list has to give way.
    TestWindow test(R"(window TESTPLACED "Placed" size 200,40 font "MS Sans Serif" 8
prompt ?P "Urutkan Menurut Kolom:" at 4,8 size 30,10
droplist ?SORT use LOC:Sort from "Tanggal|#D" at 36,8 size 120,10
)");
    Open(test);
    auto* prompt = WidgetOf<QLabel>(test, "?P");
    const QWidget* sort = Widget(display, test, "?SORT");
    const auto units = qtview::DialogUnits::ForFont(display.WindowWidget(test.window)->font());

    EXPECT_GE(prompt->width(), prompt->fontMetrics().horizontalAdvance(prompt->text()));
    EXPECT_LT(prompt->geometry().right(), sort->geometry().left());
    // QRect::right() is left + width - 1, hence the -1: a list from pixel 72 with width 240 ends
    // at 311. The two numbers are converted separately, as for a placed control.
    EXPECT_EQ(sort->geometry().right(), units.X(36) + units.X(120) - 1);
    EXPECT_EQ(prompt->x(), units.X(4)) << "the position stays";
}

TEST_F(QtDisplayTest, NestedWindowIsModalOverItsCaller)
{
    // The order matters: the window opened second becomes the child of the first. At the end the
    // nested one, declared last, is destroyed first and so closes before its caller.
    TestWindow caller(kFormLayout);
    TestWindow nested(kPositionedLayout);
    Open(caller);
    Open(nested);
    QWidget* top = display.WindowWidget(nested.window);
    EXPECT_EQ(top->parentWidget(), display.WindowWidget(caller.window));
    EXPECT_EQ(top->windowModality(), Qt::ApplicationModal);

    nested.window.Close();
    // A closed window has no widget any more, and closing it must leave the caller's widget in
    // place.
    EXPECT_EQ(display.WindowWidget(nested.window), nullptr);
    EXPECT_NE(display.WindowWidget(caller.window), nullptr);
}

TEST_F(QtDisplayTest, WithoutAnOperatorAWaitingWindowClosesAndBoxesGetTheirEscapeAnswer)
{
    TestWindow test(kFormLayout);
    Open(test);
    // Ask returns at once with the answer Escape would give, here No, and keeps the box in
    // Messages so that a test can read what was asked.
    EXPECT_EQ(display.Ask(MessageBox::Question("Delete it?", "Question")), Button::No);
    ASSERT_EQ(display.Messages().size(), 1U);
    EXPECT_EQ(display.Messages().front().text, "Delete it?");

    // Nothing is pending, so waiting would never end; the display answers Close instead and
    // reports from then on that it is abandoning.
    EXPECT_EQ(display.NextAction(test.window).kind, OperatorAction::Kind::Close);
    EXPECT_TRUE(display.Abandoning());
}

TEST_F(QtDisplayTest, MessageBoxCarriesTextIconButtonsAndDefault)
{
    // The bar in the text separates lines, and the box shows it as a line break.
    MessageBox box { "First line|Second line", "Post Inventory Transaction", Icon::Question,
        Button::Yes | Button::No | Button::Cancel, Button::No };
    // Built without a parent, so no Qt object owns the dialog and the unique_ptr has to delete it.
    std::unique_ptr<QMessageBox> dialog(qtview::BuildMessageBox(box, nullptr));
    EXPECT_EQ(dialog->text(), QStringLiteral("First line\nSecond line"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Post Inventory Transaction"));
    EXPECT_EQ(dialog->icon(), QMessageBox::Question);
    EXPECT_EQ(dialog->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(dialog->defaultButton(), dialog->button(QMessageBox::No));
    // Default and escape are separate choices: Enter gives No, while Escape gives Cancel because
    // the box offers it.
    EXPECT_EQ(dialog->escapeButton(), dialog->button(QMessageBox::Cancel));

    box.title.clear();
    std::unique_ptr<QMessageBox> untitled(qtview::BuildMessageBox(box, nullptr));
    EXPECT_EQ(untitled->icon(), QMessageBox::NoIcon) << "a box without a title shows no icon";
}

TEST_F(QtDisplayTest, SnapshotDrawsTheFirstWaitingWindowThenEverythingCloses)
{
    TestWindow test(kListLayout);
    Open(test);
    const int list = test.Control("?LIST");
    test.window.SetIconList(list, { "~Yes3.ico", "~print.ico", "~wizcncl.ico" });
    std::vector<ListRow> rows;
    for (int at = 1; at <= 6; ++at) {
        // Thirteen cells for the thirteen columns, but icon numbers only for the first four, which
        // are the icon columns. The amount of row 1 is 1250000000 units at 4 decimals, or 125,000;
        // the LL is needed because row 2 already passes the 32-bit range.
        rows.push_back(ListRow { { Value(0), Value(at % 2), Value(0), Value(at > 2 ? 1 : 0), Value("PTA"), Value("JKT"),
                                     Value(Date::FromYmd(2026, 12, at)), Value("RCV-" + std::to_string(1000 + at)),
                                     Value("DO-" + std::to_string(at)), Value(""), Value("PT Sumber Makmur"),
                                     Value("IDR"), Value(Decimal::FromUnits(1250000000LL * at, 4)) },
            { 0, at % 2, 0, at > 2 ? 1 : 0 }, at });
    }
    test.window.SetRows(list, rows);
    test.window.SetSelection(list, 1);
    // This drop list has a column format and no fixed choices, so its entries are given as rows,
    // like those of a list.
    test.window.SetRows(test.Control("?SORTLIST"), { ListRow { { Value("Date") }, {}, 1 } });
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "host_qt_list_window.png").string();
    // A picture left by an earlier run would satisfy the checks below even if nothing had been
    // drawn this time.
    std::filesystem::remove(path);
    // Only asks for the picture; it is drawn when the window first waits, so this has to come
    // before NextAction.
    display.SnapshotFirstWaitingWindow(path);

    EXPECT_EQ(display.NextAction(test.window).kind, OperatorAction::Kind::Close);

    EXPECT_TRUE(display.SnapshotTaken()) << display.SnapshotError();
    EXPECT_TRUE(display.Abandoning());
    const QImage picture(QString::fromStdString(path));
    // Stops here if the file is missing or unreadable, since a null image would only report a
    // width of 0 next.
    ASSERT_FALSE(picture.isNull()) << path;
    // The window is 537 units wide and its pixel width depends on the font, so only a lower bound
    // is checked.
    EXPECT_GT(picture.width(), 400);
    std::cout << "list window drawn into " << path << '\n';
}

} // namespace
} // namespace tv
