/*
 * Runs the line form in tests with a script in place of an operator. SetUp stores a receipt header
 * and an order line, LoadHeader and LoadLine fill the global buffers, and RunLineForm calls the
 * form on them and returns its response. While the form runs, the display records every control at
 * each wait and then lets the script act. A test therefore loads its records and writes its script
 * before it calls RunLineForm.
 */
#include "module/document_lines/tests/line_form_fixture.h"

#include "module/frame/entry_table.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <utility>

namespace tv::testing {

OperatorAction LineFormDisplay::NextAction(const Window& window)
{
    if (window.ProcedureName() == procedure) {
        // The exchange clears the flag as it reads it, so the focus event is posted once for each
        // time a test sets it.
        if (std::exchange(gain_focus, false)) {
            // The window the loop waits on is the form's own, which the display is handed read-only.
            const_cast<Window&>(window).Post(Event::GainFocus);
        }
        ++waits;
        last_title = window.Title();
        // Emptied at each wait, so after the run it holds the window as it stood just before the
        // script's final action there.
        last.clear();
        for (int control = 1; control <= window.ControlCount(); ++control) {
            last[window.Name(control)] = { window.IsEnabled(control), window.IsVisible(control),
                window.GetProp(control, Prop::ReadOnly).IsTrue(), window.Text(control) };
        }
    }
    return script.NextAction(window);
}

void LineFormTest::SetUp()
{
    ReceiptListTest::SetUp();
    // Reports a script failure without stopping the test.
    m_form.script.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
    Grant("fReceiptDtl", kAllAreas);
    GLO.CCY1 = String<3>("IDR");
    GLO.CCY2 = String<3>("IDR");
    GLO.ReceiptBC = 0;
    Exec("INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TrNo, TrDate, TrTime, TrType, TransCode, "
         "ProjectID, SuppID, TOP_ID, TOP_Days, TaxCalc, CurrencyID, XRPeriodTax, Approved, Posted, Void_, Saved_, "
         "SuppShipTo, Created_by, String1, String2) VALUES ('JKT', ?, 202612, 'PTA', 202612, 'GRL-2612-0009', "
         "'2026-12-20', 3600001, "
         "'RCVL', 1, '', 'S001', 'N30', 30, 'E', 'IDR', 202612, 0, 0, 0, 1, 'S001-CKR', 'CLERK', 'WHS', 'CC-100')",
        { Value(kHeaderSys) });
    // Quantities and amounts are stored in ten-thousandths: 10 pieces at 95,000 give 950,000, and
    // with 95,000 tax a net of 1,045,000.
    Exec("INSERT INTO PSTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, ProjectID, QT, UnitID, Qty, "
         "Description, Remarks, UnitPrice, GrossAmt, Taxable, TaxAmt, NetAmt, TaxGroupID, LineType, Closed_) VALUES "
         "('JKT', 1, 3, 51, 'LBL-ROLL', 'JKT-B01', '', 100000, 'PCS', 100000, 'Label roll, 500 labels', '', "
         "950000000, 9500000000, 9500000000, 950000000, 10450000000, 'VAT10', 'N', 0)");
    // The freight item's last price is what a trailer line starts from.
    Exec("UPDATE INItem SET LastPrice = 5000000000 WHERE ItemID = 'FRT'");
}

void LineFormTest::LoadHeader(Long sys)
{
    Relate::INTRANSHDR.Open();
    INT4.SiteID = "JKT";
    INT4.Sys = sys;
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_EQ(Access::INTRANSHDR.TryFetch(INT4.KEY1), 0);
    Relate::INTRANSHDR.Close();
}

void LineFormTest::LoadLine(Long line, Long sys)
{
    Relate::INTRANSDTL.Open();
    INT2.SiteID = "JKT";
    INT2.Sys = sys;
    INT2.LineNo = line;
    ASSERT_EQ(Access::INTRANSDTL.TryFetch(INT2.KEY1), 0);
    Relate::INTRANSDTL.Close();
}

Byte LineFormTest::RunLineForm(
    Byte request, Short use_order, Short order_per_line, Short header_request, Short use_price_list, Short price_held)
{
    const DisplayScope scope(m_form);
    const TalvorenkishEntry* entry = FindModuleEntry(m_form.procedure.c_str());
    // GoogleTest's ASSERT macros need a function returning void, so the check is an EXPECT
    // followed by an explicit return.
    EXPECT_NE(entry, nullptr);
    if (entry == nullptr) {
        return 0;
    }
    EXPECT_EQ(entry->built, 1);
    GlobalRequest = request;
    using LineForm = void (*)(Short, Short, Short, Short, Short, Short, Long);
    // The form takes its arguments in a different order from this helper, whose defaults favour
    // what tests vary.
    reinterpret_cast<LineForm>(entry->function)(
        header_request, use_price_list, price_held, use_order, order_per_line, 0, 0);
    EXPECT_TRUE(m_form.script.Finished()) << m_form.script.Account();
    return GlobalResponse;
}

long LineFormTest::Count(const std::string& statement, const std::vector<Value>& values)
{
    return static_cast<long>(Scalar(statement, values).ToInt());
}

void LineFormTest::SetConfig(const std::string& key, const std::string& value)
{
    // Removing the key first leaves one row for it, however often a test sets it.
    Exec("DELETE FROM ZVConfig WHERE ConfigKey = ?", { Value(key) });
    Exec(
        "INSERT INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES (?, 'G', 'G', ?)", { Value(key), Value(value) });
}

} // namespace tv::testing
