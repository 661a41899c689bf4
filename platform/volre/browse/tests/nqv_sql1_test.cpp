/*
 * Runs a browse list against a scratch database and checks its filtering, sorting, locating,
 * paging, updating and saved column format. ReceiptList is the list under test with a callback in
 * place of the update form, and the BrowseList fixture fills the receipt table and configures a
 * list. A test declares a list, sets page size or format file first if it needs them, and calls
 * SetUpList, which ends by loading the first page. It then drives the list through control events
 * or direct calls and reads the outcome from the page, the window and the shared record buffers
 * INT4 and APS4.
 */
#include "platform/runtime/picture.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/browse/tests/browse_fixture.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/records.h"
#include "tests/support/sql_helpers.h"

#include <gtest/gtest.h>

namespace tv::testing {

namespace {

// Control numbers on the test window. SetUpList gives each one its role in the list, and tests
// that play the operator send their events to the same numbers.
constexpr int kLocator = 3;
constexpr int kClear = 2;
constexpr int kList = 4;
constexpr int kInsert = 5;
constexpr int kChange = 6;
constexpr int kDelete = 7;
constexpr int kSelect = 8;
constexpr int kExit = 9;

// A list that records what the browse asked of it and acts as the update form would.
class ReceiptList : public NqvSql1 {
public:
    // Plays the update form. While it is unset, CallUpdate answers ResponseCancelled and changes
    // nothing in the table.
    std::function<Byte(Byte)> on_update;
    int found = 0;
    int not_found = 0;
    // One "TrNo/TrManualRef" entry per call, taken before on_update runs, so it shows what a form
    // would find in the record buffer.
    std::vector<std::string> buffer_at_update;

    Byte CallUpdate(Byte request) override
    {
        // TrManualRef is not one of the list's select fields, so a value here means the whole
        // record was read before the form was called.
        buffer_at_update.push_back(INT4.TrNo.Trimmed() + "/" + INT4.TrManualRef.Trimmed());
        return on_update ? on_update(request) : ResponseCancelled;
    }

    void UpdateQueue(BrowseRow& row) override
    {
        // Icon 1 in the first column for a negative amount, as the document lists mark their states.
        row.shown.icons[0] = RowValue(row, "INT4:NetAmt").ToDecimal() < Decimal(0) ? 1 : 0;
    }

    void BrowseRecordsFound() override
    {
        // Counts first and then runs the base method, so the list still does its own work for a
        // filled page.
        ++found;
        NqvSql1::BrowseRecordsFound();
    }

    void BrowseNoRecordsFound() override
    {
        ++not_found;
        NqvSql1::BrowseNoRecordsFound();
    }
};

class BrowseList : public BrowseDatabase {
protected:
    void SetUp() override
    {
        BrowseDatabase::SetUp();
        // The numbers hold a quote, a percent sign, a backslash and an underscore, which have a
        // meaning in SQL literals or LIKE patterns. Dates run in a different order from the
        // insertions, so a list in date order cannot come from insertion order by chance. Supplier
        // S9 has no row to join. Amounts are units of four decimals: 30000 is 3.0000.
        const std::vector<std::tuple<std::string, std::string, std::string, std::int64_t>> rows {
            { "R-003", "2026-01-03", "S1", 30000 },
            { "R-001", "2026-01-01", "S2", 10000 },
            { "O'BRIEN", "2026-01-05", "S1", -5000 },
            { "100%", "2026-01-04", "S2", 40000 },
            { "A\\B", "2026-01-02", "S9", 20000 },
            { "A_C", "2026-01-06", "S1", 60000 },
        };
        // Sys follows the order above, R-003 getting 1 and A_C getting 6. Tests refer to rows by
        // these values, so a new row belongs at the end.
        int sys = 1;
        for (const auto& [number, date, supplier, net] : rows) {
            AddReceipt(sys++, number, date, supplier, net);
        }
        // The trailing 2 is the TransCode. The list filters on 1, so this row stays out of the
        // page until a test asks for code 2.
        AddReceipt(sys++, "P-RET", "2026-01-07", "S1", 1, 2);
    }

    // The set-up sequence the list windows follow.
    void SetUpList(ReceiptList& list, Byte request = 0)
    {
        // The last step, SelectBrowse, loads the first page. Whatever must already hold for that
        // load, such as SetRows or SetFormatFile, is therefore called by the test before this
        // method.
        list.Init("SQL1", "TReceipt");
        list.SetWindowManager(*m_manager);
        list.SetActiveInvisible(1);
        list.SetView(Access::INTRANSHDR, "INT4");
        list.SetQueue();
        list.SetList(kList);
        list.SetAlert(1);
        list.ResetRows();
        list.SetFillForward();
        list.AddSelectField(1, "INT4:SiteID", INT4, "INT4:KEY1");
        list.AddSelectField(2, "INT4:Sys", INT4);
        list.AddSelectField(3, "INT4:TrNo", INT4, "INT4:TRNO_");
        list.AddSelectField(4, "INT4:TrDate", INT4, "INT4:TRDATE_");
        list.AddSelectField(5, "INT4:NetAmt", INT4);
        list.AddSelectField(6, "APS4:SuppName", APS4);
        list.SetJoinType(3);
        list.AddRelation("APS4", "APS4:KEY1", APS4, "INT4:SuppID");
        // Queue fields 1 to 4 become cells[0] to cells[3] of a row and columns 1 to 4 of the
        // control. Sys goes in under 0 and is read by name instead.
        list.AddQueueField(1, "INT4:TrNo");
        list.AddQueueField(2, "INT4:TrDate");
        list.AddQueueField(3, "APS4:SuppName");
        list.AddQueueField(4, "INT4:NetAmt");
        list.AddQueueField(0, "INT4:Sys");
        list.SetFilterScope(2, 0);
        // The filter names this variable and the list looks its value up when it reads, so a test
        // can bind another value and call Reset without touching the filter text.
        list.Bind("Loc:TransCode", Value(1));
        list.SetGlobalFilter("INT4.\"TransCode\" = Loc:TransCode");
        // Select field 4 is the date, so the list starts in date order. A header click on the date
        // column therefore reverses it at once, while a click on another column sorts ascending
        // first.
        list.SetOrder(4);
        list.InitUpdate(kInsert, kChange, kDelete);
        list.InitSelect(kSelect, 5, request, 1, RequestSelect);
        list.InitClose(kExit);
        // The picture turns typed text into a date while the list is sorted by date; on the number
        // column the text is sought as typed.
        list.InitLocator(200, kLocator, kClear, 1, 6, "@D10-", 0, m_loc);
        list.ApplyOrder(1);
        list.SelectBrowse(1, 0);
        // A failed ASSERT_EQ returns from this method only, so the calling test still runs on and
        // may report further failures.
        ASSERT_EQ(list.LastError(), "");
    }

    std::vector<std::string> Numbers(const ReceiptList& list) const
    {
        std::vector<std::string> numbers;
        for (const BrowseRow& row : list.Page()) {
            // The first cell is TrNo because it is queue field 1; moving that field would change
            // what the tests compare.
            numbers.push_back(row.shown.cells[0].ToText());
        }
        return numbers;
    }

    void TypeLocator(ReceiptList& list, const std::string& text)
    {
        // Same path as an operator's entry: the text goes into the locator variable first, then
        // the control reports it accepted, and the list reads the variable.
        m_locals.Set("LOC:Locator", Value(text));
        list.TakeAccepted(kLocator);
    }

    // Kept in the fixture so that it outlives the lists, which are locals of the test bodies.
    NqvLocManager m_loc;
};

TEST_F(BrowseList, ListsTheFilteredRowsInOrderWithTheirJoinedNames)
{
    ReceiptList list;
    SetUpList(list);
    // Dates 1 to 6 January in turn. P-RET, dated the 7th, is absent because its TransCode is 2.
    EXPECT_EQ(Numbers(list), (std::vector<std::string> { "R-001", "A\\B", "R-003", "100%", "O'BRIEN", "A_C" }));
    // The supplier missing from the supplier table keeps its row, with no name.
    EXPECT_EQ(list.Page()[1].shown.cells[2].ToText(), "");
    EXPECT_EQ(list.Page()[0].shown.cells[2].ToText(), "Beta Trading");
    // The control counts rows and columns from 1, the page and its cells from 0. Row 1 is R-001
    // with 10000 units, shown as 1.0000.
    EXPECT_EQ(m_window->CellText(kList, 1, 4).find("1.0000") != std::string::npos, true);
    // Page()[4] is O'BRIEN with -5000 units, or -0.5, so UpdateQueue gives it icon 1.
    EXPECT_EQ(list.Page()[4].shown.icons[0], 1);
    EXPECT_EQ(list.Page()[0].shown.icons[0], 0);
}

TEST_F(BrowseList, SortsByAColumnAndReversesOnTheSecondClick)
{
    ReceiptList list;
    SetUpList(list);
    ASSERT_TRUE(list.ForceHeaderClick("INT4:TrNo"));
    // Plain character order: digits come before letters, and the backslash of A\B comes before the
    // underscore of A_C.
    EXPECT_EQ(Numbers(list), (std::vector<std::string> { "100%", "A\\B", "A_C", "O'BRIEN", "R-001", "R-003" }));
    EXPECT_EQ(list.SortColumn(), 1);
    ASSERT_TRUE(list.ForceHeaderClick("INT4:TrNo"));
    EXPECT_TRUE(list.Descending());
    EXPECT_EQ(Numbers(list), (std::vector<std::string> { "R-003", "R-001", "O'BRIEN", "A_C", "A\\B", "100%" }));
    // A field outside the list is refused with false.
    EXPECT_FALSE(list.ForceHeaderClick("INT4:NoSuchField"));
}

struct LocateCase {
    std::string typed;
    // The number expected on the top row, which is also the selected one, after the text is typed.
    std::string first;
};

class BrowseLocate
    : public BrowseList
    , public ::testing::WithParamInterface<LocateCase> { };

TEST_P(BrowseLocate, FindsWhatIsTypedAndKeepsTheStatementFreeOfIt)
{
    ReceiptList list;
    SetUpList(list);
    // The list starts in date order, so it is sorted by number first; otherwise the typed text
    // would be read as a date.
    ASSERT_TRUE(list.ForceHeaderClick("INT4:TrNo"));
    TypeLocator(list, GetParam().typed);
    ASSERT_EQ(list.LastError(), "");
    ASSERT_FALSE(list.Page().empty());
    EXPECT_EQ(list.Page()[0].shown.cells[0].ToText(), GetParam().first);
    // Locating also moves the record buffer to the found row, without a separate selection event.
    EXPECT_EQ(INT4.TrNo.Trimmed(), GetParam().first);
    EXPECT_EQ(list.Selected(), 1);
    // The typed text has to reach the database as a parameter. If it were pasted into the
    // statement, this search would find it there.
    EXPECT_EQ(list.LastStatement().find(GetParam().typed), std::string::npos) << list.LastStatement();
}

// The locator seeks the first number not below the text. "A_" lands on A_C because A\B sorts
// lower; as a LIKE pattern the underscore would have matched A\B too. The text starting with a
// quote sorts before the digit 1, so it lands on the first row, 100%.
INSTANTIATE_TEST_SUITE_P(Texts, BrowseLocate,
    ::testing::Values(LocateCase { "O'", "O'BRIEN" }, LocateCase { "100%", "100%" }, LocateCase { "A\\", "A\\B" },
        LocateCase { "A_", "A_C" }, LocateCase { "'; DROP TABLE INTransHdr; --", "100%" },
        // Beyond the last value the list stands on the last row.
        LocateCase { "ZZZ", "R-003" }));

struct LocatedContextCase {
    std::string typed;
    std::vector<std::string> page; // four rows a page, at most two before the located row
    // Counted from 1, as Selected() does, and not an index into the page.
    int highlighted;
    // Paging back from there: the rows before the page, or nothing when the page is the list's top.
    std::vector<std::string> page_before;
};

class BrowseLocateInContext
    : public BrowseList
    , public ::testing::WithParamInterface<LocatedContextCase> { };

TEST_P(BrowseLocateInContext, ShowsRowsBeforeTheLocatedRowAndKeepsItHighlighted)
{
    const LocatedContextCase& tested = GetParam();
    ReceiptList list;
    // Both settings come before SetUpList because its first load already uses the page size.
    list.SetRows(4);
    list.SetRowsBeforeLocated(2);
    SetUpList(list);
    ASSERT_TRUE(list.ForceHeaderClick("INT4:TrNo"));
    TypeLocator(list, tested.typed);
    ASSERT_EQ(list.LastError(), "");
    EXPECT_EQ(Numbers(list), tested.page);
    EXPECT_EQ(list.Selected(), tested.highlighted);
    // The buffer must hold the highlighted row and not the page's first row, which differ here in
    // three of the four cases.
    EXPECT_EQ(INT4.TrNo.Trimmed(), tested.page[static_cast<std::size_t>(tested.highlighted - 1)]);
    list.PreviousPage();
    // An empty page_before means that the page is already at the top, where paging back leaves the
    // rows as they are.
    EXPECT_EQ(Numbers(list), tested.page_before.empty() ? tested.page : tested.page_before);
}

// For "O'" the located row is the fourth of six, so two rows go before it and R-001 fills the
// page. Only 100% lies above that page, so paging back shows the first four rows rather than a
// page of one. Cases are named by index because test names may hold only letters, digits and
// underscores, which the typed texts break.
INSTANTIATE_TEST_SUITE_P(Positions, BrowseLocateInContext,
    ::testing::Values(
        LocatedContextCase { "O'", { "A\\B", "A_C", "O'BRIEN", "R-001" }, 3, { "100%", "A\\B", "A_C", "O'BRIEN" } },
        // Fewer rows before than asked for: the page is the list's top.
        LocatedContextCase { "A_", { "100%", "A\\B", "A_C", "O'BRIEN" }, 3, {} },
        LocatedContextCase { "100%", { "100%", "A\\B", "A_C", "O'BRIEN" }, 1, {} },
        // Beyond the last value: the last row, with the rows before it.
        LocatedContextCase { "ZZZ", { "O'BRIEN", "R-001", "R-003" }, 3, { "100%", "A\\B", "A_C", "O'BRIEN" } }),
    [](const auto& tested) { return "Case" + std::to_string(tested.index); });

TEST_F(BrowseList, LocatesADateThroughTheLocatorPictureAndClears)
{
    ReceiptList list;
    SetUpList(list);
    // The text is made with the locator's own picture, so it reads back as 4 January, the date of
    // 100%.
    TypeLocator(list, FormatPicture(Value(Date::FromYmd(2026, 1, 4)), "@D10-"));
    ASSERT_EQ(list.LastError(), "");
    EXPECT_EQ(Numbers(list).front(), "100%");
    // Text the picture cannot read sets the error and leaves the page where it was, so 100% still
    // stands first.
    TypeLocator(list, "not a date");
    EXPECT_NE(list.LastError(), "");
    EXPECT_EQ(Numbers(list).front(), "100%");
    // Clearing both empties the locator variable and brings the list back to its first row.
    list.TakeAccepted(kClear);
    EXPECT_EQ(Numbers(list).front(), "R-001");
    EXPECT_EQ(m_locals.Get("LOC:Locator")->ToText(), "");
}

TEST_F(BrowseList, ASelectedRowLandsInTheRecordBuffers)
{
    ReceiptList list;
    // RequestSelect makes this a pick list, which is why the select button below completes the
    // window.
    SetUpList(list, RequestSelect);
    list.SetFetchRecord(1);
    // The window's selection is set first because the event carries no row number; the list asks
    // the control for it.
    m_window->SetSelection(kList, 3);
    list.TakeFieldEvent(kList, static_cast<int>(Event::NewSelection));
    EXPECT_EQ(INT4.TrNo.Trimmed(), "R-003");
    EXPECT_EQ(INT4.Sys, 1);
    EXPECT_EQ(INT4.TrDate, Date::FromYmd(2026, 1, 3));
    // Stored as 30000 units of four decimals.
    EXPECT_EQ(Decimal(INT4.NetAmt), Decimal(3));
    EXPECT_EQ(APS4.SuppName.Trimmed(), "Alpha Supplies");
    // The whole record: a field the list does not select.
    EXPECT_EQ(INT4.TrManualRef.Trimmed(), "ref1");
    EXPECT_EQ(list.QueueValue("INT4:Sys").ToInt(), 1);
    EXPECT_EQ(list.TakeAccepted(kSelect), 1);
    EXPECT_EQ(m_manager->Response(), ResponseCompleted);
}

TEST_F(BrowseList, UpdateButtonsCallTheUpdateWithTheRowAndReload)
{
    ReceiptList list;
    SetUpList(list);
    std::vector<Byte> requests;
    list.on_update = [&](Byte request) {
        requests.push_back(request);
        if (request == RequestInsert) {
            AddReceipt(20, "N-NEW", "2026-01-01", "S1", 100);
        } else if (request == RequestChange) {
            // The row is found through INT4.Sys, so the right receipt changes only if the list
            // filled the buffer before calling the form.
            Exec("UPDATE INTransHdr SET TrNo = 'CHANGED' WHERE Sys = ?", { Value(INT4.Sys) });
        } else {
            Exec("DELETE FROM INTransHdr WHERE Sys = ?", { Value(INT4.Sys) });
        }
        return ResponseCompleted;
    };
    list.SelectRow(3);
    EXPECT_EQ(list.TakeAccepted(kChange), 1);
    // The list is in date order, so the new number does not move the row: it stays third, at index
    // 2.
    EXPECT_EQ(Numbers(list)[2], "CHANGED");
    EXPECT_EQ(list.Selected(), 3);
    EXPECT_EQ(list.buffer_at_update.back(), "R-003/ref1");

    list.SelectRow(5);
    list.TakeAccepted(kDelete);
    EXPECT_EQ(list.buffer_at_update.back(), "O'BRIEN/ref3");
    EXPECT_EQ(Numbers(list), (std::vector<std::string> { "R-001", "A\\B", "CHANGED", "100%", "A_C" }));
    // O'BRIEN was row 5 of 6. A_C moves up into its place and the selection stays on row 5.
    EXPECT_EQ(list.Selected(), 5);

    // The Insert key on the list takes the same path as the insert button.
    m_window->SetKeycode(kInsertKey);
    EXPECT_EQ(list.TakeFieldEvent(kList, static_cast<int>(Event::AlertKey)), 1);
    // Five rows were left after the delete, and N-NEW makes six.
    EXPECT_EQ(Numbers(list).size(), 6U);
    // In the order of the steps above: change is 2, delete is 3 and insert is 1.
    EXPECT_EQ(requests, (std::vector<Byte> { 2, 3, 1 }));
}

TEST_F(BrowseList, RefreshRowFromTableRereadsOnlyThatRow)
{
    ReceiptList list;
    SetUpList(list);
    list.SelectRow(2);
    // Changed directly in the table, so 99 can appear in the page only after a new read. 990000
    // units are 99.0000.
    Exec("UPDATE INTransHdr SET NetAmt = 990000 WHERE TrNo = 'A\\B'");
    list.RefreshRowFromTable();
    EXPECT_EQ(list.Page()[1].shown.cells[3].ToDecimal(), Decimal(99));
    EXPECT_EQ(Decimal(INT4.NetAmt), Decimal(99));
    EXPECT_EQ(list.Selected(), 2);
}

TEST_F(BrowseList, AnEmptyResultRunsTheEmptyListCallbacksAndBoundValuesAreReadAtReset)
{
    ReceiptList list;
    SetUpList(list);
    EXPECT_EQ(list.found, 1);
    // No receipt has code 7, so the next read comes back empty.
    list.Bind("Loc:TransCode", Value(7));
    list.Reset(false);
    EXPECT_EQ(list.not_found, 1);
    EXPECT_TRUE(list.IsEmpty());
    // Rows count from 1, so 0 means that no row is selected.
    EXPECT_EQ(list.Selected(), 0);
    EXPECT_TRUE(m_window->Rows(kList).empty());
    // An empty list refuses change and delete without calling the form.
    EXPECT_EQ(list.Change(), ResponseCancelled);
    EXPECT_TRUE(list.buffer_at_update.empty());
    // The list recovers from being empty: code 2 brings in P-RET alone.
    list.Bind("Loc:TransCode", Value(2));
    list.Reset(false);
    EXPECT_EQ(Numbers(list), (std::vector<std::string> { "P-RET" }));
    EXPECT_FALSE(list.IsEmpty());
}

TEST_F(BrowseList, ConditionValuesNeverBecomeStatementText)
{
    ReceiptList list;
    SetUpList(list);
    // Pasted into the condition, this text would close the quote and make it true for each row. As
    // a bound value it is only a site name that no row has, so the list is empty without an error.
    list.Bind("Loc:Site", Value(std::string("S1' OR '1'='1")));
    list.ForceGlobalFilter("INT4.\"SiteID\" = Loc:Site");
    EXPECT_EQ(list.LastError(), "");
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.LastStatement().find("OR '1'"), std::string::npos);
    // Question marks take the given values in order, S1 for the site and A_C for the number.
    list.ForceGlobalFilter("INT4.\"SiteID\" = ? AND INT4.\"TrNo\" = ?", { Value("S1"), Value("A_C") });
    EXPECT_EQ(Numbers(list), (std::vector<std::string> { "A_C" }));
    EXPECT_EQ(list.GetFieldSqlName("INT4:TrNo"), "INT4.\"TrNo\"");
    // A name without a bound value is reported by name in the error.
    list.ForceGlobalFilter("INT4.\"SiteID\" = Loc:Unbound");
    EXPECT_NE(list.LastError().find("Loc:Unbound"), std::string::npos);
}

TEST_F(BrowseList, PagesForwardAndBackWithoutReadingEverything)
{
    // Thirty receipts dated after the first six give 36 rows in the list: three pages of ten and
    // one of six.
    for (int sys = 100; sys < 130; ++sys) {
        AddReceipt(sys, "M-" + std::to_string(sys), "2026-02-01", "S1", sys);
    }
    ReceiptList list;
    list.SetRows(10);
    SetUpList(list);
    EXPECT_EQ(list.Page().size(), 10U);
    EXPECT_TRUE(list.HasMoreRows());
    // The Page Down key and the two calls each move one page, from offset 0 to 30.
    m_window->SetKeycode(kPageDownKey);
    list.TakeFieldEvent(kList, static_cast<int>(Event::AlertKey));
    list.NextPage();
    list.NextPage();
    EXPECT_EQ(list.PageOffset(), 30);
    EXPECT_EQ(list.Page().size(), 6U);
    EXPECT_FALSE(list.HasMoreRows());
    list.PreviousPage();
    EXPECT_EQ(list.PageOffset(), 20);
    // Offset 20 skips the six older rows and M-100 to M-113, so M-114 comes first.
    EXPECT_EQ(Numbers(list).front(), "M-114");
}

// Paging by key meets every row once, in the engine's own order, whichever way the list is sorted: through
// the rows without a date, through runs of equal dates, and back again to the top.
TEST_F(BrowseList, PagesByKeyThroughNullsAndEqualValuesBothWays)
{
    // Adds 23 receipts on two dates, for 29 rows in the list: seven pages of four and one row on
    // the eighth.
    for (int sys = 100; sys < 123; ++sys) {
        AddReceipt(sys, "K-" + std::to_string(sys), sys % 3 == 0 ? "2026-03-01" : "2026-03-02", "S1", sys);
    }
    // Four rows lose their date, exactly one page. Ascending, they fill the first page, so the
    // next one must continue from a row without a date.
    Exec("UPDATE INTransHdr SET TrDate = NULL WHERE Sys IN (2, 101, 110, 111)");
    for (const bool descending : { false, true }) {
        SCOPED_TRACE(descending ? "descending" : "ascending");
        const std::string direction = descending ? " DESC" : " ASC";
        // The engine gives the expected order itself, with rowid deciding between equal dates in
        // the same direction as the date.
        const auto expected = QueryScalar("SELECT group_concat(Sys, ',') FROM (SELECT Sys FROM INTransHdr WHERE "
                                          "TransCode = 1 ORDER BY TrDate"
            + direction + ", rowid" + direction + ")");
        ASSERT_TRUE(expected.has_value());
        ReceiptList list;
        list.SetRows(4);
        SetUpList(list);
        if (descending) {
            // The list is already in date order, so one click is enough to reverse it.
            ASSERT_TRUE(list.ForceHeaderClick("INT4:TrDate"));
        }
        const auto page_text = [&list] {
            std::string text;
            for (const BrowseRow& row : list.Page()) {
                text += (text.empty() ? "" : ",") + list.RowValue(row, "INT4:Sys").ToText();
            }
            return text;
        };
        const std::string top = page_text();
        std::string seen = top;
        while (list.HasMoreRows()) {
            list.NextPage();
            seen += "," + page_text();
        }
        EXPECT_EQ(seen, expected->text);
        EXPECT_EQ(list.PageOffset(), 28);
        std::string back;
        // Seven steps lead from offset 28 back to 0. Each page is put in front of the earlier
        // ones, so the text reads from the top down.
        for (int pages = 0; pages < 7; ++pages) {
            list.PreviousPage();
            back = page_text() + (back.empty() ? "" : "," + back);
        }
        EXPECT_EQ(list.PageOffset(), 0);
        EXPECT_EQ(page_text(), top);
        // The walk back leaves out the last page, so its text must be the start of what was seen
        // going forward; the rest of seen is added before comparing.
        EXPECT_EQ(back + "," + seen.substr(back.size() + 1), seen);
    }
}

// The locator seeks the first row that reaches the typed date in the list's order: going down that is the
// first row on or before it, and the rows without a date come last.
struct DescendingLocateCase {
    Date typed;
    std::string first;
    // Rows from the located one to the end of the list, since the page starts at the located row.
    int page_rows;
};

class BrowseLocateDescending
    : public BrowseList
    , public ::testing::WithParamInterface<DescendingLocateCase> { };

TEST_P(BrowseLocateDescending, LandsWhereTheValueWouldBe)
{
    // A_C loses the latest date and moves from the top of the descending list to its end.
    Exec("UPDATE INTransHdr SET TrDate = NULL WHERE TrNo = 'A_C'");
    ReceiptList list;
    SetUpList(list);
    ASSERT_TRUE(list.ForceHeaderClick("INT4:TrDate"));
    ASSERT_TRUE(list.Descending());
    TypeLocator(list, FormatPicture(Value(GetParam().typed), "@D10-"));
    ASSERT_EQ(list.LastError(), "");
    ASSERT_FALSE(list.Page().empty());
    EXPECT_EQ(Numbers(list).front(), GetParam().first);
    EXPECT_EQ(static_cast<int>(list.Page().size()), GetParam().page_rows);
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_EQ(INT4.TrNo.Trimmed(), GetParam().first);
}

// The descending order is O'BRIEN, 100%, R-003, A\B, R-001, A_C. 4 January starts at 100% and
// leaves five rows; a date after the others starts at the top with six; one before them leaves
// only A_C.
INSTANTIATE_TEST_SUITE_P(Dates, BrowseLocateDescending,
    ::testing::Values(DescendingLocateCase { Date::FromYmd(2026, 1, 4), "100%", 5 },
        DescendingLocateCase { Date::FromYmd(2027, 12, 31), "O'BRIEN", 6 },
        // Before every date: the rows without one.
        DescendingLocateCase { Date::FromYmd(2020, 1, 1), "A_C", 1 }));

TEST_F(BrowseList, AHiddenListLoadsOnlyWhenActiveWhileInvisible)
{
    m_window->Hide(kList);
    ReceiptList idle;
    // With 0 the hidden list skips its load in SelectBrowse. SetUpList passes 1, so the second
    // list loads its six rows although the control is still hidden.
    idle.SetActiveInvisible(0);
    idle.Init("SQL1", "TReceipt");
    idle.SetWindowManager(*m_manager);
    idle.SetView(Access::INTRANSHDR, "INT4");
    idle.SetList(kList);
    idle.AddSelectField(1, "INT4:TrNo", INT4);
    idle.SelectBrowse();
    EXPECT_TRUE(idle.Page().empty());
    ReceiptList active;
    SetUpList(active);
    EXPECT_EQ(active.Page().size(), 6U);
}

TEST_F(BrowseList, KeepsColumnWidthsInTheIniFileWhenAsked)
{
    const std::string ini = (m_database.Dir() / "formats.ini").string();
    {
        ReceiptList list;
        // Set before SetUpList so that a saved format can be applied during set-up.
        list.SetFormatFile(ini);
        list.SaveBrowseFormat(1);
        SetUpList(list);
        m_window->SetProp(kList, Prop::ColumnWidth, Value(99), 2);
        list.UpdateFormat();
    }
    // Moves the width away from 99, so the second list can get 99 back only from the file.
    m_window->SetProp(kList, Prop::ColumnWidth, Value(45), 2);
    ReceiptList again;
    again.SetFormatFile(ini);
    again.SaveBrowseFormat(1);
    SetUpList(again);
    EXPECT_EQ(m_window->GetProp(kList, Prop::ColumnWidth, 2).ToInt(), 99);
}

// The list keeps its statements prepared between reads: they must follow a database opened since, and a
// condition changed since, rather than read through what they were made for.
TEST_F(BrowseList, ReadsTheDatabaseAndConditionOfNowWithStatementsKeptFromBefore)
{
    ReceiptList list;
    SetUpList(list);
    ASSERT_EQ(list.Page().size(), 6U);

    // This replaces the condition and its values without a read; SelectBrowse then loads the page.
    list.SetGlobalFilter("INT4.\"TransCode\" = ?", { Value(2) });
    list.SelectBrowse();
    EXPECT_EQ(Numbers(list), std::vector<std::string>({ "P-RET" }));

    m_database.Remove();
    ScratchDatabaseOptions options;
    options.demo_data = false;
    ASSERT_TRUE(m_database.Create("browse_again", options).IsOk());
    // Code 2 matches the condition still in force, so N-001 shows that the read went to the new
    // database.
    AddReceipt(1, "N-001", "2026-02-01", "S1", 100, 2);
    list.SelectBrowse();
    EXPECT_EQ(list.LastError(), "");
    EXPECT_EQ(Numbers(list), std::vector<std::string>({ "N-001" }));
}

} // namespace

} // namespace tv::testing
