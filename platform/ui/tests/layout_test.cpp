/*
 * Checks that layout text becomes a window and a flat, numbered list of controls, and that
 * malformed text is refused with a LayoutError naming the source, the line and the problem. Most
 * tests load embedded resources by base name through LoadLayout; the later ones hand inline text
 * to ParseLayout, so that input and expected result stand side by side. Nesting is written as
 * indentation and comes out as a control's parent number, with 0 for none. The expected numbers,
 * sizes and texts mirror the embedded layouts, so inserting a control into one of them shifts the
 * numbers asserted here.
 */
#include "platform/ui/layout.h"
#include "platform/ui/resources.h"
#include "platform/ui/ui_error.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(LayoutResources, EmbeddedLayoutsAreRegisteredByBaseName)
{
    const auto names = ResourceNames();
    for (const char* name : { "uilist", "uiform", "uipicker" }) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    EXPECT_FALSE(RegisterResource("uilist", "window X")) << "a second registration must not replace the first";
}

// The expected bytes are ones that embedding can easily spoil: doubled quotes, a backslash, the )"
// that would end a plain raw string literal, a tab, a two-byte UTF-8 letter, a CRLF next to a bare
// LF, and an end without newline. In the literal, \xbc stops before the l because l is no hex
// digit.
TEST(LayoutResources, EmbeddingKeepsEveryByte)
{
    EXPECT_EQ(FindResource("embedded_bytes"),
        std::optional<std::string>(
            "Quotes \"\" and \\ backslash )\" raw-end\n\tTab and M\xc3\xbcller\r\nlast line without newline"));
}

TEST(LayoutResources, MissingResourceIsALayoutError)
{
    EXPECT_THROW(LoadLayout("talvo999"), LayoutError);
}

// Numbers start at 1 and follow the order of the layout, a nested control taking the next number
// just like a top-level one: the sheet ?SHEET1 is 7, its tab ?TAB1 is 8 and the tab's ?LIST is 9.
TEST(Layout, ListWindowNumbersControlsInLayoutOrderIncludingNestedOnes)
{
    const auto layout = LoadLayout("uilist");
    EXPECT_EQ(layout.resource, "uilist");
    EXPECT_EQ(layout.window.name, "P1$BROWSEWINDOW");
    EXPECT_EQ(layout.window.title, "Receiving");
    ASSERT_EQ(layout.controls.size(), 18U);
    // This is a sample: a jump, such as from 1 to 3, stands for a control that is numbered but not
    // listed here.
    const std::vector<std::pair<std::string, int>> expected { { "?SEARCHPROMPT", 1 }, { "?LOCATOR", 3 },
        { "?SORTLIST", 5 }, { "?SHEET1", 7 }, { "?TAB1", 8 }, { "?LIST", 9 }, { "?INSERT", 10 }, { "?DELETE", 12 },
        { "?SELECT", 13 }, { "?APPROVE", 15 }, { "?GROUP1", 16 }, { "?PRINT", 17 }, { "?EXIT", 18 } };
    for (const auto& [name, number] : expected) {
        const auto* definition = layout.Find(name);
        // Find returns null for an unknown name, so the test has to stop here before the pointer
        // is used.
        ASSERT_NE(definition, nullptr) << name;
        EXPECT_EQ(definition->number, number) << name;
    }
    EXPECT_EQ(layout.Find("?tab1")->parent, 7) << "lookup ignores case; a tab belongs to its sheet";
    // The parent is the innermost container: the tab (8), not the sheet around it (7).
    EXPECT_EQ(layout.Find("?LIST")->parent, 8);
    EXPECT_EQ(layout.Find("?INSERT")->parent, 8);
    EXPECT_EQ(layout.Find("?PRINT")->parent, 16);
    EXPECT_EQ(layout.Find("?PREVIEW")->parent, 0);
    EXPECT_EQ(layout.Find("?LIST")->columns.size(), 17U);
    EXPECT_EQ(layout.Find("?SORTBUTTON")->tip, "Click again for reverse sorting,\nwithout changing the sort by.");
    EXPECT_TRUE(layout.Find("?SELECT")->hidden);
    // The accelerator is reported in upper case, and 0 means that the control has none.
    EXPECT_EQ(layout.Find("?PREVIEW")->Accelerator(), 'V');
    EXPECT_EQ(layout.Find("?EXIT")->Accelerator(), 'X');
    EXPECT_EQ(layout.Find("?INSERT")->Accelerator(), 0);
    EXPECT_EQ(layout.Find("?NOSUCH"), nullptr);
}

TEST(Layout, PickerKeepsPositionsInDialogUnits)
{
    const auto layout = LoadLayout("uipicker");
    EXPECT_EQ(layout.window.width, 537);
    EXPECT_EQ(layout.window.height, 211);
    EXPECT_EQ(layout.window.font, "MS Sans Serif");
    EXPECT_EQ(layout.window.font_size, 8);
    EXPECT_TRUE(layout.window.centred);
    const auto* list = layout.Find("?LIST");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->number, 7);
    EXPECT_EQ(list->x, 3);
    EXPECT_EQ(list->y, 24);
    EXPECT_EQ(list->width, 530);
    EXPECT_EQ(list->height, 161);
    EXPECT_EQ(list->tip, "Browsing Records");
    const auto* prompt = layout.Find("?NQVSORTPROMPT");
    EXPECT_EQ(prompt->x, 353);
    // A control can have a position without a stated width; the width then holds the marker
    // kDefaultSize instead of a measured size.
    EXPECT_EQ(prompt->width, kDefaultSize);
    const auto* clear = layout.Find("?BUTTONLOCATORCLEAR");
    // An icon button keeps its file name in icon, and its text stays empty.
    EXPECT_EQ(clear->icon, "CLEAR.GIF");
    EXPECT_EQ(clear->text, "");
    EXPECT_EQ(layout.Find("?LOCATOR")->picture, "@s25");
}

TEST(Layout, FormHoldsOptionsChecksAndTabs)
{
    const auto layout = LoadLayout("uiform");
    const auto* option = layout.Find("?INT4:TAXCALC");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->kind, ControlKind::Option);
    EXPECT_EQ(option->parent, layout.Find("?GROUPTAXCALC")->number);
    // The radios of an option are kept as its items, in layout order and indexed from 0.
    ASSERT_EQ(option->items.size(), 3U);
    EXPECT_EQ(option->items[1].text, "Include");
    // An item's value is separate from the text shown, here "I" for "Include".
    EXPECT_EQ(option->items[1].value, "I");
    EXPECT_EQ(option->items[2].text, "No Tax Calculation");
    EXPECT_EQ(layout.Find("?INT4:INVDISCCHANGED")->true_value, "1");
    EXPECT_EQ(layout.Find("?INT4:INVDISCCHANGED")->text, "Change Invoice Discount");
    EXPECT_EQ(layout.Find("?TAB:3")->parent, layout.Find("?CURRENTTAB")->number);
    EXPECT_EQ(layout.Find("?INT4:XRPERIOD:2")->parent, layout.Find("?GROUP1")->number);
    EXPECT_TRUE(layout.Find("?INT4:XRPERIOD:2")->read_only);
    EXPECT_TRUE(layout.Find("?INT4:XRPERIOD:2")->skip);
    EXPECT_TRUE(layout.Find("?INT4:SUPPID")->required);
    EXPECT_TRUE(layout.Find("?OK")->is_default);
    EXPECT_EQ(layout.Find("?LIST")->parent, 0) << "a line back at the margin leaves the sheet";
    // The use variable keeps its mixed case, although control names are looked up without regard
    // to case.
    EXPECT_EQ(layout.Find("?INT4:TRDATE")->use, "INT4:TrDate");
}

TEST(Layout, TextsStayAsWritten)
{
    // Inside a quoted text, two quotes stand for one, so "Say ""hi""" in the layout gives Say
    // "hi". Ampersand, pipe and backslash pass through unchanged, and the two strings after tip
    // are joined with a newline. The resource name is the source name without its extension.
    const auto layout = ParseLayout("window W \"Say \"\"hi\"\"\"\n"
                                    "button ?B \"Pre&view | .\\in.ini\" tip \"one\" \"two\"\n",
        "inline.layout");
    EXPECT_EQ(layout.window.title, "Say \"hi\"");
    EXPECT_EQ(layout.controls.at(0).text, "Pre&view | .\\in.ini");
    EXPECT_EQ(layout.controls.at(0).tip, "one\ntwo");
    EXPECT_EQ(layout.resource, "inline");
}

struct BadLayout {
    // Becomes the suffix of the generated test name, so it must be unique in the suite and consist
    // of letters, digits and underscores.
    std::string name;
    std::string text;
    // Counted from 1, with blank and comment lines included.
    int line;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadLayout; without it a failing case would be printed as raw bytes.
void PrintTo(const BadLayout& value, std::ostream* out)
{
    *out << value.name;
}

class LayoutErrors : public ::testing::TestWithParam<BadLayout> { };

TEST_P(LayoutErrors, NameFileLineAndProblem)
{
    try {
        ParseLayout(GetParam().text, "bad.layout");
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below doesn't see it. An exception of another type isn't caught here either and fails
        // the test.
        FAIL() << "loaded";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.Source(), "bad.layout");
        EXPECT_EQ(error.Line(), GetParam().line) << error.what();
        const std::string what = error.what();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix check: what() must begin with, for example, "bad.layout:4: ".
        EXPECT_EQ(what.rfind("bad.layout:" + std::to_string(GetParam().line) + ": ", 0), 0U) << what;
        // The message needs to be only a part of the text, so a case can give just its telling
        // words.
        EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
    }
}

constexpr const char* kWin = "window W \"T\"\n";

INSTANTIATE_TEST_SUITE_P(Malformed, LayoutErrors,
    ::testing::Values(
        BadLayout { "duplicate_control", std::string(kWin) + "button ?OK \"OK\"\n# comment\nbutton ?ok \"Again\"\n", 4,
            "control ?ok is already declared on line 2" },
        BadLayout {
            "unknown_attribute", std::string(kWin) + "\nentry ?A colour red\n", 3, "unknown attribute 'colour'" },
        BadLayout { "unknown_kind", std::string(kWin) + "knob ?A\n", 2, "unknown control kind 'knob'" },
        BadLayout { "missing_name", std::string(kWin) + "button \"OK\"\n", 2, "a button needs its ?-name" },
        BadLayout { "tab_outside_sheet", std::string(kWin) + "tab ?T \"General\"\n", 2,
            "a tab must be indented under a sheet" },
        BadLayout { "sheet_holds_tabs", std::string(kWin) + "sheet ?S\n  button ?B\n", 3, "a sheet holds tabs only" },
        BadLayout { "button_holds_nothing", std::string(kWin) + "button ?B\n  entry ?E\n", 3, "cannot hold controls" },
        BadLayout { "radio_outside_option", std::string(kWin) + "group ?G\n  radio \"A\"\n", 3,
            "a radio must be indented under an option" },
        BadLayout { "unterminated_text", std::string(kWin) + "prompt ?P \"Search:\n", 2, "unterminated text" },
        BadLayout { "bad_list_format", std::string(kWin) + "list ?L format \"10X\"\n", 2, "expected alignment" },
        BadLayout {
            "format_on_button", std::string(kWin) + "button ?B format \"10L\"\n", 2, "a button has no list format" },
        BadLayout { "bad_picture", std::string(kWin) + "entry ?E use A picture @q7\n", 2, "picture @q7: " },
        BadLayout { "bad_column_picture", std::string(kWin) + "list ?L format \"10L(2)|~A~@z9@\"\n", 2,
            "picture @z9 of column 1: " },
        BadLayout { "attribute_twice", std::string(kWin) + "entry ?E use A use B\n", 2, "'use' given twice" },
        BadLayout { "bad_position", std::string(kWin) + "entry ?E at 3\n", 2, "expected two numbers a,b for at" },
        BadLayout { "bad_number", std::string(kWin) + "entry ?E size 10,x\n", 2, "expected a number for height" },
        BadLayout { "tab_indentation", std::string(kWin) + "group ?G\n\tentry ?E\n", 3, "tab character" },
        BadLayout { "indented_top_line", std::string(kWin) + "  entry ?E\n", 2, "indented line without a container" },
        BadLayout { "first_line_not_window", "entry ?E\n", 1, "the first line must be the window" },
        BadLayout { "second_window", std::string(kWin) + "window X\n", 2, "a layout holds one window" },
        BadLayout { "empty_layout", "# nothing\n", 2, "no window line" }),
    [](const auto& test_info) { return test_info.param.name; });

} // namespace
} // namespace tv
