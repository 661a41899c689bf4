/*
 * Checks how windows read and write properties, by name and by number, on controls, list columns
 * and the window itself, which is control 0. Hidden and disabled flags are kept per control, while
 * being visible or enabled also depends on the containers around it. Unknown numbers, misplaced
 * properties and columns outside the list raise UiError in reading as well as writing. Tests that
 * look at the transcript open the window on a ScriptedDisplay before the change, so that the
 * display is told of it.
 */
#include "platform/ui/field_binding.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/ui_error.h"
#include "platform/ui/window.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace tv {
namespace {

// A container and a child whose own state is set first, then the container toggles and comes back.
struct CascadeCase {
    std::string name;
    std::string container;
    std::string child;
    // Either Hidden or Disabled: Effective treats every other property as Disabled.
    Prop prop;
    bool child_own; // the child's own state before the container changes
};

void PrintTo(const CascadeCase& value, std::ostream* out)
{
    *out << value.name;
}

class PropertyCascade : public ::testing::TestWithParam<CascadeCase> {
protected:
    // Asks for the state with the containers taken into account, whereas GetProp returns the
    // control's own flag.
    static bool Effective(const Window& window, int control, Prop prop)
    {
        return prop == Prop::Hidden ? !window.IsVisible(control) : !window.IsEnabled(control);
    }
};

TEST_P(PropertyCascade, ChildFollowsItsContainerAndKeepsItsOwnState)
{
    const auto& param = GetParam();
    auto window = Window::FromResource("uiform");
    const int container = window.Control(param.container);
    const int child = window.Control(param.child);
    window.SetProp(child, param.prop, param.child_own);

    window.SetProp(container, param.prop, 1);
    EXPECT_TRUE(Effective(window, child, param.prop));
    EXPECT_EQ(window.GetProp(child, param.prop).ToInt(), param.child_own ? 1 : 0)
        << "the container's state does not overwrite the child's own";

    // Releasing the container must not reveal or enable a child that was hidden or disabled
    // itself: with child_own true it stays so, with false it comes back.
    window.SetProp(container, param.prop, 0);
    EXPECT_EQ(Effective(window, child, param.prop), param.child_own);
}

// In hide_tab_reaches_nested_group the state passes through two levels, from ?TAB:3 to ?GROUP1 to
// ?LOC:STDRATECOM.
INSTANTIATE_TEST_SUITE_P(GroupsTabsSheets, PropertyCascade,
    ::testing::Values(CascadeCase { "hide_group", "?GROUP1", "?LOC:STDRATECOM", Prop::Hidden, false },
        CascadeCase { "hide_group_child_hidden_itself", "?GROUP1", "?LOC:STDRATECOM", Prop::Hidden, true },
        CascadeCase { "hide_tab_reaches_nested_group", "?TAB:3", "?LOC:STDRATECOM", Prop::Hidden, false },
        CascadeCase { "hide_sheet", "?CURRENTTAB", "?INT4:TRDATE", Prop::Hidden, false },
        CascadeCase { "disable_group_with_option", "?GROUPTAXCALC", "?INT4:TAXCALC", Prop::Disabled, false },
        CascadeCase { "disable_tab", "?TAB:1", "?INT4:SUPPID", Prop::Disabled, false },
        CascadeCase { "disable_tab_child_disabled_itself", "?TAB:1", "?INT4:SUPPID", Prop::Disabled, true }),
    [](const auto& test_info) { return test_info.param.name; });

TEST(WindowProps, HidingAGroupReportsEveryControlInsideIt)
{
    ScriptedDisplay display;
    auto window = Window::FromResource("uiform");
    window.Open(display);
    window.Hide(window.Control("?TAB:3"));
    const auto& transcript = display.Transcript();
    for (const char* name : { "?TAB:3", "?GROUP1", "?INT4:XRPERIOD:2", "?LOC:STDRATECOM" }) {
        const auto mentioned = std::any_of(transcript.begin(), transcript.end(), [&](const std::string& line) {
            // The added " (" marks the end of the name, so ?GROUP1 would not match a longer name
            // that starts the same way.
            return line.find(std::string(name) + " (") != std::string::npos
                && line.find("hidden (7C65h)") != std::string::npos;
        });
        EXPECT_TRUE(mentioned) << name << "\n" << display.TranscriptText();
    }
    window.Close();
}

TEST(WindowProps, UnknownPropertyNumberFailsLoudly)
{
    auto window = Window::FromResource("uiform");
    // Written as a try block because the message is checked too: it has to give the rejected
    // number in hexadecimal. Control 1 exists, so the property is what fails.
    try {
        window.SetProp(1, 0x7C99, 1);
        FAIL() << "set an unknown property";
    } catch (const UiError& error) {
        EXPECT_NE(std::string(error.what()).find("7C99h"), std::string::npos) << error.what();
    }
    EXPECT_THROW(window.GetProp(1, 0x1234), UiError);
    // An enum value made by a cast has to pass the same check as a plain number.
    EXPECT_THROW(window.GetProp(1, static_cast<Prop>(0x7C98)), UiError);
}

struct MisplacedProp {
    std::string name;
    std::string control; // "" for the window
    Prop prop;
    // Column number counted from 1; 0 where no column is addressed.
    int index;
};

void PrintTo(const MisplacedProp& value, std::ostream* out)
{
    *out << value.name;
}

class MisplacedProperty : public ::testing::TestWithParam<MisplacedProp> { };

TEST_P(MisplacedProperty, IsRefused)
{
    auto window = Window::FromResource("uiform");
    const int control = GetParam().control.empty() ? 0 : window.Control(GetParam().control);
    EXPECT_THROW(window.SetProp(control, GetParam().prop, 1, GetParam().index), UiError);
    EXPECT_THROW(window.GetProp(control, GetParam().prop, GetParam().index), UiError);
}

// The list has two columns, so 0 and 3 are the nearest numbers outside its range.
INSTANTIATE_TEST_SUITE_P(Targets, MisplacedProperty,
    ::testing::Values(MisplacedProp { "disable_the_window", "", Prop::Disabled, 0 },
        MisplacedProp { "accept_all_on_a_control", "?OK", Prop::AcceptAll, 0 },
        MisplacedProp { "column_of_a_button", "?OK", Prop::ColumnWidth, 1 },
        MisplacedProp { "column_zero", "?LIST", Prop::ColumnWidth, 0 },
        MisplacedProp { "column_past_the_end", "?LIST", Prop::ColumnPicture, 3 },
        MisplacedProp { "tick_a_button", "?OK", Prop::Checked, 0 },
        MisplacedProp { "select_in_an_entry", "?INT4:SUPPID", Prop::Selected, 0 }),
    [](const auto& test_info) { return test_info.param.name; });

TEST(WindowProps, NoSuchControlNumber)
{
    auto window = Window::FromResource("uiform");
    EXPECT_THROW(window.SetProp(window.ControlCount() + 1, Prop::Hidden, 1), UiError);
    // Control throws for an unknown name, while Find returns 0, the number that elsewhere means
    // the window; callers of Find have to test for it.
    EXPECT_THROW(window.Control("?NOSUCH"), UiError);
    EXPECT_EQ(window.Find("?nosuch"), 0);
    EXPECT_THROW(window.Hide(5, 3), UiError);
}

TEST(WindowProps, ColumnWidthAndPictureByColumn)
{
    auto window = Window::FromResource("uiform");
    const int list = window.Control("?LIST");
    // 0x7E04 is the number of ColumnWidth, so this reads the width the layout gave column 2.
    EXPECT_EQ(window.GetProp(list, 0x7E04, 2).ToInt(), 63);
    // A width of 0 is accepted and stored; column 1 keeps its 24.
    window.SetProp(list, Prop::ColumnWidth, 0, 2);
    window.SetProp(list, Prop::ColumnPicture, "@n-25.4", 1);
    EXPECT_EQ(window.GetProp(list, Prop::ColumnWidth, 2).ToInt(), 0);
    EXPECT_EQ(window.GetProp(list, Prop::ColumnWidth, 1).ToInt(), 24);
    EXPECT_EQ(window.GetProp(list, Prop::ColumnPicture, 1).ToText(), "@n-25.4");
    // 12345 units at scale 1 is 1234.5; the picture set above shows it with four decimals.
    window.SetRows(list, { ListRow { { Value(Decimal::FromUnits(12345, 1)), Value("ITEM-1") }, {}, 7 } });
    EXPECT_EQ(window.CellText(list, 1, 1), "1,234.5000");
    EXPECT_EQ(window.CellText(list, 1, 2), "ITEM-1");
}

TEST(WindowProps, ColumnHeaderChangesOnlyItsColumnAndTellsTheDisplay)
{
    ScriptedDisplay display;
    auto window = Window::FromResource("uiform");
    const int list = window.Control("?LIST");
    EXPECT_EQ(window.ColumnHeader(list, 2), "Item ID");
    window.Open(display);
    window.SetColumnHeader(list, 2, "Kode Barang");
    // Repeats the same heading so that the count below can prove one report: the second call finds
    // nothing changed.
    window.SetColumnHeader(list, 2, "Kode Barang");
    EXPECT_EQ(window.ColumnHeader(list, 2), "Kode Barang");
    // Columns is indexed from 0, so [1] is column 2.
    EXPECT_EQ(window.Columns(list)[1].header, "Kode Barang") << "displays read the heading from the columns";
    EXPECT_EQ(window.ColumnHeader(list, 1), "No");
    EXPECT_EQ(window.GetProp(list, Prop::ColumnWidth, 2).ToInt(), 63) << "the width stays as it was";
    const auto& transcript = display.Transcript();
    const auto told = std::count_if(transcript.begin(), transcript.end(),
        [](const std::string& line) { return line.find("column 2 header = \"Kode Barang\"") != std::string::npos; });
    EXPECT_EQ(told, 1) << "an unchanged heading is not told again\n" << display.TranscriptText();
    window.SetColumnHeader(list, 1, "");
    EXPECT_EQ(window.ColumnHeader(list, 1), "") << "an empty heading is a heading too";
    window.Close();
}

TEST(WindowProps, ColumnHeaderOutsideTheColumnsIsRefused)
{
    auto window = Window::FromResource("uiform");
    const int list = window.Control("?LIST");
    const int ok = window.Control("?OK");
    // Columns 0 and 3 lie on either side of the list's two; the button has no columns, so even 1
    // is refused.
    for (const auto& [control, column] : { std::pair { list, 0 }, std::pair { list, 3 }, std::pair { ok, 1 } }) {
        EXPECT_THROW(window.SetColumnHeader(control, column, "X"), UiError) << control << " " << column;
        EXPECT_THROW((void)window.ColumnHeader(control, column), UiError) << control << " " << column;
    }
    EXPECT_EQ(window.ColumnHeader(list, 1), "No");
}

TEST(WindowProps, WindowPropertiesFromTheLayout)
{
    auto window = Window::FromResource("uiform");
    EXPECT_EQ(window.GetProp(0, Prop::Height).ToInt(), 260);
    EXPECT_EQ(window.GetProp(0, Prop::Text).ToText(), "Update the Receipt File");
    EXPECT_FALSE(window.GetProp(0, Prop::AcceptAll).IsTrue());
    // 0x7C9A addresses AcceptAll, as the read by name below confirms.
    window.SetProp(0, 0x7C9A, 1);
    EXPECT_TRUE(window.GetProp(0, Prop::AcceptAll).IsTrue());
    window.SetProp(0, Prop::SqlText, "select 1");
    EXPECT_EQ(window.GetProp(0, 0x7200).ToText(), "select 1");
    const int trdate = window.Control("?INT4:TRDATE");
    EXPECT_EQ(window.GetProp(trdate, Prop::XPos).ToInt(), 60);
    EXPECT_EQ(window.GetProp(trdate, Prop::Width).ToInt(), 52);
}

TEST(WindowProps, SelectedRowAndCheckedFollowTheModel)
{
    ValueMap values;
    values.Define("INT4:InvDiscChanged", 1);
    auto window = Window::FromResource("uiform");
    window.SetBinding(&values);
    const int check = window.Control("?INT4:INVDISCCHANGED");
    EXPECT_EQ(window.GetProp(check, Prop::Checked).ToInt(), 1);
    // 0x7A04 is Checked. Writing it changes the bound variable, which is also where the read above
    // got its 1.
    window.SetProp(check, 0x7A04, 0);
    EXPECT_EQ(values.Get("INT4:InvDiscChanged")->ToText(), "0");

    const int list = window.Control("?LIST");
    window.SetRows(list, std::vector<ListRow>(3));
    window.SetProp(list, Prop::Selected, 2);
    EXPECT_EQ(window.Selection(list), 2);
    EXPECT_THROW(window.SetProp(list, Prop::Selected, 4), UiError);
    // Row 2 was selected and one row is left, so the selection moves to 1; a direct request for a
    // missing row, as with 4 above, is refused instead.
    window.SetRows(list, std::vector<ListRow>(1));
    EXPECT_EQ(window.GetProp(list, 0x7C8F).ToInt(), 1) << "a shorter list keeps the selection inside it";
}

} // namespace
} // namespace tv
