/*
 * Drives the CHANGETRNO dialog with scripted input against the demo database. A test loads a
 * stored header into the INT4 buffer, scripts the typing and button presses, runs the dialog, and
 * then compares both the stored number and the buffer. A successful change must reach both; a
 * cancel or a refusal must leave both as they were.
 */
#include "platform/perdovaske/documents/document_procedures.h"
#include "platform/perdovaske/documents/tests/document_fixture.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/records.h"

namespace tv::testing {
namespace {

constexpr const char* kTitle = "Change Transaction No";

class ChangeTrNoTest : public DemoDocumentTest {
protected:
    void SetUp() override
    {
        // The base class creates the database and session that opening the table relies on;
        // TearDown goes the opposite way and closes the table before the database is removed.
        DemoDocumentTest::SetUp();
        ASSERT_EQ(Access::INTRANSHDR.Open(), 0);
    }

    void TearDown() override
    {
        Access::INTRANSHDR.Close();
        DemoDocumentTest::TearDown();
    }

    static void LoadHeader(Long sys)
    {
        // The key fields must be set before the fetch, which looks the header up by them and fills
        // the rest of the buffer.
        INT4.SiteID = "JKT";
        INT4.Sys = sys;
        ASSERT_EQ(Access::INTRANSHDR.Fetch(INT4.KEY1), 0);
    }

    // The scripted display stands in for the fixture's recording one just while the dialog runs.
    bool RunDialog()
    {
        DisplayScope scope(m_script);
        return CHANGETRNO();
    }

    static std::string StoredNumber(Long sys)
    {
        return Text("SELECT TrNo FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { Value(sys) });
    }

    ScriptedDisplay m_script;
};

TEST_F(ChangeTrNoTest, OkGivesTheStoredHeaderAndTheBufferTheNewNumber)
{
    LoadHeader(104);
    m_script.In("CHANGETRNO").Type("?LOC:NEWTRNO", "GR/MAN/002").Press("?OK");
    EXPECT_TRUE(RunDialog());
    // Fails if scripted steps are left over, for example when the dialog closed too early.
    EXPECT_TRUE(m_script.Finished()) << m_script.Account();
    EXPECT_EQ(StoredNumber(104), "GR/MAN/002");
    EXPECT_EQ(Text("SELECT Changed_by FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104"), "CLERK");
    EXPECT_EQ(INT4.TrNo.str(), "GR/MAN/002");
}

TEST_F(ChangeTrNoTest, CancelChangesNothing)
{
    LoadHeader(104);
    m_script.Type("?LOC:NEWTRNO", "GR/MAN/002").Press("?CANCEL");
    EXPECT_FALSE(RunDialog());
    EXPECT_TRUE(m_script.Finished()) << m_script.Account();
    EXPECT_EQ(StoredNumber(104), "GR/MAN/001");
    EXPECT_EQ(INT4.TrNo.str(), "GR/MAN/001");
}

// prepare is SQL run before the dialog, empty for none; typed is the number entered, and message
// the full text expected in the box.
struct RefusalCase {
    const char* name;
    Long sys;
    const char* prepare;
    const char* typed;
    const char* message;
};

class ChangeTrNoRefusalTest
    : public ChangeTrNoTest
    , public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(ChangeTrNoRefusalTest, SaysWhyKeepsTheDialogOpenAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    // The header is loaded before prepare runs, so in the approved_meanwhile case the buffer still
    // holds the unapproved state and the refusal has to come from the stored row.
    LoadHeader(c.sys);
    if (*c.prepare != '\0') {
        Exec(c.prepare);
    }
    const std::string before = StoredNumber(c.sys);
    m_script.Type("?LOC:NEWTRNO", c.typed).Press("?OK");
    m_script.ExpectMessage(c.message, kTitle, Icon::Exclamation);
    // The refusal leaves the dialog open, so the script has to cancel it, which is also why the
    // result is false.
    m_script.Press("?CANCEL");
    EXPECT_FALSE(RunDialog());
    EXPECT_TRUE(m_script.Finished()) << m_script.Account();
    EXPECT_EQ(StoredNumber(c.sys), before);
    EXPECT_EQ(INT4.TrNo.str(), before);
}

// The "empty" case types two spaces, so blanks count as no number. The last case lets the input
// pass and makes the UPDATE itself fail through a trigger.
INSTANTIATE_TEST_SUITE_P(Refusals, ChangeTrNoRefusalTest,
    ::testing::Values(RefusalCase { "empty", 104, "", "  ", "The new number must not be empty." },
        RefusalCase {
            "duplicate", 104, "", "GR1-2612-0001", "The number GR1-2612-0001 is already used by another document." },
        RefusalCase {
            "provisional", 104, "", ":12", "A number beginning with \":\" is provisional and cannot be given." },
        RefusalCase { "approved_meanwhile", 104, "UPDATE INTransHdr SET Approved = 1 WHERE Sys = 104", "GR/MAN/002",
            "Only an open document can be renumbered; GR/MAN/001 is approved, posted or void." },
        RefusalCase { "header_write_fails", 104,
            "CREATE TRIGGER DBA.refuse_header_update BEFORE UPDATE ON INTransHdr "
            "BEGIN SELECT RAISE(ABORT, 'the header is locked'); END",
            "GR/MAN/002",
            "The statement \"UPDATE INTransHdr SET TrNo = ?, Changed_by = ? WHERE SiteID = ? AND Sys = ?\" failed: "
            "the header is locked" }),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::testing
