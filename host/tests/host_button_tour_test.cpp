// Every button a form shows, pressed from the program's main window on a fresh demo database: a button that
// opens nothing built, fails a statement or is refused shows up here.
#include "host/host_program.h"
#include "host/tests/button_tour.h"
#include "host/tests/test_screen.h"
#include "platform/ui/scripted_display.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace tv::host {
namespace {

namespace fs = std::filesystem;

using Steps = std::function<void(ScriptedDisplay&)>;

// Where the tour runs: the steps that bring the form up and those that leave the program after the form is
// cancelled.
struct TourCase {
    const char* name;
    const char* user;
    const char* procedure;
    Steps reach;
    Steps leave;
    // Buttons that act in place, opening no window and asking nothing: sorting, printing to the recorded
    // engine, posting, and Change and Delete of a list without rows.
    std::set<std::string> in_place = {};
    // The presses move stored lots, after which a stored line must be completed rather than cancelled.
    bool cancel_closes = false;
};

void PrintTo(const TourCase& value, std::ostream* out)
{
    *out << value.name;
}

Steps OpenStored(const char* list_button, const char* list, const char* number)
{
    return [=](ScriptedDisplay& script) {
        script.In("talvorenkish").Press(list_button);
        script.In(list).ChooseRowWith("?LIST", number).Press("?CHANGE");
    };
}

Steps Leave(const char* list)
{
    return [=](ScriptedDisplay& script) {
        script.In(list).Close();
        script.In("talvorenkish").Press("?EXIT");
    };
}

Steps Then(Steps first, Steps second)
{
    return [=](ScriptedDisplay& script) {
        first(script);
        second(script);
    };
}

Steps CancelForm(const char* form)
{
    return [=](ScriptedDisplay& script) {
        script.In(form).Press("?CANCEL");
    };
}

Steps FirstLine(const char* form)
{
    return [=](ScriptedDisplay& script) {
        script.In(form).ChooseRow("?LIST", 1).Press("?CHANGE");
    };
}

Steps OpenList(const char* list_button)
{
    return [=](ScriptedDisplay& script) {
        script.In("talvorenkish").Press(list_button);
    };
}

Steps Exit()
{
    return [](ScriptedDisplay& script) {
        script.In("talvorenkish").Press("?EXIT");
    };
}

// A new return of the demo's return type for S001, its extra fields filled: complete enough for its lines.
Steps NewReturn()
{
    return [](ScriptedDisplay& script) {
        script.In("talvorenkish").Press("?PURCHASERETURN");
        script.In("TReceiptReturn").Press("?INSERT");
        script.In("fReceiptReturn")
            .ChooseEntry("?LOC:TRTYPE", "Purchase return")
            .Type("?INT4:SUPPID", "S001")
            .Type("?INT4:STRING1", "WHS")
            .Type("?INT4:STRING2", "CC-100");
    };
}

// The first row of either demo list is posted: Post unposts it and Create Invoice makes its invoice.
const std::set<std::string> kListInPlace
    = { "?BUTTONLOCATORCLEAR", "?SORTBUTTON", "?PREVIEW", "?PRINT", "?POST", "?INVOICE", "?EXIT" };

const std::set<std::string> kEmptyRemarks = { "?CHANGE:2", "?DELETE:2" };

class HostButtonTour : public ::testing::TestWithParam<TourCase> {
protected:
    void SetUp() override
    {
        m_home = fs::path(::testing::TempDir())
            / ("host_tour_" + std::to_string(::getpid()) + "_"
                + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + GetParam().name);
        fs::remove_all(m_home);
        fs::create_directories(m_home);
        ::setenv("XDG_DATA_HOME", m_home.c_str(), 1);
    }

    void TearDown() override
    {
        ::unsetenv("XDG_DATA_HOME");
        fs::remove_all(m_home);
    }

    fs::path m_home;
};

TEST_P(HostButtonTour, EveryButtonOfTheFormOpensWhatItNamesWithoutAFault)
{
    const TourCase& tested = GetParam();
    ButtonTour tour(tested.procedure);
    ScriptedDisplay& script = tour.script;
    script.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
    tested.reach(script);
    tested.leave(script);
    TestScreen screen(tour);

    HostOptions options;
    options.user = tested.user;
    options.module = TALVORENKISH_MODULE;
    EXPECT_EQ(RunHost(options, screen), kExitOk);
    EXPECT_TRUE(script.Finished()) << script.Account();
    EXPECT_TRUE(screen.failures.empty()) << screen.failures.front();
    ASSERT_TRUE(tour.Toured()) << tested.procedure << " never came up";
    ASSERT_FALSE(tour.Presses().empty());

    std::ostringstream pressed;
    for (const ButtonTour::Press& press : tour.Presses()) {
        pressed << press.button << ":";
        for (const std::string& window : press.windows) {
            pressed << " [" << window << "]";
        }
        for (const std::string& message : press.messages) {
            pressed << " \"" << message << "\"";
        }
        pressed << " changes " << press.changes << "\n";
    }
    if (std::getenv("TV_TOUR_LOG") != nullptr) {
        std::cout << pressed.str() << script.TranscriptText();
    }
    for (const std::string& fault : tour.Faults()) {
        ADD_FAILURE() << fault << "\n" << pressed.str();
    }
    EXPECT_EQ(tour.CancelLeftDisabled(), tested.cancel_closes) << pressed.str();
    // Any other press that opened nothing and said nothing has no handler.
    for (const ButtonTour::Press& press : tour.Presses()) {
        EXPECT_EQ(press.windows.empty() && press.messages.empty(), tested.in_place.contains(press.button))
            << press.button << "\n"
            << pressed.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, HostButtonTour,
    ::testing::Values(TourCase { "StoredReceiptHeader", "CLERK", "fReceipt",
                          OpenStored("?RECEIVING", "TReceipt", "GR/MAN/001"), Leave("TReceipt"), kEmptyRemarks },
        TourCase { "StoredReceiptLine", "CLERK", "fReceiptDtl",
            Then(OpenStored("?RECEIVING", "TReceipt", "GR/MAN/001"), FirstLine("fReceipt")),
            Then(CancelForm("fReceipt"), Leave("TReceipt")), kEmptyRemarks, true },
        TourCase { "StoredReturnHeader", "CLERK", "fReceiptReturn",
            OpenStored("?PURCHASERETURN", "TReceiptReturn", "RT-2612-0001"), Leave("TReceiptReturn") },
        TourCase { "StoredReturnLine", "CLERK", "fReceiptReturnDtl",
            Then(OpenStored("?PURCHASERETURN", "TReceiptReturn", "RT-2612-0001"), FirstLine("fReceiptReturn")),
            Then(CancelForm("fReceiptReturn"), Leave("TReceiptReturn")), kEmptyRemarks },
        TourCase { "NewReturnHeader", "CLERK", "fReceiptReturn", NewReturn(), Leave("TReceiptReturn"),
            { "?CHANGE", "?DELETE", "?CHANGE:2", "?DELETE:2" } },
        TourCase { "NewReturnLine", "CLERK", "fReceiptReturnDtl",
            Then(NewReturn(), [](ScriptedDisplay& script) { script.In("fReceiptReturn").Press("?INSERT"); }),
            Then(CancelForm("fReceiptReturn"), Leave("TReceiptReturn")), kEmptyRemarks },
        TourCase { "ReceiptList", "CLERK", "TReceipt", OpenList("?RECEIVING"), Exit(), kListInPlace },
        TourCase { "ReturnList", "CLERK", "TReceiptReturn", OpenList("?PURCHASERETURN"), Exit(), kListInPlace }),
    [](const ::testing::TestParamInfo<TourCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::host
