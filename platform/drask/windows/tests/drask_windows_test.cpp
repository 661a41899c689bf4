// DRASK's supplier windows: each lists the rows of the supplier in the supplier buffer, and Exit closes it.
#include "platform/drask/windows/drask_windows.h"
#include "platform/ui/display.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/records.h"
#include "tests/support/scratch_database.h"
#include "tests/support/sql_helpers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {
namespace {

// Plays the script and keeps, each time a window waits, the text of the supplier line and of every cell of
// its list.
class ListWatchingDisplay final : public ScriptPlayingDisplay {
public:
    std::string supplier;
    std::vector<std::vector<std::string>> rows;

    // Reads the window before asking the script, since the script's answer may close it. Each wait
    // replaces the rows of the one before, so after the run they hold what was shown at the final
    // wait.
    OperatorAction NextAction(const Window& window) override
    {
        const int list = window.Find("?LIST");
        rows.clear();
        if (list != 0) {
            const auto count = static_cast<int>(window.Rows(list).size());
            const auto columns = static_cast<int>(window.Columns(list).size());
            for (int row = 1; row <= count; ++row) {
                std::vector<std::string> cells;
                for (int column = 1; column <= columns; ++column) {
                    cells.push_back(window.CellText(list, row, column));
                }
                rows.push_back(std::move(cells));
            }
        }
        if (const int shown = window.Find("?SUPPLIER"); shown != 0) {
            supplier = window.Text(shown);
        }
        return script.NextAction(window);
    }
};

// One window's expectations. number_column and word_column count from 1; a word_column of 0 means
// no words are collected, so words must then be empty.
struct WindowCase {
    const char* name;
    void (*window)();
    const char* procedure;
    int number_column;
    std::vector<std::string> numbers;
    int word_column;
    std::vector<std::string> words;
};

class DraskWindowTest : public ::testing::TestWithParam<WindowCase> {
protected:
    // Opens a scratch database without demo data, so that the seeded documents are the ones
    // listed, then fills the supplier buffer that the windows read.
    void SetUp() override
    {
        ScratchDatabaseOptions options;
        options.demo_data = false;
        const sql::Status created = m_database.Create("drask_windows", options);
        // A failed assertion here ends SetUp and keeps the test body from running without a
        // database.
        ASSERT_TRUE(created.IsOk()) << created.Message();
        // Set before any window opens, so that reports land in m_errors, which the test inspects.
        CurrentErrors.store(&m_errors);
        Seed();
        APS4.Clear();
        APS4.SuppID = "S'1";
        APS4.SuppName = "Alpha Supplies";
    }

    void TearDown() override
    {
        // The global pointer is cleared here because m_errors is destroyed with the fixture.
        CurrentErrors.store(nullptr);
        m_database.Remove();
    }

    static void Exec(const std::string& statement) { testing::Exec(statement); }

    // Supplier S'1 (a quote in its number, so that only a bound value finds it) and another supplier S2.
    static void Seed()
    {
        Exec("INSERT INTO APSupplier (SuppID, SuppName) VALUES ('S''1', 'Alpha Supplies'), ('S2', 'Beta Trading')");
        // Document dates and due dates run against each other: INV-2 is dated after INV-1 (March 5
        // against February 1) but due earlier (April 4 against May 1). The statement must
        // therefore end with INV-2 and the due-date list begin with it. INV-VOID and INV-OTHER
        // should appear in neither.
        Exec("INSERT INTO RPTransHdr (SiteID, Sys, TRNo, TRDate, Transcode, SuppID, CurrencyID, DueDate, NetAmt, "
             "Void_) VALUES "
             "('JKT', 1, 'INV-2', '2026-03-05', 1, 'S''1', 'IDR', '2026-04-04', 20000000, 0), "
             "('JKT', 2, 'INV-1', '2026-02-01', 1, 'S''1', 'IDR', '2026-05-01', 10000000, 0), "
             "('JKT', 3, 'DN-1', '2026-02-15', 2, 'S''1', 'IDR', '2026-02-15', 5000000, 0), "
             "('JKT', 4, 'INV-VOID', '2026-02-20', 1, 'S''1', 'IDR', '2026-03-20', 7000000, 1), "
             "('JKT', 5, 'INV-OTHER', '2026-02-10', 1, 'S2', 'IDR', '2026-03-10', 9000000, 0)");
        // PO-1 is closed while PO-2 and PO-3 are open, giving the history's words Closed, Open,
        // Open. PO-VOID and PO-OTHER exercise the void and supplier conditions.
        Exec("INSERT INTO PSTransHdr (SiteID, Sys, TRNo, TRDate, TransCode, SuppID, TrManualRef, CurrencyID, NetAmt, "
             "Void_, Closed_) VALUES "
             "('JKT', 11, 'PO-1', '2026-01-10', 51, 'S''1', 'REF-1', 'IDR', 30000000, 0, 1), "
             "('JKT', 12, 'PO-2', '2026-02-10', 51, 'S''1', 'REF-2', 'IDR', 40000000, 0, 0), "
             "('JKT', 13, 'PO-3', '2026-03-10', 51, 'S''1', 'REF-3', 'IDR', 50000000, 0, 0), "
             "('JKT', 14, 'PO-VOID', '2026-03-11', 51, 'S''1', 'REF-4', 'IDR', 1, 1, 0), "
             "('JKT', 15, 'PO-OTHER', '2026-03-12', 51, 'S2', 'REF-5', 'IDR', 1, 0, 0)");
        // PO-1 and PO-2 carry equal lines, but PO-1's header is closed, and of the two only PO-2
        // is expected among the outstanding lines.
        Exec("INSERT INTO PSTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, Description, UnitID, QT, Qty) VALUES "
             "('JKT', 11, 1, 51, 'BOLT', 'Bolt M8', 'PCS', 100000, 100000), "
             "('JKT', 12, 1, 51, 'BOLT', 'Bolt M8', 'PCS', 100000, 100000), "
             "('JKT', 13, 1, 51, 'NUT', 'Nut M8', 'PCS', 50000, 50000), "
             "('JKT', 14, 1, 51, 'NUT', 'Nut M8', 'PCS', 50000, 50000), "
             "('JKT', 15, 1, 51, 'NUT', 'Nut M8', 'PCS', 50000, 50000)");
    }

    ScratchDatabase m_database;
    ErrorClass m_errors;
};

TEST_P(DraskWindowTest, ListsTheSuppliersRowsAndClosesWithExit)
{
    const WindowCase& c = GetParam();
    ListWatchingDisplay display;
    display.script.In(c.procedure).Press("?EXIT");
    {
        // The scope ends before the checks, so the scripted display is in force only while the
        // window runs.
        DisplayScope scope(display);
        c.window();
    }
    EXPECT_TRUE(display.script.Finished()) << display.script.Account();
    EXPECT_EQ(display.supplier, "S'1  Alpha Supplies");
    std::vector<std::string> numbers;
    std::vector<std::string> words;
    for (const std::vector<std::string>& row : display.rows) {
        // at throws on a short row, so a missing column fails the test instead of reading past the
        // end.
        numbers.push_back(row.at(static_cast<std::size_t>(c.number_column - 1)));
        if (c.word_column != 0) {
            words.push_back(row.at(static_cast<std::size_t>(c.word_column - 1)));
        }
    }
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(words, c.words);
    // The text after the check is evaluated only when it fails, so an absent report is not
    // dereferenced.
    EXPECT_FALSE(m_errors.LastReport().has_value()) << m_errors.LastReport()->text;
}

// The last case uses the word column for item IDs, not coded words: BOLT is PO-2's line and NUT is
// PO-3's.
INSTANTIATE_TEST_SUITE_P(Windows, DraskWindowTest,
    ::testing::Values(WindowCase { "statement", &drask::TSUPPSTATEMENT, "TSUPPSTATEMENT", 2,
                          { "INV-1", "DN-1", "INV-2" }, 3, { "Invoice", "Debit Note", "Invoice" } },
        WindowCase { "advance", &drask::TAPADVANCE, "TAPADVANCE", 2, { "DN-1" }, 0, {} },
        WindowCase {
            "outstanding_invoices", &drask::TAP_OUTSTANDING, "TAP_OUTSTANDING", 2, { "INV-2", "INV-1" }, 0, {} },
        WindowCase { "order_history", &drask::TM_POHISTORY, "TM_POHISTORY", 2, { "PO-1", "PO-2", "PO-3" }, 6,
            { "Closed", "Open", "Open" } },
        WindowCase { "outstanding_orders", &drask::TM_POOUTSTANDING, "TM_POOUTSTANDING", 1, { "PO-2", "PO-3" }, 4,
            { "BOLT", "NUT" } }),
    [](const ::testing::TestParamInfo<WindowCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::testing
