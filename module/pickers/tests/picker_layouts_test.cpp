/*
 * Compares the layout sources of the pickers with the tables their code works from, without a
 * database or an open window. The parameterized tests run once for each member of AllPickers: they
 * parse the layout the member names and check its title, control numbers and list columns. A last
 * test looks at the buttons of a single layout.
 */
#include "module/pickers/picker_members.h"
#include "module/pickers/tests/picker_fixture.h"

#include <algorithm>

namespace tv::testing {
namespace {

using pickers::PickerMember;

class PickerLayout : public ::testing::TestWithParam<const PickerMember*> { };

TEST_P(PickerLayout, NumbersTheControlsAsItsMemberDrivesThem)
{
    const PickerMember& member = *GetParam();
    const Layout layout = LoadPickerLayout(std::string(member.resource));
    EXPECT_EQ(layout.window.title, member.title);
    // A control's number is its position in the layout, from 1, so number 7 is controls[6]. Zero
    // or a number past the end gives "(none)", which fails the comparison instead of reading
    // outside the vector.
    const auto name_of = [&](int number) {
        return number >= 1 && static_cast<std::size_t>(number) <= layout.controls.size()
            ? layout.controls[static_cast<std::size_t>(number - 1)].name
            : std::string("(none)");
    };
    const auto& controls = member.controls;
    EXPECT_EQ(name_of(controls.locator), "?LOCATOR");
    EXPECT_EQ(name_of(controls.locator_clear), "?BUTTONLOCATORCLEAR");
    EXPECT_EQ(name_of(controls.search_prompt), "?SEARCHPROMPT");
    EXPECT_EQ(name_of(controls.sort_list), "?SORTLIST");
    EXPECT_EQ(name_of(controls.sort_button), "?SORTBUTTON");
    EXPECT_EQ(name_of(controls.list), "?LIST");
    EXPECT_EQ(name_of(controls.select), "?SELECT");
    EXPECT_EQ(name_of(controls.close), "?EXIT");
}

TEST_P(PickerLayout, HasAColumnForEveryShownFieldAndFourPlacesForQuantities)
{
    const PickerMember& member = *GetParam();
    const Layout layout = LoadPickerLayout(std::string(member.resource));
    const ControlDef* list = layout.Find("?LIST");
    ASSERT_NE(list, nullptr);
    // The highest column number counts, not the number of entries: entries for columns 1, 2 and 4
    // would require four list columns.
    int shown = 0;
    for (const auto& column : member.columns) {
        shown = std::max(shown, column.column);
    }
    EXPECT_EQ(static_cast<int>(list->columns.size()), shown);
    for (const int column : member.quantity_columns) {
        // The bound is checked fatally because the next line indexes with it; column 7 reads
        // columns[6].
        ASSERT_LE(static_cast<std::size_t>(column), list->columns.size());
        EXPECT_EQ(list->columns[static_cast<std::size_t>(column - 1)].picture, "@n-25.4") << "column " << column;
    }
}

// The procedure name becomes part of the test name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Members, PickerLayout,
    ::testing::ValuesIn(pickers::AllPickers().begin(), pickers::AllPickers().end()),
    [](const ::testing::TestParamInfo<const PickerMember*>& param) { return std::string(param.param->procedure); });

TEST(PickerLayouts, HideTheReceiptPickersDeadUpdateButtons)
{
    const Layout layout = LoadPickerLayout("talvo012");
    for (const char* name : { "?INSERT", "?CHANGE", "?DELETE", "?SELECT" }) {
        const ControlDef* button = layout.Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->hidden) << name;
    }
}

} // namespace
} // namespace tv::testing
