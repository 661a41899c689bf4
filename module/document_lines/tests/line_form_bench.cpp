// Completing receipt lines through the line form as a clerk does: the order line typed, the quantity
// typed, OK; each line stored with its amounts and tax rows. One line at a time, and a 1,000-line receipt.
#include "module/frame/entry_table.h"
#include "module/frame/module_objects.h"
#include "module/frame/module_variables.h"
#include "platform/m5torv/demo_rights.h"
#include "platform/m5torv/m5torv.h"
#include "platform/runtime/clock.h"
#include "platform/server/benchmarks/bench_database.h"
#include "platform/server/database_files.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/current.h"
#include "platform/volre/globals.h"
#include "platform/volre/login.h"
#include "platform/volre/records.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::string_view kBench = "line_form_bench";
// Must equal the Sys written out in the header row that Prepare inserts.
constexpr tv::Long kHeaderSys = 901;

// Runs its work once per process, so both benchmarks share one database and one receipt. Lines
// stored by the first are still there when the second adds its thousand.
void Prepare()
{
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    const auto path = tv::bench::DatabasePath(kBench);
    if (const auto created = tv::server::CreateDatabase(path.string()); !created.IsOk()) {
        tv::bench::Abandon(kBench, "the database could not be made: " + created.Message());
    }
    tv::ClearModuleVariables();
    tv::CurrentErrors = &tv::ModuleErrors();
    tv::CurrentINI = &tv::ModuleINI();
    // Each step runs only if the one before it succeeded: the rights are seeded, the clerk logs
    // in, then the clerk gets every area of the form.
    if (!tv::SeedDemoRights(tv::GLO.AppNumQueue.Get()).IsOk() || tv::Login("CLERK") != 0
        || !tv::GrantRights(tv::GLO.AppNumQueue.Get(), "fReceiptDtl", tv::Grantee::User("CLERK"), 0xFFFFFFFFu).IsOk()) {
        tv::bench::Abandon(kBench, "the clerk could not log in");
    }
    // Holding the clock at the receipt's own date keeps the work the same on whatever day the
    // benchmark runs.
    tv::Clock::SetFixed(tv::Date::FromYmd(2026, 12, 20), tv::Time::FromHms(10, 0, 0));
    tv::GLO.ReceiptBC = 0;
    // A one-order receipt of a large order line, so that every line takes part of it.
    tv::bench::Run(kBench,
        "INSERT INTO PSTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, ProjectID, QT, UnitID, Qty, "
        "Description, Remarks, UnitPrice, GrossAmt, Taxable, TaxAmt, NetAmt, TaxGroupID, LineType, Closed_) VALUES "
        "('JKT', 1, 9, 51, 'LBL-ROLL', 'JKT-B01', '', 100000000000, 'PCS', 100000000000, 'Label roll', '', "
        "950000000, 0, 0, 0, 0, 'VAT10', 'N', 0)");
    tv::bench::Run(kBench,
        "INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TrNo, TrDate, TrTime, TrType, TransCode, "
        "ProjectID, SuppID, TOP_ID, TOP_Days, TaxCalc, CurrencyID, XRPeriodTax, Approved, Posted, Void_, Saved_, "
        "OrderNo, CounterCOAID, Created_by) VALUES ('JKT', 901, 202612, 'PTA', 202612, 'GR1-2612-0901', "
        "'2026-12-20', 3600001, 'RCV1', 1, '', 'S001', 'N30', 30, 'E', 'IDR', 202612, 0, 0, 0, 1, 'PO-2612-001', 1, "
        "'CLERK')");
    // The header is read into INT4 once and stays there; CompleteOneLine relies on it and does not
    // load it again.
    tv::Relate::INTRANSHDR.Open();
    tv::INT4.SiteID = "JKT";
    tv::INT4.Sys = kHeaderSys;
    if (tv::Access::INTRANSHDR.TryFetch(tv::INT4.KEY1) != 0) {
        tv::bench::Abandon(kBench, "the receipt is missing");
    }
}

// One new line through the form; false when the script did not run as written.
bool CompleteOneLine()
{
    tv::ScriptedDisplay display;
    display.In("fReceiptDtl").Type("?INT2:ORDERLINENO", "9").Type("?INT2:QT", "2").Press("?OK");
    const tv::DisplayScope scope(display);
    const TalvorenkishEntry* entry = tv::FindModuleEntry("fReceiptDtl");
    tv::GlobalRequest = tv::RequestInsert;
    using LineForm = void (*)(tv::Short, tv::Short, tv::Short, tv::Short, tv::Short, tv::Short, tv::Long);
    // The cast checks nothing, so the alias must match the form's real parameters. The values here
    // mean header request 2, no price list, price not held, order in use and no order per line.
    reinterpret_cast<LineForm>(entry->function)(2, 0, 0, 1, 0, 0, 0);
    // Both halves are needed: a form can complete with script steps left over, or use up the
    // script and still be cancelled.
    return display.Finished() && tv::GlobalResponse == tv::ResponseCompleted;
}

void BM_OneLineThroughTheForm(benchmark::State& state)
{
    // Called before the loop, so the set-up is not timed.
    Prepare();
    for (auto _ : state) {
        if (!CompleteOneLine()) {
            state.SkipWithError("the line form did not complete the line");
            break;
        }
    }
}

BENCHMARK(BM_OneLineThroughTheForm)->Unit(benchmark::kMillisecond);

void BM_ThousandLineReceipt(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        for (int line = 0; line < 1000; ++line) {
            if (!CompleteOneLine()) {
                state.SkipWithError("the line form did not complete a line");
                // A break would leave only the inner loop, so the function returns to end the
                // benchmark after an error.
                return;
            }
        }
    }
}

// A single iteration keeps the run to one thousand lines; otherwise the library would choose the
// number of repetitions itself.
BENCHMARK(BM_ThousandLineReceipt)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
