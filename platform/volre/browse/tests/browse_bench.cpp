// The list over a million receipts against the raw statement for the same page.
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "platform/ui/layout.h"
#include "platform/ui/window.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/records.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct BenchWorld {
    std::unique_ptr<tv::Window> window;
    std::unique_ptr<tv::WindowManager> manager;
    tv::NqvLocManager locator;
    tv::NqvSql1 list;
};

// The receipts filled: TV_BENCH_ROWS in the environment, else a million.
std::int64_t ReceiptRows()
{
    static const std::int64_t rows = [] {
        const char* text = std::getenv("TV_BENCH_ROWS");
        const long long wanted = text != nullptr ? std::atoll(text) : 0;
        return wanted > 0 ? static_cast<std::int64_t>(wanted) : std::int64_t { 1000000 };
    }();
    return rows;
}

constexpr std::int64_t kSuppliers = 500;

[[noreturn]] void Abandon(const std::string& what)
{
    std::fprintf(stderr, "browse_bench: %s\n", what.c_str());
    std::exit(2);
}

void Run(tv::sql::Connection& db, const std::string& sql, const std::vector<tv::Value>& values = {})
{
    auto statement = db.Prepare(sql);
    if (!statement.IsOk()) {
        Abandon(sql + ": " + statement.Message());
    }
    if (const auto bound = statement.Value().BindAll(values); !bound.IsOk()) {
        Abandon(sql + ": " + bound.Message());
    }
    if (const auto ran = statement.Value().Run(); !ran.IsOk()) {
        Abandon(sql + ": " + ran.Message());
    }
}

std::int64_t CountOf(tv::sql::Connection& db, const std::string& sql)
{
    auto statement = db.Prepare(sql);
    if (!statement.IsOk()) {
        Abandon(sql + ": " + statement.Message());
    }
    auto row = statement.Value().Step();
    if (!row.IsOk() || !row.Value()) {
        Abandon(sql + ": no count");
    }
    return statement.Value().ColumnInt(0);
}

void Fill()
{
    static bool filled = false;
    if (filled) {
        return;
    }
    filled = true;
    static const auto path
        = std::filesystem::temp_directory_path() / ("tv_browse_bench_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    tv::server::CreateOptions options;
    options.with_demo_data = false;
    if (const auto created = tv::server::CreateDatabase(path.string(), options); !created.IsOk()) {
        Abandon("the database could not be made: " + created.Message());
    }
    // A million receipts are not left behind in the temporary directory.
    std::atexit([] {
        tv::sql::Database::Close();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    });
    auto connection = tv::sql::Connection::Current();
    if (!connection.IsOk()) {
        Abandon(connection.Message());
    }
    auto& db = *connection.Value();
    Run(db, "BEGIN");
    Run(db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO APSupplier (SuppID, SuppName) SELECT 'S' || i, 'Supplier ' || i FROM n",
        { tv::Value(kSuppliers) });
    Run(db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO INTransHdr (SiteID, Sys, TrNo, TrDate, SuppID, NetAmt, TransCode, PeriodID) "
        "SELECT 'S1', i, printf('R-%07d', i), date('2020-01-01', '+' || (i % 2000) || ' days'), "
        "'S' || (i % ? + 1), i * 100, 1 + (i % 2), 1 FROM n",
        { tv::Value(ReceiptRows()), tv::Value(kSuppliers) });
    Run(db, "COMMIT");
    // The number's key (TRNO_) already gives the index the list's order reads through.
    const std::int64_t receipts = CountOf(db, "SELECT COUNT(*) FROM INTransHdr");
    const std::int64_t suppliers = CountOf(db, "SELECT COUNT(*) FROM APSupplier");
    if (receipts != ReceiptRows() || suppliers != kSuppliers) {
        Abandon("filled " + std::to_string(receipts) + " receipts and " + std::to_string(suppliers) + " suppliers, not "
            + std::to_string(ReceiptRows()) + " and " + std::to_string(kSuppliers));
    }
    std::fprintf(stderr, "browse_bench: %lld receipts, %lld suppliers\n", static_cast<long long>(receipts),
        static_cast<long long>(suppliers));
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

// A receipt number in the middle of the table.
std::string LocatedNumber()
{
    char text[32];
    std::snprintf(text, sizeof text, "R-%07lld", static_cast<long long>(ReceiptRows() / 2));
    return text;
}

// The statement the list runs for one page, written by hand.
void RawPage(std::int64_t offset)
{
    auto& db = *tv::sql::Connection::Current().Value();
    auto statement = db.Prepare("SELECT INT4.SiteID, INT4.Sys, INT4.TrNo, APS4.SuppName, INT4.rowid FROM INTransHdr "
                                "AS INT4 LEFT JOIN APSupplier AS APS4 ON APS4.SuppID = INT4.SuppID WHERE "
                                "INT4.TransCode = 1 ORDER BY INT4.TrNo, INT4.rowid LIMIT 21 OFFSET ?");
    if (!statement.IsOk() || !statement.Value().Bind(1, tv::Value(offset)).IsOk()) {
        Abandon("the raw page statement failed: " + statement.Message());
    }
    int rows = 0;
    for (;;) {
        auto row = statement.Value().Step();
        if (!row.IsOk()) {
            Abandon("the raw page failed: " + row.Message());
        }
        if (!row.Value()) {
            break;
        }
        ++rows;
        // The list copies every selected column, so the raw statement reads them too.
        for (int column = 0; column < 5; ++column) {
            benchmark::DoNotOptimize(statement.Value().ColumnValue(column));
        }
    }
    if (rows == 0) {
        Abandon("the raw page read no rows");
    }
}

// The list answers with a page; one that read nothing or failed is not a figure.
void CheckList(const tv::NqvSql1& list, benchmark::State& state)
{
    if (!list.LastError().empty()) {
        state.SkipWithError(("the list failed: " + list.LastError()).c_str());
    }
}

void ReportPeakMemory(benchmark::State& state)
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["rows"] = static_cast<double>(ReceiptRows());
}

void BM_ListFirstPage(benchmark::State& state)
{
    auto world = OpenList();
    for (auto _ : state) {
        world->list.SelectBrowse();
    }
    CheckList(world->list, state);
    ReportPeakMemory(state);
    static const bool told = [&world] {
        std::fprintf(stderr, "browse_bench: the list's page statement: %s\n", world->list.LastStatement().c_str());
        return true;
    }();
    (void)told;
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
    CheckList(world->list, state);
    ReportPeakMemory(state);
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
        if (!world->list.Locate(LocatedNumber())) {
            state.SkipWithError("the locator found nothing");
            break;
        }
    }
    CheckList(world->list, state);
    ReportPeakMemory(state);
}

void BM_RawLocate(benchmark::State& state)
{
    Fill();
    auto& db = *tv::sql::Connection::Current().Value();
    for (auto _ : state) {
        auto count = db.Prepare("SELECT COUNT(*) FROM INTransHdr AS INT4 LEFT JOIN APSupplier AS APS4 ON APS4.SuppID "
                                "= INT4.SuppID WHERE INT4.TransCode = 1 AND (INT4.TrNo < ? OR INT4.TrNo IS NULL)");
        if (!count.IsOk() || !count.Value().Bind(1, tv::Value(LocatedNumber())).IsOk()) {
            Abandon("the raw count failed: " + count.Message());
        }
        auto row = count.Value().Step();
        if (!row.IsOk() || !row.Value()) {
            Abandon("the raw count gave no row");
        }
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
