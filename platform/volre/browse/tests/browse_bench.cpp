// The list over a million receipts against the raw statement for the same page.
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/ui/layout.h"
#include "platform/ui/window.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/records.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

struct BenchWorld {
    std::unique_ptr<tv::Window> window;
    std::unique_ptr<tv::WindowManager> manager;
    tv::NqvLocManager locator;
    tv::NqvSql1 list;
};

void Fill()
{
    static bool filled = false;
    if (filled) {
        return;
    }
    filled = true;
    const auto path
        = std::filesystem::temp_directory_path() / ("tv_browse_bench_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    tv::server::CreateOptions options;
    options.with_demo_data = false;
    if (!tv::server::CreateDatabase(path.string(), options).IsOk()) {
        std::abort();
    }
    auto& db = *tv::sql::Connection::Current().Value();
    (void)db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                     "INSERT INTO APSupplier (SuppID, SuppName) SELECT 'S' || i, 'Supplier ' || i FROM n");
    (void)db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
                     "INSERT INTO INTransHdr (SiteID, Sys, TrNo, TrDate, SuppID, NetAmt, TransCode, PeriodID) "
                     "SELECT 'S1', i, printf('R-%07d', i), date('2020-01-01', '+' || (i % 2000) || ' days'), "
                     "'S' || (i % 500 + 1), i * 100, 1 + (i % 2), 1 FROM n");
    (void)db.Execute("CREATE INDEX IF NOT EXISTS bench_trno ON INTransHdr (TrNo)");
}

std::unique_ptr<BenchWorld> OpenList()
{
    Fill();
    auto world = std::make_unique<BenchWorld>();
    world->window = std::make_unique<tv::Window>(tv::ParseLayout(
        "window W \"Bench\"\nentry ?LOCATOR picture @s20\nlist ?LIST format \"60L(2)|~No~@s15@80L(2)|~Name~@s50@\"\n",
        "bench.layout"));
    world->manager = std::make_unique<tv::WindowManager>(*world->window);
    tv::NqvSql1& list = world->list;
    list.Init("SQL1", "Bench");
    list.SetWindowManager(*world->manager);
    list.SetActiveInvisible(1);
    list.SetView(tv::Access::INTRANSHDR, "INT4");
    list.SetList(2);
    list.SetRows(20);
    list.AddSelectField(1, "INT4:SiteID", tv::INT4);
    list.AddSelectField(2, "INT4:Sys", tv::INT4);
    list.AddSelectField(3, "INT4:TrNo", tv::INT4);
    list.AddSelectField(4, "APS4:SuppName", tv::APS4);
    list.AddRelation("APS4", "KEY1", tv::APS4, "INT4:SuppID");
    list.AddQueueField(1, "INT4:TrNo");
    list.AddQueueField(2, "APS4:SuppName");
    list.SetGlobalFilter("INT4.\"TransCode\" = ?", { tv::Value(1) });
    list.SetOrder(3);
    list.InitLocator(200, 1, 0, 0, 6, "@D10-", 0, world->locator);
    return world;
}

// The statement the list runs for one page, written by hand.
void RawPage(std::int64_t offset)
{
    auto& db = *tv::sql::Connection::Current().Value();
    auto statement = db.Prepare("SELECT INT4.SiteID, INT4.Sys, INT4.TrNo, APS4.SuppName, INT4.rowid FROM INTransHdr "
                                "AS INT4 LEFT JOIN APSupplier AS APS4 ON APS4.SuppID = INT4.SuppID WHERE "
                                "INT4.TransCode = 1 ORDER BY INT4.TrNo, INT4.rowid LIMIT 21 OFFSET ?");
    (void)statement.Value().Bind(1, tv::Value(offset));
    while (statement.Value().Step().Value()) {
        benchmark::DoNotOptimize(statement.Value().ColumnText(2));
    }
}

void BM_ListFirstPage(benchmark::State& state)
{
    auto world = OpenList();
    for (auto _ : state) {
        world->list.SelectBrowse();
    }
}

void BM_RawFirstPage(benchmark::State& state)
{
    Fill();
    for (auto _ : state) {
        RawPage(0);
    }
}

void BM_ListTenPages(benchmark::State& state)
{
    auto world = OpenList();
    for (auto _ : state) {
        world->list.SelectBrowse();
        for (int page = 0; page < 10; ++page) {
            world->list.NextPage();
        }
    }
}

void BM_RawTenPages(benchmark::State& state)
{
    Fill();
    for (auto _ : state) {
        for (int page = 0; page <= 10; ++page) {
            RawPage(page * 20);
        }
    }
}

void BM_ListLocate(benchmark::State& state)
{
    auto world = OpenList();
    for (auto _ : state) {
        world->list.Locate("R-0500000");
    }
}

void BM_RawLocate(benchmark::State& state)
{
    Fill();
    auto& db = *tv::sql::Connection::Current().Value();
    for (auto _ : state) {
        auto count = db.Prepare("SELECT COUNT(*) FROM INTransHdr AS INT4 LEFT JOIN APSupplier AS APS4 ON APS4.SuppID "
                                "= INT4.SuppID WHERE INT4.TransCode = 1 AND (INT4.TrNo < ? OR INT4.TrNo IS NULL)");
        (void)count.Value().Bind(1, tv::Value("R-0500000"));
        (void)count.Value().Step();
        RawPage(count.Value().ColumnInt(0));
    }
}

} // namespace

BENCHMARK(BM_ListFirstPage);
BENCHMARK(BM_RawFirstPage);
BENCHMARK(BM_ListTenPages);
BENCHMARK(BM_RawTenPages);
BENCHMARK(BM_ListLocate);
BENCHMARK(BM_RawLocate);
BENCHMARK_MAIN();
