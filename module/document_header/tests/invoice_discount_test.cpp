/*
 * Drives the invoice discount dialog with a prepared script and checks what it leaves in the
 * header row, the detail rows, the global INT4 record and the response global. Each test loads the
 * header into INT4, queues the operator's steps and expected messages, sets the request global and
 * only then calls fINInvDiscRcv, which has to use up the whole script. The cases cover a stored
 * discount, a header changed meanwhile by another window, a write that fails and a dialog that
 * doesn't open.
 */
#include "module/document_header/invoice_discount_dialog.h"
#include "module/frame/procedures.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/records.h"

#include <functional>
#include <string>
#include <vector>

namespace tv::testing {
namespace {

using namespace invoice_discount;

// The open receipt JKT/104 (535,500 after line discounts) with two more lines of 100 each: 535,700 in all.
class InvoiceDiscountTest : public ReceiptListTest {
protected:
    void SetUp() override
    {
        ReceiptListTest::SetUp();
        for (const int line : { 2, 3 }) {
            // Amounts and quantities are stored as integers in ten-thousandths: GrossAmt 1000000
            // is 100 and QT 10000 is 1. InvDiscAmt starts at 0, so any share found later was
            // written by the dialog.
            Exec("INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, QT, UnitID, GrossAmt, "
                 "DiscAmt, Taxable, TaxAmt, Rounding, NetAmt, InvDiscAmt, LineType) VALUES ('JKT', 104, ?, 1, "
                 "'CAP-28', 'JKT-A01', 10000, 'PCS', 1000000, 0, 0, 0, 0, 0, 0, 'N')",
                { Value(line) });
        }
    }

    // Fills the global INT4 record by key, as the dialog and the later checks work on that record.
    // A failed ASSERT here leaves only this helper, not the calling test.
    static void LoadHeader()
    {
        Access::INTRANSHDR.Open();
        INT4.SiteID = "JKT";
        INT4.Sys = 104;
        ASSERT_EQ(Access::INTRANSHDR.Fetch(INT4.KEY1), 0);
        Access::INTRANSHDR.Close();
    }

    // Returns the raw stored integer, so amounts are compared exactly and without decimal
    // conversion.
    static std::int64_t Units(const std::string& query) { return Scalar(query).ToInt(); }
};

// One way of filling in the dialog and the header values expected after OK. The script holds only
// the entries; the test body names the window and presses ?OK.
struct DialogCase {
    const char* name;
    std::function<void(ScriptedDisplay&)> script;
    // Needs 64 bits: the full discount of 535,700 is 5,357,000,000 units, more than 32 bits can
    // hold.
    std::int64_t discount_units;
    Short percentage_flag;
    // Percentages use the same scale as amounts, so 10 % is 100000.
    std::int64_t second_percentage_units;
};

class InvoiceDiscountCases
    : public InvoiceDiscountTest
    , public ::testing::WithParamInterface<DialogCase> { };

TEST_P(InvoiceDiscountCases, ExitStoresTheDiscountAndSharesItOverTheLines)
{
    const DialogCase& c = GetParam();
    const DisplayScope scope(m_display);
    LoadHeader();
    c.script(m_display.script.In(std::string(kInvoiceDiscountProcedure)));
    m_display.script.Press("?OK");
    framework::RequestGlobal() = RequestChange;
    fINInvDiscRcv(0, 0, 0, RequestChange);
    EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCompleted);
    const std::string header = "FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104";
    EXPECT_EQ(Units("SELECT DiscAmt " + header), c.discount_units);
    EXPECT_EQ(Units("SELECT DiscPct_ " + header), c.percentage_flag);
    EXPECT_EQ(Units("SELECT DiscPct2 " + header), c.second_percentage_units);
    // The shares must add up to the discount to the last unit; a rounding remainder dropped while
    // dividing it over three lines would show here.
    EXPECT_EQ(Units("SELECT sum(InvDiscAmt) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104"), c.discount_units);
    EXPECT_EQ(Units("SELECT NetAmt " + header),
        Units("SELECT sum(NetAmt) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104"));
    // The caller goes on with INT4, so the record in memory must agree with the stored row.
    EXPECT_EQ(INT4.DiscAmt.Units(), c.discount_units);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvoiceDiscountCases,
    ::testing::Values(
        // 10 % of 535,700 is 53,570; 10 % of the remaining 482,130 adds 48,213.
        DialogCase { "TwoPercentages",
            [](ScriptedDisplay& s) {
                s.Tick("?INT4:DISCPCT_").Type("?INT4:DISCPCT", "10").Type("?INT4:DISCPCT2", "10");
            },
            1017830000, 1, 100000 },
        DialogCase { "ExactlyHundred",
            [](ScriptedDisplay& s) { s.Tick("?INT4:DISCPCT_").Type("?INT4:DISCPCT", "100"); }, 5357000000, 1, 0 },
        // The refused percentage becomes 0 and the amount follows the one that stands.
        DialogCase { "OverHundredRefused",
            [](ScriptedDisplay& s) {
                s.Tick("?INT4:DISCPCT_").Type("?INT4:DISCPCT", "10").Type("?INT4:DISCPCT2", "100.01");
                // Queued ahead of the test body's ?OK, so the refusal has to appear when the
                // percentage is entered. The first 10 % still stands: 53,570, or 535700000 units.
                s.ExpectMessage(std::string(kOver100), "Error", Icon::Stop);
            },
            535700000, 1, 0 },
        DialogCase { "Amount", [](ScriptedDisplay& s) { s.Type("?INT4:DISCAMT", "1000"); }, 10000000, 0, 0 }),
    [](const ::testing::TestParamInfo<DialogCase>& param) { return std::string(param.param.name); });

// The header was read before another window printed and invoiced the receipt: the dialog's store keeps that.
TEST_F(InvoiceDiscountTest, StoringTheDiscountKeepsWhatAnotherWindowStoredOnTheHeader)
{
    const DisplayScope scope(m_display);
    LoadHeader();
    // Runs after LoadHeader, so INT4 still holds the old Printed and InvoiceNo. Writing the whole
    // record back would undo this update.
    Exec("UPDATE INTransHdr SET Printed = 1, InvoiceNo = 'INV-9' WHERE SiteID = 'JKT' AND Sys = 104");
    m_display.script.In(std::string(kInvoiceDiscountProcedure)).Type("?INT4:DISCAMT", "1000").Press("?OK");
    framework::RequestGlobal() = RequestChange;
    fINInvDiscRcv(0, 0, 0, RequestChange);
    EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    EXPECT_EQ(Units("SELECT DiscAmt FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104"), 10000000);
    EXPECT_EQ(Scalar("SELECT Printed || ' ' || InvoiceNo FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104").ToText(),
        "1 INV-9");
}

// A write made to fail by a trigger, and the message the operator must then see.
struct StoreFailureCase {
    const char* name;
    const char* refusal; // a trigger that makes one of the writes fail
    const char* message;
    const char* title;
    Icon icon;
};

class InvoiceDiscountStoreFailure
    : public InvoiceDiscountTest
    , public ::testing::WithParamInterface<StoreFailureCase> { };

TEST_P(InvoiceDiscountStoreFailure, AnswersCancelledWithTheHeaderAsStored)
{
    const StoreFailureCase& c = GetParam();
    const DisplayScope scope(m_display);
    LoadHeader();
    // Taken before the dialog changes INT4; it is the expected value for both the record and the
    // row afterwards.
    const std::int64_t stored_discount = INT4.DiscAmt.Units();
    // The trigger is created after the header is read and before the dialog writes, so it affects
    // only the dialog's updates.
    Exec(c.refusal);
    m_display.script.In(std::string(kInvoiceDiscountProcedure)).Type("?INT4:DISCAMT", "1000");
    m_display.script.Press("?OK");
    m_display.script.ExpectMessage(c.message, c.title, c.icon);
    framework::RequestGlobal() = RequestChange;
    fINInvDiscRcv(0, 0, 0, RequestChange);
    EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCancelled);
    EXPECT_EQ(INT4.DiscAmt.Units(), stored_discount);
    // Holds for a failing line write too: the header may not keep a discount that its lines don't
    // share.
    EXPECT_EQ(Units("SELECT DiscAmt FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104"), stored_discount);
    EXPECT_EQ(Units("SELECT sum(InvDiscAmt) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104"), 0);
}

// RAISE(IGNORE) skips the row without an SQL error, so the update merely finds nothing changed and
// is reported as a missing row. RAISE(ABORT) fails the statement itself, and its text ends up in
// the message.
INSTANTIATE_TEST_SUITE_P(Writes, InvoiceDiscountStoreFailure,
    ::testing::Values(
        StoreFailureCase { "HeaderUpdate",
            "CREATE TRIGGER DBA.refuse_header BEFORE UPDATE ON INTransHdr BEGIN SELECT RAISE(IGNORE); END",
            "Update of INTRANSHDR failed: Record Not Available (33): the row is no longer there [fINInvDiscRcv]",
            "Error", Icon::Stop },
        StoreFailureCase { "LineShares",
            "CREATE TRIGGER DBA.refuse_lines BEFORE UPDATE ON INTransDtl "
            "BEGIN SELECT RAISE(ABORT, 'the lines are locked'); END",
            "The statement \"UPDATE INTransDtl SET InvDiscAmt = ?, Taxable = ?, TaxAmt = ?, NetAmt = ? WHERE SiteID = "
            "? "
            "AND Sys = ? AND LineNo = ?\" failed: the lines are locked",
            "Warning", Icon::Exclamation }),
    [](const ::testing::TestParamInfo<StoreFailureCase>& param) { return std::string(param.param.name); });

TEST_F(InvoiceDiscountTest, AutomaticCaseWithoutScaleRowDoesNotOpen)
{
    const DisplayScope scope(m_display);
    LoadHeader();
    // No window step is scripted, only the message: with 1 as the first argument the call must
    // answer cancelled before the dialog takes any input.
    m_display.script.ExpectMessage(std::string(kNotAvailable), "Warning", Icon::Exclamation);
    framework::RequestGlobal() = RequestChange;
    fINInvDiscRcv(1, 0, 0, RequestChange);
    EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCancelled);
    EXPECT_EQ(Units("SELECT sum(InvDiscAmt) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104"), 0);
}

} // namespace
} // namespace tv::testing
