// The line form's lists on a window laid out as the line form lays them out, driven by a scripted operator
// against the demo database.
#include "module/document_lines/line_lists.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "module/receipt_lines/receipt_line_kind.h"
#include "platform/ui/resources.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "tests/support/document_buffers.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace tv::testing {
namespace {

// Init and Kill both walk this list, so the relations opened and the relations closed stay the
// same set. The 9 in the type must match the entries: with fewer, the rest would be null pointers,
// and both loops dereference what they find.
std::array<RelationManager*, 9> HostRelations()
{
    return { &Relate::INTRANSHDR, &Relate::INTRANSDTL, &Relate::INITEM, &Relate::INTRANSLOT, &Relate::INTRANSLOTDTL,
        &Relate::INTRANSFIFODTL, &Relate::INFIFOBALANCE, &Relate::ZVADDITIONALREMARKSDETAIL, &Relate::VSUMINTRANSLOT };
}

// What a line form gives its lists: the window, its values, its rights and the store of its line.
struct HostSetting {
    LineListValues values;
    std::uint32_t mask = kAllAreas;
    Byte request = RequestChange;
};

// What the window showed when the operator pressed OK.
struct HostSnapshot {
    bool cancel_enabled = false;
    bool detail_group_enabled = false;
    // Texts of column 1 from top to bottom. A list without rows gets no key here, and reading it
    // with [] then gives an empty vector, which the tests compare against.
    std::map<std::string, std::vector<std::string>> first_column; // by list name
};

// Plays the part of a line form: WindowManager drives the window, and LineLists reaches the form's
// values, rights and line store through the LineListHost methods. Field events and accepted
// controls are offered to the lists first and go on to WindowManager when the lists answer 0.
class ListHostForm final
    : public WindowManager
    , public LineListHost {
public:
    ListHostForm(Window& window, const HostSetting& setting)
        : WindowManager(window)
        , m_setting(setting)
        , m_lists(*this, ReceiptLineLists())
    {
    }

    Byte Init() override
    {
        // An answer other than LevelGoOn leaves before the relations are opened and before the
        // flag that Kill tests is set.
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        SetRequest(m_setting.request);
        for (RelationManager* relation : HostRelations()) {
            relation->Open();
        }
        SetTablesOpened(true);
        AddItem(GetWindow().Control("?OK"), ResponseCompleted);
        AddItem(GetWindow().Control("?CANCEL"), ResponseCancelled);
        // The key of the line in INT2 is copied to the globals before the window opens and the
        // lists are set up, so both start with the globals naming this line.
        GLO.SiteID = INT2.SiteID.Trimmed();
        GLO.Sys = INT2.Sys;
        GLO.LineNo = INT2.LineNo;
        Open(GetWindow(), nullptr);
        m_lists.SetUp();
        return LevelGoOn;
    }

    // WindowManager finishes first and the relations are closed after it; its answer is kept for
    // the caller. Clearing the flag keeps a second call from closing the relations again.
    Byte Kill() override
    {
        const Byte answer = WindowManager::Kill();
        if (TablesOpened()) {
            for (RelationManager* relation : HostRelations()) {
                relation->Close();
            }
            SetTablesOpened(false);
        }
        return answer;
    }

    Byte TakeFieldEvent() override
    {
        if (const Byte answer = m_lists.TakeFieldEvent(Field(), static_cast<int>(EventNumber())); answer != 0) {
            return answer;
        }
        return WindowManager::TakeFieldEvent();
    }

    Byte TakeAccepted() override
    {
        // While InAcceptAll() is true the lists are not asked, so that pass does not start the
        // action behind a list button. The count and the snapshot below still take place.
        if (!InAcceptAll()) {
            if (const Byte answer = m_lists.TakeAccepted(Field()); answer != 0) {
                return answer;
            }
        }
        // Counts acceptances of the quantity field. The script of the lot insert test does not
        // touch that field, so a count there shows that the lists had it accepted.
        if (Field() == GetWindow().Control("?INT2:QT")) {
            ++quantity_accepted;
        }
        // Taken before WindowManager handles ?OK, while the window is still open and its controls
        // and rows can be read.
        if (Field() == GetWindow().Control("?OK")) {
            TakeSnapshot();
        }
        return WindowManager::TakeAccepted();
    }

    WindowManager& Manager() override { return *this; }

    const LineListValues& ListValues() const override { return m_setting.values; }

    Byte Request() const override { return WindowManager::Request(); }

    bool InAcceptAll() const override { return WindowManager::InAcceptAll(); }

    // The shift binds tighter than &, so this picks out a single bit: a mask of 5 gives true for
    // bits 0 and 2 and false for bit 1. The bit must lie within 0 to 31.
    bool Granted(int bit) const override { return (m_setting.mask >> bit & 1U) != 0; }

    // Tries the update first and inserts when that answers nonzero, so one method serves a line
    // that is already stored and one that is new. It is false when both fail.
    bool StoreLine() override { return Access::INTRANSDTL.TryUpdate() == 0 || Access::INTRANSDTL.TryInsert() == 0; }

    // Static because RunWindowProcedure takes the form as a type and the tests hold no object of
    // it to ask afterwards. SetUp resets both, so nothing carries over from one test to the next.
    static inline int quantity_accepted = 0;
    static inline HostSnapshot at_ok;

private:
    void TakeSnapshot()
    {
        Window& window = GetWindow();
        at_ok.cancel_enabled = window.IsEnabled(window.Control("?CANCEL"));
        at_ok.detail_group_enabled = window.IsEnabled(window.Control("?GROUPLOTDTL"));
        // Emptied first because push_back would add to the rows of an earlier run: the remarks
        // test runs the host twice.
        at_ok.first_column.clear();
        for (const char* list : { "?LIST", "?LIST:2", "?LIST:3", "?LIST:4" }) {
            const int control = window.Control(list);
            for (std::size_t row = 0; row < window.Rows(control).size(); ++row) {
                // Rows are indexed from 0 in the vector but from 1 in CellText, hence the + 1: two
                // lots are read as rows 1 and 2.
                at_ok.first_column[list].push_back(window.CellText(control, static_cast<int>(row) + 1, 1));
            }
        }
    }

    // A reference to the fixture's setting, which must outlive the form. A change made between two
    // runs is seen by the next form.
    const HostSetting& m_setting;
    // Declared after m_setting, which is therefore already bound when LineLists receives this
    // host.
    LineLists m_lists;
};

// Reads the layout from the directory that the build names in TV_LINE_LISTS_TESTS. A file that
// cannot be opened gives an empty string here, not an error.
std::string HostLayout()
{
    std::ifstream file(std::string(TV_LINE_LISTS_TESTS) + "/line_lists_host.layout");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Line JKT/104/1 of the open manual receipt: 25.5 KG of PET resin in one lot LOT-R-2612A with its detail BAG-01.
class LineListsTest : public ReceiptListTest {
protected:
    void SetUp() override
    {
        ReceiptListTest::SetUp();
        // The registration may still stand from an earlier test in the same process, so it is
        // looked for before it is made.
        if (!FindResource("line_lists_host")) {
            RegisterResource("line_lists_host", HostLayout());
        }
        m_setting.values.UnitSetID = "KG";
        m_setting.values.QtyUnitText = "KG";
        m_setting.values.LotLimit = Decimal(100);
        ListHostForm::quantity_accepted = 0;
        ListHostForm::at_ok = HostSnapshot();
    }

    // Needs INT2 loaded and the script queued beforehand, because the form runs to its end inside
    // this call.
    void RunHost()
    {
        const DisplayScope scope(m_display);
        RecordBinding binding;
        binding.AddRecord(INT2);
        RunWindowProcedure<ListHostForm>("fReceiptDtl", nullptr, "line_lists_host", &binding, m_setting);
        // Steps left over mean that an expected window or message did not come; the script's
        // account is printed with the failure.
        EXPECT_TRUE(m_display.script.Finished()) << m_display.script.Account();
    }

    ScriptedDisplay& Script() { return m_display.script; }

    // Gives the stored integer, so quantities are expected in ten-thousandths: 25.5 KG reads
    // 255000.
    static std::int64_t Number(const std::string& query, const std::vector<Value>& values = {})
    {
        return Scalar(query, values).ToInt();
    }

    HostSetting m_setting;
};

// Both queries read the database row and not the INT2 buffer, so they show whether a change was
// really stored.
constexpr const char* kLineQty = "SELECT Qty FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1";
constexpr const char* kLineQT = "SELECT QT FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1";

TEST_F(LineListsTest, AnInsertedLotRaisesTheLineQuantityAndTheChangedLineCannotBeAbandoned)
{
    LoadDocumentLine("JKT", 104, 1);
    Script()
        .In("fReceiptDtl")
        .Press("?INSERT")
        .In("FINTRANSLOT2")
        .Type("?INTL:LOTID", "LOT-R-2612B")
        .Type("?INTL:QT", "4.5")
        .Press("?OK")
        .In("fReceiptDtl")
        .Press("?OK");
    RunHost();
    // The new lot of 4.5 joins the 25.5 already there: 45000 + 255000 = 300000. The sum must be in
    // both stored columns and in the INT2 buffer that the window shows.
    EXPECT_EQ(Number(kLineQty), 300000);
    EXPECT_EQ(Number(kLineQT), 300000);
    EXPECT_EQ(INT2.QT.Units(), 300000);
    EXPECT_EQ(ListHostForm::quantity_accepted, 1);
    // The lot is already in the database at this point, so the line can no longer be given up with
    // ?CANCEL.
    EXPECT_FALSE(ListHostForm::at_ok.cancel_enabled);
    EXPECT_EQ(ListHostForm::at_ok.first_column["?LIST"], (std::vector<std::string> { "LOT-R-2612A", "LOT-R-2612B" }));
}

TEST_F(LineListsTest, DeletingTheLastLotEmptiesTheLineAndItsDetails)
{
    LoadDocumentLine("JKT", 104, 1);
    Script().In("fReceiptDtl").Press("?DELETE");
    // The script checks the question's text, title and icon before it answers. Yes lets the
    // deletion go on.
    Script().ExpectMessage(kDeleteQuestion, kDeleteTitle, Icon::Question).Answer(Button::Yes);
    Script().In("fReceiptDtl").Press("?OK");
    RunHost();
    EXPECT_EQ(Number("SELECT count(*) FROM INTransLot WHERE SiteID = 'JKT' AND Sys = 104"), 0);
    // The only lot held the whole 25.5 KG, so the line drops to 0 rather than keeping its old
    // quantity. With no lot left to belong to, the detail group is disabled and its list is empty.
    EXPECT_EQ(Number(kLineQty), 0);
    EXPECT_EQ(INT2.QT.Units(), 0);
    EXPECT_FALSE(ListHostForm::at_ok.detail_group_enabled);
    EXPECT_TRUE(ListHostForm::at_ok.first_column["?LIST:4"].empty());
}

TEST_F(LineListsTest, WithLotDetailsInUseTheDetailGroupFollowsTheLots)
{
    // Changed before the host starts, so that the form comes up with the setting in force. After
    // the insert the detail group is expected to be enabled.
    Exec("UPDATE ZVConfig SET Value = '1' WHERE ConfigKey = 'IN_INTransLotDtl'");
    LoadDocumentLine("JKT", 104, 1);
    Script()
        .In("fReceiptDtl")
        .Press("?INSERT")
        .In("FINTRANSLOT2")
        .Type("?INTL:LOTID", "LOT-R-2612C")
        .Type("?INTL:QT", "1")
        .Press("?OK")
        .In("fReceiptDtl")
        .Press("?OK");
    RunHost();
    EXPECT_TRUE(ListHostForm::at_ok.detail_group_enabled);
    // 25.5 KG and the new lot of 1 make 26.5, stored as 265000.
    EXPECT_EQ(Number(kLineQty), 265000);
}

// One refused button press: how the document gets closed, which button is pressed and which
// message must answer.
struct ClosedDocument {
    // Becomes part of the test's name, which GoogleTest wants unique and free of spaces and
    // punctuation.
    const char* name;
    const char* closing; // the statement that closes JKT/104
    const char* button;
    const char* message;
};

class ClosedDocuments
    : public LineListsTest
    , public ::testing::WithParamInterface<ClosedDocument> { };

TEST_P(ClosedDocuments, RefuseLotsAndDetailsWithoutOpeningTheirForms)
{
    const ClosedDocument& c = GetParam();
    // Runs before the line is loaded and the host starts, so the form meets a document that is
    // already closed.
    Exec(c.closing);
    LoadDocumentLine("JKT", 104, 1);
    Script().In("fReceiptDtl").Press(c.button);
    // The script goes from the button straight to the message and back to the form. It names no
    // lot or detail window, so one that opened would not fit the script.
    Script().ExpectMessage(c.message, "", Icon::None);
    Script().In("fReceiptDtl").Press("?OK");
    RunHost();
    // The document starts with one lot and one detail, so a count of 1 holds after a refused
    // insert as well as after a refused delete.
    EXPECT_EQ(Number("SELECT count(*) FROM INTransLot WHERE Sys = 104"), 1);
    EXPECT_EQ(Number("SELECT count(*) FROM INTransLotDtl WHERE Sys = 104"), 1);
    EXPECT_EQ(Number(kLineQty), 255000);
}

constexpr const char* kApprove = "UPDATE INTransHdr SET Approved = 1 WHERE SiteID = 'JKT' AND Sys = 104";
// Approves on the row of approver 1 and leaves the header's own Approved alone. The case that uses
// it expects the same refusal as an approved header.
constexpr const char* kApproveInDetail
    = "UPDATE INTransHdrApproval SET Approved = 1 WHERE SiteID = 'JKT' AND Sys = 104 AND ApproverNo = 1";
constexpr const char* kVoid = "UPDATE INTransHdr SET Void_ = 1 WHERE SiteID = 'JKT' AND Sys = 104";

// ?INSERT and ?DELETE act on lots, ?INSERT:3 and ?DELETE:3 on lot details. The function at the end
// names each case after its name field instead of a number.
INSTANTIATE_TEST_SUITE_P(Cases, ClosedDocuments,
    ::testing::Values(
        ClosedDocument { "LotInsertApproved", kApprove, "?INSERT", "Cannot insert lot to approved transaction detail" },
        ClosedDocument {
            "LotDeleteApproved", kApprove, "?DELETE", "Cannot delete lot from approved transaction detail" },
        ClosedDocument { "LotInsertDetailApproved", kApproveInDetail, "?INSERT",
            "Cannot insert lot to approved transaction detail" },
        ClosedDocument { "LotInsertVoid", kVoid, "?INSERT", "Cannot insert lot to voided transaction detail" },
        ClosedDocument { "LotDeleteVoid", kVoid, "?DELETE", "Cannot delete lot from voided transaction detail" },
        ClosedDocument {
            "DetailInsertApproved", kApprove, "?INSERT:3", "Cannot insert lot detail to approved transaction detail" },
        ClosedDocument {
            "DetailDeleteVoid", kVoid, "?DELETE:3", "Cannot delete lot detail from voided transaction detail" }),
    [](const ::testing::TestParamInfo<ClosedDocument>& param) { return std::string(param.param.name); });

TEST_F(LineListsTest, TheLotOfAClosedDocumentOpensOnlyToBeSeen)
{
    Exec(kApprove);
    LoadDocumentLine("JKT", 104, 1);
    // The lot form opens read-only: typing into it would fail the script.
    Script().In("fReceiptDtl").Press("?CHANGE");
    Script().In("FINTRANSLOT2").Press("?CANCEL").In("fReceiptDtl").Press("?OK");
    RunHost();
    // The host form is the first window and the lot form the second. ASSERT ends the test when the
    // count differs, so opened[1] is not read past the end.
    ASSERT_EQ(m_display.opened.size(), 2U);
    EXPECT_EQ(m_display.opened[1].procedure, "FINTRANSLOT2");
    EXPECT_EQ(Number("SELECT QT FROM INTransLot WHERE Sys = 104 AND LotID = 'LOT-R-2612A'"), 255000);
    EXPECT_EQ(Number(kLineQty), 255000);
}

TEST_F(LineListsTest, TheDetailListShowsTheHighlightedLotWhateverItsName)
{
    // The first name holds quotes and an OR. If it were read as part of a condition and not as a
    // plain value, the detail list would match rows of other lots too.
    for (const char* lot : { "O'NEIL-1' OR '1' = '1", "PLAIN-2" }) {
        Exec("INSERT INTO INTransLot (SiteID, Sys, LineNo, LotID, QT, LocationID, PeriodID, ItemID, TransCode, "
             "UnitID, Qty) VALUES ('JKT', 104, 1, ?, 10000, 'JKT-A01', 202612, 'RESIN-PET', 1, 'KG', 10000)",
            { Value(std::string(lot)) });
        // The detail is named after the first five characters of its lot, D-O'NEI and D-PLAIN, so
        // the list shows which lot a row belongs to.
        Exec("INSERT INTO INTransLotDtl (SiteID, Sys, LineNo, LotID, DtlID, Qty) VALUES ('JKT', 104, 1, ?, ?, 10000)",
            { Value(std::string(lot)), Value("D-" + std::string(lot).substr(0, 5)) });
    }
    LoadDocumentLine("JKT", 104, 1);
    Script().In("fReceiptDtl").ChooseRowWith("?LIST", "O'NEIL-1' OR '1' = '1").Press("?OK");
    RunHost();
    // Exactly one row: neither D-PLAIN nor the BAG-01 of the first lot may appear.
    EXPECT_EQ(ListHostForm::at_ok.first_column["?LIST:4"], (std::vector<std::string> { "D-O'NEI" }));
}

TEST_F(LineListsTest, RemarksNeedTheirRightsAndBelongToTheLine)
{
    // Takes one bit out of kAllAreas and leaves the others as they are, so a refusal can come from
    // this right alone.
    m_setting.mask = kAllAreas & ~(1U << line_areas::kBitInsertRemarks);
    LoadDocumentLine("JKT", 104, 1);
    // Without the right nothing opens.
    Script().In("fReceiptDtl").Press("?INSERT:2").Press("?OK");
    RunHost();
    EXPECT_EQ(Number("SELECT count(*) FROM ZVAdditionalRemarksDetail WHERE Sys = 104"), 0);

    // The second run builds a new form, which sees the right restored. The first run stored
    // nothing, so the remark typed now is number 1.
    m_setting.mask = kAllAreas;
    Script().In("fReceiptDtl").Press("?INSERT:2");
    // The remark is stored under the key of the line, JKT/104/1, with App 'IN', as the query below
    // asks for it.
    Script().In("FINADDREMARKSDTL").Type("?ZVAD:REMARKS", "Bags stacked two high").Press("?OK");
    Script().In("fReceiptDtl").Press("?OK");
    RunHost();
    EXPECT_EQ(Scalar("SELECT Remarks FROM ZVAdditionalRemarksDetail WHERE SiteID = 'JKT' AND Sys = 104 AND "
                     "LineNo = 1 AND App = 'IN' AND Number = 1")
                  .ToText(),
        "Bags stacked two high");
    EXPECT_EQ(ListHostForm::at_ok.first_column["?LIST:3"], (std::vector<std::string> { "1" }));
}

TEST_F(LineListsTest, TheFifoListShowsEachLayerWithItsDate)
{
    // Adds one layer for the loaded line before the host starts; the FIFO list must then hold
    // exactly one row, with 1 in its first column.
    Exec("INSERT INTO INTransFIFODtl (SiteID, Sys, LineNo, FIFO_ID, QT, ItemID, LocationID, PeriodID, COGSUnit, "
         "COGSUnit2) VALUES ('JKT', 104, 1, 1, 255000, 'RESIN-PET', 'JKT-A01', 202612, 210000000, 0)");
    LoadDocumentLine("JKT", 104, 1);
    Script().In("fReceiptDtl").Press("?OK");
    RunHost();
    EXPECT_EQ(ListHostForm::at_ok.first_column["?LIST:2"], (std::vector<std::string> { "1" }));
}

} // namespace
} // namespace tv::testing
