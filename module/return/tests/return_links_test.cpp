/*
 * Checks how links between a return line and receipt lines are added, changed, refused and
 * deleted, and how they hold back the unapproval of the receipt. Most tests store rows by SQL and
 * queue operator steps per window on m_display.script; the windows run once RunLinks opens the
 * list and plays the steps. The queued order must therefore match the order in which the windows
 * ask for input. Results are compared as one string from Links(), which reads INReturnDtl rather
 * than the screen.
 */
#include "module/document/approval.h"
#include "module/frame/procedures.h"
#include "module/return/tests/return_fixture.h"
#include "platform/m5torv/m5torv.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "tests/support/document_buffers.h"

#include <string>

// The receipt links of the open return RT-2612-0002 (JKT/202), whose line 1 gives back 2 BOX (24 PCS) of
// BTL-500. The posted receipt GR1-2612-0001 received BTL-500 on both its lines here, at 1458.3333 and 500 a
// unit, so the receipt-line picker offers those two lines.
namespace tv::testing {
namespace {

constexpr const char* kReceipt = "GR1-2612-0001";
constexpr const char* kLinks = "Browse_ReceiptRetDtl";
constexpr const char* kForm = "fReceiptRetDtl";
constexpr const char* kPicker = "Select_Receipt";
constexpr const char* kSaveQuestion = "Do you want to save the changes to this record?";
constexpr int kInsertKey = 45;
constexpr int kChangeKey = 13;
constexpr int kDeleteKey = 46;

// The desktop gives the list the focus back once the window opened over it closes; the scripted display
// alone does not, so this one posts the event before the operator's next action on the list.
class RefocusingDisplay final : public Display {
public:
    // Keeps a reference, so the inner display must outlive this one. Calls other than WindowClosed
    // and NextAction are passed on unchanged.
    explicit RefocusingDisplay(ObservingDisplay& inner)
        : m_inner(inner)
    {
    }

    void WindowOpened(const Window& window) override { m_inner.WindowOpened(window); }

    void WindowClosed(const Window& window) override
    {
        // Once set, the flag stays set: another window closing after the link form must not clear
        // it before the list asks for its next action.
        m_child_closed = m_child_closed || window.ProcedureName() == kForm;
        m_inner.WindowClosed(window);
    }

    void ControlChanged(const Window& window, const ControlChange& change) override
    {
        m_inner.ControlChanged(window, change);
    }

    Button Ask(const MessageBox& box) override { return m_inner.Ask(box); }

    std::optional<std::string> AskFileName(const FileDialog& dialog) override { return m_inner.AskFileName(dialog); }

    OperatorAction NextAction(const Window& window) override
    {
        // The flag is cleared as the event is posted, so a closed form gives the list one
        // GainFocus and not one before every later action.
        if (m_child_closed && window.ProcedureName() == kLinks) {
            m_child_closed = false;
            // The window the loop waits on is the list's own, which the display is handed read-only.
            const_cast<Window&>(window).Post(Event::GainFocus);
        }
        return m_inner.NextAction(window);
    }

    void ActionRefused(const Window& window, const OperatorAction& action, const std::string& reason) override
    {
        m_inner.ActionRefused(window, action, reason);
    }

    bool Abandoning() const override { return m_inner.Abandoning(); }

private:
    ObservingDisplay& m_inner;
    bool m_child_closed = false;
};

class ReturnLinksTest : public ReturnListTest {
protected:
    void SetUp() override
    {
        ReturnListTest::SetUp();
        m_display.list_procedure = kLinks;
        Grant(kLinks, kAllAreas);
        // Gives the picker its second row, which InsertLink(2, ...) and the tests that choose row
        // 2 rely on.
        Exec("UPDATE INTransDtl SET ItemID = 'BTL-500', UnitID = 'BOX' WHERE Sys = 101 AND LineNo = 2");
        LoadDocumentLine("JKT", 202, 1);
    }

    static void StoreLink(Long line, const std::string& quantity)
    {
        // The quantity text is scaled in SQL: "1.5" becomes QT 15000 (1.5 BOX) and Qty 180000 (18
        // PCS at 12 a box). The costs are stored as 0, so that a cost filled in by the form stands
        // out in Links().
        Exec("INSERT INTO INReturnDtl (SiteID, Sys, LineNo, ShipmentNo, ShipmentLineNo, QT, Qty, COGSUnit, COGSUnit2)"
             " VALUES ('JKT', 202, 1, ?, ?, CAST(? * 10000 AS INTEGER), CAST(? * 120000 AS INTEGER), 0, 0)",
            { Value(kReceipt), Value(line), Value(quantity), Value(quantity) });
    }

    // "line:QT:Qty:COGSUnit" of every link of the return line, by receipt line.
    static std::string Links()
    {
        // The inner query orders the rows before they are joined. Over no rows group_concat gives
        // NULL, which coalesce turns into "", the value expected when no link is left.
        return Scalar("SELECT coalesce(group_concat(l, ' '), '') FROM (SELECT ShipmentLineNo || ':' || QT || ':' || Qty"
                      " || ':' || COGSUnit AS l FROM INReturnDtl WHERE Sys = 202 ORDER BY ShipmentLineNo)")
            .ToText();
    }

    // Inserts a link as the operator does: the picker opens at once on the receipt line chosen.
    void InsertLink(int picked_row, const std::string& quantity)
    {
        // Three windows take part in turn: list, picker, form. The typed quantity replaces the one
        // the form proposes. The picked row is also the receipt line number here, so row 1 brings
        // the cost 1458.3333 and row 2 brings 500.
        m_display.script.In(kLinks).Key(kInsertKey);
        m_display.script.In(kPicker).ChooseRow("?LIST", picked_row).Key(kChangeKey);
        m_display.script.In(kForm).Type("?INR:QT", quantity).Press("?OK");
    }

    void ExpectRefusal(const std::string& text) { m_display.script.ExpectMessage(text, "Warning", Icon::Exclamation); }

    void CancelChangedForm()
    {
        // For a form with something unsaved: Cancel then asks whether to save, and No drops the
        // entry. Where nothing was changed, the tests press ?CANCEL alone, because no question
        // follows.
        m_display.script.In(kForm).Press("?CANCEL");
        m_display.script.ExpectMessage(kSaveQuestion, "Cancel", Icon::Question).Answer(Button::No);
    }

    // Runs the list as the return line form's "From Receipt" button does, the focus coming back to it after
    // each link form.
    void RunLinks()
    {
        // Loaded again after SetUp, because a test's SQL may have changed the return line or its
        // header in the meantime.
        LoadDocumentLine("JKT", 202, 1);
        RefocusingDisplay display(m_display);
        const DisplayScope scope(display);
        Browse_ReceiptRetDtl();
        // Steps left over mean that an expected window or message did not come; Account() puts the
        // details into the failure text.
        EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    }
};

// 1.5 and 0.5 BOX add up to exactly the line's 2, which is still accepted: the limit refuses more
// than the quantity, not the quantity itself. In PCS that is 18 and 6, hence 180000 and 60000.
TEST_F(ReturnLinksTest, TwoReceiptLinesShareTheReturnLineWithTheirOwnCosts)
{
    InsertLink(1, "1.5");
    InsertLink(2, "0.5");
    m_display.script.In(kLinks).Close();
    RunLinks();
    EXPECT_EQ(Links(), "1:15000:180000:14583333 2:5000:60000:5000000");
    ASSERT_FALSE(m_display.snapshots.empty());
    EXPECT_EQ(Last().Column(1), (std::vector<std::string> { kReceipt, kReceipt }));
}

TEST_F(ReturnLinksTest, ANewLinkStartsWithTheWholeLineAndTheCostsFollowTheChosenLine)
{
    m_display.script.In(kLinks).Key(kInsertKey);
    m_display.script.In(kPicker).ChooseRow("?LIST", 2).Key(kChangeKey);
    m_display.script.In(kForm).Press("?OK");
    m_display.script.In(kLinks).Close();
    RunLinks();
    EXPECT_EQ(Links(), "2:20000:240000:5000000");
}

TEST_F(ReturnLinksTest, LinksAddingUpToMoreThanTheLineAreRefused)
{
    // The stored 1.5 and the 1 typed below make the 2.5 in the message. The refusal leaves the
    // form open, so it has to be cancelled, and the stored link comes out unchanged.
    StoreLink(1, "1.5");
    m_display.script.In(kLinks).Key(kInsertKey);
    m_display.script.In(kPicker).ChooseRow("?LIST", 2).Key(kChangeKey);
    m_display.script.In(kForm).Type("?INR:QT", "1").Press("?OK");
    ExpectRefusal("The links of this return line would add up to 2.5 BOX, more than its quantity of 2.");
    CancelChangedForm();
    m_display.script.In(kLinks).Close();
    RunLinks();
    EXPECT_EQ(Links(), "1:15000:180000:0");
}

TEST_F(ReturnLinksTest, AReceiptLineIsLinkedOnceToAReturnLine)
{
    // Two halves make 1 BOX, well within the line's 2, so the check on the sum cannot be what
    // refuses the second link.
    StoreLink(1, "0.5");
    m_display.script.In(kLinks).Key(kInsertKey);
    m_display.script.In(kPicker).ChooseRow("?LIST", 1).Key(kChangeKey);
    m_display.script.In(kForm).Type("?INR:QT", "0.5").Press("?OK");
    ExpectRefusal("Receipt GR1-2612-0001 line 1 is already linked to this return line.");
    CancelChangedForm();
    m_display.script.In(kLinks).Close();
    RunLinks();
    EXPECT_EQ(Links(), "1:5000:60000:0");
}

TEST_F(ReturnLinksTest, ATypedReceiptLineThatWasNotReceivedIsRefusedAndKeepsNoCosts)
{
    StoreLink(1, "1");
    // A cost other than 0 is stored so that the final check would notice if the refused receipt
    // number had cleared it.
    Exec("UPDATE INReturnDtl SET COGSUnit = 14583333 WHERE Sys = 202");
    m_display.script.In(kLinks).ChooseRow("?LIST", 1).Key(kChangeKey);
    // The void receipt GR1-2612-0002 received nothing.
    m_display.script.In(kForm).Type("?INR:SHIPMENTNO", "GR1-2612-0002");
    ExpectRefusal("Receipt GR1-2612-0002 line 1 is not a received line.");
    // The same refusal is expected a second time, on OK: the message at the field does not stop
    // the operator from going on, so saving has to check again.
    m_display.script.In(kForm).Press("?OK");
    ExpectRefusal("Receipt GR1-2612-0002 line 1 is not a received line.");
    CancelChangedForm();
    m_display.script.In(kLinks).Close();
    RunLinks();
    EXPECT_EQ(Links(), "1:10000:120000:14583333");
}

TEST_F(ReturnLinksTest, ChangingTheReceiptLineMovesTheLinkAndItsCosts)
{
    StoreLink(1, "1");
    m_display.script.In(kLinks).ChooseRow("?LIST", 1).Key(kChangeKey);
    m_display.script.In(kForm).Type("?INR:SHIPMENTLINENO", "2").Press("?OK");
    m_display.script.In(kLinks).Close();
    RunLinks();
    EXPECT_EQ(Links(), "2:10000:120000:5000000");
}

// Here setup is SQL for ExecAll, quantity is what the operator types, and links is the text
// expected from Links().
struct ConversionCase {
    std::string name;
    std::string setup;
    std::string quantity;
    std::string links;
};

class ReturnLinkQuantity
    : public ReturnLinksTest
    , public ::testing::WithParamInterface<ConversionCase> { };

TEST_P(ReturnLinkQuantity, IsRestatedInTheInventoryUnit)
{
    ExecAll(GetParam().setup);
    // Stored as 0.5 so that the typed quantity is a real change in both cases. The receipt line is
    // not touched, which is why the expected cost stays 0.
    StoreLink(1, "0.5");
    m_display.script.In(kLinks).ChooseRow("?LIST", 1).Key(kChangeKey);
    m_display.script.In(kForm).Type("?INR:QT", GetParam().quantity).Press("?OK");
    m_display.script.In(kLinks).Close();
    RunLinks();
    EXPECT_EQ(Links(), GetParam().links);
}

// "SELECT 1" changes nothing, so ByUnitSet converts at 12 PCS a BOX: 1.25 gives 15, stored as
// 150000. ByVolume multiplies by the line's measures instead: 1.5 x 2 x 0.5 = 1.5, and 2 x 1.5 =
// 3, stored as 30000.
INSTANTIATE_TEST_SUITE_P(Items, ReturnLinkQuantity,
    ::testing::Values(ConversionCase { "ByUnitSet", "SELECT 1", "1.25", "1:12500:150000:0" },
        ConversionCase { "ByVolume",
            "UPDATE INItem SET VolumeItem = 1 WHERE ItemID = 'BTL-500';"
            " UPDATE INTransDtl SET Length_ = 15000, Width_ = 20000, Height = 5000 WHERE Sys = 202",
            "2", "1:20000:30000:0" }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ReturnLinksTest, AnItemThatCannotBeReadConvertsNothing)
{
    StoreLink(1, "0.5");
    // The line now names an item that does not exist, and RunLinks loads it in that state. Typing
    // the quantity and pressing OK are both refused, so the link keeps its 0.5 BOX and 6 PCS.
    Exec("UPDATE INTransDtl SET ItemID = 'GONE-1' WHERE Sys = 202");
    m_display.script.In(kLinks).ChooseRow("?LIST", 1).Key(kChangeKey);
    m_display.script.In(kForm).Type("?INR:QT", "1");
    ExpectRefusal("Item GONE-1 is not found: the quantity cannot be converted.");
    m_display.script.In(kForm).Press("?OK");
    ExpectRefusal("Item GONE-1 is not found: the quantity cannot be converted.");
    CancelChangedForm();
    m_display.script.In(kLinks).Close();
    RunLinks();
    EXPECT_EQ(Links(), "1:5000:60000:0");
}

TEST_F(ReturnLinksTest, AnApprovedReturnKeepsItsLinksAlsoAfterTheListRegainsTheFocus)
{
    StoreLink(1, "1");
    Exec("UPDATE INTransHdr SET Approved = 1 WHERE Sys = 202");
    // Change still shows the link, with OK disabled; the list then has the focus again.
    m_display.script.In(kLinks).ChooseRow("?LIST", 1).Key(kChangeKey);
    m_display.script.In(kForm).Press("?CANCEL");
    // Neither key may do anything: no confirmation, picker or form is scripted for them, and the
    // link has to be there afterwards.
    m_display.script.In(kLinks).Key(kDeleteKey).Key(kInsertKey).Close();
    RunLinks();
    EXPECT_EQ(Links(), "1:10000:120000:0");
    ASSERT_GE(m_display.snapshots.size(), 3U);
    // Looks at all the snapshots and not just the last, since Insert and Delete could come back
    // for a moment when the list regains the focus.
    for (const ListSnapshot& seen : m_display.snapshots) {
        EXPECT_FALSE(seen.At("?INSERT").enabled);
        EXPECT_FALSE(seen.At("?DELETE").enabled);
        EXPECT_TRUE(seen.At("?CHANGE").enabled);
    }
}

// Here setup is a single SQL statement, run with Exec, that puts the return or the period into a
// state which locks the links.
struct LockCase {
    std::string name;
    std::string setup;
};

class LockedReturnLinks
    : public ReturnLinksTest
    , public ::testing::WithParamInterface<LockCase> { };

TEST_P(LockedReturnLinks, OfferChangeButNeitherInsertNorDelete)
{
    StoreLink(1, "1");
    Exec(GetParam().setup);
    // Delete is pressed with a row chosen, so a missing selection cannot be the reason why the
    // link survives.
    m_display.script.In(kLinks).ChooseRow("?LIST", 1).Key(kDeleteKey).Key(kInsertKey).Close();
    RunLinks();
    EXPECT_EQ(Links(), "1:10000:120000:0");
    ASSERT_FALSE(m_display.snapshots.empty());
    EXPECT_FALSE(Last().At("?INSERT").enabled);
    EXPECT_FALSE(Last().At("?DELETE").enabled);
    EXPECT_TRUE(Last().At("?CHANGE").enabled);
}

// The period is the user's current one, not the document's.
INSTANTIATE_TEST_SUITE_P(States, LockedReturnLinks,
    ::testing::Values(LockCase { "Approved", "UPDATE INTransHdr SET Approved = 1 WHERE Sys = 202" },
        LockCase { "Void", "UPDATE INTransHdr SET Void_ = 1 WHERE Sys = 202" },
        LockCase {
            "ApprovedByOneApprover", "UPDATE INTransHdrApproval SET Approved = 1 WHERE Sys = 202 AND ApproverNo = 1" },
        LockCase { "CurrentPeriodClosed", "UPDATE ZVPeriod SET Status = 2 WHERE PeriodID = 202612" },
        LockCase { "CurrentPeriodInEntryOnly", "UPDATE ZVPeriod SET Status = 1 WHERE PeriodID = 202612" }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ReturnLinksTest, FourQuantityDecimalsWhenTheSettingSaysSo)
{
    SetConfig("IN_QtyFormat2", "4");
    // 1.2345 BOX x 12 = 14.8140 PCS, a value that two decimals would cut to 14.81. The form is
    // opened just to have its fields shown and is left unchanged, so no save question follows.
    StoreLink(1, "1.2345");
    m_display.script.In(kLinks).ChooseRow("?LIST", 1).Key(kChangeKey);
    m_display.script.In(kForm).Press("?CANCEL");
    m_display.script.In(kLinks).Close();
    RunLinks();
    const std::string shown = m_display.script.TranscriptText();
    // Covers the list column, both form fields and the converted value. The property numbers are
    // part of the searched text, so a change in how the transcript prints them would fail here as
    // well.
    for (const char* change :
        { "?LIST (7) column 2 column-picture (7E05h) = \"@n-25.4\"", "?INR:QT (7) picture (7D0Eh) = \"@n-25.4\"",
            "?INR:QTY (10) picture (7D0Eh) = \"@n-25.4\"", "?INR:QTY (10) shows \"14.8140\"" }) {
        EXPECT_NE(shown.find(change), std::string::npos) << change << " in\n" << shown;
    }
}

TEST_F(ReturnLinksTest, WithoutTheAccessRightTheListDoesNotOpen)
{
    // Replaces the grant made in SetUp. No step is queued for the list itself, so the script
    // finishes with the message alone.
    Grant(kLinks, 0U);
    m_display.script.ExpectMessage(
        std::string(kAccessRestrictedText), std::string(kAccessRestrictedTitle), Icon::Exclamation);
    RunLinks();
    EXPECT_EQ(GlobalResponse, ResponseCancelled);
    EXPECT_TRUE(m_display.snapshots.empty());
}

TEST_F(ReturnLinksTest, ALockedReturnRefusesADeleteRequestedPastTheList)
{
    StoreLink(1, "1");
    Exec("UPDATE INTransHdr SET Void_ = 1 WHERE Sys = 202");
    LoadDocumentLine("JKT", 202, 1);
    // The form is called without the list, so the test has to do the caller's part: name the link
    // by its five key fields and set GlobalRequest.
    INR.SiteID = "JKT";
    INR.Sys = 202;
    INR.LineNo = 1;
    INR.ShipmentNo = kReceipt;
    INR.ShipmentLineNo = 1;
    // The one message scripted, so it must come in place of the delete question. The list's
    // disabled Delete button plays no part here: the form has to check the lock itself.
    ExpectRefusal("The purchase return is approved, void or in a closed period: its receipt links cannot be added or "
                  "deleted.");
    const DisplayScope scope(m_display);
    GlobalRequest = RequestDelete;
    fReceiptRetDtl();
    EXPECT_EQ(GlobalResponse, ResponseCancelled);
    EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    EXPECT_EQ(Links(), "1:10000:120000:0");
}

TEST_F(ReturnLinksTest, ALinkIsDeletedWithItsConfirmation)
{
    // With two links stored, the result also shows that the delete removes the highlighted one and
    // leaves the other.
    StoreLink(1, "1");
    StoreLink(2, "1");
    m_display.script.In(kLinks).ChooseRow("?LIST", 1).Key(kDeleteKey);
    m_display.script
        .ExpectMessage("Are you sure you want to delete the highlighted record?", "Confirm Delete", Icon::Question)
        .Answer(Button::Yes);
    m_display.script.In(kLinks).Close();
    RunLinks();
    EXPECT_EQ(Links(), "2:10000:120000:0");
}

TEST_F(ReturnLinksTest, WithoutTheChangeRightChangeStaysDisabledAfterTheFocusReturns)
{
    // Bit 2, Change, is left out; bits 0, 1 and 3 grant Access, Insert and Delete.
    Grant(kLinks, 0b1011);
    StoreLink(1, "1");
    m_display.script.In(kLinks).Key(kInsertKey);
    // Leaving the picker without a choice and cancelling the form stores nothing, but it closes a
    // link form, which makes RefocusingDisplay post GainFocus to the list. The Change key pressed
    // after that has no form scripted, as it must do nothing.
    m_display.script.In(kPicker).Press("?EXIT");
    CancelChangedForm();
    m_display.script.In(kLinks).ChooseRow("?LIST", 1).Key(kChangeKey).Close();
    RunLinks();
    ASSERT_GE(m_display.snapshots.size(), 2U);
    EXPECT_FALSE(m_display.snapshots.back().At("?CHANGE").enabled);
    EXPECT_FALSE(m_display.snapshots.back().At("?GROUPCHANGE").enabled);
    EXPECT_TRUE(m_display.snapshots.back().At("?INSERT").enabled);
}

TEST_F(ReturnLinksTest, DeletingTheReturnLineOrTheReturnRemovesItsLinks)
{
    StoreLink(1, "1");
    // Plain SQL with no form involved, so it is the database that has to remove the links along
    // with the line.
    Exec("DELETE FROM INTransDtl WHERE Sys = 202 AND LineNo = 1");
    EXPECT_EQ(Links(), "");
    // The line is put back with the same 2 BOX so that a link can be added once more, this time to
    // go with the header.
    Exec("INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, PeriodID, LocationID, QT, UnitID, Qty,"
         " LineType, Minus_) VALUES ('JKT', 202, 1, 2, 'BTL-500', 202612, 'JKT-A01', 20000, 'BOX', 240000, 'N', 0)");
    InsertLink(1, "1");
    m_display.script.In(kLinks).Close();
    RunLinks();
    EXPECT_EQ(Links(), "1:10000:120000:14583333");
    Exec("DELETE FROM INTransHdr WHERE Sys = 202");
    EXPECT_EQ(Links(), "");
}

// The receipt's unapproval reads the links: a receipt that a return not void gives back stays approved.
TEST_F(ReturnLinksTest, AReceiptGivenBackCanBeUnapprovedOnlyOnceTheReturnIsVoid)
{
    // Only the open return gives the receipt back.
    Exec("DELETE FROM INReturnDtl WHERE Sys = 201");
    InsertLink(1, "1");
    m_display.script.In(kLinks).Close();
    RunLinks();
    ASSERT_EQ(Links(), "1:10000:120000:14583333");
    // The receipt is unposted again; its second approver, SUPER, takes their approval back.
    Exec("UPDATE INTransHdr SET Posted = 0 WHERE Sys = 101");
    LogIn("SUPER");
    const DisplayScope scope(m_display);
    // The header form's Unapprove button of that row, pressed when it is enabled.
    const auto unapprove = [] {
        // The tables are opened and both rows fetched anew in each call, so the second call sees
        // the Void_ that is set in between.
        Access::INTRANSHDR.Open();
        Access::INTRANSHDRAPPROVAL.Open();
        INT4.SiteID = "JKT";
        INT4.Sys = 101;
        INT6.SiteID = "JKT";
        INT6.Sys = 101;
        INT6.ApproverNo = 2;
        approval::FormButton button;
        // RowMissing also serves as the mark for "not pressed": it stays unless the button is
        // enabled and UnapproveTransaction returns its own outcome.
        auto outcome = approval::Outcome::RowMissing;
        if (Access::INTRANSHDR.TryFetch(INT4.KEY1) == 0 && Access::INTRANSHDRAPPROVAL.TryFetch(INT6.KEY1) == 0) {
            button = approval::FormApproveButton(true, false, ds_CurrentLevel(GLO.AppNumQueue.Get()));
            if (button.enabled) {
                outcome = approval::UnapproveTransaction(
                    approval::kReceipt, button.approver, approval::ReadRule(approval::Path::Form));
            }
        }
        Access::INTRANSHDRAPPROVAL.Close();
        Access::INTRANSHDR.Close();
        return std::pair { button, outcome };
    };
    const auto [while_returned, not_pressed] = unapprove();
    // The caption shows that both rows were found, so RowMissing below means that the button was
    // disabled and therefore not pressed.
    EXPECT_EQ(while_returned.caption, "Unapprove");
    EXPECT_FALSE(while_returned.enabled);
    EXPECT_EQ(not_pressed, approval::Outcome::RowMissing);

    // No link is deleted here: that the return holding it is void is enough to let the receipt be
    // unapproved.
    Exec("UPDATE INTransHdr SET Void_ = 1 WHERE Sys = 202");
    const auto [once_void, written] = unapprove();
    EXPECT_TRUE(once_void.enabled);
    EXPECT_EQ(written, approval::Outcome::Written);
    EXPECT_EQ(Scalar("SELECT Approved FROM INTransHdrApproval WHERE Sys = 101 AND ApproverNo = 2").ToInt(), 0);
}

} // namespace
} // namespace tv::testing
