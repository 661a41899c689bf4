/*
 * Checks the rules of the receipt and return header forms against a test database, without a real
 * form. The fixture loads a window layout, fills the shared record buffers (INT4, ZVT) with a
 * stored or a new document and saves the opening values in the host's state. A test then changes a
 * buffer field as an operator would and runs one control's rule or the completeness gate,
 * CheckHeaderComplete. What the rules ask for is recorded in the host or carried out on the window
 * model. The tests compare boxes, buffers, window state and table rows with what is expected.
 */
#include "module/document_header/header_form_controls.h"
#include "module/document_header/header_rules.h"
#include "module/frame/module_variables.h"
#include "module/receipt/tests/receipt_fixture.h"
#include "platform/ui/window.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "tests/support/sql_helpers.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tv::testing {
namespace {

using namespace document_header;

// Stands in for the form: keeps what the rules asked of it and works on the real window model and buffers.
class RecordingHost final : public HeaderRuleHost {
public:
    // The host keeps only a reference, so the window has to outlive it; the fixture owns both.
    explicit RecordingHost(Window& window)
        : m_window(window)
    {
    }

    HeaderFormState& State() override { return state; }

    Window& GetWindow() override { return m_window; }

    Byte Request() const override { return state.request; }

    bool InAcceptAll() const override { return accept_all; }

    // Every right is granted, so no result in these tests comes from a missing access right.
    bool Granted(int) const override { return true; }

    Button Message(const MessageBox& box) override
    {
        boxes.push_back(box);
        // With no scripted answer the box gets its own default button, as if the operator had just
        // pressed Enter. A test that needs another reply sets answer before running the rule.
        return answer == Button::None ? box.DefaultButton() : answer;
    }

    void RestoreField(int control) override
    {
        // The restore is recorded and also really done from the saved values in state.Loc, so a
        // test can read the old value back from the buffer. That works only if the opening values
        // were saved before the change.
        restored.push_back(control);
        RestoreSavedCopy(state.Loc, control);
    }

    void SelectControl(int control) override { selected.push_back(control); }

    void PostEvent(Event, int) override { }

    // The event is only noted and the rule of the posted control does not run. Its effects are
    // therefore absent from the buffers, and tests check this list instead.
    void PostAccepted(int control) override { posted_accepted.push_back(control); }

    void SetControlProp(int control, Prop prop, const Value& value, int index) override
    {
        m_window.SetProp(control, prop, value, index);
    }

    void Enable(int first, int last) override { m_window.Enable(first, last); }

    void Disable(int first, int last) override { m_window.Disable(first, last); }

    void Show(int first, int last) override { m_window.Unhide(first, last); }

    void Hide(int first, int last) override { m_window.Hide(first, last); }

    void SetReadOnly(int control, bool on) override { m_window.SetProp(control, Prop::ReadOnly, Value(on ? 1 : 0)); }

    void Redisplay(int) override { }

    void UpdateRecord() override { }

    void ResetWindow(bool) override { ++resets; }

    Byte RunLookup(UShort number, Byte) override
    {
        lookups.push_back(number);
        // No record is chosen and no buffer is touched; the lookup test below treats this answer
        // as a cancelled lookup.
        return 2;
    }

    void ResetList(HeaderList, bool) override { }

    void ReloadApprovals() override { }

    void ApplyAccessRights() override { }

    void RefreshAccessRights() override { }

    bool StoreHeader() override
    {
        // Counted before the refusal, so stores is the number of attempts, failed ones included.
        ++stores;
        if (fail_store) {
            return false;
        }
        // Zero means success. The update is tried first and the insert only when it fails, so one
        // call serves both a document already stored and a new one.
        return Access::INTRANSHDR.TryUpdate() == 0 || Access::INTRANSHDR.TryInsert() == 0;
    }

    // Reads by whatever key INT4 holds at the time, so SiteID and Sys must still be those of the
    // document.
    bool RereadHeader() override { return Access::INTRANSHDR.TryFetch(INT4.KEY1) == 0; }

    void RefuseCompletion() override { refused_completion = true; }

    void CloseWindow() override { }

    // Public so that tests can set flags and saved values directly; the rules reach the same
    // object through State().
    HeaderFormState state;
    bool accept_all = false;
    Button answer = Button::None;
    std::vector<MessageBox> boxes;
    std::vector<int> restored;
    std::vector<int> selected;
    std::vector<int> posted_accepted;
    std::vector<UShort> lookups;
    int stores = 0;
    bool fail_store = false; // the store is refused, as a failed header write would be
    int resets = 0;
    bool refused_completion = false;

private:
    Window& m_window;
};

// Every table the rules read, open for the test's thread as the form opens them.
std::vector<FileManager*> RuleTables()
{
    return { &Access::INTRANSHDR, &Access::INTRANSDTL, &Access::ZVTRTYPE, &Access::ZVPERIOD, &Access::ZVXRPERIOD,
        &Access::ZVXRPERIODTAX, &Access::ZVXRATE, &Access::INPRICEMASTER, &Access::PSTRANSHDR, &Access::ZVENTITY,
        &Access::ZVTOPID, &Access::ZVDELIVERYMTD, &Access::ZVPROJECTS, &Access::ZVHEADER1, &Access::ZVHEADER2,
        &Access::ZVHEADER3, &Access::ZVHEADER4, &Access::ZVSETUP, &Access::APSUPPLIER, &Access::APSUPPLIER2,
        &Access::VSO_BATCH_OUTSTANDING, &Access::VSO_BATCH_SHIPPED, &Access::VSUMINTRANSDTL };
}

// Common ground of the header tests. A test calls one of the Prime or Open helpers, changes a
// buffer field, then calls Accept or the gate. The record buffers are global, which is why the
// helpers clear and refill INT4 instead of relying on what an earlier test left.
class HeaderRulesTest : public ReceiptListTest {
protected:
    void SetUp() override
    {
        ReceiptListTest::SetUp();
        for (FileManager* table : RuleTables()) {
            // A fatal failure here leaves SetUp at once and the test body is not run, so no rule
            // meets a table that did not open.
            ASSERT_EQ(table->Open(), 0);
        }
        Glo.FromSuppGroup.Set(0);
        Glo.ToSuppGroup.Set(99);
        // Window and host are rebuilt for each test, so enabled controls, recorded boxes and
        // counters start fresh.
        m_window = std::make_unique<Window>(LoadLayoutFromSources("talvo004"));
        m_host = std::make_unique<RecordingHost>(*m_window);
    }

    void TearDown() override
    {
        // The host goes first because it refers to the window.
        m_host.reset();
        m_window.reset();
        // The tables are closed before the base fixture takes down what it set up.
        for (FileManager* table : RuleTables()) {
            table->Close();
        }
        ReceiptListTest::TearDown();
    }

    // A new one-order return of the return's form, complete but for its supplier and order.
    void PrimeNewReturnHeader()
    {
        // The type row is changed first because the fetch further down reads it into ZVT.
        // UseReturnForm comes next since it replaces the host, and with it the state that
        // PrimeNewOrderHeader fills; called later, it would throw those flags away.
        Exec("UPDATE ZVTRType SET OrderPerLine_ = 0 WHERE TrType = 'RTN1'");
        UseReturnForm();
        PrimeNewOrderHeader();
        // From here the receipt values just primed are overwritten with those of a return.
        // Supplier, ship-to and order are blanked so that each test supplies its own.
        INT4.TrType = "RTN1";
        INT4.TransCode = 2;
        INT4.SuppID = "";
        INT4.SuppShipTo = "";
        INT4.OrderNo = "";
        ZVT.TrType = "RTN1";
        ASSERT_EQ(Access::ZVTRTYPE.Fetch(ZVT.KEY1), 0);
        // Saved a second time, because PrimeNewOrderHeader has already saved the receipt's values,
        // and rules comparing with those would see changes nobody made.
        RememberOpeningValues();
    }

    // The return's form over the return's window in place of the receipt's.
    void UseReturnForm()
    {
        // Replacing the window destroys the one the old host refers to, so the host has to be
        // rebuilt before anything uses it. The new host starts with an empty state and empty
        // records; call this before OpenStored or any other helper that fills the state.
        m_window = std::make_unique<Window>(LoadLayoutFromSources("talvo015"));
        m_host = std::make_unique<RecordingHost>(*m_window);
        m_host->state.kind = &ReturnHeaderKind();
    }

    // The stored document as the form keeps it after opening it for change.
    void OpenStored(Long sys)
    {
        // Clears the buffer, sets the two key fields and fetches the rest, so nothing of an
        // earlier document remains. The host's recorded boxes are not cleared, so a test that
        // opens twice keeps the boxes of both rounds.
        INT4.Clear();
        INT4.SiteID = "JKT";
        INT4.Sys = sys;
        ASSERT_EQ(Access::INTRANSHDR.Fetch(INT4.KEY1), 0);
        // The type row is fetched by the document's own type, and the form's flags below are taken
        // from it. PrimeNewOrderHeader sets its flags by hand instead.
        ZVT.TrType = INT4.TrType.Trimmed();
        ASSERT_EQ(Access::ZVTRTYPE.Fetch(ZVT.KEY1), 0);
        HeaderFormState& state = m_host->state;
        // Request 2 stands for a stored document opened for change; PrimeNewOrderHeader uses 1 for
        // a new one.
        state.request = 2;
        state.HeaderRequest = 2;
        state.UsePriceList = ZVT.UsePriceList_;
        state.UseOrder = ZVT.UseOrder_;
        state.OrderPerLine = ZVT.OrderPerLine_;
        state.UseProject = ZVT.UseProject_;
        RememberOpeningValues();
    }

    // A new header of a one-order type, complete but for the order.
    void PrimeNewOrderHeader()
    {
        INT4.Clear();
        INT4.SiteID = "JKT";
        // Nothing is stored under JKT/900 at this point. A row found there later was written by
        // the rule or gate under test, which is what the row counts rely on.
        INT4.Sys = 900;
        INT4.PeriodID = 202612;
        INT4.EntityID = "PTA";
        INT4.TrType = "RCV1";
        INT4.TransCode = 1;
        // Inside December, like the period fields, and later than the order's date of 05-12-2026,
        // so the header passes the date checks until a test changes something.
        INT4.TrDate = Date::FromYmd(2026, 12, 20);
        INT4.XRPeriod = 202612;
        INT4.XRPeriodTax = 202612;
        INT4.SuppID = "S002";
        INT4.SuppShipTo = "S002";
        INT4.TOP_ID = "N45";
        INT4.CurrencyID = "IDR";
        INT4.TaxCalc = "E";
        INT4.OrderNo = "PO-2612-002";
        ZVT.TrType = "RCV1";
        ASSERT_EQ(Access::ZVTRTYPE.Fetch(ZVT.KEY1), 0);
        HeaderFormState& state = m_host->state;
        state.request = 1;
        state.HeaderRequest = 1;
        state.UseOrder = 1;
        state.OrderPerLine = 0;
        RememberOpeningValues();
    }

    // Takes the present buffers as the state the form opened with. A value set before this call is
    // an opening value; one set after it looks like the operator's change. Helpers that alter INT4
    // again must therefore repeat the call.
    void RememberOpeningValues()
    {
        HeaderFormLocals& loc = m_host->state.Loc;
        // This one holds the type's description, not its code; the code goes into OldTrType on the
        // next line.
        loc.TrType = ZVT.Description.str();
        loc.OldTrType = INT4.TrType.str();
        loc.OldEntityID = INT4.EntityID.str();
        loc.OldOrderNo = INT4.OrderNo.str();
        loc.OldTrDate = INT4.TrDate;
        loc.OldXRPeriod = INT4.XRPeriod;
        loc.OldXRPeriodTax = INT4.XRPeriodTax;
        loc.OldTaxCalc = INT4.TaxCalc.str();
        loc.OldCurrencyID = INT4.CurrencyID.str();
        loc.OldTOP_ID = INT4.TOP_ID.str();
        loc.OldSuppID = INT4.SuppID.str();
        loc.OldSuppShipTo = INT4.SuppShipTo.str();
        loc.OldProjectID = INT4.ProjectID.str();
        // A rate of zero closes the gate, as the NoCommercialRate case shows, so both rates start
        // at 1.
        loc.StdRateCom = 1.0;
        loc.CurrRateCom = 1.0;
        // Loads the rows of the two rate periods into their buffers. The results are dropped on
        // purpose: a header whose period has no row is still a valid starting point.
        ZVX3.PeriodID = INT4.XRPeriod;
        (void)Access::ZVXRPERIOD.TryFetch(ZVX3.KEY1);
        PTAX.PeriodID = INT4.XRPeriodTax;
        (void)Access::ZVXRPERIODTAX.TryFetch(PTAX.KEY1);
    }

    // Runs one control's rule in the phase before or after the accepted event. The phase matters:
    // the currency tests ask for the phase before, the supplier tests for the one after.
    RuleAnswer Accept(int control, bool before)
    {
        return before ? TakeRuleBefore(*m_host, control) : TakeRuleAfter(*m_host, control);
    }

    // Declared before the host so that, should TearDown not reset them, members are destroyed in
    // reverse order and the host still goes first.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<RecordingHost> m_host;
};

// One refused change: the document, the operator's change, the control and phase, the box, and the value the
// field must hold afterwards.
struct Refusal {
    std::string name;
    Long sys;
    // A function and not a value, because INT4 is filled only once the test has opened the
    // document.
    std::function<void()> change;
    int control;
    bool before;
    std::string text;
    Icon icon;
    // Read after the rule has run, so it shows what the buffer holds then.
    std::function<std::string()> field;
    std::string kept;
    bool purchase_return = false; // the return's form, window and document JKT/sys
};

std::vector<Refusal> Refusals()
{
    // Each case ends on the value the document was opened with, except the first: a number that
    // belongs to another document is blanked, not put back to the old number. In the date cases
    // 20-11-2026 lies before the period's first day, 01-12-2026, so the old date returns.
    return {
        { "NumberOfAnotherDocument", 104, [] { INT4.TrNo = "GR1-2612-0001"; }, kTrNo, true,
            "Transaction No already exists", Icon::Exclamation, [] { return INT4.TrNo.Trimmed(); }, "" },
        { "CurrencyOfOrderDocumentWithLines", 101, [] { INT4.CurrencyID = "USD"; }, kCurrencyId, true,
            "Cannot change currency in use order transaction", Icon::Exclamation,
            [] { return INT4.CurrencyID.Trimmed(); }, "IDR" },
        { "EntityOfDocumentWithLines", 101, [] { INT4.EntityID = "PTB"; }, kEntityId, true,
            "Cannot change entity. This transaction has detail(s)", Icon::Exclamation,
            [] { return INT4.EntityID.Trimmed(); }, "PTA" },
        { "DateOutsideThePeriod", 104, [] { INT4.TrDate = Date::FromYmd(2026, 11, 20); }, kTrDate, false,
            "Transaction Date must be between 01-12-2026 and 31-12-2026 for this period", Icon::Exclamation,
            [] { return INT4.TrDate.ToDisplayText(); }, "18-12-2026" },
        { "ProjectOfDocumentWithLines", 103, [] { INT4.ProjectID = "PRJ-B"; }, kProjectId, false,
            "It cannot be changed", Icon::Exclamation, [] { return INT4.ProjectID.Trimmed(); }, "PRJ-A" },
        { "TermsOfOrderDocumentWithLines", 101, [] { INT4.TOP_ID = "N45"; }, kTopId, false, "It cannot be changed",
            Icon::Exclamation, [] { return INT4.TOP_ID.Trimmed(); }, "N30" },
        { "TypeOfDocumentWithLines", 101, [] { INT4.TrType = "RCVL"; }, kTrTypeDrop, false,
            "Cannot change transaction type because this transaction has detail(s)", Icon::Stop,
            [] { return INT4.TrType.Trimmed(); }, "RCV1" },
        { "OrderOfDocumentWithLines", 101, [] { INT4.OrderNo = "PO-2612-002"; }, kOrderNo, false,
            "It cannot be changed", Icon::Exclamation, [] { return INT4.OrderNo.Trimmed(); }, "PO-2612-001" },
        { "SupplierOfOrderDocumentWithLines", 101, [] { INT4.SuppID = "S002"; }, kSuppId, false,
            "Cannot change supplier in use order transaction", Icon::Exclamation, [] { return INT4.SuppID.Trimmed(); },
            "S001" },
        // The same rules on the return RT-2612-0001 (JKT/201), whose lines name their orders.
        { "ReturnCurrencyOfOrderDocumentWithLines", 201, [] { INT4.CurrencyID = "USD"; }, kCurrencyId, true,
            "Cannot change currency in use order transaction", Icon::Exclamation,
            [] { return INT4.CurrencyID.Trimmed(); }, "IDR", true },
        { "ReturnEntityOfDocumentWithLines", 201, [] { INT4.EntityID = "PTB"; }, kEntityId, true,
            "Cannot change entity. This transaction has detail(s)", Icon::Exclamation,
            [] { return INT4.EntityID.Trimmed(); }, "PTA", true },
        { "ReturnTaxOfDocumentWithLines", 201, [] { INT4.TaxCalc = "I"; }, kTaxCalc, true, "It cannot be changed",
            Icon::Exclamation, [] { return INT4.TaxCalc.Trimmed(); }, "E", true },
        { "ReturnDateOutsideThePeriod", 201, [] { INT4.TrDate = Date::FromYmd(2026, 11, 20); }, kTrDate, false,
            "Transaction Date must be between 01-12-2026 and 31-12-2026 for this period", Icon::Exclamation,
            [] { return INT4.TrDate.ToDisplayText(); }, "10-12-2026", true },
        { "ReturnTermsOfOrderDocumentWithLines", 201, [] { INT4.TOP_ID = "N45"; }, kTopId, false,
            "It cannot be changed", Icon::Exclamation, [] { return INT4.TOP_ID.Trimmed(); }, "N30", true },
        { "ReturnTypeOfDocumentWithLines", 201, [] { INT4.TrType = "RTNS"; }, kTrTypeDrop, false,
            "Cannot change transaction type because this transaction has detail(s)", Icon::Stop,
            [] { return INT4.TrType.Trimmed(); }, "RTN1", true },
        { "ReturnSupplierOfOrderDocumentWithLines", 201, [] { INT4.SuppID = "S002"; }, kSuppId, false,
            "Cannot change supplier in use order transaction", Icon::Exclamation, [] { return INT4.SuppID.Trimmed(); },
            "S001", true },
    };
}

class HeaderRuleRefusalTest
    : public HeaderRulesTest
    , public ::testing::WithParamInterface<Refusal> { };

TEST_P(HeaderRuleRefusalTest, RefusesWithItsBoxAndKeepsTheOldValue)
{
    const Refusal& refusal = GetParam();
    if (refusal.purchase_return) {
        // Has to come before OpenStored, which fills the state of the host in use at that moment.
        UseReturnForm();
    }
    OpenStored(refusal.sys);
    refusal.change();
    (void)Accept(refusal.control, refusal.before);
    // Fatal, because the checks below index the first box and would read past an empty list.
    ASSERT_EQ(m_host->boxes.size(), 1U);
    EXPECT_EQ(m_host->boxes[0].text, refusal.text);
    EXPECT_EQ(m_host->boxes[0].title, "Warning");
    EXPECT_EQ(m_host->boxes[0].icon, refusal.icon);
    EXPECT_EQ(refusal.field(), refusal.kept);
}

// Case names become part of the test names, so they have to be unique within the suite and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fields, HeaderRuleRefusalTest, ::testing::ValuesIn(Refusals()),
    [](const auto& tested) { return tested.param.name; });

// Document 104 holds one line: 25.5 KG of RESIN-PET at 21,000, taxed exclusively at 10 % (VAT 53,550).
class HeaderRulesLinesFollow : public HeaderRulesTest {
protected:
    // Rates are read against the home currencies, rupiah here.
    void SetUp() override
    {
        HeaderRulesTest::SetUp();
        // GLO outlives the test, so the home currencies are kept here and put back in TearDown;
        // otherwise later tests would run with rupiah as both.
        m_home = { GLO.CCY1.Get(), GLO.CCY2.Get() };
        GLO.CCY1 = String<3>("IDR");
        GLO.CCY2 = String<3>("IDR");
    }

    void TearDown() override
    {
        GLO.CCY1 = m_home.first;
        GLO.CCY2 = m_home.second;
        HeaderRulesTest::TearDown();
    }

    // The expected values below are written as bare lists in this order: unit price, gross,
    // taxable, tax, net, and the sum of the line's separate tax rows. The last must agree with the
    // line's own tax.
    struct StoredLine {
        Decimal unit_price, gross, taxable, tax, net, tax_row;
    };

    static StoredLine Line()
    {
        // Amounts are stored as integers with four decimals, so a stored 5355000 reads as 535.5. A
        // statement that finds nothing gives a default Decimal, and the test then fails on the
        // comparison instead of on a missing value.
        auto units = [](const std::string& statement) {
            const auto found = QueryScalar(statement);
            return found ? Decimal::FromUnits(found->integer, 4) : Decimal();
        };
        const std::string line = " FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1";
        return { units("SELECT UnitPrice" + line), units("SELECT GrossAmt" + line), units("SELECT Taxable" + line),
            units("SELECT TaxAmt" + line), units("SELECT NetAmt" + line),
            units("SELECT sum(TaxAmt) FROM INTransTaxDtl WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1") };
    }

    // Reads the stored row, not the INT4 buffer, and returns it as text, numeric columns included.
    // Comparing the two shows whether a change was written or only typed.
    static std::string StoredHeader(const std::string& column)
    {
        const auto found = QueryScalar("SELECT " + column + " FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104");
        return found ? found->text : std::string();
    }

    // The checks are not fatal, so one run reports every amount that differs. An amount out of
    // step usually explains the others.
    static void ExpectLine(const StoredLine& expected)
    {
        const StoredLine got = Line();
        EXPECT_EQ(got.unit_price, expected.unit_price);
        EXPECT_EQ(got.gross, expected.gross);
        EXPECT_EQ(got.taxable, expected.taxable);
        EXPECT_EQ(got.tax, expected.tax);
        EXPECT_EQ(got.net, expected.net);
        EXPECT_EQ(got.tax_row, expected.tax_row);
    }

    std::pair<String<3>, String<3>> m_home;
};

TEST_F(HeaderRulesLinesFollow, ANewTaxModeRetaxesTheLinesWithTheHeader)
{
    OpenStored(104);
    INT4.TaxCalc = "I";
    // Going on does not mean the lines may be edited: they and the approval stay closed below
    // until the window is reopened, as the box says.
    EXPECT_EQ(Accept(kTaxCalc, true), RuleAnswer::GoOn);
    ASSERT_EQ(m_host->boxes.size(), 1U);
    EXPECT_EQ(m_host->boxes[0].text, "Changes will be refreshed after window is reopened");
    EXPECT_EQ(m_host->boxes[0].title, "Information");
    EXPECT_EQ(StoredHeader("TaxCalc"), "I");
    // 535,500 inclusive of 10 %: 48,681.82, rounded to the whole rupiah.
    ExpectLine({ 21000, 535500, 486818, 48682, 535500, 48682 });
    EXPECT_FALSE(m_window->IsEnabled(kLineList));
    EXPECT_FALSE(m_window->IsEnabled(kApprove));
    // The saved copy moves along with the stored value. Otherwise a later refusal would put back E
    // while the table holds I.
    EXPECT_EQ(m_host->state.Loc.OldTaxCalc.Trimmed(), "I");
}

TEST_F(HeaderRulesLinesFollow, ANewCurrencyRestatesTheLinesPrices)
{
    // A round rate keeps the restated amounts exact; the demo rate of 15,850 would give a price
    // with a long fraction.
    Exec("UPDATE ZVXRate SET Rate = 10000, StdRate = 10000 WHERE PeriodID = 202612 AND CurrencyID = 'IDR' AND "
         "CurrencyID2 = 'USD'");
    OpenStored(104);
    INT4.CurrencyID = "USD";
    // Stops the event although the change was stored, unlike the tax mode above, which goes on.
    EXPECT_EQ(Accept(kCurrencyId, true), RuleAnswer::Stop);
    ASSERT_EQ(m_host->boxes.size(), 1U);
    EXPECT_EQ(m_host->boxes[0].text, "Changes will be refreshed after window is reopened");
    EXPECT_EQ(m_host->boxes[0].title, "");
    EXPECT_EQ(StoredHeader("CurrencyID"), "USD");
    // 21,000 / 10,000 gives a price of 2.1, and 25.5 KG of it 53.55. The tax of 10 % is 5.355,
    // rounded to the whole unit 5, so the net is 53.55 + 5 = 58.55.
    ExpectLine(
        { *Decimal::Parse("2.1"), *Decimal::Parse("53.55"), *Decimal::Parse("53.55"), 5, *Decimal::Parse("58.55"), 5 });
    EXPECT_TRUE(m_window->IsEnabled(kOk));
    EXPECT_EQ(m_host->state.Loc.OldCurrencyID.Trimmed(), "USD");
}

TEST_F(HeaderRulesLinesFollow, ANewRatePeriodStoresTheHeaderWithItsRecomputedLines)
{
    // A second commercial period over December, with the rates of the first.
    Exec("INSERT INTO ZVXRPeriod (PeriodID, DATE1, DATE2, XRTYPE) VALUES (202699, '2026-12-01', '2026-12-31', 'COM')");
    // With the rates copied unchanged, every line amount must come out as before. Document 104 is
    // dated 18-12-2026, inside the new period, so the period itself is acceptable.
    Exec("INSERT INTO ZVXRate (PeriodID, CurrencyID, CurrencyID2, Rate, StdRate) SELECT 202699, CurrencyID, "
         "CurrencyID2, Rate, StdRate FROM ZVXRate WHERE PeriodID = 202612");
    OpenStored(104);
    INT4.XRPeriod = 202699;
    EXPECT_EQ(Accept(kXrPeriod, false), RuleAnswer::GoOn);
    ASSERT_EQ(m_host->boxes.size(), 1U);
    EXPECT_EQ(m_host->boxes[0].text, "Changes will be refreshed after window is reopened");
    EXPECT_EQ(StoredHeader("XRPeriod"), "202699");
    ExpectLine({ 21000, 535500, 535500, 53550, 589050, 53550 });
    EXPECT_FALSE(m_window->IsEnabled(kLineList));
}

TEST_F(HeaderRulesLinesFollow, LinesThatCannotFollowKeepTheHeaderAsItWas)
{
    // Adds to the line's tax group a type that is not available, so the lines can no longer be
    // taxed anew and the recalculation fails partway through the change.
    Exec("INSERT INTO INTaxDetail (ID, TaxTypeID, Rate) VALUES ('VAT10', 'LUX', 20000)");
    OpenStored(104);
    INT4.TaxCalc = "I";
    EXPECT_EQ(Accept(kTaxCalc, true), RuleAnswer::Stop);
    ASSERT_EQ(m_host->boxes.size(), 1U);
    EXPECT_EQ(m_host->boxes[0].text,
        "The lines cannot follow the change: Line 1: Tax type LUX of tax group VAT10 is not available.");
    // Both the buffer and the stored row must be back at E. If only one were, the form would show
    // a tax mode that the lines were not calculated with.
    EXPECT_EQ(INT4.TaxCalc.Trimmed(), "E");
    EXPECT_EQ(StoredHeader("TaxCalc"), "E");
    ExpectLine({ 21000, 535500, 535500, 53550, 589050, 53550 });
}

// A statement the database refuses shows the file-error box and keeps the document as it was.
struct FailedCheck {
    std::string name;
    // Dropped after the document is opened, so the statement the rule sends is the first to fail.
    std::string broken_table;
    std::function<void()> change;
    int control;
    std::function<std::string()> field;
    std::string kept;
};

class HeaderRuleFailedCheckTest
    : public HeaderRulesTest
    , public ::testing::WithParamInterface<FailedCheck> { };

TEST_P(HeaderRuleFailedCheckTest, ShowsTheFileErrorAndKeepsTheDocumentSafe)
{
    const FailedCheck& check = GetParam();
    // Opening reads INTransHdr, which one of the cases drops, so the order of these two steps
    // cannot be swapped.
    OpenStored(104);
    Exec("DROP TABLE " + check.broken_table);
    check.change();
    m_display.boxes_scripted = false;
    {
        // The file-error box goes to the fixture's display and not through the host, which is why
        // the host's list stays empty below while the display holds one box.
        const DisplayScope scope(m_display);
        // The two rules fail differently: an entity that could not be checked stops the event and
        // returns to PTA, while a number that could not be checked goes on but is blanked.
        EXPECT_EQ(Accept(check.control, true), check.control == kEntityId ? RuleAnswer::Stop : RuleAnswer::GoOn);
    }
    EXPECT_TRUE(m_host->boxes.empty());
    ASSERT_EQ(m_display.boxes.size(), 1U);
    EXPECT_EQ(m_display.boxes[0].box.title, "File Error");
    EXPECT_EQ(check.field(), check.kept);
}

INSTANTIATE_TEST_SUITE_P(Fields, HeaderRuleFailedCheckTest,
    ::testing::Values(FailedCheck { "NumberNotCheckedIsNotKept", "INTransHdr", [] { INT4.TrNo = "GR/MAN/777"; }, kTrNo,
                          [] { return INT4.TrNo.Trimmed(); }, "" },
        FailedCheck { "EntityNotCheckedStays", "INTransDtl", [] { INT4.EntityID = "PTB"; }, kEntityId,
            [] { return INT4.EntityID.Trimmed(); }, "PTA" }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(HeaderRulesTest, TheDocumentsOwnNumberPasses)
{
    OpenStored(104);
    // A search for the number finds this very document, and that match must not count as a
    // duplicate.
    EXPECT_EQ(Accept(kTrNo, true), RuleAnswer::GoOn);
    EXPECT_TRUE(m_host->boxes.empty());
    EXPECT_EQ(INT4.TrNo.Trimmed(), "GR/MAN/001");
}

TEST_F(HeaderRulesTest, RefusalsOfTheStopKindEndTheEvent)
{
    OpenStored(101);
    INT4.CurrencyID = "USD";
    EXPECT_EQ(Accept(kCurrencyId, true), RuleAnswer::Stop);
    // Opened again so that the currency refused above cannot influence the entity rule.
    OpenStored(101);
    INT4.EntityID = "PTB";
    EXPECT_EQ(Accept(kEntityId, true), RuleAnswer::Stop);
}

TEST_F(HeaderRulesTest, ADemoForeignCurrencyTakesItsRateWithoutAWarning)
{
    PrimeNewOrderHeader();
    INT4.CurrencyID = "USD";
    EXPECT_EQ(Accept(kCurrencyId, true), RuleAnswer::GoOn);
    // Other boxes are allowed; only the warning about a rate that was not set is ruled out.
    for (const auto& box : m_host->boxes) {
        EXPECT_EQ(box.text.find("had not been set"), std::string::npos) << box.text;
    }
    // The helper primed this rate at 1, so 15,850 can only have been set by the rule.
    EXPECT_DOUBLE_EQ(m_host->state.Loc.CurrRateCom, 15850.0);
    EXPECT_EQ(INT4.CurrencyID.Trimmed(), "USD");
}

TEST_F(HeaderRulesTest, ChangedValuesAreLeftAloneDuringTheAcceptAllPass)
{
    OpenStored(101);
    INT4.EntityID = "PTB";
    // The same change is refused with a box in the EntityOfDocumentWithLines case. Here the flag
    // alone makes the rule pass over it.
    m_host->accept_all = true;
    EXPECT_EQ(Accept(kEntityId, true), RuleAnswer::GoOn);
    EXPECT_TRUE(m_host->boxes.empty());
}

TEST_F(HeaderRulesTest, ADateBeforeTheOrderIsRefused)
{
    PrimeNewOrderHeader();
    m_host->state.Loc.OldTrDate = INT4.TrDate;
    // Still inside December, so the period check lets it through and the order's date, 05-12-2026,
    // is what refuses it.
    INT4.TrDate = Date::FromYmd(2026, 12, 3);
    (void)Accept(kTrDate, false);
    ASSERT_EQ(m_host->boxes.size(), 1U);
    EXPECT_EQ(m_host->boxes[0].text, "Receipt date must be later order date (05-12-2026)");
    EXPECT_EQ(INT4.TrDate, Date::FromYmd(2026, 12, 20));
}

TEST_F(HeaderRulesTest, AMissingCommercialPeriodForTheDateWarnsAndClearsThePeriod)
{
    PrimeNewOrderHeader();
    // Moved along with the date; against December the first box would be about a date outside the
    // period.
    GLO.CurrentPeriod.Set(202702);
    INT4.TrDate = Date::FromYmd(2027, 2, 10);
    (void)Accept(kTrDate, false);
    ASSERT_FALSE(m_host->boxes.empty());
    EXPECT_EQ(m_host->boxes[0].text, "There is no appropriate Exchange Rate ID for this type.");
    EXPECT_EQ(m_host->boxes[0].icon, Icon::Information);
    // Both rate periods fall to 0, meaning none, and the lines are closed with them, so no line is
    // entered without a rate.
    EXPECT_EQ(INT4.XRPeriod, 0);
    EXPECT_EQ(INT4.XRPeriodTax, 0);
    EXPECT_FALSE(m_window->IsEnabled(kLineList));
}

// Without a row for the current period the date rule goes straight to the exchange-rate periods.
TEST_F(HeaderRulesTest, WithoutThePeriodsRowADateLeavesTheExpectedDatesAlone)
{
    PrimeNewOrderHeader();
    INT4.Expected_Dlv = Date::FromYmd(2026, 12, 24);
    INT4.Expected_Arv = Date::FromYmd(2026, 12, 27);
    // A period that has no row. The date is still accepted and only the rate periods are looked
    // at, as the unchanged expected dates show.
    GLO.CurrentPeriod.Set(209901);
    INT4.TrDate = Date::FromYmd(2026, 12, 22);
    EXPECT_EQ(Accept(kTrDate, false), RuleAnswer::GoOn);
    EXPECT_EQ(INT4.Expected_Dlv, Date::FromYmd(2026, 12, 24));
    EXPECT_EQ(INT4.Expected_Arv, Date::FromYmd(2026, 12, 27));
    EXPECT_EQ(INT4.XRPeriod, 202612) << "the date still lies in the commercial period it had";
}

TEST_F(HeaderRulesTest, AnUnknownDeliveryMethodIsCleared)
{
    OpenStored(104);
    INT4.DlvMtdID = "CAMEL";
    (void)Accept(kDlvMtdId, false);
    // Cleared, not put back to the former method, and the control is selected so that the operator
    // can choose again.
    EXPECT_EQ(INT4.DlvMtdID.Trimmed(), "");
    EXPECT_EQ(m_host->selected, std::vector<int> { kDlvMtdId });
}

TEST_F(HeaderRulesTest, TheCompletenessGateDownloadsTheOrdersOutstandingLines)
{
    PrimeNewOrderHeader();
    // Closed first, so that finding it enabled below proves the gate opened it.
    m_window->Disable(kOk);
    CheckHeaderComplete(*m_host);
    EXPECT_EQ(m_host->stores, 1);
    EXPECT_TRUE(m_window->IsEnabled(kOk));
    EXPECT_TRUE(m_window->IsEnabled(kLineList));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 900").ToInt(), 2);
    // Quantities and amounts are raw integers with four decimals. For the resin 5000000 is 500,
    // 105000000000 is 10,500,000 and its tax 10500000000 is 1,050,000, which is 10 %. The inner
    // ORDER BY fixes the order in which the lines are joined, and the last number ties each line
    // to its order line.
    EXPECT_EQ(Scalar("SELECT group_concat(ItemID || ':' || Qty || ':' || GrossAmt || ':' || TaxAmt || ':' || "
                     "OrderLineNo, ' ') FROM (SELECT * FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 900 ORDER BY "
                     "LineNo)")
                  .ToText(),
        "RESIN-PET:5000000:105000000000:10500000000:1 LBL-ROLL:200000:19000000000:1900000000:2");
    // Once the lines are there the gate only enables.
    CheckHeaderComplete(*m_host);
    EXPECT_EQ(m_host->stores, 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 900").ToInt(), 2);
}

TEST_F(HeaderRulesTest, TheGateStoresAHeaderWithTheNoDownloadFlagWithoutLines)
{
    PrimeNewOrderHeader();
    // On a receipt 1 in this field suppresses the download. On a return the meaning is reversed:
    // there 1 asks for the lines and 0 leaves them out, as the return tests below show.
    INT4.CounterCOAID = 1;
    CheckHeaderComplete(*m_host);
    EXPECT_EQ(m_host->stores, 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 900").ToInt(), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 900").ToInt(), 0);
}

struct LotWarning {
    std::string name;
    int apply_to_receiving;
    std::string autonumber_setting; // empty: not configured
    // Only one of the four cases is silent: the setting has to be 1 and the numbering has to apply
    // to receiving. Either one alone still leaves the lot to be entered by hand.
    bool warned;
};

class OrderDownloadLotWarningTest
    : public HeaderRulesTest
    , public ::testing::WithParamInterface<LotWarning> { };

// The order's resin is lot-tracked at a lot location; its labels are not.
TEST_P(OrderDownloadLotWarningTest, WarnsOfLotLinesUnlessLotsAreNumberedForReceipts)
{
    const LotWarning& expected = GetParam();
    Exec("UPDATE INLotAutonumber SET Apply2Receiving_ = ?", { Value(expected.apply_to_receiving) });
    if (!expected.autonumber_setting.empty()) {
        // Keys are stored without trailing blanks, so the key the gate asks for with its blank finds this row.
        Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('IN_UseLotAutonumber', 'G', "
             "'G', ?)",
            { Value(expected.autonumber_setting) });
    }
    PrimeNewOrderHeader();
    CheckHeaderComplete(*m_host);
    // The whole list is compared, so an extra box fails the test just as a missing one does.
    std::vector<std::string> texts;
    for (const MessageBox& box : m_host->boxes) {
        texts.push_back(box.text);
    }
    const std::vector<std::string> warning { "1 item(s) requires manual entry for lot/serial number" };
    EXPECT_EQ(texts, expected.warned ? warning : std::vector<std::string> {});
    // The warning only informs: the header is stored whether it appears or not.
    EXPECT_EQ(m_host->stores, 1);
}

INSTANTIATE_TEST_SUITE_P(Gate, OrderDownloadLotWarningTest,
    ::testing::Values(LotWarning { "NothingNumbered", 0, "", true }, LotWarning { "SettingOff", 1, "0", true },
        LotWarning { "ReceiptsNotNumbered", 0, "1", true }, LotWarning { "LotsNumberedForReceipts", 1, "1", false }),
    [](const auto& tested) { return tested.param.name; });

struct Incomplete {
    std::string name;
    // Gets the form state because some cases spoil a flag or rate there, while others spoil the
    // header buffer itself.
    std::function<void(HeaderFormState&)> change;
};

class IncompleteHeaderTest
    : public HeaderRulesTest
    , public ::testing::WithParamInterface<Incomplete> { };

TEST_P(IncompleteHeaderTest, KeepsLinesAndOkDisabledAndStoresNothing)
{
    PrimeNewOrderHeader();
    // Opened first, so that finding it closed below is the gate's doing. The gate must take back
    // an earlier permission, not merely withhold one.
    m_window->Enable(kOk);
    GetParam().change(m_host->state);
    CheckHeaderComplete(*m_host);
    EXPECT_FALSE(m_window->IsEnabled(kOk));
    EXPECT_FALSE(m_window->IsEnabled(kLineList));
    EXPECT_FALSE(m_window->IsEnabled(kInvDisc));
    EXPECT_EQ(m_host->stores, 0);
}

INSTANTIATE_TEST_SUITE_P(Gate, IncompleteHeaderTest,
    ::testing::Values(Incomplete { "NoCommercialRate",
                          [](HeaderFormState& state) {
                              state.Loc.CurrRateCom = 0.0;
                          } },
        Incomplete { "NoShipTo",
            [](HeaderFormState&) {
                // A single blank has to count as empty, just like an empty string.
                INT4.SuppShipTo = " ";
            } },
        Incomplete { "NoOrder",
            [](HeaderFormState&) {
                INT4.OrderNo = "";
            } },
        Incomplete { "PriceListHeld",
            [](HeaderFormState& state) {
                // The price list is named, so PriceHeld is the only thing left to close the gate.
                state.UsePriceList = 1;
                INT4.PriceID = "PL-LOCAL";
                state.PriceHeld = 1;
            } },
        Incomplete { "ProjectMissing",
            [](HeaderFormState& state) {
                // The primed header has a blank project, and the flag alone turns that into a gap.
                state.UseProject = 1;
            } },
        Incomplete { "UnknownOrderFlag",
            [](HeaderFormState& state) {
                // Neither 0 nor 1. The gate treats a flag it does not know as incomplete instead
                // of taking it for one of the two.
                state.UseOrder = 2;
            } }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(HeaderRulesTest, AnAcceptedOrderFillsTheHeaderFromIt)
{
    PrimeNewOrderHeader();
    // Supplier, terms and ship-to are blanked so that any value found afterwards came from the
    // order. The saved order is blanked too, since otherwise the typed order would equal it and
    // not count as a change.
    INT4.SuppID = "";
    INT4.TOP_ID = "";
    INT4.SuppShipTo = "";
    m_host->state.Loc.OldOrderNo = "";
    m_host->state.Loc.OldSuppID = "";
    (void)Accept(kOrderNo, false);
    EXPECT_EQ(m_host->state.Loc.OldOrderNo.Trimmed(), "PO-2612-002");
    EXPECT_EQ(INT4.SuppID.Trimmed(), "S002");
    EXPECT_EQ(INT4.TOP_ID.Trimmed(), "N45");
    EXPECT_EQ(INT4.TOP_Days, 45);
    EXPECT_EQ(INT4.HeaderNote.Trimmed(), "Resin and labels for January");
    // The currency now belongs to the order, so the operator can no longer change it.
    EXPECT_FALSE(m_window->IsEnabled(kCurrencyId));
    // The ship-to rule is asked for through an event. The host only records it, so its own effects
    // cannot be seen here.
    EXPECT_EQ(m_host->posted_accepted, std::vector<int> { kSuppShipTo });
}

TEST_F(HeaderRulesTest, AnOrderOfADropShipmentTypeIsPutBackSilently)
{
    PrimeNewOrderHeader();
    // PO is the type of the order, not of the receipt being entered, so the header's own type row
    // in ZVT is unaffected.
    Exec("UPDATE ZVTRType SET UseDropShipment = 1 WHERE TrType = 'PO'");
    m_host->state.Loc.OldOrderNo = "";
    (void)Accept(kOrderNo, false);
    EXPECT_TRUE(m_host->boxes.empty());
    // Blank because the saved order was blanked above; putting back means returning to that saved
    // value.
    EXPECT_EQ(INT4.OrderNo.Trimmed(), "");
}

TEST_F(HeaderRulesTest, ABlockedSupplierIsPutBackSilently)
{
    OpenStored(104);
    // Blocked after the document is opened, so the rule has to read the supplier's row when S001
    // is typed.
    Exec("UPDATE APSupplier SET BlockAP_ = 1 WHERE SuppID = 'S001'");
    INT4.SuppID = "S001";
    (void)Accept(kSuppId, false);
    EXPECT_TRUE(m_host->boxes.empty());
    EXPECT_EQ(INT4.SuppID.Trimmed(), "S002");
    EXPECT_EQ(m_host->selected, std::vector<int> { kSuppId });
}

TEST_F(HeaderRulesTest, ATypedSupplierOutsideTheLoginsEntitiesIsPutBackAsThePickerWouldHideIt)
{
    OpenStored(104);
    // The limit applies only while this setting is 1; the next statement then takes PTA and PTB
    // out of the LOCAL group, which makes S001 unreachable.
    Exec("UPDATE ZVConfig SET Value = '1' WHERE ConfigKey = 'JUV_Supplier_UserLimited'");
    Exec("DELETE FROM APGLGroupDtl WHERE ID = 'LOCAL' AND EntityID IN ('PTA', 'PTB')");
    INT4.SuppID = "S001";
    (void)Accept(kSuppId, false);
    EXPECT_EQ(INT4.SuppID.Trimmed(), "S002");
}

struct ShipToDefault {
    std::string name;
    std::string parent_setting;
    std::string ship_to;
    // The controls whose events must be posted, in this exact order, since the two lists are
    // compared element by element.
    std::vector<int> raised;
    std::vector<std::string> boxes;
};

class SupplierShipToTest
    : public HeaderRulesTest
    , public ::testing::WithParamInterface<ShipToDefault> { };

TEST_P(SupplierShipToTest, ATypedSupplierTakesItsTermsCurrencyAndShipTo)
{
    const ShipToDefault& expected = GetParam();
    Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('AP_UseParentSupplier', 'G', "
         "'G', ?)",
        { Value(expected.parent_setting) });
    PrimeNewOrderHeader();
    // Order number and order flag are both switched off, so the supplier rule fills the header
    // from the supplier and not from an order. S002 is the saved supplier, which makes S001 a real
    // change.
    INT4.OrderNo = "";
    m_host->state.UseOrder = 0;
    INT4.SuppID = "S001";
    (void)Accept(kSuppId, false);
    EXPECT_EQ(INT4.TOP_ID.Trimmed(), "N30");
    EXPECT_EQ(INT4.CurrencyID.Trimmed(), "IDR");
    // The delivery method is filled in without an event of its own, as its absence from the
    // expected lists shows.
    EXPECT_EQ(INT4.DlvMtdID.Trimmed(), "TRUCK");
    EXPECT_EQ(INT4.SuppShipTo.Trimmed(), expected.ship_to);
    EXPECT_EQ(m_host->posted_accepted, expected.raised);
    std::vector<std::string> texts;
    for (const MessageBox& box : m_host->boxes) {
        texts.push_back(box.text);
    }
    EXPECT_EQ(texts, expected.boxes);
}

// S001 is not its own parent: with parent suppliers on, the operator must name the ship-to supplier.
INSTANTIATE_TEST_SUITE_P(Supplier, SupplierShipToTest,
    ::testing::Values(ShipToDefault { "ParentSuppliersOn", "1", "", { kTopId, kCurrencyId },
                          { "Supplier Ship To is not set. Please insert manually." } },
        ShipToDefault { "ParentSuppliersOff", "0", "S001", { kTopId, kCurrencyId, kSuppShipTo }, {} }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(HeaderRulesTest, UntickingTheInvoiceDiscountAndAnsweringNoTicksItAgain)
{
    OpenStored(104);
    INT4.InvDiscChanged = 0;
    // No answer is scripted, so the host replies with the box's default, No. The rule then ticks
    // the field again and stops, and nothing is stored.
    EXPECT_EQ(Accept(kInvDiscChanged, true), RuleAnswer::Stop);
    ASSERT_EQ(m_host->boxes.size(), 1U);
    EXPECT_EQ(m_host->boxes[0].text,
        "Invoice Discount will be returned to default.|All previous discount will be overwritten.|Do you want to "
        "continue?");
    EXPECT_EQ(m_host->boxes[0].DefaultButton(), Button::No);
    EXPECT_EQ(INT4.InvDiscChanged, 1);
    EXPECT_EQ(m_host->stores, 0);
}

TEST_F(HeaderRulesTest, AListOnlyExtraFieldLosesABlockedValue)
{
    OpenStored(104);
    // Makes the first extra field accept listed values only.
    ZVS.Lookup1 = 1;
    INT4.String1 = "ADM";
    // A blocked value is blanked, not replaced with the former one, and the event stops; PRD below
    // passes and stays.
    EXPECT_EQ(Accept(kExtraString1, false), RuleAnswer::Stop);
    EXPECT_EQ(INT4.String1.Trimmed(), "");
    INT4.String1 = "PRD";
    EXPECT_EQ(Accept(kExtraString1, false), RuleAnswer::GoOn);
    EXPECT_EQ(INT4.String1.Trimmed(), "PRD");
}

TEST_F(HeaderRulesTest, AShipToBlockedForReceivingIsClearedWithoutAMessage)
{
    OpenStored(101);
    // The test types nothing: a ship-to that was already on the document is checked again when its
    // field is accepted.
    Exec("UPDATE APSupplier SET BlockReceive_ = 1 WHERE SuppID = 'S001-CKR'");
    (void)Accept(kSuppShipTo, false);
    EXPECT_TRUE(m_host->boxes.empty());
    EXPECT_EQ(INT4.SuppShipTo.Trimmed(), "");
}

TEST_F(HeaderRulesTest, ALookupButtonCancelledStillRaisesItsFieldsEvent)
{
    OpenStored(104);
    (void)Accept(kDlvMtdIdLookup, false);
    // The button has no value of its own. It runs lookup 6 and then raises the event of the field
    // beside it, whatever the lookup answered.
    EXPECT_EQ(m_host->lookups, std::vector<UShort> { 6 });
    EXPECT_EQ(m_host->posted_accepted, std::vector<int> { kDlvMtdId });
}

// The gate of either kind: a header whose store fails keeps its lines and OK closed, so that no line is entered
// under a header the server does not hold.
class FailedDownloadStoreTest
    : public HeaderRulesTest
    , public ::testing::WithParamInterface<bool> { };

TEST_P(FailedDownloadStoreTest, KeepsTheLinesAndOkClosed)
{
    PrimeNewOrderHeader();
    if (GetParam()) {
        // Only the rules are switched; the receipt's window stays, as the controls checked here
        // are the gate's own.
        m_host->state.kind = &ReturnHeaderKind();
        INT4.TrType = "RTN1";
        INT4.TransCode = 2;
        INT4.OrderNo = "PO-2612-001";
        // On a return 1 asks for the download, so this case gets as far as fetching lines if the
        // store is wrongly ignored.
        INT4.CounterCOAID = 1;
    }
    m_host->fail_store = true;
    // Opened beforehand, so the gate has to close them and cannot pass by leaving them alone.
    m_window->Enable(kLineList, kLineDelete);
    m_window->Enable(kOk);
    m_display.boxes_scripted = false;
    {
        const DisplayScope scope(m_display);
        CheckHeaderComplete(*m_host);
    }
    // One attempt shows that the gate judged the header complete and was stopped by the store, not
    // by a missing field.
    EXPECT_EQ(m_host->stores, 1);
    EXPECT_FALSE(m_window->IsEnabled(kLineList));
    EXPECT_FALSE(m_window->IsEnabled(kLineInsert));
    EXPECT_FALSE(m_window->IsEnabled(kOk));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 900").ToInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailedDownloadStoreTest, ::testing::Bool(),
    [](const auto& tested) { return tested.param ? "Return" : "Receipt"; });

// The return's rules over the return's window: a new one-order return of 20-12-2026, complete but for its order.
class ReturnRulesTest : public HeaderRulesTest {
protected:
    void SetUp() override
    {
        // The base fixture has to open the tables and build a host before the return is primed,
        // which fetches a type row and replaces that host.
        HeaderRulesTest::SetUp();
        PrimeNewReturnHeader();
    }

    static void SetConfig(const std::string& key, const std::string& value)
    {
        // Replaces the row or adds it, so it works whether or not the test data already has the
        // key.
        Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES (?, 'G', 'G', ?)",
            { Value(key), Value(value) });
    }
};

// One order typed on a new return: the settings and header it meets, and the order the header keeps.
struct ReturnOrderCase {
    std::string name;
    std::string order;
    std::string window_from; // IN_OnlyUsePurOrdFrom
    std::string window_months; // IN_OnlyUsePurOrdMonth
    std::string entity;
    // Empty when the order is refused; the supplier expected below follows from this as well.
    std::string kept;
};

class ReturnOrderRuleTest
    : public ReturnRulesTest
    , public ::testing::WithParamInterface<ReturnOrderCase> { };

// A refused order goes back without a message; a taken one brings its supplier but no ship-to supplier.
TEST_P(ReturnOrderRuleTest, TakesOnlyAReceivedOrderOfTheWindowAndEntity)
{
    const ReturnOrderCase& tested = GetParam();
    // The first setting turns the age limit on with 1 and off with 0, and the second gives its
    // length in months. Switched off, the length does not matter: 0 months still takes the order.
    // Switched on, 12 months covers an order of 01-12-2026 for a return of 20-12-2026, while 0
    // months refuses it. A setting of 2 refuses it too.
    SetConfig("IN_OnlyUsePurOrdFrom", tested.window_from);
    SetConfig("IN_OnlyUsePurOrdMonth", tested.window_months);
    INT4.EntityID = tested.entity;
    INT4.OrderNo = tested.order;
    (void)Accept(kOrderNo, false);
    // The streamed text is evaluated only when the check fails, that is when a box exists, so
    // front() never meets an empty list.
    EXPECT_TRUE(m_host->boxes.empty()) << m_host->boxes.front().text;
    EXPECT_EQ(INT4.OrderNo.Trimmed(), tested.kept);
    EXPECT_EQ(m_host->state.Loc.OldOrderNo.Trimmed(), tested.kept);
    EXPECT_EQ(INT4.SuppID.Trimmed(), tested.kept.empty() ? "" : "S001");
    EXPECT_EQ(INT4.SuppShipTo.Trimmed(), "");
    // A receipt raises this event after taking an order; a return must not, since its ship-to
    // stays blank.
    EXPECT_EQ(std::count(m_host->posted_accepted.begin(), m_host->posted_accepted.end(), kSuppShipTo), 0);
}

// PO-2612-001 (01-12-2026) is partly received; PO-2612-002 is wholly outstanding.
INSTANTIATE_TEST_SUITE_P(Orders, ReturnOrderRuleTest,
    ::testing::Values(ReturnOrderCase { "ReceivedWithinTheWindow", "PO-2612-001", "1", "12", "PTA", "PO-2612-001" },
        ReturnOrderCase { "ReceivedWithoutAWindow", "PO-2612-001", "0", "0", "PTA", "PO-2612-001" },
        ReturnOrderCase { "NothingReceivedYet", "PO-2612-002", "0", "12", "PTA", "" },
        ReturnOrderCase { "OlderThanTheWindow", "PO-2612-001", "1", "0", "PTA", "" },
        ReturnOrderCase { "WindowSettingNeitherOnNorOff", "PO-2612-001", "2", "12", "PTA", "" },
        ReturnOrderCase { "OfAnotherEntity", "PO-2612-001", "0", "12", "PTB", "" }),
    [](const auto& tested) { return tested.param.name; });

// The return's own texts of the refusals the two kinds share.
struct ReturnRefusal {
    std::string name;
    std::function<void()> change;
    int control;
    bool before;
    // The expected box text; the order's date in it is written day first.
    std::string text;
};

class ReturnRefusalTest
    : public ReturnRulesTest
    , public ::testing::WithParamInterface<ReturnRefusal> { };

TEST_P(ReturnRefusalTest, RefusesWithTheReturnsMessage)
{
    const ReturnRefusal& refusal = GetParam();
    refusal.change();
    // Unlike the shared refusal test above, which ignores the answer, these rules must all stop
    // the event.
    EXPECT_EQ(Accept(refusal.control, refusal.before), RuleAnswer::Stop);
    ASSERT_EQ(m_host->boxes.size(), 1U) << (m_host->selected.empty() ? 0 : m_host->selected.front());
    EXPECT_EQ(m_host->boxes[0].text, refusal.text);
    EXPECT_EQ(m_host->boxes[0].title, "Warning");
}

INSTANTIATE_TEST_SUITE_P(Rules, ReturnRefusalTest,
    ::testing::Values(
        // PO-2612-003 is dated 08-12-2026.
        ReturnRefusal { "DateBeforeTheOrder",
            [] {
                INT4.OrderNo = "PO-2612-003";
                // Inside December but three days before the order's date, so only the comparison
                // with the order can refuse it.
                INT4.TrDate = Date::FromYmd(2026, 12, 5);
            },
            kTrDate, false, "Purchase Return date must be later than order date (08-12-2026)" },
        // An order that was never received is no order to return to, although a receipt could still take it.
        ReturnRefusal { "OkWithAnOrderNothingWasReceivedOf",
            [] {
                ZVS.Clear();
                // Put straight into the buffer, so the rule of the order field has not run. OK has
                // to judge the order again by itself.
                INT4.OrderNo = "PO-2612-002";
            },
            kOk, true, "Cannot choose invalid order no!" }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(ReturnRulesTest, TheGateDownloadsTheReturnableLinesWhenTheBoxIsTicked)
{
    INT4.SuppID = "S001";
    INT4.OrderNo = "PO-2612-001";
    // 1 is the ticked box, which on a return asks for the lines.
    INT4.CounterCOAID = 1;
    m_display.boxes_scripted = false;
    {
        const DisplayScope scope(m_display);
        CheckHeaderComplete(*m_host);
    }
    EXPECT_EQ(m_host->stores, 1);
    EXPECT_TRUE(m_window->IsEnabled(kOk));
    EXPECT_TRUE(m_window->IsEnabled(kLineList));
    // Once the lines are there the choice is spent, so the box is closed; in the next test, where
    // no lines were fetched, it stays open.
    EXPECT_FALSE(m_window->IsEnabled(kNoDownload));
    EXPECT_EQ(Scalar("SELECT group_concat(ItemID || ' ' || QT, '; ') FROM (SELECT * FROM INTransDtl WHERE SiteID = "
                     "'JKT' AND Sys = 900 ORDER BY LineNo)")
                  .ToText(),
        "BTL-500 350000; CAP-28 500000");
}

TEST_F(ReturnRulesTest, AnUntickedBoxStoresTheHeaderWithoutLines)
{
    INT4.SuppID = "S001";
    INT4.OrderNo = "PO-2612-001";
    INT4.CounterCOAID = 0;
    CheckHeaderComplete(*m_host);
    // The header is stored even so, which gives lines entered by hand a document to belong to.
    EXPECT_EQ(m_host->stores, 1);
    EXPECT_TRUE(m_window->IsEnabled(kNoDownload));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 900").ToInt(), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 900").ToInt(), 0);
}

// Choosing the document's own type again once its order's lines are downloaded keeps the order: the lines
// belong to it, and a header without its order could never be completed.
class SameTypeAgainTest
    : public HeaderRulesTest
    , public ::testing::WithParamInterface<bool> { };

TEST_P(SameTypeAgainTest, KeepsTheOrderOfTheDownloadedLines)
{
    PrimeNewOrderHeader();
    if (GetParam()) {
        // Builds the return over the receipt just primed, replacing window, host and saved values.
        PrimeNewReturnHeader();
        INT4.SuppID = "S001";
        INT4.OrderNo = "PO-2612-001";
        INT4.CounterCOAID = 1;
        // The order has to be a saved value as well, otherwise choosing the type would meet an
        // order that looks newly typed.
        RememberOpeningValues();
    }
    // Copied before the rules run, because they work on the same buffer and could blank it.
    const std::string order = INT4.OrderNo.Trimmed();
    m_display.boxes_scripted = false;
    {
        const DisplayScope scope(m_display);
        CheckHeaderComplete(*m_host);
    }
    // Without downloaded lines the case under test would not arise, and the checks below would
    // prove nothing.
    ASSERT_GT(Scalar("SELECT COUNT(*) FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 900").ToInt(), 0);
    m_host->boxes.clear(); // the download's own warnings
    // The type is accepted unchanged. The rule must see that it equals the saved one and leave the
    // order alone; blanking it would leave lines whose order the header no longer names.
    EXPECT_EQ(Accept(kTrTypeDrop, false), RuleAnswer::GoOn);
    EXPECT_TRUE(m_host->boxes.empty());
    EXPECT_EQ(INT4.OrderNo.Trimmed(), order);
    EXPECT_EQ(m_host->state.Loc.OldOrderNo.Trimmed(), order);
    EXPECT_TRUE(m_window->IsEnabled(kOk));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SameTypeAgainTest, ::testing::Bool(),
    [](const auto& tested) { return tested.param ? "Return" : "Receipt"; });

} // namespace
} // namespace tv::testing
