/*
 * Runs the module's init, kill and translator entries and checks the process-wide state they
 * leave: the current managers, the managers on the tables, the done flags and the log of sibling
 * calls. The init scenarios come from a case table, while the kill tests compare the logged calls
 * in order. Two small windows run on a recording display to show what a window meets before init
 * and after the translator entry. Because the entries change globals that outlive a test, the
 * tests rely on the fixture to put managers and log back first.
 */
#include "module/frame/frame_entries.h"
#include "module/frame/module_error_status.h"
#include "module/frame/module_objects.h"
#include "module/frame/module_tables.h"
#include "module/frame/module_variables.h"
#include "module/frame/tests/frame_fixture.h"
#include "module/frame/translation_table.h"
#include "platform/perdovaske/sibling_call_log.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/file_manager.h"
#include "platform/volre/framework/ini_class.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/table_catalog.h"
#include "platform/volre/translator.h"
#include "platform/volre/volre_init.h"

#include <gtest/gtest.h>
#include <vector>

namespace tv {
namespace {

using testing::FrameTest;

// Managers a host hands to the module.
ErrorClass g_host_errors;
// A second host pair at addresses of its own, so a repeated init that took effect would show as a
// different pointer.
ErrorClass g_other_errors;
IniClass g_host_ini;
IniClass g_other_ini;

// Arguments of one init call; null means that the host hands over no manager of that kind.
struct InitCall {
    ErrorClass* errors;
    IniClass* ini;
};

// One sequence of init calls and the state expected after the last of them.
struct InitCase {
    const char* name;
    std::vector<InitCall> calls;
    // A function rather than a pointer, so the address is asked for when the test compares it, not
    // when the case table is built.
    ErrorClass* (*expected_errors)();
    IniClass* (*expected_ini)();
    // The sibling calls of the first INIT only: later ones call no sibling.
    std::vector<SiblingCall> expected_siblings;
};

// Turns the reference-returning accessor into something a case can name; the test compares
// addresses, not contents.
ErrorClass* ModuleErrorsAddress()
{
    return &ModuleErrors();
}

IniClass* ModuleIniAddress()
{
    return &ModuleINI();
}

ErrorClass* HostErrorsAddress()
{
    return &g_host_errors;
}

IniClass* HostIniAddress()
{
    return &g_host_ini;
}

class InitTest
    : public FrameTest
    , public ::testing::WithParamInterface<InitCase> { };

// The state is examined after the whole sequence, so a case with two calls passes if the second
// left no trace.
TEST_P(InitTest, ActsOnTheFirstCallOnly)
{
    const InitCase& c = GetParam();
    // A decoy on every table manager shows which ones INIT reached.
    ErrorClass decoy;
    for (const std::string_view table : ModuleTableNames()) {
        FileManager* manager = FindFileManager(table);
        // Ends the test on an unknown table name, before the null pointer would be used.
        ASSERT_NE(manager, nullptr) << table;
        manager->SetErrors(&decoy);
    }

    // In ASecondInitChangesNothing the second round passes g_other_errors and g_other_ini, and
    // neither may turn up in the checks below.
    for (const InitCall& call : c.calls) {
        TalvorenkishInitEntry(call.errors, call.ini);
    }

    // Each argument counts for itself: with { nullptr, &g_host_ini } the errors stay at the
    // module's own manager from SetUp while the INI manager becomes the host's.
    EXPECT_EQ(CurrentErrors.load(), c.expected_errors());
    EXPECT_EQ(CurrentINI.load(), c.expected_ini());
    // The tables have to follow the current error manager even when null was passed; the decoy
    // must then give way to the module's own manager.
    for (const std::string_view table : ModuleTableNames()) {
        EXPECT_EQ(FindFileManager(table)->Errors(), c.expected_errors()) << table;
    }
    // Compares names, order and arguments. A null from the host is logged as null, not as the
    // module's manager that stays current in its place.
    EXPECT_EQ(SiblingCalls(), c.expected_siblings);
    EXPECT_TRUE(VolreInitDone());
    EXPECT_EQ(ModuleInitDone.load(), 1);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Frame, InitTest,
    ::testing::Values(
        InitCase { "TwoNullsKeepTheModulesManagers", { { nullptr, nullptr } }, ModuleErrorsAddress, ModuleIniAddress,
            { { "PERDOVASKE:INIT", nullptr, nullptr }, { "DRASK:INIT", nullptr, nullptr } } },
        InitCase { "HostManagersBecomeCurrent", { { &g_host_errors, &g_host_ini } }, HostErrorsAddress, HostIniAddress,
            { { "PERDOVASKE:INIT", &g_host_errors, &g_host_ini }, { "DRASK:INIT", &g_host_errors, &g_host_ini } } },
        InitCase { "OnlyTheGivenManagerIsReplaced", { { nullptr, &g_host_ini } }, ModuleErrorsAddress, HostIniAddress,
            { { "PERDOVASKE:INIT", nullptr, &g_host_ini }, { "DRASK:INIT", nullptr, &g_host_ini } } },
        InitCase { "ASecondInitChangesNothing", { { &g_host_errors, &g_host_ini }, { &g_other_errors, &g_other_ini } },
            HostErrorsAddress, HostIniAddress,
            { { "PERDOVASKE:INIT", &g_host_errors, &g_host_ini }, { "DRASK:INIT", &g_host_errors, &g_host_ini } } },
        InitCase { "ASecondInitAfterNullsChangesNothing", { { nullptr, nullptr }, { &g_other_errors, &g_other_ini } },
            ModuleErrorsAddress, ModuleIniAddress,
            { { "PERDOVASKE:INIT", nullptr, nullptr }, { "DRASK:INIT", nullptr, nullptr } } }),
    [](const ::testing::TestParamInfo<InitCase>& param) { return std::string(param.param.name); });

class KillTest : public FrameTest { };

// Two calls leave two log entries, one for each sibling, so the second call reached neither of
// them.
TEST_F(KillTest, TwiceShutsEachSiblingDownOnce)
{
    TalvorenkishKillEntry();
    TalvorenkishKillEntry();
    const std::vector<SiblingCall> expected { { "PERDOVASKE:KILL", nullptr, nullptr },
        { "DRASK:KILL", nullptr, nullptr } };
    EXPECT_EQ(SiblingCalls(), expected);
    EXPECT_TRUE(VolreKillDone());
}

// A kill before init does not keep init from running, and that init does not make a second kill
// possible: three calls leave four entries, the last two from init.
TEST_F(KillTest, InitAndKillActOnTheirOwnFlags)
{
    TalvorenkishKillEntry();
    TalvorenkishInitEntry(nullptr, nullptr);
    TalvorenkishKillEntry();
    const std::vector<SiblingCall> expected { { "PERDOVASKE:KILL", nullptr, nullptr },
        { "DRASK:KILL", nullptr, nullptr }, { "PERDOVASKE:INIT", nullptr, nullptr },
        { "DRASK:INIT", nullptr, nullptr } };
    EXPECT_EQ(SiblingCalls(), expected);
}

// A window as the module's windows start: it names its procedure on the current error manager and keeps its
// position in the current INI manager; here it also reads a table it never opened, which the framework reports.
class ProbeWindow final : public WindowManager {
public:
    using WindowManager::WindowManager;

    Byte Init() override
    {
        // Set before the base initialises and before the fetch below, because the test expects the
        // report to carry this name.
        CurrentErrors.load()->SetProcedureName("ProbeWindow");
        // A different answer goes straight back to the caller, with the window unopened and both
        // recorded pointers still null.
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        errors_seen = CurrentErrors.load();
        ini_seen = CurrentINI.load();
        Open(GetWindow(), nullptr);
        FindFileManager("ZVREASON")->Fetch(KeyId { "KEY1" });
        return LevelGoOn;
    }

    Byte Kill() override
    {
        // The base finishes while the procedure name is still set; its answer is kept so that
        // clearing the name does not affect the result.
        const Byte answer = WindowManager::Kill();
        CurrentErrors.load()->SetProcedureName();
        return answer;
    }

    // Filled during Init and read by the test after Run has returned.
    ErrorClass* errors_seen = nullptr;
    IniClass* ini_seen = nullptr;
};

constexpr const char* kProbeLayout = R"(window P1$FORMWINDOW "Probe"
button ?OK "OK"
)";

// No init entry is called here, so the managers the window sees are the ones the fixture made
// current, and the sibling log has to stay empty.
TEST_F(KillTest, AWindowBeforeInitWorksWithTheModulesManagers)
{
    auto window = testing::MakeWindow(kProbeLayout, "ProbeWindow");
    testing::RecordingDisplay display;
    DisplayScope scope(display);
    // Reports are compared as a difference, since earlier tests on this thread may have left some
    // in the same status object.
    const std::size_t reports_before = ModuleErrorStatus().ReportCount();
    ProbeWindow probe(*window);
    probe.Run();

    EXPECT_TRUE(SiblingCalls().empty());
    EXPECT_EQ(probe.errors_seen, &ModuleErrors());
    EXPECT_EQ(probe.ini_seen, &ModuleINI());
    EXPECT_EQ(ModuleINI().FileName(), "talvorenkish.INI");
    // An assertion that stops the test, because the next checks follow the pointer to the last
    // report.
    ASSERT_EQ(ModuleErrorStatus().ReportCount(), reports_before + 1);
    EXPECT_EQ(ModuleErrorStatus().LastReport()->procedure, "ProbeWindow");
    EXPECT_EQ(ModuleErrorStatus().LastReport()->table, "ZVREASON");
    // The single report gives a single box, and both carry the same text.
    ASSERT_EQ(display.boxes.size(), 1U);
    EXPECT_EQ(display.boxes[0].title, "Error");
    EXPECT_EQ(display.boxes[0].text, ModuleErrorStatus().LastReport()->text);
}

class TranslatorEntryTest : public FrameTest { };

constexpr const char* kTranslatedLayout = R"(window P1$BROWSEWINDOW "Receiving"
button ?INSERT "&Insert"
button ?OK "OK"
button ?APPROVE "Approve"
)";

// A window that registers the module's translator, as every window of the module does.
class TranslatedWindow final : public WindowManager {
public:
    using WindowManager::WindowManager;

    Byte Init() override
    {
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        // Registered before Open, so the translator is already in place when the window's texts
        // are first shown.
        AddItem(ModuleTranslator());
        Open(GetWindow(), nullptr);
        return LevelGoOn;
    }
};

// The entry fills the translator before the window runs; title and button text are then read back
// from the window itself, for example "Approve" as "Pengesahan".
TEST_F(TranslatorEntryTest, AWindowOpenedAfterItShowsTheTranslations)
{
    VORKENTRANSLATOR();
    EXPECT_EQ(LastAddedTranslationCount(), kModuleTranslationCount);

    auto window = testing::MakeWindow(kTranslatedLayout, "TranslatedWindow");
    testing::RecordingDisplay display;
    DisplayScope scope(display);
    TranslatedWindow translated(*window);
    translated.Run();

    EXPECT_EQ(window->Title(), "Penerimaan");
    EXPECT_EQ(window->Text(window->Control("?APPROVE")), "Pengesahan");
    // An empty translation keeps the text.
    EXPECT_EQ(window->Text(window->Control("?OK")), "OK");
    EXPECT_TRUE(display.boxes.empty());
}

// The second call again counts the full table as added, yet the number of known pairs stays the
// same, so repeated pairs do not pile up.
TEST_F(TranslatorEntryTest, CallingItAgainAddsTheSameTable)
{
    VORKENTRANSLATOR();
    const std::size_t known = ModuleTranslator().PairCount();
    VORKENTRANSLATOR();
    EXPECT_EQ(LastAddedTranslationCount(), kModuleTranslationCount);
    EXPECT_EQ(ModuleTranslator().PairCount(), known);
    EXPECT_EQ(ModuleTranslator().Translate("Receiving - Record Will Be Added"), "Penerimaan - Record akan di tambah");
}

} // namespace
} // namespace tv
