// A window opened after the translator was given a group shows the translated texts.
#include "platform/ui/display.h"
#include "platform/ui/layout.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/tests/demo_database.h"
#include "platform/volre/framework/tests/reason_form.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/records.h"
#include "platform/volre/translator.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace tv::testing {
namespace {

using namespace framework;

// Encodes pairs as the byte group that AddTranslation reads: the pair count in two bytes, low byte
// first, then for each pair the original and the translation, each as one length byte followed by
// its characters without a terminator. The single pair OK/Oke becomes 1, 0, 2, 'O', 'K', 3, 'O',
// 'k', 'e'. A length has one byte, so a text may hold at most 255 characters.
std::vector<std::uint8_t> Group(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    std::vector<std::uint8_t> bytes { static_cast<std::uint8_t>(pairs.size() & 0xFF),
        static_cast<std::uint8_t>(pairs.size() >> 8) };
    for (const auto& [original, translation] : pairs) {
        for (const std::string* text : { &original, &translation }) {
            bytes.push_back(static_cast<std::uint8_t>(text->size()));
            bytes.insert(bytes.end(), text->begin(), text->end());
        }
    }
    return bytes;
}

// Texts copied out while the window is open, so a test can compare them after UpdateReason has
// returned.
struct Shown {
    std::string title;
    std::string description_prompt;
    std::string number_prompt;
    std::string ok;
    std::string cancel;
    std::string lookup;
    std::vector<std::string> kinds;
};

// Loads a translator with six pairs and hooks the form's opening to record what the window shows.
// It builds on the demo database because the form works on the ZVReason table.
class TranslationOnOpenTest : public DemoDatabase {
protected:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        translator.Init();
        // The originals are written without the accelerator mark, though the form's captions carry
        // one: "Cancel" has to match "&Cancel". "Number:" is left out on purpose, so that one
        // prompt has no translation.
        const auto group = Group({ { "Update Reason", "Ubah Alasan" }, { "Description:", "Keterangan:" },
            { "Cancel", "Batal" }, { "OK", "Oke" }, { "Shortage", "Kurang" }, { "Surplus", "Lebih" } });
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // translator that refused its group.
        ASSERT_TRUE(translator.AddTranslation(group.data(), group.size()).ok());
        // Only the address is handed over; the translator is a member of the fixture and so
        // outlives each run of the form.
        options.translator = &translator;
        options.on_open = [this](WindowManager& manager) {
            const Window& window = manager.GetWindow();
            shown.title = window.Title();
            shown.description_prompt = window.Text(window.Control("?ZVRS:DESCRIPTION:PROMPT"));
            shown.number_prompt = window.Text(window.Control("?ZVRS:NUMBER:PROMPT"));
            shown.ok = window.Text(window.Control("?OK"));
            shown.cancel = window.Text(window.Control("?CANCEL"));
            shown.lookup = window.Text(window.Control("?CALLLOOKUP"));
            const int kinds = window.Control("?ZVRS:KIND");
            // Rows and columns count from 1, so two entries are read as rows 1 and 2, column 1.
            for (int row = 1; row <= static_cast<int>(window.Rows(kinds).size()); ++row) {
                shown.kinds.push_back(window.CellText(kinds, row, 1));
            }
        };
    }

    void TearDown() override
    {
        translator.Kill();
        DemoDatabase::TearDown();
    }

    TranslatorClass translator;
    ReasonFormOptions options;
    ReasonFormLog log;
    Shown shown;
};

TEST_F(TranslationOnOpenTest, CaptionsPromptsButtonsAndEntriesAreTranslatedKeepingAccelerators)
{
    ScriptedDisplay display;
    // The script is queued before the procedure starts, because UpdateReason returns only when its
    // window has closed. Cancelling ends the insert without storing a row.
    display.Press("?CANCEL");
    RequestGlobal() = RequestInsert;
    {
        // Makes the scripted display the current one for this thread; WindowManager::Open throws a
        // UiError when it finds none. The block ends the scope before the checks.
        DisplayScope scope(display);
        UpdateReason(options, log);
    }
    EXPECT_TRUE(display.Finished()) << display.Account();
    EXPECT_EQ(shown.title, "Ubah Alasan");
    EXPECT_EQ(shown.description_prompt, "&Keterangan:") << "the accelerator stays with the translated prompt";
    EXPECT_EQ(shown.number_prompt, "&Number:") << "a text without a translation stays as it is";
    EXPECT_EQ(shown.ok, "&Oke");
    EXPECT_EQ(shown.cancel, "&Batal");
    // No pair exists for these dots, so the lookup button keeps its caption.
    EXPECT_EQ(shown.lookup, "...");
    EXPECT_EQ(shown.kinds, (std::vector<std::string> { "Kurang", "Lebih" }));
}

// Titles and captions that the procedure sets once the window is open are translated too; a caption
// set again in its translated form stays as it is.
TEST_F(TranslationOnOpenTest, CaptionsSetAfterOpeningAreTranslatedToo)
{
    std::string title;
    std::string button;
    std::string again;
    // Replaces the fixture's hook, so `shown` stays empty in this test and the locals take the
    // results.
    options.on_open = [&](WindowManager& manager) {
        Window& window = manager.GetWindow();
        window.SetTitle("Update Reason");
        // Translation goes by the text and not by the control: the OK button given "&Cancel" reads
        // back as "&Batal".
        window.SetText(window.Control("?OK"), "&Cancel");
        button = window.Text(window.Control("?OK"));
        // Writes back what was just read. "Batal" is not the original of any pair, so a second
        // pass finds nothing to replace.
        window.SetText(window.Control("?OK"), button);
        again = window.Text(window.Control("?OK"));
        title = window.Title();
    };
    ScriptedDisplay display;
    display.Press("?CANCEL");
    RequestGlobal() = RequestInsert;
    {
        DisplayScope scope(display);
        UpdateReason(options, log);
    }
    EXPECT_TRUE(display.Finished()) << display.Account();
    EXPECT_EQ(title, "Ubah Alasan");
    EXPECT_EQ(button, "&Batal");
    EXPECT_EQ(again, "&Batal");
}

TEST_F(TranslationOnOpenTest, TranslatedEntryStillStoresTheLayoutsValue)
{
    ASSERT_EQ(Access::ZVREASON.Open(), kErrorNone);
    // The fetch goes by the key fields in the buffer, so these are filled first. The row it finds
    // stays in ZVRS, and that is the record the change request then works on.
    ZVRS.Clear();
    ZVRS.Trans = 2;
    ZVRS.Number = 1;
    ASSERT_EQ(Access::ZVREASON.Fetch(ZVRS.KEY1), kErrorNone);
    ASSERT_EQ(Access::ZVREASON.Close(), kErrorNone);
    ScriptedDisplay display;
    // The entry is chosen by the text the operator sees, which is the translated one.
    display.ChooseEntry("?ZVRS:KIND", "Lebih").Press("?OK");
    RequestGlobal() = RequestChange;
    {
        DisplayScope scope(display);
        UpdateReason(options, log);
    }
    EXPECT_TRUE(display.Finished()) << display.Account();
    EXPECT_EQ(ResponseGlobal(), ResponseCompleted);
    // "Lebih" is the second entry, translated from "Surplus". The column receives the layout's
    // value 2, so rows written under different languages stay comparable.
    EXPECT_EQ(Text("SELECT Kind FROM ZVReason WHERE Trans = 2 AND Number = 1"), "2");
}

TEST_F(TranslationOnOpenTest, WindowWithoutTheTranslatorKeepsItsTexts)
{
    // The translator still holds its group here; without the option nothing connects it to the
    // window.
    options.translator = nullptr;
    ScriptedDisplay display;
    display.Press("?CANCEL");
    RequestGlobal() = RequestInsert;
    {
        DisplayScope scope(display);
        UpdateReason(options, log);
    }
    EXPECT_EQ(shown.title, "Update Reason");
    EXPECT_EQ(shown.cancel, "&Cancel");
    EXPECT_EQ(shown.kinds, (std::vector<std::string> { "Shortage", "Surplus" }));
}

// A column's heading stands between tildes in the format. The list covers a plain heading, one
// with blanks around it, one with an accelerator mark, two short ones and, in the sixth column,
// none at all.
constexpr const char* kListLayout = R"(window P1$BROWSEWINDOW "Select Order"
droplist ?SORTLIST format "160L(2)|M~Sort Text~@s40@"
list ?LIST format "70L(2)|M~Order No~@s15@45L(2)|M~ Date ~@d6-@40R(2)|M~&Qty~@n10.2@20L(2)|M~No~@s5@60L(2)|M~Remarks~@s40@30L(2)|M@s10@"
button ?EXIT "E&xit"
)";

// One expectation: the control's name with its leading question mark, the column counted from 1,
// and the heading expected there.
struct HeaderCase {
    const char* control;
    int column;
    const char* shown;
};

// Needs no database, since the headings are read from a window that is opened directly.
class ColumnHeadersOnOpen : public ::testing::TestWithParam<HeaderCase> {
protected:
    void SetUp() override
    {
        translator.Init();
        // "No" has an empty translation while "Remarks" has no pair, which are two different ways
        // for a heading to stay unchanged. "Order No" is looked up as a whole, so the pair for
        // "No" does not touch it.
        const auto group = Group({ { "Order No", "No Pesanan" }, { "Date", "Tanggal" }, { "Qty", "Jumlah" },
            { "No", "" }, { "Sort Text", "Teks Urut" } });
        ASSERT_TRUE(translator.AddTranslation(group.data(), group.size()).ok());
    }

    void TearDown() override { translator.Kill(); }

    TranslatorClass translator;
};

TEST_P(ColumnHeadersOnOpen, ShowTheTranslationAsOtherTextsDo)
{
    Window window(ParseLayout(kListLayout, "orders.layout"));
    WindowManager manager(window);
    // Has to come before Open, because the texts are translated there.
    manager.AddItem(translator);
    ScriptedDisplay display;
    {
        DisplayScope scope(display);
        // Opens the window without running its event loop, so no script is needed and the headings
        // can be read straight after.
        manager.Open(window, nullptr);
    }
    EXPECT_EQ(window.ColumnHeader(window.Control(GetParam().control), GetParam().column), GetParam().shown);
    EXPECT_EQ(window.Title(), "Select Order") << "no pair for the title";
    (void)manager.Kill();
}

INSTANTIATE_TEST_SUITE_P(Framework, ColumnHeadersOnOpen,
    ::testing::Values(HeaderCase { "?LIST", 1, "No Pesanan" },
        // The blanks around the heading stay where the layout put them.
        HeaderCase { "?LIST", 2, " Tanggal " },
        // The heading's accelerator letter is not in the translation: the mark moves to its first letter.
        HeaderCase { "?LIST", 3, "&Jumlah" },
        // An empty translation keeps the heading.
        HeaderCase { "?LIST", 4, "No" }, HeaderCase { "?LIST", 5, "Remarks" }, HeaderCase { "?LIST", 6, "" },
        HeaderCase { "?SORTLIST", 1, "Teks Urut" }),
    [](const ::testing::TestParamInfo<HeaderCase>& param) {
        // Test names may hold only letters, digits and underscores, so the question mark is
        // skipped: "?LIST" with column 2 becomes "LIST_2".
        return std::string(param.param.control + 1) + "_" + std::to_string(param.param.column);
    });

// With no translator added, TranslateTexts returns before it touches a control.
TEST(ColumnHeadersWithoutTranslator, StayAsTheLayoutHasThem)
{
    Window window(ParseLayout(kListLayout, "orders.layout"));
    WindowManager manager(window);
    ScriptedDisplay display;
    {
        DisplayScope scope(display);
        manager.Open(window, nullptr);
    }
    const int list = window.Control("?LIST");
    EXPECT_EQ(window.ColumnHeader(list, 1), "Order No");
    EXPECT_EQ(window.ColumnHeader(list, 3), "&Qty");
    (void)manager.Kill();
}

} // namespace
} // namespace tv::testing
