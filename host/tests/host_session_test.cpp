/*
 * Plays whole user sessions inside the test process: a script of window steps is queued first,
 * RunProgram then starts the host on a TestScreen that wraps the scripted display, and SQL queries
 * afterwards check what was stored. The script has to be complete before RunProgram, which demands
 * that every step was used and that the host reported no failure. Each test has its own data
 * directory, reached through XDG_DATA_HOME, so document numbers start from the same demo data
 * every time. Two runs within one test share that directory, and the second sees what the first
 * saved.
 */
#include "host/host_program.h"
#include "host/tests/test_screen.h"
#include "platform/ui/scripted_display.h"
#include "tests/support/sql_helpers.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tv::host {
namespace {

namespace fs = std::filesystem;

// Each test runs the program on the demo database it makes in a data directory of its own.
class HostSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A parameterised test's name contains a slash, as in
        // IsSavedFromTheProgramOnAFreshDemoDatabase/OneOrder, so the path may be two levels deep
        // and needs create_directories.
        m_home = fs::path(::testing::TempDir())
            / ("host_session_" + std::to_string(::getpid()) + "_"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_home);
        fs::create_directories(m_home);
        ::setenv("XDG_DATA_HOME", m_home.c_str(), 1);
        // Turns a failure of the script into a failure of the test. It is not fatal, so the checks
        // after the run still execute.
        m_script.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
    }

    void TearDown() override
    {
        ::unsetenv("XDG_DATA_HOME");
        fs::remove_all(m_home);
    }

    // Gives back the host's exit code for the caller to check. It may be called again in a test
    // once new steps are queued, as the purchase return test does.
    int RunProgram(const std::string& user, const std::string& language = "en")
    {
        HostOptions options;
        options.user = user;
        options.language = language;
        options.module = TALVORENKISH_MODULE;
        const int code = RunHost(options, m_screen);
        EXPECT_TRUE(m_script.Finished()) << m_script.Account();
        // gtest evaluates the streamed part only when the check fails, so front() is not reached
        // on an empty list.
        EXPECT_TRUE(m_screen.failures.empty()) << m_screen.failures.front();
        return code;
    }

    fs::path m_home;
    ScriptedDisplay m_script;
    // Declared after m_script because the screen keeps a reference to it: members are built in
    // this order and destroyed in reverse.
    TestScreen m_screen { m_script };
};

// The clerk's road through one demo type: what is typed into the new header before OK.
struct NewReceiptCase {
    const char* name;
    const char* user;
    const char* type;
    std::function<void(ScriptedDisplay&)> fill;
    // How the stored header is found.
    const char* stored;
};

void PrintTo(const NewReceiptCase& value, std::ostream* out)
{
    *out << value.name;
}

class HostNewReceipt
    : public HostSession
    , public ::testing::WithParamInterface<NewReceiptCase> { };

void SupplierWithShipTo(ScriptedDisplay& script)
{
    // The supplier alone brings up the warning, so the message is expected between the two
    // entries. A ship-to typed before the supplier would not match this order.
    script.In("fReceipt").Type("?INT4:SUPPID", "S001");
    script.ExpectMessage("Supplier Ship To is not set. Please insert manually.", "Warning", Icon::Exclamation);
    script.In("fReceipt").Type("?INT4:SUPPSHIPTO", "S001-CKR");
}

// The form is a parameter because the receipt and the purchase return have controls of the same
// names on different forms.
void ExtraFields(ScriptedDisplay& script, const char* form = "fReceipt")
{
    script.In(form).Type("?INT4:STRING1", "WHS").Type("?INT4:STRING2", "CC-100");
}

TEST_P(HostNewReceipt, IsSavedFromTheProgramOnAFreshDemoDatabase)
{
    const NewReceiptCase& param = GetParam();
    ScriptedDisplay& script = m_script;
    // The steps go down from the main window to the list and the header form, then leave them in
    // reverse order, ending with the program's own exit.
    script.In("talvorenkish").Press("?RECEIVING");
    script.In("TReceipt").Press("?INSERT");
    script.In("fReceipt").ChooseEntry("?LOC:TRTYPE", param.type);
    param.fill(script);
    ExtraFields(script);
    script.In("fReceipt").Press("?OK");
    script.In("TReceipt").Close();
    script.In("talvorenkish").Press("?EXIT");

    EXPECT_EQ(RunProgram(param.user), kExitOk);
    // The case's condition is appended to the WHERE clause, so it has to be a plain SQL condition
    // that can follow AND.
    const auto stored = tv::testing::QueryScalar(
        std::string("SELECT COUNT(*) FROM INTransHdr WHERE Saved_ = 1 AND TransCode = 1 AND ") + param.stored);
    ASSERT_TRUE(stored);
    // Exactly one is asked for: 0 means that the header was not saved as expected, 2 that it was
    // saved twice or that the condition also matches demo data.
    EXPECT_EQ(stored->integer, 1) << param.stored;
}

// The expected numbers differ by type: the next GR1 number is 0003 while GRL starts at 0001, and
// the manual type keeps what the clerk typed. Some conditions also name values that the script
// never enters, such as PriceID 'PL-LOCAL' or EntityID 'PTB', so they check what the program fills
// in itself.
INSTANTIATE_TEST_SUITE_P(DemoTypes, HostNewReceipt,
    ::testing::Values(NewReceiptCase { "OneOrder", "CLERK", "Receiving - one order",
                          [](ScriptedDisplay& script) {
                              SupplierWithShipTo(script);
                              script.In("fReceipt").Type("?INT4:ORDERNO", "PO-2612-001");
                          },
                          "TrType = 'RCV1' AND TrNo = 'GR1-2612-0003' AND OrderNo = 'PO-2612-001'" },
        NewReceiptCase { "OrderPerLine", "CLERK", "Receiving - order per line", SupplierWithShipTo,
            "TrType = 'RCVL' AND TrNo = 'GRL-2612-0001' AND SuppID = 'S001'" },
        NewReceiptCase { "ManualNumberWithPriceList", "CLERK", "Receiving - manual number",
            [](ScriptedDisplay& script) {
                SupplierWithShipTo(script);
                script.In("fReceipt").Type("?INT4:TRNO", "GR/MAN/002");
            },
            "TrType = 'RCVM' AND TrNo = 'GR/MAN/002' AND PriceID = 'PL-LOCAL'" },
        NewReceiptCase { "Project", "CLERK", "Receiving - project",
            [](ScriptedDisplay& script) {
                script.In("fReceipt").Type("?INT4:PROJECTID", "PRJ-B");
                SupplierWithShipTo(script);
            },
            "TrType = 'RCVP' AND TrNo = 'GRP-2612-0002' AND ProjectID = 'PRJ-B'" },
        NewReceiptCase { "Surabaya", "CLERKSBY", "Receiving Surabaya", SupplierWithShipTo,
            "TrType = 'RCVS' AND SiteID = 'SBY' AND TrNo = 'GRS-2612-0001' AND EntityID = 'PTB'" }),
    [](const ::testing::TestParamInfo<NewReceiptCase>& param) { return std::string(param.param.name); });

// In Indonesian the header form's title, set for the request when the form opens, is translated too.
TEST_F(HostSession, InIndonesianTheTitlesSetAtOpeningAreTranslated)
{
    ScriptedDisplay& script = m_script;
    script.In("talvorenkish").Press("?RECEIVING");
    script.In("TReceipt").Press("?INSERT");
    // Names the form by its translated title instead of fReceipt, so the step itself is the check
    // of the translation.
    script.In("Penerimaan - Record akan di tambah").Press("?CANCEL");
    script.In("TReceipt").Close();
    script.In("talvorenkish").Press("?EXIT");
    EXPECT_EQ(RunProgram("CLERK", "id"), kExitOk);
}

// GR/MAN/001 waits for APPROVER's approval: APPROVER finds it in the list and approves it on the header form's
// approval tab.
TEST_F(HostSession, TheApproverApprovesTheWaitingReceiptFromItsHeaderForm)
{
    ScriptedDisplay& script = m_script;
    script.In("talvorenkish").Press("?RECEIVING");
    script.In("TReceipt").ChooseRowWith("?LIST", "GR/MAN/001").Press("?CHANGE");
    // The header form has more than one list; the row with APPROVER is chosen in ?LIST:2 before
    // the button is pressed, and OK then closes the form.
    script.In("fReceipt").ChooseRowWith("?LIST:2", "APPROVER").Press("?APPROVE").Press("?OK");
    script.In("TReceipt").Close();
    script.In("talvorenkish").Press("?EXIT");

    EXPECT_EQ(RunProgram("APPROVER"), kExitOk);
    // The approval row is tied to its header by SiteID and Sys together, and the approver's name
    // narrows the result to the one flag of interest.
    const auto approved = tv::testing::QueryScalar("SELECT a.Approved FROM INTransHdrApproval a JOIN INTransHdr h "
                                                   "ON h.SiteID = a.SiteID AND h.Sys = a.Sys "
                                                   "WHERE h.TrNo = 'GR/MAN/001' AND a.ApproverID = 'APPROVER'");
    ASSERT_TRUE(approved);
    EXPECT_EQ(approved->integer, 1);
}

// The road through a purchase return: from the main window to the return list, a new return of the
// order-per-line type for S001, one line taken from a received order line with its reason, OK on both forms.
class HostNewReturn
    : public HostSession
    , public ::testing::WithParamInterface<const char*> { };

TEST_P(HostNewReturn, WithALineIsSavedFromTheProgramAndPostedByItsApprover)
{
    ScriptedDisplay& script = m_script;
    script.In("talvorenkish").Press("?PURCHASERETURN");
    script.In("TReceiptReturn").Press("?INSERT");
    script.In("fReceiptReturn").ChooseEntry("?LOC:TRTYPE", "Purchase return").Type("?INT4:SUPPID", "S001");
    ExtraFields(script, "fReceiptReturn");
    script.In("fReceiptReturn").Press("?INSERT");
    script.In("fReceiptReturnDtl").Press("?CALLLOOKUP:4");
    script.In("SelectNo_POReceived_NoProject").ChooseRowWith("?LIST", "BTL-500").Key(13);
    // The quantity typed as 10 is stored as 100000, that is with a factor of 10000, and the chosen
    // reason is stored as ReasonID 1; the query below relies on both.
    script.In("fReceiptReturnDtl").Type("?INT2:QT", "10").ChooseEntry("?LOC:REASON", "Damaged goods").Press("?OK");
    script.In("fReceiptReturn").Press("?OK");
    script.In("TReceiptReturn").Close();
    script.In("talvorenkish").Press("?EXIT");

    EXPECT_EQ(RunProgram(GetParam()), kExitOk);
    // Joins the fields into one text because a single value is read back. In SQL a NULL operand
    // makes the whole || result NULL, so a field left unset would fail the comparison too.
    // RT-2612-0001 is excluded so that only the new return can match.
    const auto stored = tv::testing::QueryScalar(
        "SELECT h.TrNo || ' ' || d.ItemID || ' ' || d.OrderNo || ' ' || d.QT || ' ' || d.ReasonID FROM INTransHdr h "
        "JOIN INTransDtl d ON d.SiteID = h.SiteID AND d.Sys = h.Sys WHERE h.TransCode = 2 AND h.Saved_ = 1 AND "
        "h.SuppID = 'S001' AND h.TrNo <> 'RT-2612-0001'");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text, "RT-2612-0002 BTL-500 PO-2612-001 100000 1");

    // SUPER, the return's approver, approves and posts it from the list in a session of its own: the bottles
    // leave the rack.
    script.In("talvorenkish").Press("?PURCHASERETURN");
    script.In("TReceiptReturn").ChooseRowWith("?LIST", "RT-2612-0002").Press("?APPROVE").Press("?POST").Close();
    script.In("talvorenkish").Press("?EXIT");
    // Runs on the same data directory, so the return saved above is in the list. SUPER is also one
    // of the parameters, in which case one login both enters and posts the return.
    EXPECT_EQ(RunProgram("SUPER"), kExitOk);
    const auto moved = tv::testing::QueryScalar(
        "SELECT h.Approved || '/' || h.Posted || ' ' || m.ItemID || ' ' || m.Qty FROM INTransHdr h JOIN "
        "INStockMovement m ON m.SiteID = h.SiteID AND m.Sys = h.Sys WHERE h.TrNo = 'RT-2612-0002'");
    ASSERT_TRUE(moved);
    // The movement is negative because stock goes out; its size, 1200000, is 12 times the line's
    // stored 100000.
    EXPECT_EQ(moved->text, "1/1 BTL-500 -1200000");
}

// Every demo login that may enter returns of the demo's return type.
INSTANTIATE_TEST_SUITE_P(DemoUsers, HostNewReturn, ::testing::Values("CLERK", "APPROVER", "SUPER"),
    [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

} // namespace
} // namespace tv::host
