/*
 * Tests the file dialog against a display that answers from a script, and the reading of mask
 * texts without any display. A DisplayScope makes the script current, which is where Ask looks
 * when it is given no window. Finished then shows whether every scripted answer was used.
 */
#include "platform/ui/display.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/report/select_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv {
namespace {

TEST(SelectFile, TheScriptedOperatorChoosesAFile)
{
    ScriptedDisplay display;
    display.ChooseFile("/data/lots.csv");
    DisplayScope scope(display);

    SelectFileClass dialog;
    dialog.Init();
    ASSERT_TRUE(dialog.AddMask("Csv Files", "*.csv"));
    EXPECT_EQ(dialog.Ask(), std::optional<std::string>("/data/lots.csv"));
    EXPECT_TRUE(display.Finished()) << display.Account();
    const auto& transcript = display.TranscriptText();
    EXPECT_NE(transcript.find("masks \"Csv Files|*.csv\""), std::string::npos) << transcript;
}

TEST(SelectFile, CancelAnswersNothingAndRunFileDialogKeepsTheName)
{
    ScriptedDisplay display;
    // The answers are used in order: the first dialog is cancelled, the second gets b.csv.
    display.CancelFile().ChooseFile("b.csv");
    DisplayScope scope(display);

    std::string file = "a.csv";
    EXPECT_FALSE(RunFileDialog("Upload", file, "CSV files|*.csv|All files|*.*"));
    EXPECT_EQ(file, "a.csv");
    EXPECT_TRUE(RunFileDialog("Upload", file, "CSV files|*.csv|All files|*.*"));
    EXPECT_EQ(file, "b.csv");
    EXPECT_TRUE(display.Finished()) << display.Account();
}

TEST(SelectFile, WithoutADisplayNothingIsChosen)
{
    // With no DisplayScope there is no display to ask, and the error text tells this from a
    // cancel.
    SelectFileClass dialog;
    EXPECT_EQ(dialog.Ask(), std::nullopt);
    EXPECT_FALSE(dialog.LastError().empty());
}

struct MaskCase {
    const char* masks;
    bool accepted;
    const char* kept; // the masks as the dialog then shows them
};

class MaskText : public ::testing::TestWithParam<MaskCase> { };

TEST_P(MaskText, IsReadInPairs)
{
    SelectFileClass dialog;
    // Gives the dialog a known mask first, so a refused text must leave "Old|*.old" and not an
    // empty list.
    ASSERT_TRUE(dialog.SetMasks("Old|*.old"));
    EXPECT_EQ(dialog.SetMasks(GetParam().masks), GetParam().accepted) << dialog.LastError();
    EXPECT_EQ(dialog.MaskText(), GetParam().kept);
}

// "Csv Files|*.csv|All files" splits into three parts and fails as odd; "Csv Files| " has two, but
// the pattern is blank.
INSTANTIATE_TEST_SUITE_P(Masks, MaskText,
    ::testing::Values(MaskCase { "CSV files|*.csv|All files|*.*", true, "CSV files|*.csv|All files|*.*" },
        MaskCase { "Csv Files|*.csv", true, "Csv Files|*.csv" }, MaskCase { "Csv Files", false, "Old|*.old" },
        MaskCase { "Csv Files|*.csv|All files", false, "Old|*.old" }, MaskCase { "Csv Files| ", false, "Old|*.old" }));

} // namespace
} // namespace tv
