/*
 * Drives a small insert, change, delete and view form through WindowManager, with a map in place
 * of a database table. A scripted display plays the operator, a record binding ties the entry
 * controls to the table's buffer, and the form logs the order in which its rules run. The table,
 * the display and the log belong to the fixture, so one test can run several forms over the same
 * rows. The request must be in the global before the form starts, and the script must be queued
 * before that.
 */
#include "platform/ui/layout.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"
#include "platform/volre/field_codec.h"
#include "platform/volre/framework/form_file.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/record.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tv {
namespace {

using namespace framework;

struct ReasonRecord final : Record {
    // One more than the ten characters that the entry's @s10 picture takes.
    CString<11> ReasonID;
    CString<41> Description;

    static const TableMeta& StaticMeta()
    {
        // Static, so the descriptions are built once and outlive the records that refer to them.
        static const FieldMeta fields[] = {
            MakeFieldMeta<ReasonRecord, &ReasonRecord::ReasonID>("ReasonID", FieldType::CString, 11, 0, false),
            MakeFieldMeta<ReasonRecord, &ReasonRecord::Description>("Description", FieldType::CString, 41, 0, false),
        };
        static const KeyMeta keys[] = { { "KEY1", KeyKind::Primary, "ReasonID" } };
        static const TableMeta meta("TESTREASON", "TRS", "TestReason", false, fields, keys);
        return meta;
    }

    const TableMeta& Meta() const override { return StaticMeta(); }
};

// Rows by key, written only through the three operations the form uses.
class ReasonTable final : public FormFile {
public:
    std::string_view Name() const override { return "TESTREASON"; }

    Record& Buffer() override { return buffer; }

    // An empty string means success in these operations, and other text is the reason for a
    // refusal. The test types its own keys, so there is nothing to prime.
    std::string PrimeNewKey() override { return {}; }

    std::string InsertRecord() override
    {
        // A refused insert leaves the stored row as it was.
        if (rows.contains(buffer.ReasonID.str())) {
            return "Creates Duplicate Key";
        }
        rows[buffer.ReasonID.str()] = buffer.Description.str();
        return {};
    }

    std::string UpdateRecord() override
    {
        if (!rows.contains(buffer.ReasonID.str())) {
            return "Record Not Found";
        }
        rows[buffer.ReasonID.str()] = buffer.Description.str();
        return {};
    }

    // The map's erase answers how many rows went, 1 or 0 for a unique key, and 0 becomes the
    // error.
    std::string DeleteRecord() override { return rows.erase(buffer.ReasonID.str()) == 1 ? "" : "Record Not Found"; }

    // Public so that tests can load the record before a change, delete or view, which start from
    // what the buffer already holds.
    ReasonRecord buffer;
    std::map<std::string, std::string> rows;
};

// The part before the colon in a `use` is the record's prefix, the part after it the field, as in
// TRS:Description.
constexpr const char* kFormLayout = R"(window P1$FORMWINDOW "Reason"
prompt ?TRS:REASONID:PROMPT "Reason ID:"
entry ?TRS:REASONID use TRS:ReasonID picture @s10
prompt ?TRS:DESCRIPTION:PROMPT "Description:"
entry ?TRS:DESCRIPTION use TRS:Description picture @s40
button ?OK "OK" default
button ?CANCEL "Cancel"
)";

// A reason form as a procedure writes one: rules before and after the framework's accepted handling,
// a refusal of an empty description.
class ReasonForm final : public WindowManager {
public:
    ReasonForm(Window& window, ReasonTable& table)
        : WindowManager(window)
        , m_table(table)
    {
    }

    Byte Init() override
    {
        SetRequest(RequestGlobal());
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        // Comes before PrimeUpdate, which does nothing for a form that has no update file.
        AddUpdateFile(m_table);
        AddHistoryFile(m_table);
        // Field indexes count from 0 in the order of the record's description, so 1 is
        // Description.
        AddHistoryField(GetWindow().Control("?TRS:DESCRIPTION"), 1);
        if (!ViewOnly()) {
            SetOkControl(GetWindow().Control("?OK"));
        }
        SetCancelControl(GetWindow().Control("?CANCEL"));
        // A delete always ends here, answered yes or no. Since Init then does not return
        // LevelGoOn, Run skips the event loop and the window never opens; the response was already
        // set while deleting.
        if (const Byte primed = PrimeUpdate(); primed != LevelGoOn) {
            return LevelConsumed;
        }
        Open(GetWindow(), nullptr);
        SetAlerts();
        return LevelGoOn;
    }

    Byte TakeAccepted() override
    {
        const int control = Field();
        log.push_back("before " + GetWindow().Name(control) + (InAcceptAll() ? " all" : ""));
        // Returning before the base class is called means no "after" entry is logged, and in the
        // accept-all pass the answer stops the completion.
        if (control == GetWindow().Control("?TRS:DESCRIPTION") && m_table.buffer.Description.empty()) {
            log.push_back("refused");
            return LevelConsumed;
        }
        // For ?OK the base class only marks the completion as pending, so "after ?OK" is logged
        // before the accept-all pass begins.
        const Byte answer = WindowManager::TakeAccepted();
        log.push_back("after " + GetWindow().Name(control));
        return answer;
    }

    Byte TakeCompleted() override
    {
        log.push_back("completed");
        return WindowManager::TakeCompleted();
    }

    std::vector<std::string> log;

private:
    ReasonTable& m_table;
};

class ReasonFormTest : public ::testing::Test {
protected:
    // Runs one form from request to answer. The window and the binding are declared before the
    // form that uses them, so they are destroyed after it.
    Byte RunForm(Byte request)
    {
        RequestGlobal() = request;
        Window window(ParseLayout(kFormLayout, "reason.layout"));
        window.SetProcedureName("UpdateReason");
        RecordBinding binding;
        binding.AddRecord(table.buffer);
        window.SetBinding(&binding);
        ReasonForm form(window, table);
        DisplayScope scope(display);
        const Byte answer = form.Run();
        // The form ends with this call, so its log is copied out; each run replaces the log of the
        // run before.
        log = form.log;
        return answer;
    }

    void ExpectScriptDone() const { EXPECT_TRUE(display.Finished()) << display.Account(); }

    ReasonTable table;
    ScriptedDisplay display;
    std::vector<std::string> log;
};

TEST_F(ReasonFormTest, OkRunsRulesThenAcceptAllThenWritesTheInsert)
{
    display.Type("?TRS:REASONID", "R1").Type("?TRS:DESCRIPTION", "Damaged").Press("?OK");
    EXPECT_EQ(RunForm(RequestInsert), ResponseCompleted);
    ExpectScriptDone();
    EXPECT_EQ(RequestGlobal(), 0) << "the called window clears the request";
    EXPECT_EQ(table.rows.at("R1"), "Damaged");
    // Each entry is accepted once when typed and again in the pass that ?OK starts. The buttons
    // are missing from that pass because only input controls take part.
    const std::vector<std::string> expected { "before ?TRS:REASONID", "after ?TRS:REASONID", "before ?TRS:DESCRIPTION",
        "after ?TRS:DESCRIPTION", "before ?OK", "after ?OK", "before ?TRS:REASONID all", "after ?TRS:REASONID",
        "before ?TRS:DESCRIPTION all", "after ?TRS:DESCRIPTION", "completed" };
    EXPECT_EQ(log, expected);
}

TEST_F(ReasonFormTest, RefusalInTheAcceptAllPassStopsTheCompletion)
{
    // Description stays empty, so the pass refuses and the window remains open. The script needs
    // ?CANCEL to leave it.
    display.Type("?TRS:REASONID", "R1").Press("?OK").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestInsert), ResponseCancelled);
    ExpectScriptDone();
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(std::count(log.begin(), log.end(), "completed"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "refused"), 1);
}

TEST_F(ReasonFormTest, ChangeAndConfirmedDeleteReachTheTable)
{
    table.rows["R1"] = "Old";
    table.buffer.ReasonID = "R1";
    table.buffer.Description = "Old";
    display.Type("?TRS:DESCRIPTION", "New").Press("?OK");
    EXPECT_EQ(RunForm(RequestChange), ResponseCompleted);
    EXPECT_EQ(table.rows.at("R1"), "New");

    // The script has only the question to answer, since a delete opens no window. The buffer still
    // holds R1 from the change before, and that row is erased.
    display.ExpectMessage(kDeleteQuestion, kDeleteTitle, Icon::Question).Answer(Button::Yes);
    EXPECT_EQ(RunForm(RequestDelete), ResponseCompleted);
    ExpectScriptDone();
    EXPECT_TRUE(table.rows.empty());
}

TEST_F(ReasonFormTest, DeleteAnsweredNoKeepsTheRow)
{
    table.rows["R1"] = "Old";
    table.buffer.ReasonID = "R1";
    display.ExpectMessage(kDeleteQuestion, kDeleteTitle, Icon::Question).Answer(Button::No);
    EXPECT_EQ(RunForm(RequestDelete), ResponseCancelled);
    ExpectScriptDone();
    EXPECT_EQ(table.rows.size(), 1U);
}

TEST_F(ReasonFormTest, ViewAnswersCancelledAndWritesNothing)
{
    table.buffer.ReasonID = "R1";
    table.buffer.Description = "Old";
    display.Close();
    EXPECT_EQ(RunForm(RequestView), ResponseCancelled);
    ExpectScriptDone();
    EXPECT_TRUE(table.rows.empty());
}

TEST_F(ReasonFormTest, HistoryKeyRecallsTheLastSavedValue)
{
    // The first insert saves Damaged as the last value of the field. The second starts with a
    // cleared buffer, types "x", and the history key replaces it; the saved values therefore
    // outlive the form that stored them.
    display.Type("?TRS:REASONID", "R1").Type("?TRS:DESCRIPTION", "Damaged").Press("?OK");
    ASSERT_EQ(RunForm(RequestInsert), ResponseCompleted);
    display.Type("?TRS:REASONID", "R2").Type("?TRS:DESCRIPTION", "x").Key(HistoryKey).Press("?OK");
    ASSERT_EQ(RunForm(RequestInsert), ResponseCompleted);
    ExpectScriptDone();
    EXPECT_EQ(table.rows.at("R2"), "Damaged");
}

TEST_F(ReasonFormTest, UnexpectedMessageBoxFailsTheScript)
{
    table.rows["R1"] = "Old";
    // R1 exists, so the insert is refused and the error box appears. The script expects no box,
    // which fails it, and the old row must survive.
    display.Type("?TRS:REASONID", "R1").Type("?TRS:DESCRIPTION", "Dup").Press("?OK");
    EXPECT_EQ(RunForm(RequestInsert), ResponseCancelled);
    EXPECT_TRUE(display.Failed());
    EXPECT_NE(display.Failure().find("Creates Duplicate Key"), std::string::npos) << display.Failure();
    EXPECT_EQ(table.rows.at("R1"), "Old");
}

} // namespace
} // namespace tv
